/*
 * Checks that English texts look right in their font, both in the shapes of the letters and in
 * where lines break. The first test compares two fonts glyph by glyph, down to the pixels of their
 * atlases. The other two lay out real labels and read the breaks from the glyphs' positions: x
 * grows along a line, so a step back marks the start of the next one.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "data/english_texts.h"
#include "data/text_ids.h"
#include "engine/bitmap_font.h"
#include "engine/files.h"
#include "engine/label.h"
#include "engine/png_reader.h"
#include "engine/utf8.h"
#include "shell/ui/label_layout.h"
#include "shell/ui/lang.h"

namespace {

// A font's whole picture in memory, four bytes to a pixel, row after row. The row length used for
// lookups comes from the texture, so it has to equal the width of the file that is read.
struct Atlas {
    int width = 0;
    std::vector<std::uint8_t> rgba;

    explicit Atlas(const engine::Texture& texture) : width(texture.width) {
        engine::PngReader reader(texture.path);
        rgba.resize(std::size_t{4} * reader.width() * reader.height());
        reader.read_rows(rgba);
    }

    // Copies a frame's pixels without the rest of their rows, so that equal letters compare equal
    // even at different places in atlases of different widths. Coordinates are shares of the
    // atlas: 0.25 of a width of 512 is pixel 128. Rounding matters because a float product may
    // land just under the whole number, and cutting it off would pick the neighbouring pixel.
    std::vector<std::uint8_t> pixels_of(const engine::Frame& frame) const {
        const auto pixel = [&](float share, int side) { return static_cast<int>(std::lround(share * side)); };
        const int height = static_cast<int>(rgba.size() / 4 / width);
        std::vector<std::uint8_t> pixels;
        for (int y = pixel(frame.uv_top_left.y, height); y < pixel(frame.uv_bottom_right.y, height); ++y) {
            const auto row = rgba.begin() + 4 * (std::ptrdiff_t{y} * width + pixel(frame.uv_top_left.x, width));
            pixels.insert(pixels.end(), row,
                          row + 4 * (pixel(frame.uv_bottom_right.x, width) - pixel(frame.uv_top_left.x, width)));
        }
        return pixels;
    }
};

// English draws its main texts with the Chinese main font's letters, from an atlas that holds them alone.
TEST(Fonts, EnglishMainFontIsTheChineseOnesLettersAlone) {
    engine::files::set_search_path("iphonehd");
    set_lang_setting(LANG_EN);
    lang_init();
    std::set<char32_t> english;
    // The allowed letters are printable ASCII plus whatever the texts use; any other glyph in the
    // English font fails the test below.
    for (char32_t character = ' '; character <= '~'; ++character) english.insert(character);
    for (int index = 0; index < LANG_TXT_MAX; ++index) {
        for (const char32_t character : engine::utf8::decode(english_text(index))) english.insert(character);
    }

    const engine::BitmapFont* latin = engine::BitmapFont::load(get_main_font());
    const engine::BitmapFont* chinese = engine::BitmapFont::load("fonts/gravelorx.fnt");
    ASSERT_TRUE(latin && chinese && !latin->glyphs.empty());
    // The first glyph's texture stands for the whole font, which requires each font to keep all
    // its glyphs in one atlas.
    const Atlas latin_atlas(*latin->glyphs.begin()->second.frame.texture);
    const Atlas chinese_atlas(*chinese->glyphs.begin()->second.frame.texture);
    EXPECT_EQ(latin->line_height, chinese->line_height);
    for (const auto& [character, glyph] : latin->glyphs) {
        SCOPED_TRACE(static_cast<unsigned>(character));
        EXPECT_TRUE(english.contains(character));
        const engine::BitmapFont::Glyph* same = chinese->find(character);
        ASSERT_NE(same, nullptr);
        EXPECT_EQ(glyph.offset, same->offset);
        EXPECT_EQ(glyph.advance, same->advance);
        EXPECT_EQ(glyph.frame.size, same->frame.size);
        EXPECT_EQ(latin_atlas.pixels_of(glyph.frame), chinese_atlas.pixels_of(same->frame));
    }
}

// The English tutorial texts are padded with blanks where a bubble's line ends, which holds for one font width only.
TEST(Fonts, TutorialTextsBreakAtTheirPadding) {
    constexpr float BUBBLE_SPACING = 1.2f * 0.8f * 0.86f;
    g_cur_lang = LANG_EN;
    const struct {
        TextId text;
        const char* second_line;
    } cases[] = {{TXT_GUIDE_GO, "go forward"},
                 {TXT_GUIDE_STAY, "stand by"},
                 {TXT_GUIDE_DRAG, "position"},
                 {TXT_GUIDE_FINISH, "defeat enemies!"},
                 {TXT_GUIDE_BUY, "click to buy this one"}};
    for (const auto& bubble : cases) {
        engine::Label* label = engine::Label::create(english_text(bubble.text), english_text(TXT_FONT_FILE));
        ASSERT_NE(label, nullptr);
        reset_label_style_short(label, BUBBLE_SPACING);

        // Stops at the first glyph that isn't to the right of its predecessor, which opens the
        // second line. The glyph index then serves as a byte index into the text, which holds as
        // long as these texts are plain ASCII.
        int wrap = 1;
        while (wrap < label->glyph_count() && label->glyph(wrap)->x() > label->glyph(wrap - 1)->x()) ++wrap;
        const std::string rest = label->text().substr(wrap);
        // Padding may spill over to the second line, so leading blanks are skipped. A text that
        // never wraps leaves nothing to find, and substr then throws, which also fails the test.
        EXPECT_EQ(rest.substr(rest.find_first_not_of(' ')), bubble.second_line);
    }
}

TEST(Fonts, NoEnglishTextBreaksInsideAWord) {
    g_cur_lang = LANG_EN;
    for (int index = 0; index < LANG_TXT_MAX; ++index) {
        engine::Label* label = engine::Label::create(english_text(index), english_text(TXT_FONT_FILE));
        reset_label_style_short(label, 0.82f);
        for (int at = 1; at < label->glyph_count(); ++at) {
            if (label->glyph(at)->x() >= label->glyph(at - 1)->x()) continue;
            // A break is wrong only between two letters or digits: "wo" and "rd" fail, while a
            // break after a blank or a hyphen passes.
            EXPECT_FALSE(std::isalnum(label->character(at - 1)) && std::isalnum(label->character(at))) << label->text();
        }
    }
}

}  // namespace
