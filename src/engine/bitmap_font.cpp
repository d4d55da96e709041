#include "engine/bitmap_font.h"

#include <charconv>
#include <sstream>

#include "engine/asset_cache.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/log.h"

namespace engine {
namespace {

// What follows `key`, such as " x=", up to the next blank, without quotes.
std::string_view field(std::string_view line, std::string_view key) {
    const std::size_t at = line.find(key);
    if (at == std::string_view::npos) return {};
    line.remove_prefix(at + key.size());
    if (line.starts_with('"')) line.remove_prefix(1);
    return line.substr(0, line.find_first_of("\" \r"));
}

float number(std::string_view line, std::string_view key, float fallback = 0) {
    const std::string_view text = field(line, key);
    std::from_chars(text.data(), text.data() + text.size(), fallback);
    return fallback;
}

bool parse(BitmapFont& font, const std::string& text) {
    constexpr float LAST_CHARACTER = 0x10FFFF;
    const Texture* page = nullptr;
    float density = director().content_scale();
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("common ")) {
            density = number(line, " density=", density);
            if (!(density > 0)) return false;
            font.line_height = number(line, " lineHeight=") / density;
        } else if (line.starts_with("page ")) {
            page = load_texture(sibling_file(font.file, field(line, " file=")));
        } else if (line.starts_with("char ")) {
            const float id = number(line, " id=", -1);
            if (!page || !(id >= 0 && id <= LAST_CHARACTER)) return false;
            const Rect cell{{number(line, " x="), number(line, " y=")},
                            {number(line, " width="), number(line, " height=")}};
            const BitmapFont::Glyph glyph{
                .frame = Frame::cut(*page, cell, density),
                .offset = {number(line, " xoffset=") / density, number(line, " yoffset=") / density},
                .advance = number(line, " xadvance=") / density};
            if (!glyph.frame.lies_in_texture()) return false;
            font.glyphs.emplace(static_cast<char32_t>(id), glyph);
        }
    }
    return font.line_height > 0 && !font.glyphs.empty();
}

std::shared_ptr<BitmapFont> read_font(const std::string& file) {
    auto font = std::make_shared<BitmapFont>(BitmapFont{.file = file});
    if (parse(*font, files::read(file).value_or(""))) return font;
    log("Error, the font %s is missing or damaged", files::full_path(file).c_str());
    return nullptr;
}

}  // namespace

const BitmapFont* BitmapFont::load(std::string_view file) { return AssetCache<BitmapFont, read_font>::get(file); }

const BitmapFont::Glyph* BitmapFont::find(char32_t character) const {
    const auto found = glyphs.find(character);
    return found == glyphs.end() ? nullptr : &found->second;
}

}  // namespace engine
