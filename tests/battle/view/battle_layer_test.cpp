/*
 * Plays real battles through the screen: it boots the game, enters an act, presses buttons and
 * then looks at texts, nodes and the global state. It covers the menu, leaving and re-entering a
 * battle, the revive question, the choices after a lost act, the tutorial and the hints. Most
 * tests share a fixture that starts a new game. Short waits between presses let boxes and scenes
 * come up before they are used.
 */
#include "battle/view/battle_layer.h"

#include "battle/rules/battle_state.h"
#include "battle/rules/grid.h"
#include "battle/rules/rewards.h"
#include "battle/rules/stats.h"
#include "battle/view/battle_menu.h"
#include "battle/view/controls.h"
#include "battle/view/guide.h"
#include "battle/view/stage.h"
#include "campaign/regions.h"
#include "engine/label.h"
#include "menus/card_actions.h"
#include "services/storage/side_files.h"
#include "services/storage/stored_values.h"
#include "shell/ui/battle_msgbox.h"
#include "shell/ui/img_button.h"
#include "shell/ui/pointers.h"
#include "shell/ui/sound.h"
#include "support/battle.h"
#include "support/expect.h"
#include "support/road.h"

namespace {

using namespace harness;

struct BattleScreen : testing::Test {
    void SetUp() override { ASSERT_TRUE(game.boot() && start_new_game()); }

    // A failed ASSERT leaves only this helper, not the test that called it.
    static void tap_item(const char* frame) {
        ASSERT_TRUE(find_sprite(frame)) << frame;
        tap(find_sprite(frame));
    }

    // Declining the revive question is what makes the loss final; the short run then brings up the
    // box with the game over buttons.
    static void lose_for_good(int act) {
        ASSERT_TRUE(enter_act(act) && force_loss());
        press(BUTTON_MSGBOX_NO);
        run_for(0.2f);
    }

    Game game;
};

TEST_F(BattleScreen, TheMenuIsModalAndHoldsTheSoundSwitches) {
    ASSERT_TRUE(enter_act(540));
    press_back();
    // The second press follows at once and must not close the menu that the first one opens.
    press_back();
    EXPECT_TRUE(shows_text("Tower-1 Hard"));
    press(BUTTON_GO);
    EXPECT_EQ(e_a_data.go_presses, 0);

    // The icon shows the current state, so tapping the one for music on switches it off and puts
    // the other in its place.
    tap_item("music_yes_normal.png");
    EXPECT_FALSE(get_music_enabled());
    tap_item("music_no_normal.png");
    EXPECT_TRUE(get_music_enabled());
    tap_item("back_normal.png");
    EXPECT_EQ(bigmenu_node->parent(), nullptr);
}

TEST_F(BattleScreen, RestartAndExitLeaveABattleThatCanBeEnteredAgain) {
    for (const auto& [item, scene] : {std::pair{"restart_normal.png", SC_ACT_SHOW}, {"upmenu_normal.png", SC_FIRST}}) {
        ASSERT_TRUE(enter_act(1) && play_round() && play_round());
        press(BUTTON_CALLMENU);
        tap_item(item);
        press(BUTTON_MSGBOX_YES);
        // A structured binding cannot be captured directly in C++17, so the lambda gets a copy of
        // it.
        ASSERT_TRUE(run_until([scene = scene] { return sc_manager.cur_sc == scene; }));
        run_for(2);
    }
    ASSERT_TRUE(start_new_game() && enter_act(1));
    // Units of the battles left behind must not turn up in the new one.
    EXPECT_EQ(get_computer_battle_rock_num_exceptboss(), 0);
    EXPECT_TRUE(play_round());
}

TEST_F(BattleScreen, TheReviveQuestionWaitsWhileThePlayerFetchesGems) {
    ASSERT_TRUE(enter_act(1) && force_loss());
    set_gem(0);
    press(BUTTON_MSGBOX_YES);
    press(BUTTON_TOBUYGEM_YES);
    ASSERT_EQ(sc_manager.cur_sc, SC_PURCHASE);
    // One gem above the price, so the 1 that remains proves that the revival was charged exactly
    // once. The question is still open after the shop, and the same button now succeeds.
    set_gem(get_revive_price() + 1);
    run_for(0.5f);
    press(BUTTON_SCSHOP_BACK);

    press(BUTTON_MSGBOX_YES);
    EXPECT_EQ(g_gem_num, 1);
    EXPECT_NE(get_hero(), nullptr);
    EXPECT_TRUE(play_round());
}

TEST_F(BattleScreen, ALeaderStruckDownInBattleIsRevivedAndFightsOn) {
    ASSERT_TRUE(enter_act(1));
    Rock* hero = get_hero();
    const int row = rock_blk_y(hero);
    const int col = rock_blk_x(hero);
    // The blocks ahead of the leader and at his sides. With him at (2, 5) the first is (2, 6) and
    // the last (1, 6).
    for (const auto& [dr, dc] : {std::pair{0, 1}, {1, 0}, {-1, 0}, {1, 1}, {-1, 1}}) {
        if (check_rock_on_blk(row + dr, col + dc)) place(R_TYPE_DEATH, OWNER_COMPUTER, row + dr, col + dc, 80);
    }
    set_gem(get_revive_price() + 3);

    // Staying keeps the army among the attackers. The loop ends as soon as the leader is gone, and
    // five rounds are the limit.
    for (int round = 0; round < 5 && get_hero(); ++round) ASSERT_TRUE(play_round(BUTTON_STAY));
    ASSERT_EQ(get_hero(), nullptr);
    EXPECT_EQ(hero->card_stat, CARD_STAT_WOUD);
    ASSERT_TRUE(sc_battle_msgbox_node->parent() && get_cur_msgbox() == MSGBOX_REVIVE);

    press(BUTTON_MSGBOX_YES);
    // The same object returns: a fallen leader leaves the field but is not destroyed, so the
    // pointer taken at the start stays valid. He comes back with full life.
    EXPECT_EQ(get_hero(), hero);
    EXPECT_EQ(hero->life, count_str(hero));
    EXPECT_EQ(g_gem_num, 3);
    EXPECT_EQ(get_stat(), G_STAT_QUEUEING);
    EXPECT_TRUE(play_round(BUTTON_STAY));
}

TEST_F(BattleScreen, ALostFrontierActCanBeBoughtForGems) {
    lose_for_good(1);
    // One gem short of the price of 10, so the press brings only a message and the offer stays
    // open.
    set_gem(9);
    press(BUTTON_GAMEOVER_EXTRA);
    EXPECT_TRUE(shows_text(g_lang_txt[TXT_NOT_ENOUGH_GEMS]));
    press(BUTTON_BOX_EXIT);

    set_gem(10);
    press(BUTTON_GAMEOVER_EXTRA);
    // The purchase takes all ten gems, opens act 2 and gives the lost act one star. The unary plus
    // turns its operand into a plain integer for the tuple.
    EXPECT_EQ(std::tuple(g_gem_num, g_reachable_act, +g_act_star[1], sc_manager.cur_sc),
              std::tuple(0, 2, 1, +SC_ACT_SHOW));
    EXPECT_NE(get_hero(), nullptr);
}

TEST_F(BattleScreen, NoPassIsOfferedForAnEndActAnEarlierActOrTheHellTier) {
    // One act for each reason in the name, in that order. Act 1 in the test above does get the
    // button, since it is lost at the frontier.
    for (const int act : {LAST_NORMAL_ACT, 5, 630}) {
        lose_for_good(act);
        EXPECT_FALSE(find_button(BUTTON_GAMEOVER_EXTRA)) << act;
        press(BUTTON_GAMEOVER_YES);
        set_act(0, LAST_NORMAL_ACT);
    }
}

TEST_F(BattleScreen, TheTutorialAllowsOnlyTheStepThatItPointsAt) {
    const auto asks = [](int text, bool go, bool stay) {
        run_for(0.5f);
        // Bubbles may hang in either of two layers, so both are counted: one step must show
        // exactly one bubble. The two flags say which of go and stay may be pressed meanwhile.
        const std::vector<GuidePointer*> bubbles = find_all<GuidePointer>(stage_ctrls);
        EXPECT_EQ(bubbles.size() + find_all<GuidePointer>(stage_labels).size(), 1u) << text;
        EXPECT_TRUE(shows_text(g_lang_txt[text])) << text;
        EXPECT_EQ(std::pair(button_go->isEnabled(), button_stay->isEnabled()), std::pair(go, stay)) << text;
    };
    ASSERT_TRUE(enter_act(TUTORIAL_ACT));
    EXPECT_TRUE(shows_text(g_lang_txt[TXT_GUIDE_GO]));
    ASSERT_TRUE(play_round());
    asks(TXT_GUIDE_DRAG, false, false);
    // Each step appears only after the one before it is done: moving the leader back one column,
    // buying the unit at (0, 7), then staying for a round.
    drag(block_on_screen(2, 5), block_on_screen(2, 4));
    EXPECT_FALSE(g_game->guide_finger->is_visible());
    ASSERT_TRUE(play_round());
    asks(TXT_GUIDE_BUY, false, false);
    tap(block_on_screen(0, 7));
    run_for(0.2f);
    press(BUTTON_INFOPAD_BUYROCK);
    press(BUTTON_INFOPAD_EXIT);
    asks(TXT_GUIDE_STAY, false, true);
    ASSERT_TRUE(play_round(BUTTON_STAY));
    asks(TXT_GUIDE_FINISH, true, true);
}

TEST_F(BattleScreen, AnIdlePlayerIsPointedAtGoOnlyOutsideTheTutorialSteps) {
    ASSERT_TRUE(enter_act(TUTORIAL_ACT));
    // This wait is longer than the second one, so the silence comes from the tutorial step and not
    // from too little time.
    run_for(16);
    EXPECT_FALSE(logged("IDLE_POINTER"));
    e_a_data.queue_position = 13;
    run_for(15);
    EXPECT_TRUE(find_sprite("guiderpointer1.png"));
}

TEST_F(BattleScreen, ATipIsOfferedOnceAndARecommendationOnlyAtTheFrontier) {
    ASSERT_TRUE(enter_act(2));
    e_a_data.queue_position = 16;
    // With act 3 open, act 2 is no longer the frontier: the tip comes, the recommendation does
    // not. Setting it back to 2 reverses both, as the tip has been used up by then.
    g_reachable_act = 3;
    guide_show_note_txt();
    EXPECT_FALSE(shows_text(g_lang_txt[TXT_RECOMMEND_BUY]));
    run_for(1.5f);
    press(BUTTON_STRATEGY_TIPS);
    EXPECT_TRUE(shows_text(g_lang_txt[TXT_TIP_SPEED]));
    press(BUTTON_BOX_EXIT);

    g_reachable_act = 2;
    guide_show_note_txt();
    EXPECT_TRUE(shows_text(g_lang_txt[TXT_RECOMMEND_BUY]));
    EXPECT_FALSE(find_button(BUTTON_STRATEGY_TIPS));
}

TEST(BattleMenu, NamesNoCommunityGroupWhenNoneIsSet) {
    Game game({.lang = LANG_CH, .data_dir = {}});
    ASSERT_TRUE(game.boot());
    const std::vector<engine::Label*> labels = find_all<engine::Label>(bigmenu_node);
    // The whole text of one label must equal the welcome, so a group name added to it would fail.
    EXPECT_THAT(labels, testing::Contains(testing::Property(&engine::Label::text, g_lang_txt[TXT_COMMUNITY_WELCOME])));
}

}  // namespace
