#include "shell/ui/label_layout.h"

#include "engine/bitmap_font.h"
#include "engine/label.h"
#include "shell/ui/lang.h"
#include "support/expect.h"

using testing::FloatNear;
using testing::Pointwise;

namespace {

class LabelLayout : public testing::Test {
protected:
    // Glyphs are 10 wide, but for '.' (2), 'i' (5), 'W' (20) and the Chinese and Japanese characters (12).
    LabelLayout() {
        font_.line_height = 12;
        for (const char32_t character : std::u32string(U"abcdkx é.iW中データァ。、，「」（）")) {
            const int width = character == '.'   ? 2
                              : character == 'i' ? 5
                              : character == 'W' ? 20
                              : character > 0xff ? 12
                                                 : 10;
            // A full stop is low and short, so that its centre stands lower than the others'.
            const float height = character == '.' ? 2 : 12;
            font_.glyphs[character] = {.frame = {.size = {static_cast<float>(width), height}},
                                       .advance = static_cast<float>(width)};
        }
    }

    engine::Label* label_of(const char* text) {
        auto* label = engine::make<engine::Label>(font_);
        label->set_text(text);
        return label;
    }

    static void standard_style(engine::Label* label, float scale) { reset_label_style(label, scale); }

    std::vector<float> advances(const char* text, void (*style)(engine::Label*, float), float scale = 1) {
        engine::Label* label = label_of(text);
        style(label, scale);
        std::vector<float> steps;
        for (int i = 1; i < label->glyph_count(); ++i) steps.push_back(label->glyph(i)->x() - label->glyph(i - 1)->x());
        return steps;
    }

private:
    engine::BitmapFont font_;
};

}  // namespace

TEST_F(LabelLayout, EachLanguageSpacesByItsOwnRule) {
    struct Case {
        Language lang;
        const char* text;
        float scale;
        std::vector<float> expected;
    };
    const Case cases[]{
        {LANG_EN, "ab  cd", 1, {10, 7.25, 4.5, 7.25, 10}},
        {LANG_EN, "kxa", 0.5, {3.8, 5}},
        {LANG_EN, "éé a", 1, {10, 7.25, 7.25}},  // Characters count, not bytes.
        {LANG_CH, "abWW", 1, {15, 15, 20}},
        {LANG_CHT, "WW", 0.71, {14.2}},
        {LANG_JP, "..iiaiWWa", 1, {4.5, 5, 8.5, 11, 12.5, 11, 20, 15}},
        {LANG_KO, "Wiab..", 1, {12, 7, 10, 7, 5.15}},
    };
    for (const Case& c : cases) {
        g_cur_lang = c.lang;
        EXPECT_THAT(advances(c.text, standard_style, c.scale), Pointwise(FloatNear(0.001), c.expected)) << c.text;
    }
}

TEST_F(LabelLayout, TheGlyphThatOverflowsStartsTheNextLine) {
    engine::Label* label = label_of("aaaaaaa");
    const engine::Vec2 first = label->glyph(0)->position();
    reset_label_style2(label, 20, 1, LANG_EN, 3);
    EXPECT_EQ(label->glyph(2)->position(), first + engine::Vec2(20, 0));
    EXPECT_EQ(label->glyph(3)->position(), first + engine::Vec2(0, -15));
    EXPECT_EQ(label->glyph(4)->position(), first + engine::Vec2(10, -15));
    EXPECT_EQ(label->glyph(6)->position(), first + engine::Vec2(0, -30));
}

TEST_F(LabelLayout, KoreanBreaksBetweenWordsAndNoLineBeginsWithABlank) {
    struct Case {
        Language lang;
        const char* text;
        float max_width;
        std::vector<std::string> expected;
    };
    // Korean glyphs of these widths are 10 apart, Chinese and Japanese ones 15.
    const Case cases[]{
        {LANG_KO, "a abc", 25, {"a ", "abc"}},
        {LANG_KO, "aaaa", 25, {"aaa", "a"}},  // A word longer than the line breaks where it must.
        {LANG_KO, "ab  ab", 25, {"ab  ", "ab"}},
        {LANG_EN, "ab  ab", 25, {"ab  ", "ab"}},
        {LANG_JP, "abc d", 40, {"abc ", "d"}},
        {LANG_CH, "abc  d", 40, {"abc  ", "d"}},
    };
    for (const Case& c : cases) {
        g_cur_lang = c.lang;
        engine::Label* label = label_of(c.text);
        if (c.lang == LANG_KO) reset_label_style2_KO(label, c.max_width, 1, 0);
        if (c.lang == LANG_JP) reset_label_style2_JP(label, c.max_width, 1, 0);
        if (c.lang == LANG_EN || c.lang == LANG_CH) reset_label_style2(label, c.max_width, 1, c.lang, 0);
        std::vector<std::string> lines;
        for (int i = 0; i < label->glyph_count(); ++i) {
            const engine::Sprite* glyph = label->glyph(i);
            if (i == 0 || glyph->y() != label->glyph(i - 1)->y()) {
                EXPECT_EQ(glyph->x(), label->glyph(0)->x()) << c.text;
                lines.emplace_back();
            }
            lines.back() += c.text[i];
        }
        EXPECT_EQ(lines, c.expected) << c.lang << ": " << c.text;
    }
}

// Characters 12 wide stand 15 apart, so that a line 40 wide holds three. The two Chinese rules and the Japanese one
// keep to the characters that may begin and end a line; a glyph that may not begin one takes the glyph before it
// along, or stays when no glyph before it on the line may go.
TEST_F(LabelLayout, ChineseAndJapaneseLinesBeginAndEndWhereTheLanguageLets) {
    struct Case {
        Language lang;
        const char* text;
        std::vector<std::u32string> expected;
    };
    const Case cases[]{
        {LANG_JP, "中中中中", {U"中中中", U"中"}},     {LANG_JP, "中中データ", {U"中中", U"データ"}},
        {LANG_JP, "中中中ァ", {U"中中", U"中ァ"}},     {LANG_JP, "中中中。中", {U"中中", U"中。中"}},
        {LANG_JP, "中中「中中", {U"中中", U"「中中"}}, {LANG_JP, "中」」」中", {U"中」」」", U"中"}},
        {LANG_CH, "中中中，中", {U"中中", U"中，中"}}, {LANG_CHT, "中中中）", {U"中中", U"中）"}},
        {LANG_CHT, "中中（中", {U"中中", U"（中"}},    {LANG_CH, "中中中ab", {U"中中中", U"ab"}},
    };
    for (const Case& c : cases) {
        g_cur_lang = c.lang;
        engine::Label* label = label_of(c.text);
        if (c.lang == LANG_JP) {
            reset_label_style2_JP(label, 40, 1, 0);
        } else {
            reset_label_style2(label, 40, 1, c.lang, 0);
        }
        std::vector<std::u32string> lines;
        for (int i = 0; i < label->glyph_count(); ++i) {
            if (i == 0 || label->glyph(i)->y() != label->glyph(i - 1)->y()) lines.emplace_back();
            lines.back() += label->character(i);
        }
        EXPECT_EQ(lines, c.expected) << c.lang << ": " << c.text;
    }
}

// Glyphs stand by their centres, but a line that begins with a narrower or wider glyph than the first line's still
// begins at its left edge.
TEST_F(LabelLayout, EveryLineBeginsAtTheSameLeftEdge) {
    struct Case {
        Language lang;
        const char* text;
        float max_width;
    };
    const Case cases[]{
        {LANG_EN, "WW i", 30}, {LANG_CH, "中中中i中", 40}, {LANG_JP, "i中中中W", 40}, {LANG_KO, "WWW ii", 40}};
    for (const Case& c : cases) {
        g_cur_lang = c.lang;
        engine::Label* label = label_of(c.text);
        label->glyph(0)->set_x(100);
        if (c.lang == LANG_JP) {
            reset_label_style2_JP(label, c.max_width, 1, 0);
        } else if (c.lang == LANG_KO) {
            reset_label_style2_KO(label, c.max_width, 1, 0);
        } else {
            reset_label_style2(label, c.max_width, 1, c.lang, 0);
        }
        int lines = 1;
        for (int i = 1; i < label->glyph_count(); ++i) {
            if (label->glyph(i)->y() == label->glyph(i - 1)->y()) continue;
            ++lines;
            EXPECT_FLOAT_EQ(label->glyph(i)->bounding_box().left(), label->glyph(0)->bounding_box().left()) << c.text;
        }
        EXPECT_EQ(lines, 2) << c.text;
    }
}

TEST_F(LabelLayout, OneLineStylesKeepToTheirLanguage) {
    g_cur_lang = LANG_KO;
    EXPECT_THAT(advances("..", reset_label_style_one_line_KO_for_shop), testing::ElementsAre(10));
    EXPECT_THAT(advances("..", reset_label_style_one_line_JP), testing::ElementsAre(2));
}

TEST_F(LabelLayout, NothingPastTheTextIsTouched) {
    for (g_cur_lang = 0; g_cur_lang < LANG_COUNT; ++g_cur_lang) EXPECT_TRUE(advances("", standard_style).empty());

    g_cur_lang = LANG_EN;
    engine::Label* label = label_of("aaaaaaaa");
    label->set_text("ab");
    reset_label_style(label, 1);
    set_label_part_color(label, 1, 50, engine::RED);
    EXPECT_EQ(label->glyph(0)->color(), engine::WHITE);
    EXPECT_EQ(label->glyph(1)->color(), engine::RED);
}

TEST_F(LabelLayout, ARespacedLineIsMeasuredAndCentredByItsGlyphs) {
    g_cur_lang = LANG_JP;
    engine::Label* label = label_of("abc");
    label->set_x(100);
    label->set_scale(0.5f);
    EXPECT_FLOAT_EQ(laid_out_right(label), 107.5f);

    reset_label_style_one_line(label, 1);  // 15 apart in place of 10: 40 wide
    EXPECT_FLOAT_EQ(laid_out_right(label), 112.5f);
    recentre_label(label);
    EXPECT_FLOAT_EQ(laid_out_right(label), 110);
}

// In Chinese a run of Latin glyphs takes back its own widths and the ideographs keep their pitch; a new line starts
// afresh. Elsewhere nothing moves.
TEST_F(LabelLayout, ChineseClosesUpItsLatinRuns) {
    struct Case {
        Language lang;
        float max_width;
        std::vector<float> expected;
    };
    const Case cases[]{
        {LANG_CH, 999, {15, 15, 10, 6, 15}},
        {LANG_CHT, 999, {15, 15, 10, 6, 15}},
        {LANG_CH, 40, {15, 15, -31, 6, 15}},  // "b" starts the second line, at the left edge of the first
        {LANG_JP, 999, {15, 15, 15, 4.5f, 11}},
    };
    for (const Case& c : cases) {
        g_cur_lang = c.lang;
        engine::Label* label = label_of("中中ab.中");
        if (c.lang == LANG_JP) {
            reset_label_style2_JP(label, c.max_width, 1, 0);
        } else {
            reset_label_style2(label, c.max_width, 1, c.lang, 0);
        }
        close_up_latin_runs(label);
        std::vector<float> steps;
        for (int i = 1; i < label->glyph_count(); ++i) steps.push_back(label->glyph(i)->x() - label->glyph(i - 1)->x());
        EXPECT_THAT(steps, Pointwise(FloatNear(0.001), c.expected)) << c.lang << " " << c.max_width;
    }
}
