#pragma once

#include <limits>

namespace engine {
class Label;
}

// Turns glyphs first..last of a one-line label red and lays a pale plate under them, because red cannot be read on the
// game's dark pictures. Call it once, after any layout.
void mark_as_warning(engine::Label* label, int first = 0, int last = std::numeric_limits<int>::max());
