/*
 * Drives the card rows of the camp by touch and checks what a tap, a drag or a detour through the
 * shop leaves behind. Every test builds its own Camp and advances time by hand, because scrolling,
 * reloads and scene changes need frames to finish before their result is read.
 */
#include "menus/camp.h"
#include "shell/ui/screen.h"

using namespace camp;
using namespace harness;

namespace {

// The cell has to be loaded: cell_at gives null for a card scrolled out of view.
engine::Vec2 card_at(int row, int index) { return g_tableView_card[row]->cell_at(index)->to_world({45, 36}); }

}  // namespace

TEST(CardSlotScene, ATapOnACardOpensItsPadAndAnEmptyCardDoesNothing) {
    Camp camp;
    tap(card_at(1, 0));
    EXPECT_FALSE(g_card_infopad->is_running());
    tap(card_at(0, 2));
    EXPECT_EQ(focus_rock, g_cardslot[2]);
    EXPECT_TRUE(g_card_infopad->is_running());
}

TEST(CardSlotScene, TheRowsOfAFullRosterScrollTogetherAndKeepTheirPlaceThroughAReload) {
    Camp camp;
    fill_roster();
    const engine::Vec2 start = card_at(2, 6);
    drag(start, start - engine::Vec2{200, 0});
    EXPECT_EQ(g_tableView_card[0]->content_offset(), g_tableView_card[2]->content_offset()) << "while they coast";
    // These pulls reach the end of the rows, where the offset is the view width minus 1800.
    for (int pull = 0; pull < 3; ++pull) drag(start, start - engine::Vec2{450, 0});
    run_for(2);
    SC_CARDSLOT::sc_card_update_later();
    step(2);
    for (const engine::TableView* row : g_tableView_card) {
        EXPECT_NEAR(row->content_offset().x, g_visible_size.width - 1800, 0.5);
        EXPECT_EQ(row->cell_at(0), nullptr);
    }
    EXPECT_EQ(focus_rock, nullptr);
    // A row holds 20 cards, so row 1, index 19 is slot 1 * 20 + 19 = 39.
    tap(card_at(1, 19));
    EXPECT_EQ(focus_rock, g_cardslot[39]);
}

TEST(CardSlotScene, AVisitFromTheBattleLastsThroughTheShopAndLocksTheCards) {
    Camp camp;
    Rock* unit = enlist(R_TYPE_KNIGHT);
    goto_sc(SC_BATTLE, SC_THECARDSLOT);
    settle();
    open_pad(unit);
    press(BUTTON_INFOPAD_BUYORLEVELUPEQ);
    ASSERT_EQ(sc_manager.cur_sc, SC_PURCHASE);
    run_for(0.3f);
    press(BUTTON_SCSHOP_BACK);

    ASSERT_EQ(sc_manager.cur_sc, SC_THECARDSLOT);
    EXPECT_EQ(find_button(BUTTON_SCHERO_MAP), nullptr);
    EXPECT_EQ(find_button(BUTTON_SCHERO_CUREALL), nullptr);
    EXPECT_NE(find_button(BUTTON_SCHERO_BACK), nullptr);
    open_pad(unit);
    press(BUTTON_INFOPAD_CHANGECARDSTAT);
    EXPECT_TRUE(dismiss_message(TXT_CAMP_ONLY_AFTER_STAGE));
    EXPECT_EQ(unit->card_stat, CARD_STAT_SLOT);
}
