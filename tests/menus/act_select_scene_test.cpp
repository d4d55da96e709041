/*
 * Taps act nodes and scrolls their rows, then checks the chosen act, the buttons of the act box
 * and the place of the rows. show_act_node first brings a node into view, tap_node taps it, and
 * settle lets the tap take effect; leaving settle out keeps the tap pending.
 */
#include "menus/act_select_scene.h"

#include "shell/ui/img_button.h"
#include "shell/ui/screen.h"
#include "support/expect.h"
#include "support/road.h"

namespace {

using namespace harness;

struct ActSelection : testing::Test {
    void SetUp() override { ASSERT_TRUE(game.boot() && start_new_game()); }

    // Searches the nodes that exist now; rows recycle theirs, so an act scrolled far away may have
    // none.
    static void tap_node(int act) {
        for (const ActNode* node : find_all<ActNode>()) {
            if (node->act_id() == act) return tap(node->to_world({30, 30}));
        }
        ADD_FAILURE() << "no node of act " << act;
    }

    static float offset_of(int row) { return g_tableView_actselect[row]->content_offset().x; }

    Game game;
};

TEST_F(ActSelection, OnlyAReachedActOpensItsBoxAndOnlyTheFirstOfTwoTapsCounts) {
    ASSERT_TRUE(show_act_node(2));
    tap_node(3);
    settle();
    EXPECT_FALSE(find_button(BUTTON_ACTINFOBOX_YES));

    // No settle between the two, so the second tap arrives while the first is pending.
    tap_node(1);
    tap_node(0);
    settle();
    EXPECT_EQ(g_cur_act, 1);
    EXPECT_TRUE(find_button(BUTTON_ACTINFOBOX_YES));
    EXPECT_FALSE(find_button(BUTTON_ACTINFOBOX_TAB_HARD));
}

TEST_F(ActSelection, ANodeRecycledWithItsTapPendingOpensTheGatesAgain) {
    ASSERT_TRUE(show_act_node(150));
    tap_node(150);
    ASSERT_FALSE(g_all_imgbutton_enabled);
    // Scrolls the tapped node away before its tap is done. If the gates stayed shut, no button
    // would react again.
    g_tableView_actselect[0]->set_content_offset({-600, 0});
    run_for(1);
    EXPECT_TRUE(g_all_imgbutton_enabled && all_node_enabled && !g_block_rock_touch);
}

TEST_F(ActSelection, RowsScrollTogetherAndKeepTheirPlaceWithinAChapter) {
    ASSERT_TRUE(show_act_node(150));
    const engine::Vec2 middle = centre_of(g_tableView_actselect[1]);
    drag(middle, middle - engine::Vec2{150, 0});
    run_for(3);
    const float scrolled = offset_of(1);
    EXPECT_LT(scrolled, -100);
    EXPECT_EQ(offset_of(0), scrolled);

    press(BUTTON_SCACTSELECT_BACK);
    press(BUTTON_SCMAP_NEXT);
    EXPECT_EQ(offset_of(2), scrolled);

    // Choosing act 0 moves to another chapter, where the kept offset must give way to a centred
    // node.
    set_act(0, g_reachable_act);
    press(BUTTON_SCACTSELECT_BACK);
    press(BUTTON_SCMAP_NEXT);
    run_for(1);
    EXPECT_NEAR(g_tableView_actselect[2]->cell_at(5)->to_world({}).x, screen_centre().x, 0.01);
}

TEST_F(ActSelection, ATowerFloorOpensAtTheHighestTierReached) {
    goto_region(ACT_REGION_TOWER);
    set_act(600, 600);
    ASSERT_TRUE(show_act_node(455));
    tap_node(455);
    settle();
    // 545 is 90 above the tapped 455; another 90 would give 635, beyond the reachable 600.
    EXPECT_EQ(g_cur_act, 545);
    EXPECT_TRUE(shows_text("x96"));

    press(BUTTON_ACTINFOBOX_TAB_HELL);
    EXPECT_TRUE(shows_text("x 186"));
    press(BUTTON_BOX_EXIT);
    EXPECT_EQ(g_cur_act, 545);
    EXPECT_FALSE(find_button(BUTTON_ACTINFOBOX_TAB_HELL)->is_highlighted());

    press(BUTTON_ACTINFOBOX_TAB_NORMAL);
    EXPECT_EQ(std::tuple(g_cur_act, g_reachable_act), std::tuple(455, 600));
}

}  // namespace
