/*
 * Checks shooters, towers and the goblin: what they launch, what follows when a shot lands, and
 * how luck, blocking and rewards work out. Shots are compared as text through check, attack and
 * land, while has_chance tests a percentage on a single decision. The goblin tests also set global
 * campaign state such as region, act, gems and the daily task, so the order of those assignments
 * decides what the next call sees.
 */
#include "battle/rules/buffs.h"
#include "battle/rules/rewards.h"
#include "battle/rules/ufo.h"
#include "battle/view/float_labels.h"
#include "battle/view/stage.h"
#include "campaign/regions.h"
#include "menus/daily_tasks.h"
#include "units/behaviours/archers.h"
#include "units/behaviours/arena.h"
#include "units/behaviours/goblin.h"
#include "units/behaviours/towers.h"

namespace {

using Ranged = Arena;

// For archers, flag counts the follow-up shots still owed: variant B goes from 2 to 1 with no
// winning roll, variant A wins its second arrow on 50 but not on 51, and a lethal hit ends the
// chain. For the giant, flag repeats the drawn pattern: 2 strikes two opposite diagonals of the
// target, 1 the cells before and behind it.
TEST_F(Ranged, Attacks) {
    // clang-format off
    const AttackCase cases[] = {
        {.type = R_TYPE_ARCHER, .launches = "ARROW 100: 0,1", .landing_draws = {MISS}, .then = ""},
        {.type = R_TYPE_ARCHER, .sub_type = SUB_TYPE_ARCHER_A, .launches = "ARROW 100 flag=1: 0,1",
         .landing_draws = {MISS, 51}, .then = ""},
        {.type = R_TYPE_ARCHER, .sub_type = SUB_TYPE_ARCHER_A, .launches = "ARROW 100 flag=1: 0,1",
         .landing_draws = {MISS, 50}, .then = "ARROW 100: 0,1"},
        {.type = R_TYPE_ARCHER, .sub_type = SUB_TYPE_ARCHER_B, .launches = "ARROW 100 flag=2: 0,1",
         .landing_draws = {MISS}, .then = "ARROW 100 flag=1: 0,1"},
        {.type = R_TYPE_ARCHER, .sub_type = SUB_TYPE_ARCHER_B, .owner = OWNER_COMPUTER,
         .launches = "ARROW 100 flag=2: 0,1", .landing_draws = {MISS}, .lethal = true, .then = ""},

        {.type = R_TYPE_ASSASSIN, .launches = "ARROW2 100: 0,1"},
        {.type = R_TYPE_BOWMASTER, .sub_type = SUB_TYPE_BOWMASTER_B, .draws = {51}, .launches = "ARROW 100: 0,1",
         .landing_draws = {MISS, 38, 50}, .then = "ARROW 0 show: 0,1 | MAGIC 125 any mute: 0,1"},

        {.type = R_TYPE_GIANT, .target = {0, 2}, .crowd = true, .draws = {2}, .launches = "ARROW2 100 flag=2: 0,2",
         .landing_draws = {MISS}, .then = "PHY 100 mute: -1,1 1,3"},
        {.type = R_TYPE_GIANT, .sub_type = SUB_TYPE_GIANT_B, .target = {0, 2}, .crowd = true, .draws = {1},
         .launches = "ARROW2 125 flag=1: 0,2", .landing_draws = {MISS}, .then = "PHY 125 mute: 0,1 0,3"},

        {.type = R_TYPE_SKARCHER, .sub_type = SUB_TYPE_SKARCHER_A, .others = {{-2, -2}, {0, 3}},
         .launches = "ARROW 100 death: 0,1 | ARROW 100 death mute: -2,-2"},

        {.type = R_TYPE_WALL, .launches = ""},
        {.type = R_TYPE_ARROW_TOWER, .sub_type = SUB_TYPE_ARROW_TOWER_A, .launches = "ARROW 100 flag=1: 0,1",
         .landing_draws = {MISS, 70, 0}, .then = "ARROW 100: 0,1"},
        {.type = R_TYPE_ARROW_TOWER, .sub_type = SUB_TYPE_ARROW_TOWER_B, .others = {{0, 6}, {0, 7}, {0, -1}},
         .launches = "ARROW 0 show: 0,6 | PHY 200 mute: 0,1 0,6"},
        {.type = R_TYPE_MAGIC_TOWER, .others = {{0, -1}, {3, 3}}, .launches = "LIGHTNING 100 mute: 0,1 3,3"},
        {.type = R_TYPE_MAGIC_TOWER, .sub_type = SUB_TYPE_MAGIC_TOWER_A, .others = {{1, 2}, {0, 3}},
         .launches = "TOWERICE 100 water: 0,1", .landing_draws = {MISS, MISS}, .then = "MAGIC 100 water mute: 1,2"},
    };
    // clang-format on
    check(cases);
}

TEST_F(Ranged, TheDoomArcherFeedsOnDebuffs) {
    Rock* target = enemy({0, 2});
    add_buff_cutdef(target, 10);
    add_buff_decspeed(target, 10);
    add_buff_inclight(target);
    add_buff_incspeed(target, 10, 1);
    // The variant gains 70 from the debuffs, while the plain skarcher below gets 100 against the
    // same target. The follow-up arrow keeps 170, with flag down from 2 to 1.
    EXPECT_EQ(attack(ally(R_TYPE_SKARCHER, {0, 0}, SUB_TYPE_SKARCHER_B), target), "ARROW 170 death flag=2: 0,2");
    EXPECT_EQ(land({MISS}), "ARROW 170 death flag=1: 0,2");
    EXPECT_EQ(attack(ally(R_TYPE_SKARCHER, {1, 0}), target), "ARROW 100 death: 0,2");
}

TEST_F(Ranged, BowmastersInOneColumnShareLuck) {
    Rock* bowmaster = ally(R_TYPE_BOWMASTER, {0, 0});
    ally(R_TYPE_BOWMASTER, {-2, 0});
    ally(R_TYPE_BOWMASTER, {3, 0});
    enemy({1, 0}, R_TYPE_BOWMASTER);
    // Each other friendly bowmaster in the column adds 3 to the base 38, however far apart the
    // rows; the enemy's does not count.
    EXPECT_TRUE(has_chance(38 + 6, [&] { return is_bowmaster_lucky(bowmaster); }));

    stage_labels->remove_all_children();
    show_bowmaster_luck_change(ally(R_TYPE_BOWMASTER, {0, 1}), ORIGIN.col, ORIGIN.col + 1);
    std::vector<std::string> texts;
    for (const engine::Label* label : harness::find_all<engine::Label>(stage_labels)) texts.emplace_back(label->text());
    // Three stay behind and lose 3 each; the one that left loses all three bonuses, 9.
    EXPECT_THAT(texts, testing::ElementsAre("Lucky-3", "Lucky-3", "Lucky-3", "Lucky-9"));

    // Dropped on the next column, but sent back: nothing changed.
    stage_labels->remove_all_children();
    show_bowmaster_luck_change(bowmaster, ORIGIN.col, ORIGIN.col + 1);
    EXPECT_THAT(harness::find_all<engine::Label>(stage_labels), testing::IsEmpty());
}

TEST_F(Ranged, BuildingsBlockAssistsMoreOften) {
    Rock* wind = ally(R_TYPE_WIND, {0, 0});
    Rock* thor = ally(R_TYPE_THOR, {1, 0});
    Rock* wall = enemy({0, 1}, R_TYPE_WALL, SUB_TYPE_WALL_A);
    Rock* tower = enemy({0, 2}, R_TYPE_MAGIC_TOWER, SUB_TYPE_MAGIC_TOWER_B);
    Ufo* lightning = Ufo::launch(UFO_FAKE_LIGHTNING, wind, 0, 0, 1, false);
    Ufo* bolt = Ufo::launch(UFO_FIRE_S, wind, 0, 0, 1, false);
    // Against the wall, the same shot is blocked 15 points more often when a wind sent it than a
    // thor. For the tower the shooter stays the same and the kind of shot makes the 15 points.
    EXPECT_TRUE(has_chance(50, [&] { return is_wall_sub_type_block_attack(wall, wind, lightning); }));
    EXPECT_TRUE(has_chance(35, [&] { return is_wall_sub_type_block_attack(wall, thor, lightning); }));
    EXPECT_TRUE(has_chance(90, [&] { return is_magic_tower_sub_type_B_block_attack(tower, thor, bolt); }));
    EXPECT_TRUE(has_chance(75, [&] { return is_magic_tower_sub_type_B_block_attack(tower, thor, lightning); }));
}

TEST_F(Ranged, TheGoblinDropsTheGemsThatItHasNotThrown) {
    Rock* target = ally(R_TYPE_SOLDIER, {0, 0});
    for (const auto& [throws, left] : {std::pair{1, 18}, {11, 0}}) {
        // Paying out closes the task, so it is opened again for the second goblin.
        update_task_info(TASK_GOBLIN, 1);
        set_gem(100);
        Rock* goblin = enemy({0, 2}, R_TYPE_GOBLIN, SUB_TYPE_GOBLIN_A);
        set_goblin_gems_buff(goblin);
        // Eleven throws leave nothing, and the reward is then 0, not a loss.
        for (int i = 0; i < throws; ++i) EXPECT_EQ(attack(goblin, target), "ARROW2 100 mute: 0,0");
        give_goblin_gem_reward(goblin);
        EXPECT_EQ(g_gem_num, 100 + left);

        // A second payout must log the error and leave the gems alone; EXPECT_ERROR accounts for a
        // line that would otherwise fail the test.
        give_goblin_gem_reward(goblin);
        EXPECT_ERROR("goblin task has finished yet");
        EXPECT_EQ(g_gem_num, 100 + left);
        goblin->del();
    }
}

TEST_F(Ranged, TheGoblinComesOnlyToWonActsAndOnceADay) {
    update_task_info(TASK_GOBLIN, 1);
    g_cur_region = ACT_REGION_NORMAL;
    g_cur_act = g_reachable_act = 5;
    // These refusals are tested with no draws supplied, so they do not hang on a roll.
    const auto expect_none = [&] { with_draws({}, [] { EXPECT_FALSE(lucky_to_create_goblin()); }); };
    expect_none();
    g_cur_act = 4;
    EXPECT_TRUE(has_chance(33, lucky_to_create_goblin));
    // An act below the reachable one counts as won; the last act qualifies even when it is itself
    // the reachable one.
    g_cur_act = g_reachable_act = LAST_NORMAL_ACT;
    EXPECT_TRUE(has_chance(33, lucky_to_create_goblin));

    g_cur_region = ACT_REGION_TOWER;
    expect_none();
    g_cur_region = ACT_REGION_NORMAL;
    update_task_info(TASK_GOBLIN, 0);
    expect_none();
}

}  // namespace
