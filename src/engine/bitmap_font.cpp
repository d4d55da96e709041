/*
 * Reads a font's text file line by line into glyphs measured in points, and refuses the whole font
 * at the first fault. BitmapFont::load asks AssetCache, which calls read_font for a file it does
 * not hold yet; parse then takes the density and the page from the header lines and hands each
 * character line to read_glyph. The order of lines matters, since a glyph is cut with the density
 * and page read before it.
 */
#include "engine/bitmap_font.h"

#include <array>
#include <charconv>
#include <optional>
#include <sstream>

#include "engine/asset_cache.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/log.h"

namespace engine {
namespace {

// What follows `key`, such as " x=", up to the next blank, without quotes.
std::string_view field(std::string_view line, std::string_view key) {
    // The blank that begins a key keeps it off the tail of a longer name: " y=" is not found in "
    // density=", while "y=" would be.
    const std::size_t at = line.find(key);
    if (at == std::string_view::npos) return {};
    line.remove_prefix(at + key.size());
    if (line.starts_with('"')) line.remove_prefix(1);
    return line.substr(0, line.find_first_of("\" \r"));
}

// Nothing when the field is missing or is not wholly a number.
std::optional<float> number(std::string_view line, std::string_view key) {
    const std::string_view text = field(line, key);
    float value = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || fault != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Every field of a character, so that a line cut short is caught.
std::optional<BitmapFont::Glyph> read_glyph(std::string_view line, const Texture& page, float density) {
    std::array<float, 7> values{};
    constexpr std::array KEYS{" x=", " y=", " width=", " height=", " xoffset=", " yoffset=", " xadvance="};
    for (std::size_t i = 0; i < KEYS.size(); ++i) {
        const std::optional<float> value = number(line, KEYS[i]);
        if (!value) return std::nullopt;
        values[i] = *value;
    }
    // The names have to follow the order of KEYS. With a density of 2, an xadvance of 18 pixels
    // becomes 9 points.
    const auto [x, y, width, height, x_offset, y_offset, advance] = values;
    const BitmapFont::Glyph glyph{.frame = Frame::cut(page, {{x, y}, {width, height}}, density),
                                  .offset = {x_offset / density, y_offset / density},
                                  .advance = advance / density};
    if (!glyph.frame.lies_in_texture()) return std::nullopt;
    return glyph;
}

bool parse(BitmapFont& font, const std::string& text) {
    constexpr float LAST_CHARACTER = 0x10FFFF;
    const Texture* page = nullptr;
    float density = director().content_scale();
    std::optional<float> announced;  // the count of characters that the header promises
    int characters = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("common ")) {
            density = number(line, " density=").value_or(density);
            // std::from_chars also reads "nan" as a number. The negated test refuses it, where
            // density <= 0 would let it pass.
            if (!(density > 0)) return false;
            font.line_height = number(line, " lineHeight=").value_or(0) / density;
        } else if (line.starts_with("page ")) {
            // For the font "fonts/a.fnt", the page "a.png" is sought at "fonts/a.png".
            page = load_texture(sibling_file(font.file, field(line, " file=")));
        } else if (line.starts_with("chars ")) {
            announced = number(line, " count=");
        } else if (line.starts_with("char ")) {
            const float id = number(line, " id=").value_or(-1);
            // The range is checked before the cast below, which is undefined for a float that
            // char32_t cannot hold. Codes up to the limit lie under 2^24, so a float holds them
            // exactly.
            if (!page || !(id >= 0 && id <= LAST_CHARACTER)) return false;
            const std::optional<BitmapFont::Glyph> glyph = read_glyph(line, *page, density);
            if (!glyph) return false;
            font.glyphs.emplace(static_cast<char32_t>(id), *glyph);
            // Counts lines, not glyphs: a second line for the same character leaves the first
            // glyph in place but still counts towards the announced number.
            ++characters;
        }
    }
    // A file cut short between two lines still reads, but holds fewer characters than it says.
    if (announced && *announced != static_cast<float>(characters)) return false;
    return font.line_height > 0 && !font.glyphs.empty();
}

std::shared_ptr<BitmapFont> read_font(const std::string& file) {
    auto font = std::make_shared<BitmapFont>(BitmapFont{.file = file});
    // A file that cannot be read becomes an empty text, which parse refuses because it yields no
    // glyphs, so both failures end in the same message.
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
