/*
 * Checks what follows the end of an act: the rating, the gold, the step to the next act, the save
 * and the restart. The rating tests only set up the regions and write the globals that the
 * formulas read. The ActPass tests boot a game, then either finish a battle by force and press the
 * buttons of its result box, or call act_pass directly, whose second argument marks a bought pass.
 */
#include "campaign/act_result.h"

#include <filesystem>

#include "battle/rules/grid.h"
#include "battle/rules/rock.h"
#include "battle/rules/roster.h"
#include "campaign/event_groups.h"
#include "menus/daily_tasks.h"
#include "services/storage/save_files.h"
#include "services/storage/side_files.h"
#include "services/storage/stored_values.h"
#include "shell/app/scene_manager.h"
#include "support/expect.h"
#include "support/road.h"

namespace {

using namespace harness;

TEST(ActRating, StarsFallWithTheRoundsTakenAndTheUnitsLost) {
    init_regions();
    // The pace is measured against step_num: 25 rounds or fewer can earn three stars, 26 to 29
    // two, and 30 or more one. Losses lower the stars but not the pace, so 25 rounds with 7
    // wounded is still EV_SS with one star.
    g_x_evt_grp[g_stage[0].ev_array_id].step_num = 25;
    const struct {
        int rounds, wounded, stars, pace;
    } cases[] = {{25, 0, 3, EV_SS}, {25, 1, 2, EV_SS}, {25, 7, 1, EV_SS}, {26, 0, 2, EV_SS}, {27, 0, 2, EV_S},
                 {29, 6, 2, EV_A},  {30, 0, 1, EV_B},  {45, 0, 1, EV_C},  {70, 0, 1, EV_D}};
    for (const auto& c : cases) {
        e_a_data.turn_num = c.rounds;
        e_a_data.wounded_count = c.wounded;
        EXPECT_EQ(get_act_eva_star(), c.stars) << c.rounds << " rounds, " << c.wounded << " wounded";
        EXPECT_EQ(get_act_eva(), c.pace) << c.rounds << " rounds";
    }
}

TEST(ActRating, GoldGrowsWithTheActAndTheStars) {
    init_regions();
    // In act 0 each star adds 50 gold, from 127 at none to 277 at three, and a count above three
    // pays no more.
    const struct {
        int region, act, stars, gold;
    } cases[] = {{0, 0, 3, 277},   {0, 0, 0, 127},    {0, 0, 5, 277},   {0, 419, 1, 3060},
                 {1, 450, 2, 562}, {1, 719, 1, 2220}, {2, 730, 1, 337}, {9, 1010, 1, 1597}};
    for (const auto& c : cases) {
        g_cur_region = c.region;
        EXPECT_EQ(get_act_eva_gold(c.act, c.stars), c.gold) << c.act;
    }
}

struct ActPass : testing::Test {
    void SetUp() override { ASSERT_TRUE(game.boot() && start_new_game()); }
    Game game;
};

TEST_F(ActPass, AWinPaysWhatTheBoxShowsAndOpensTheNextChapter) {
    ASSERT_TRUE(enter_act(29));
    const int gold = g_gold_num;
    ASSERT_TRUE(force_win());
    EXPECT_EQ(g_gold_num - gold, 770);
    EXPECT_TRUE(shows_text("x770"));
    EXPECT_EQ(g_act_star[29], 3);
    run_for(3);
    EXPECT_EQ(count_log("play star sound"), 3);

    press(BUTTON_PASSRESULT_YES);
    EXPECT_EQ(sc_manager.cur_sc, SC_ACT_SHOW);
    EXPECT_EQ(std::tuple(g_cur_act, g_reachable_act, g_cur_map, g_pass_act_num), std::tuple(30, 30, 1, 29));
}

TEST_F(ActPass, AReplayedActLeadsToItsNeighbourAndTheLastActToItself) {
    set_act(5, 20);
    act_pass(0, false);
    // Only the current act moves on, since the frontier at 20 is already ahead.
    EXPECT_EQ(std::tuple(g_cur_act, g_reachable_act), std::tuple(6, 20));

    set_act(LAST_NORMAL_ACT, 0);
    // The bought pass comes first, so the count of 0 shows that it doesn't record the hero as
    // having finished.
    act_pass(0, true);
    EXPECT_EQ(get_numbers_of_heroes_pass_all_acts(), 0);
    act_pass(0, false);
    EXPECT_EQ(get_numbers_of_heroes_pass_all_acts(), 1);
    EXPECT_EQ(g_cur_act, LAST_NORMAL_ACT);
}

TEST_F(ActPass, TheTowerPaysItsGemsOnceADayAndNeverForABoughtPass) {
    goto_region(ACT_REGION_TOWER);
    set_act(599, 599);
    EXPECT_EQ(get_buy_act_pass_cost(), 30);
    const int gems = g_gem_num;
    // Going first, the bought pass also shows that it doesn't use up the day's reward. The two
    // real passes after it add 151 gems between them.
    act_pass(0, true);
    EXPECT_EQ(g_gem_num, gems);
    act_pass(0, false);
    act_pass(0, false);
    EXPECT_EQ(g_gem_num, gems + 151);
    EXPECT_TRUE(check_task_is_finished(TASK_TOWER));
}

TEST_F(ActPass, AFailedSaveKeepsTheWinInMemoryAndClearsTheField) {
    get_cur_hero_from_slot()->do_level_up(true);
    Rock::spawn(R_TYPE_SLIME, 1, MOV_POLICY_NONE, 0, 9, CARD_STAT_INBATTLE);
    // A directory under the save's name makes writing that file fail.
    std::filesystem::create_directory(get_another_save_file());

    act_pass(0, false);
    EXPECT_ERROR("act_pass fail to save");
    EXPECT_EQ(g_reachable_act, 1);
    EXPECT_EQ(get_cur_hero_from_slot()->level, 2);
    EXPECT_EQ(getrock(0, 9), nullptr);
}

TEST_F(ActPass, ARestartThatCannotReloadLeavesForTheMainMenu) {
    ASSERT_TRUE(enter_act(1) && force_loss());
    press(BUTTON_MSGBOX_NO);
    // The save has to go before the button is pressed, because the restart reads it.
    std::filesystem::remove(get_cur_save_file());
    press(BUTTON_GAMEOVER_YES);
    EXPECT_ERROR("restart_cur_act, faild to load game");
    EXPECT_EQ(sc_manager.cur_sc, SC_FIRST);
}

}  // namespace
