#pragma once

#include <limits>

namespace engine {
class Label;
}

// How far a warning's plate reaches past its glyphs, in the units of the label's parent, whatever the label's scale: at
// the sides beyond the first and the last glyph's box, above and below beyond the label's own box.
struct PlatePadding {
    float left = 1.2f;
    float right = 1.2f;
    float vertical = 1.5f;
};

// Turns glyphs first..last of a one-line label red and lays a pale plate under them, because red cannot be read on the
// game's dark pictures. Call it once, after any layout.
void mark_as_warning(engine::Label* label, int first = 0, int last = std::numeric_limits<int>::max(),
                     PlatePadding padding = {});

// Raises the bottom edge of the label's plate to `lowest_y`, in the world, when it reaches lower: a line at the foot of
// the window keeps its plate inside.
void keep_plate_above(engine::Label* label, float lowest_y);
