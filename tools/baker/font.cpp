/*
 * Draws the characters of a bitmap font with FreeType and packs them into one page with a text
 * index. bake_font has draw_glyphs open the faces through Fontconfig and draw a cell for each
 * character, then places the cells with pack_atlas. A glyph is built up from coverage masks:
 * shadow, outline, then a white fill. Characters, glyphs, cells and atlas places share one order,
 * that of the sorted set, and are matched by position alone.
 */
#include "font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <glib.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>

#include "error.h"

namespace baker {
namespace {

// FreeType counts outline lengths in 64ths of a pixel, so 1.5 pixels is 96; matrices and linear
// advances are in 65536ths.
constexpr double FIXED_26_6 = 64;
constexpr double FIXED_16_16 = 65536;
constexpr Pixel INK{0x24, 0x16, 0x1c, 0xff};
// Not a control character to GLib, so collect_characters has to drop it by name.
constexpr char32_t BYTE_ORDER_MARK = 0xfeff;

// Ties each C handle to its release function, so that a throw from check() leaks nothing.
template <typename Pointer, auto release>
using Owned = std::unique_ptr<std::remove_pointer_t<Pointer>, decltype([](Pointer pointer) { release(pointer); })>;
using Library = Owned<FT_Library, FT_Done_FreeType>;
using Face = Owned<FT_Face, FT_Done_Face>;
using Shape = Owned<FT_Glyph, FT_Done_Glyph>;
using Stroker = Owned<FT_Stroker, FT_Stroker_Done>;
using Pattern = Owned<FcPattern*, FcPatternDestroy>;

void check(FT_Error error) {
    if (error) throw Error("FreeType error " + std::to_string(error));
}

FT_Pos to_fixed(double pixels) { return std::lround(pixels * FIXED_26_6); }

std::string pattern_text(const Pattern& pattern, const char* property) {
    // The text belongs to the pattern, hence the copy on return. A missing property leaves the
    // pointer null and yields an empty string.
    FcChar8* text = nullptr;
    FcPatternGetString(pattern.get(), property, 0, &text);
    return text ? reinterpret_cast<const char*>(text) : "";
}

Face open_face(FT_Library library, const Typeface& typeface) {
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(typeface.pattern.c_str())));
    if (!wanted) throw Error("\"" + typeface.pattern + "\" is no font pattern");
    // Noted before matching, to tell a true match from a substitute. The comparison is exact,
    // letter case included.
    const std::string family = pattern_text(wanted, FC_FAMILY);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const Pattern match(FcFontMatch(nullptr, wanted.get(), &result));
    // Fontconfig always finds something.
    if (!match || pattern_text(match, FC_FAMILY) != family) throw Error("the font " + family + " is not installed");

    int index = 0;
    // One font file may hold several faces; the index stays 0 if the match doesn't give one.
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    FT_Face opened = nullptr;
    check(FT_New_Face(library, pattern_text(match, FC_FILE).c_str(), index, &opened));
    Face face(opened);
    // With no resolution given FreeType takes 72 dpi, where a point equals a pixel, so `size` is
    // in pixels.
    check(FT_Set_Char_Size(opened, 0, to_fixed(typeface.size), 0, 0));
    return face;
}

FT_Outline* outline_of(const Shape& shape) { return &reinterpret_cast<FT_OutlineGlyph>(shape.get())->outline; }

Shape stroke_of(FT_Library library, const Shape& shape, double radius) {
    FT_Stroker created = nullptr;
    check(FT_Stroker_New(library, &created));
    const Stroker stroker(created);
    FT_Stroker_Set(created, to_fixed(radius), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph stroked = shape.get();
    // With false, FreeType keeps the original glyph, which `shape` still owns, and points
    // `stroked` at a new one.
    check(FT_Glyph_Stroke(&stroked, created, false));
    return Shape(stroked);
}

// Paints the shape over the image, with its origin at (x, y) from the image's lower left corner.
void paint(FT_Library library, Image& image, const Shape& shape, double x, double y, Pixel colour) {
    std::vector<unsigned char> coverage(image.pixels.size());
    FT_Bitmap bitmap{};
    // A positive pitch means that the top row comes first, matching the order in which the mask is
    // read below.
    bitmap.width = bitmap.pitch = image.width;
    bitmap.rows = image.height;
    bitmap.buffer = coverage.data();
    bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
    FT_Outline_Translate(outline_of(shape), to_fixed(x), to_fixed(y));
    check(FT_Outline_Get_Bitmap(library, outline_of(shape), &bitmap));
    // Moved back because the caller paints the same shape again, for the shadow and then the fill.
    FT_Outline_Translate(outline_of(shape), -to_fixed(x), -to_fixed(y));

    for (std::size_t i = 0; i < coverage.size(); ++i) {
        // Besides saving work, this keeps the divisor below from being zero where the pixel is
        // still clear.
        if (coverage[i] == 0) continue;
        Pixel& pixel = image.pixels[i];
        const int over = coverage[i];
        // The usual "over" blend for colours not multiplied by alpha; the mask alone sets the
        // opacity, and colour.a is not read. White at coverage 128 over opaque ink: under is 127,
        // red becomes (255 * 128 + 36 * 127) / 255 = 145, and alpha stays 255.
        const int under = pixel.a * (255 - over) / 255;
        for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b}) {
            pixel.*channel =
                static_cast<std::uint8_t>((colour.*channel * over + pixel.*channel * under) / (over + under));
        }
        pixel.a = static_cast<std::uint8_t>(over + under);
    }
}

// The offsets lead from the pen position and the top of the line to the upper left corner of the
// cell; the advance moves the pen on.
struct Glyph {
    Image cell;
    int x_offset = 0;
    int y_offset = 0;
    int advance = 0;
};

Shape load_shape(FT_Face face, const Typeface& typeface, char32_t character) {
    check(FT_Load_Char(face, character, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT));
    FT_Glyph loaded = nullptr;
    // A copy of the face's glyph slot, which the next FT_Load_Char overwrites.
    check(FT_Get_Glyph(face->glyph, &loaded));
    Shape shape(loaded);
    // Narrows across only. Emboldening comes after it, so the added weight is not narrowed.
    const FT_Matrix narrowing{std::lround(typeface.narrowing * FIXED_16_16), 0, 0, std::lround(FIXED_16_16)};
    FT_Outline_Transform(outline_of(shape), &narrowing);
    if (typeface.weight != 0) check(FT_Outline_Embolden(outline_of(shape), to_fixed(typeface.weight)));
    return shape;
}

// The game spaces wrapped text by a fraction of the cell widths and places glyphs by their centres. So a cell's
// width is in proportion to the glyph's advance, and the two share their centre.
Glyph draw_glyph(FT_Library library, FT_Face face, const Typeface& typeface, const FontDesign& design,
                 char32_t character) {
    // Must come before the next statement, which reads the advance that this load left in the
    // face's slot.
    const Shape shape = load_shape(face, typeface, character);
    const double natural =
        static_cast<double>(face->glyph->linearHoriAdvance) / FIXED_16_16 * typeface.narrowing + typeface.weight;
    const double advance = natural + typeface.tracking;

    FT_BBox box{};
    FT_Outline_Get_CBox(outline_of(shape), &box);
    const auto pixels = [](FT_Pos fixed) { return static_cast<double>(fixed) / FIXED_26_6; };
    // The farthest that ink gets from the middle of the advance, on either side. For an advance of
    // 10, ink from -1 to 9 and an outline of 2, that is max(6, 4) + 2 = 8, so the cell is at least
    // 16 wide.
    const double reach = std::max(natural / 2 - pixels(box.xMin), pixels(box.xMax) - natural / 2) + design.outline;
    // A space has no outline points. Its cell still follows the advance and is at least one pixel
    // wide.
    const bool blank = outline_of(shape)->n_points == 0;
    const int width =
        static_cast<int>(std::max({std::round(advance * typeface.cell), blank ? 1 : std::ceil(2 * reach)}));
    // Heights are measured up from the baseline, with a spare row at the top and at the bottom.
    // The shadow falls downwards, so only `bottom` allows for it.
    const int top = static_cast<int>(std::ceil(pixels(box.yMax) + design.outline)) + 1;
    const int bottom = static_cast<int>(std::floor(pixels(box.yMin) - design.outline - design.shadow)) - 1;

    const Margin margin = design.margins.contains(character) ? design.margins.at(character) : Margin{};

    Glyph glyph{.cell = Image(margin.left + width + margin.right, top - bottom), .y_offset = design.base - top};
    glyph.advance = static_cast<int>(std::lround(advance));
    // Centres the cell on the advance: 10 and 16 give -3. The left margin then shifts it further,
    // so that the extra room does not move the glyph.
    glyph.x_offset = (glyph.advance - width) / 2 - margin.left;
    if (blank) return glyph;

    const double x = margin.left + (width - natural) / 2;
    // Lifts the baseline off the lower edge: with `bottom` at -3 it lies 3 pixels up.
    const double y = -bottom;
    const Shape stroke = design.outline > 0 ? stroke_of(library, shape, design.outline) : nullptr;
    // Painted from back to front. The stroke also runs inside the letter, where the fill has to
    // cover it.
    if (design.shadow > 0) paint(library, glyph.cell, shape, x, y - design.shadow, INK);
    if (stroke && design.shadow > 0) paint(library, glyph.cell, stroke, x, y - design.shadow, INK);
    if (stroke) paint(library, glyph.cell, stroke, x, y, INK);
    // Fades shadow and outline together, so their overlap looks no darker; done before the fill,
    // which stays fully opaque.
    for (Pixel& pixel : glyph.cell.pixels) pixel.a = static_cast<std::uint8_t>(pixel.a * design.ink);
    paint(library, glyph.cell, shape, x, y, {0xff, 0xff, 0xff, 0xff});
    bleed_colours(glyph.cell);
    return glyph;
}

std::vector<Glyph> draw_glyphs(const FontDesign& design, const std::set<char32_t>& characters) {
    FT_Library created = nullptr;
    check(FT_Init_FreeType(&created));
    // Declared before the faces so that it is released after them.
    const Library library(created);
    std::vector<Face> faces;
    for (const Typeface& typeface : design.faces) faces.push_back(open_face(created, typeface));

    std::vector<Glyph> glyphs;
    for (const char32_t character : characters) {
        // The order of the faces is their priority: a later one serves only characters that the
        // earlier ones lack.
        const auto face = std::ranges::find_if(
            faces, [&](const Face& each) { return FT_Get_Char_Index(each.get(), character) != 0; });
        if (face == faces.end()) throw Error("no face has the character " + std::to_string(character));
        glyphs.push_back(draw_glyph(created, face->get(), design.faces[face - faces.begin()], design, character));
    }
    return glyphs;
}

}  // namespace

void collect_characters(std::string_view text, std::set<char32_t>& characters) {
    // GLib's stepping functions below assume valid UTF-8 and could run past the end of anything
    // else.
    if (!g_utf8_validate_len(text.data(), text.size(), nullptr)) throw Error("the text is not UTF-8");
    for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at)) {
        const char32_t character = g_utf8_get_char(at);
        // Line breaks and tabs are dropped here, but spaces stay and get a glyph.
        if (!g_unichar_iscntrl(character) && character != BYTE_ORDER_MARK) characters.insert(character);
    }
}

IndexedTexture bake_font(const FontDesign& design, const std::set<char32_t>& characters, const std::string& page_name) {
    std::vector<Glyph> glyphs = draw_glyphs(design, characters);
    std::vector<Image> cells;
    cells.reserve(glyphs.size());
    // The images move out, so from here on sizes must be read from `cells`, not from `glyphs`.
    for (Glyph& glyph : glyphs) cells.push_back(std::move(glyph.cell));
    const Atlas atlas = pack_atlas(cells);

    std::ostringstream index;
    index << "common lineHeight=" << design.line_height << " base=" << design.base << " scaleW=" << atlas.image.width
          << " scaleH=" << atlas.image.height << " pages=1 density=" << design.density << "\n"
          << "page id=0 file=\"" << page_name << "\"\n"
          << "chars count=" << glyphs.size() << "\n";
    // `i` keeps step with the set's order, in which draw_glyphs made the glyphs.
    for (std::size_t i = 0; const char32_t character : characters) {
        index << "char id=" << static_cast<unsigned>(character) << " x=" << atlas.places[i].x
              << " y=" << atlas.places[i].y << " width=" << cells[i].width << " height=" << cells[i].height
              << " xoffset=" << glyphs[i].x_offset << " yoffset=" << glyphs[i].y_offset
              << " xadvance=" << glyphs[i].advance << "\n";
        ++i;
    }
    return {encode_png(atlas.image), index.str()};
}

}  // namespace baker
