/*
 * Checks english_text at the rows on both ends, at indices that have no row, and for the
 * characters that every text may hold.
 */
#include "data/english_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "data/text_ids.h"

TEST(EnglishTexts, FindsTheRowsAtBothEndsAndBetween) {
    EXPECT_STREQ(english_text(0), "BuyOver Act");
    EXPECT_STREQ(english_text(TXT_MESSAGE), "Message");
    EXPECT_STREQ(english_text(TXT_BLANK), " ");
    EXPECT_TRUE(std::string_view(english_text(LANG_TXT_MAX - 1)).starts_with("Failed to obtain device id"));
}

TEST(EnglishTexts, AnIndexWithoutARowIsEmpty) {
    // TXT_SHOP + 1 lies inside the range but has no row. The result must be an empty string and
    // not null, which EXPECT_STREQ tells apart.
    for (const int index : {-1, TXT_SHOP + 1, LANG_TXT_MAX}) EXPECT_STREQ(english_text(index), "") << index;
}

// The English fonts hold no other glyphs.
TEST(EnglishTexts, EveryTextIsPrintableAscii) {
    for (int index = 0; index < LANG_TXT_MAX; ++index) {
        const std::string_view text = english_text(index);
        EXPECT_TRUE(std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~'; })) << index;
    }
}
