#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/texture.h"

namespace engine {

// A one-page font in the .fnt text format, with its measures in points. The "common" line may hold "density=N", the
// pixels to a point, for a font that is drawn enlarged; without it the content scale holds.
struct BitmapFont {
    struct Glyph {
        Frame frame;
        Vec2 offset;  // from the pen, at the top of the line, to the frame's top left; y counts down
        float advance = 0;
    };

    // Loads it once. A missing or damaged file is logged and gives null.
    static const BitmapFont* load(std::string_view file);

    const Glyph* find(char32_t character) const;

    std::string file;
    float line_height = 0;
    std::unordered_map<char32_t, Glyph> glyphs;
};

}  // namespace engine
