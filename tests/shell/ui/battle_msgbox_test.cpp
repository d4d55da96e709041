/*
 * Checks the look of the message boxes in battle, the stack of refill questions and the way out of
 * a stopped battle. The exit box draws its look at random and keeps it in
 * g_guard_script_data.look, so the tests script the random numbers and clear that look to force a
 * new draw.
 */
#include "shell/ui/battle_msgbox.h"

#include "battle/rules/battle_state.h"
#include "shell/app/scene_layer.h"
#include "shell/stage.h"
#include "shell/ui/guard_script_data.h"
#include "shell/ui/img_button.h"

namespace {

class BattleMsgbox : public Stage {
protected:
    void SetUp() override {
        Stage::SetUp();
        create_sc_battle_msgbox_node();
    }

    // The reference is held across later calls, so showing another type must reuse the same panel.
    const engine::Node& show(MsgboxType type) {
        msgbox_show(scene, type);
        return *harness::find_sprite("ingame_menu.png");
    }
};

}  // namespace

TEST_F(BattleMsgbox, TheExitBoxKeepsItsDrawnLookForOneBattle) {
    harness::script_random({}, 0);
    const engine::Node& panel = show(MSGBOX_MAINMENU);
    const engine::Vec2 lowest = panel.position();
    EXPECT_EQ(lowest.y, static_cast<int>(panel.height() / 2 + 48));

    // Other numbers are ready now, but the box must not draw them while its look is kept.
    harness::script_random({}, 1000);
    show(MSGBOX_RESTART);
    EXPECT_EQ(panel.position(), lowest);
    EXPECT_EQ(panel.opacity(), 220);
    EXPECT_FLOAT_EQ(panel.scale_x(), 0.96f);
    EXPECT_EQ(harness::find_button(BUTTON_MSGBOX_YES)->rotation(), -2);

    g_guard_script_data.look = {};
    show(MSGBOX_MAINMENU);
    EXPECT_GT(panel.x(), lowest.x);
    EXPECT_TRUE(visible_rect().contains({panel.bounding_box().right(), panel.bounding_box().top()}));
    EXPECT_EQ(harness::find_button(BUTTON_MSGBOX_YES)->rotation(), 5);
}

TEST_F(BattleMsgbox, TheReviveBoxIsPlainAndCannotBeTappedAway) {
    // The exit box comes first, so that the revive box has a shift, a tilt and a faded panel to
    // undo.
    harness::script_random({}, 0);
    show(MSGBOX_MAINMENU);
    EXPECT_FALSE(harness::shows_text("Mission failed!"));
    EXPECT_NE(harness::find_button(BUTTON_MSGBOX_HIDE_EXIT), nullptr);

    const engine::Node& panel = show(MSGBOX_REVIVE);
    EXPECT_EQ(panel.position(), screen_centre());
    EXPECT_EQ(panel.opacity(), 255);
    EXPECT_EQ(harness::find_button(BUTTON_MSGBOX_YES)->rotation(), 0);
    EXPECT_TRUE(harness::shows_text("Mission failed!"));
    EXPECT_EQ(harness::find_button(BUTTON_MSGBOX_HIDE_EXIT), nullptr);
}

TEST_F(BattleMsgbox, RefillQuestionsStack) {
    show_msgbox_d(1, scene);
    show_msgbox_d(2, scene);
    del_msgbox_d();
    EXPECT_EQ(get_top_msgbox_d_type(), 1);
    del_all_msgbox_d();
    EXPECT_EQ(scene->child_count(), 0);
}

TEST(BattleExit, AStoppedBattleIsLeftAtOnceEvenWhenAlreadyCovered) {
    harness::Game game;
    ASSERT_TRUE(game.boot());
    engine::Node* battle = SceneLayer::of(SC_BATTLE);
    ASSERT_EQ(get_stat(), G_STAT_GAMESTOP);

    // In the second round the battle already carries the black block; leaving must still work and
    // must not add another.
    for (int exit = 0; exit < 2; ++exit) {
        sc_manager.cur_sc = SC_BATTLE;
        deal_with_msgbox_exit(battle, SIGNAL_MAINMENU);
        EXPECT_NE(sc_manager.cur_sc, SC_BATTLE);
    }
    EXPECT_EQ(std::ranges::count(battle->children(), black_block_node.get(), &engine::Ref<engine::Node>::get), 1);
}
