#include <gtest/gtest.h>

#include <string>

#include "data/english_texts.h"
#include "data/text_ids.h"
#include "engine/label.h"
#include "shell/ui/label_layout.h"
#include "shell/ui/lang.h"

namespace {

// The English tutorial texts are padded with blanks where a bubble's line ends, which holds for one font width only.
TEST(Fonts, TutorialTextsBreakBetweenWords) {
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

}  // namespace
