/*
 * Checks close-range fighters on a small staged board: which cells a blow reaches, how much power
 * it carries, and what a kill brings. Blows go through attack, whose returned text lists the
 * launches. The kill hooks are instead called directly, so no target has to die for their effects
 * on turns, life and attack rate to be seen. Draws are scripted where a roll decides.
 */
#include "units/behaviours/melee.h"

#include "battle/rules/buffs.h"
#include "units/behaviours/arena.h"
#include "units/behaviours/beasts.h"

namespace {

using Melee = Arena;

// The knight's lance goes on along the row behind the target but not across a gap: with 0,2 empty,
// 0,3 stays unhit. A samurai whirls despite a MISS when four enemies surround him or one stands on
// his other side, while with three in front a 39 leaves him a single blow.
TEST_F(Melee, Attacks) {
    // clang-format off
    const AttackCase cases[] = {
        {.type = R_TYPE_BERSERK, .launches = "PHY 100: 0,1"},
        {.type = R_TYPE_BERSERK, .sub_type = SUB_TYPE_BERSERK_A, .target = {0, -2}, .launches = "ARROW2 100: 0,-2"},
        {.type = R_TYPE_SNAKE, .launches = "MAGIC 100: 0,1"},

        {.type = R_TYPE_KNIGHT, .target = {1, -1}, .crowd = true, .launches = "PHY 100: 1,-1 | PHY 50 mute: 1,-2 1,-3"},
        {.type = R_TYPE_KNIGHT, .others = {{0, 3}}, .launches = "PHY 100: 0,1"},
        {.type = R_TYPE_KNIGHT, .target = {1, 0}, .crowd = true, .launches = "PHY 100: 1,0"},

        {.type = R_TYPE_SAMURAI, .others = {{1, 1}, {1, 0}}, .draws = {39}, .launches = "PHY 100: 0,1"},
        {.type = R_TYPE_SAMURAI, .others = {{1, 1}, {1, 0}, {-1, 0}}, .draws = {MISS},
         .launches = "PHY 100 mute: -1,0 1,0 1,1 0,1"},
        {.type = R_TYPE_SAMURAI, .others = {{1, -1}}, .draws = {MISS}, .launches = "PHY 100 mute: 1,-1 0,1"},
        {.type = R_TYPE_SAMURAI, .sub_type = SUB_TYPE_SAMURAI_B, .draws = {38}, .launches = "PHY 135 mute: 0,1"},

        {.type = R_TYPE_UNICORN, .sub_type = SUB_TYPE_UNICORN_B, .draws = {61, MISS}, .launches = "PHY 100: 0,1"},
        {.type = R_TYPE_UNICORN, .sub_type = SUB_TYPE_UNICORN_B, .others = {{0, 3}}, .draws = {60},
         .launches = "LIGHTNING 100 wind exp=0.8 flag=2: 0,1",
         .landing_draws = {MISS, MISS, 0}, .then = "LIGHTNING 70 wind exp=0.8 flag=1: 0,3"},
    };
    // clang-format on
    check(cases);
}

TEST_F(Melee, TheLanceGainsFromSpeedAndPiercesABossOnce) {
    Rock* target = enemy({0, 1});
    target->speed = 0;
    // A boss fills three rows and three columns from its root, here rows -1 to 1 and columns 2 to
    // 4. The lance crosses it in two cells yet counts it once, at half of 190.
    enemy({-1, 2}, R_TYPE_BOSS1);
    EXPECT_EQ(attack(ally(R_TYPE_KNIGHT, {0, 0}), target), "PHY 190: 0,1 | PHY 95 mute: 0,2");
}

TEST_F(Melee, AWarKnightWakesOneSpentKnightOfHisColumn) {
    const std::array knights{ally(R_TYPE_KNIGHT, {0, 0}, SUB_TYPE_KNIGHT_B), ally(R_TYPE_KNIGHT, {-2, 0}),
                             ally(R_TYPE_KNIGHT, {2, 0}), ally(R_TYPE_KNIGHT, {2, 1})};
    for (Rock* knight : knights) knight->turn = 0;
    ally(R_TYPE_KNIGHT, {-1, 0});
    // 68 lets the wake-up happen and 2 picks the knight at row 2 over the one at row -2. The
    // knight at -1,0 has not spent his turn, and the one at 2,1 is in another column.
    attack(knights[0], enemy({0, 1}), {68, 2});
    for (const Rock* knight : knights) EXPECT_EQ(knight->turn, knight == knights[2] ? 1 : 0);
}

TEST_F(Melee, AKillEarnsTheBladeMasterAWhirlwindWithoutARoll) {
    Rock* samurai = ally(R_TYPE_SAMURAI, {0, 0}, SUB_TYPE_SAMURAI_B);
    Rock* target = enemy({0, 1});
    attack(samurai, target, {MISS});
    samurai_sub_type_B_kill_target(samurai);
    EXPECT_EQ(samurai->turn, 2);
    // No draws are given: the kill has already earned this whirlwind, and the next attack shows
    // that one swing uses it up.
    EXPECT_EQ(attack(samurai, target), "PHY 135 mute: 0,1");
    EXPECT_EQ(attack(samurai, target, {MISS}), "PHY 100: 0,1");

    samurai_sub_type_B_kill_target(samurai);
    EXPECT_EQ(attack(ally(R_TYPE_SAMURAI, {1, 0}), target, {MISS}), "PHY 100: 0,1");
}

TEST_F(Melee, SoldiersGainFromTheirLeaderOrFromNumbers) {
    Rock* swordman = ally(R_TYPE_SOLDIER, {0, 0}, SUB_TYPE_SOLDIER_A);
    Rock* target = enemy({0, 1});
    EXPECT_EQ(attack(swordman, target), "PHY 100: 0,1");
    ally(R_TYPE_HERO1, {1, 0});
    EXPECT_EQ(attack(swordman, target), "PHY 250: 0,1");

    ally(R_TYPE_WOLF, {-1, 2});
    ally(R_TYPE_WOLF, {0, 3});
    // Each friend beside the target adds 35: three of them make 100 + 105, while the wolf at 0,3
    // is two columns off.
    EXPECT_EQ(attack(ally(R_TYPE_SOLDIER, {1, 1}, SUB_TYPE_SOLDIER_B), target), "PHY 205: 0,1");

    clear();
    Rock* boss = enemy({-1, 1}, R_TYPE_BOSS1);
    Rock* crusader = ally(R_TYPE_SOLDIER, {0, 0}, SUB_TYPE_SOLDIER_B);
    // A three-by-three boss has 16 cells around it; less the crusader's own, 15 soldiers add 525.
    fill_with_soldiers(OWNER_PLAYER);
    EXPECT_EQ(attack(crusader, boss), "PHY 625: 0,1");
}

TEST_F(Melee, ThePegasusHuntsRangedUnits) {
    Rock* pegasus = ally(R_TYPE_PEGASUS, {0, 0});
    EXPECT_EQ(attack(pegasus, enemy({0, 1}, R_TYPE_ARCHER)), "PHY 200: 0,1");
    EXPECT_EQ(attack(pegasus, enemy({1, 1})), "PHY 100: 1,1");
}

TEST_F(Melee, TheNightmareBlindsTheEnemiesBesideItsTarget) {
    Rock* beside = enemy({1, 2});
    Rock* friendly = ally(R_TYPE_SOLDIER, {1, 0});
    Rock* target = enemy({1, 1});
    attack(ally(R_TYPE_UNICORN, {0, 0}, SUB_TYPE_UNICORN_A), target, {72});
    EXPECT_EQ(target->turn, 0);
    EXPECT_EQ(beside->turn, 0);
    EXPECT_EQ(friendly->turn, 1);
}

TEST_F(Melee, ATarbosaurusKillFeedsItAndFrightensOrdinaryEnemies) {
    Rock* dinosaur = ally(R_TYPE_DINOSAUR, {0, 0}, SUB_TYPE_DINOSAUR_B);
    dinosaur->life = 100;
    Rock* frightened = enemy({1, 0});
    const std::array unmoved{enemy({-1, 2}, R_TYPE_BOSS1), enemy({1, 1}, R_TYPE_ARROW_TOWER),
                             enemy({-1, 1}, R_TYPE_SERAPHIM, SUB_TYPE_SERAPHIM_A), enemy({2, 1})};
    // The kill is reported at 0,1, so 1,0 and 1,1 are beside it and 2,1 is out of reach.
    dinosaur_sub_type_A_OR_B_kill_target(dinosaur, ORIGIN.col + 1, ORIGIN.row);
    EXPECT_EQ(dinosaur->life, 600);
    EXPECT_EQ(dinosaur->turn, 2);
    EXPECT_EQ(frightened->turn, 0);
    for (const Rock* unit : unmoved) EXPECT_EQ(unit->turn, 1);
}

TEST_F(Melee, TheDevourersAttackGrowsWithThirtyKills) {
    Rock* anubis = ally(R_TYPE_ANUBIS, {0, 0}, SUB_TYPE_ANUBIS_B);
    for (int kills = 1; kills <= 31; ++kills) {
        anubis_sub_type_B_kill_target(anubis);
        // The bonus stops at 900, so the 31st kill must change nothing.
        EXPECT_EQ(get_buffs_inc_attack_rate(anubis), 30 * std::min(kills, 30));
    }
}

TEST_F(Melee, TheArmedRockGrowsWithItsEquipment) {
    Rock* rock = ally(R_TYPE_ROCKMAN, {0, 0}, SUB_TYPE_ROCKMAN_A);
    rock->eq_lv = 9;
    // Level 9 counts for nothing until the rock holds an item.
    EXPECT_EQ(get_rockman_sub_type_A_def_from_eq(rock), 0);
    rock->eq_type = EQ_ARMY_SWORD;
    EXPECT_EQ(get_rockman_sub_type_A_def_from_eq(rock), 18);
    EXPECT_EQ(get_rockman_sub_type_A_crit_rate_from_eq(rock), 81);
}

}  // namespace
