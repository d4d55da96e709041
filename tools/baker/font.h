#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "sheet.h"

namespace baker {

// One typeface of a bitmap font. Lengths are in pixels; assets/README.md says what each field is for.
struct Typeface {
    std::string pattern;
    double size = 0;
    double weight = 0;
    double narrowing = 1;
    double tracking = 0;
    double cell = 1;
};

// Room added to one side of a glyph's cell.
struct Margin {
    int left = 0;
    int right = 0;
};

struct FontDesign {
    std::vector<Typeface> faces;  // a character comes from the first that has it
    int density = 0;              // pixels to a point
    int line_height = 0;
    int base = 0;
    double outline = 0;
    double shadow = 0;
    double ink = 1;
    std::map<char32_t, Margin> margins;
};

// Adds the printable characters of a UTF-8 text.
void collect_characters(std::string_view text, std::set<char32_t>& characters);

// The index is a text .fnt file. Fails on a character that no face has.
IndexedTexture bake_font(const FontDesign& design, const std::set<char32_t>& characters, const std::string& page_name);

}  // namespace baker
