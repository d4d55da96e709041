#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "data/english_texts.h"
#include "data/text_ids.h"
#include "engine/label.h"
#include "shell/ui/label_layout.h"
#include "shell/ui/lang.h"

namespace {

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

        int wrap = 1;
        while (wrap < label->glyph_count() && label->glyph(wrap)->x() > label->glyph(wrap - 1)->x()) ++wrap;
        const std::string rest = label->text().substr(wrap);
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
            EXPECT_FALSE(std::isalnum(label->character(at - 1)) && std::isalnum(label->character(at))) << label->text();
        }
    }
}

}  // namespace
