/*
 * Checks fighters that strike whole groups of cells, repeat blows or earn extra ones, by comparing
 * launches as text. The first test is a table run by check; the others build a board by hand and
 * call attack or ares_choose_target in sequence. Both calls can change the unit, as a lucky choice
 * or an earned strike affects a later call, so the order of steps in a test matters.
 */
#include "units/behaviours/top_grade.h"

#include "battle/rules/ufo.h"
#include "units/behaviours/arena.h"

namespace {

using TopGrade = Arena;

// The two sides face opposite ways: Achilles on the computer's side reaches 0,-2 and ignores 0,2.
// Several cases sit on the edge of a roll: Nereus hits one enemy on 40 and sends a wave on 39, and
// Athena repeats three times on 20 but twice on 21.
TEST_F(TopGrade, Attacks) {
    // clang-format off
    const AttackCase cases[] = {
        {.type = R_TYPE_ACHILLES, .target = {1, 0}, .crowd = true,
         .launches = "PHY 100 mute repeats=1: -1,0 -1,1 0,1 1,1 1,0 -2,0 -2,1 -2,2 -1,2 0,2 1,2 2,2 2,1 2,0"},
        {.type = R_TYPE_ACHILLES, .owner = OWNER_COMPUTER, .target = {1, 0}, .others = {{0, 2}, {0, -2}},
         .launches = "PHY 100 mute repeats=1: 1,0 0,-2"},

        // A fireball rolls for its flame twice, and its kill explodes twice.
        {.type = R_TYPE_AGNI, .launches = "FLAMEBALL 100 fire: 0,1",
         .landing_draws = {MISS, 70, 70}, .then = "FLAME 100 fire: 0,1 0,1"},
        {.type = R_TYPE_AGNI, .sub_type = SUB_TYPE_AGNI_A, .owner = OWNER_COMPUTER, .others = {{1, 2}},
         .launches = "FLAMEBALL 100 fire: 0,1", .landing_draws = {MISS, HIT, HIT}, .lethal = true,
         .then = "EXPLOSION4 0 show: 0,1 | MAGIC 200 fire mute exp=0.2: 1,2 | "
                 "EXPLOSION4 0 show: 0,1 | MAGIC 200 fire mute exp=0.2: 1,2"},

        {.type = R_TYPE_ARES, .sub_type = SUB_TYPE_ARES_B, .target = {1, 2}, .crowd = true, .launches = "ARROW 100: 1,2"},
        {.type = R_TYPE_ARES, .sub_type = SUB_TYPE_ARES_B, .target = {0, -2}, .crowd = true,
         .launches = "ARROW 0 show: 0,-6 | PHY 100 mute: 0,-1 0,-2 0,-3 0,-4 0,-5 0,-6"},

        {.type = R_TYPE_ATHENA, .crowd = true, .draws = {21}, .launches = "MAGIC 100 mute repeats=2: 0,1 0,2 0,3"},
        {.type = R_TYPE_ATHENA, .target = {1, 2}, .crowd = true, .draws = {20},
         .launches = "MAGIC 100 mute repeats=3: 0,1 1,1 1,2 1,3 2,3"},
        {.type = R_TYPE_ATHENA, .sub_type = SUB_TYPE_ATHENA_A, .draws = {MISS},
         .launches = "MAGIC 100 mute repeats=2: 0,1 | MAGIC 100 any mute: 0,1"},

        {.type = R_TYPE_BOREAS, .sub_type = SUB_TYPE_BOREAS_B, .target = {0, 2}, .crowd = true,
         .launches = "BIGICE 230 water: 0,2", .landing_draws = {MISS, MISS},
         .then = "MAGIC 100 water mute: -1,1 -1,2 -1,3 1,1 1,2 1,3 0,1 0,3 0,4 -2,2 2,2"},
        {.type = R_TYPE_BOREAS, .sub_type = SUB_TYPE_BOREAS_A, .launches = "BIGICE 100 water: 0,1",
         .landing_draws = {MISS, MISS, 40}, .then = "LIGHTNING 100 wind mute: 0,1"},

        {.type = R_TYPE_DEATH, .draws = {26}, .launches = "PHY 100 death: 0,1"},
        {.type = R_TYPE_DEATH, .sub_type = SUB_TYPE_DEATH_A, .others = {{2, 2}}, .draws = {40},
         .launches = "PHY 120 death mute: 0,1 2,2"},
        {.type = R_TYPE_DEATH, .sub_type = SUB_TYPE_DEATH_B, .owner = OWNER_COMPUTER, .others = {{0, 2}}, .draws = {25},
         .launches = "PHY 120 death mute: 0,1 | PHY 200 death mute: 0,2",
         .landing_draws = {MISS}, .lethal = true, .then = "EXPLOSION 0 show: 0,1 | MAGIC 1050 mute exp=0.2: 0,2"},

        {.type = R_TYPE_NEREUS, .draws = {40}, .launches = "MAGIC 100 water: 0,1"},
        {.type = R_TYPE_NEREUS, .target = {1, -1}, .crowd = true, .draws = {39},
         .launches = "MAGIC 100 water mute repeats=1: -1,-1 0,-1 1,-1 -2,-2 -1,-2 0,-2 1,-2 2,-2"},
        {.type = R_TYPE_NEREUS, .sub_type = SUB_TYPE_NEREUS_B, .target = {-1, 0}, .crowd = true,
         .launches = "MAGIC 100 water mute repeats=1: -1,-1 -1,0 -1,1 -2,-2 -2,-1 -2,0 -2,1 -2,2"},
        {.type = R_TYPE_SERAPHIM, .target = {1, 0}, .crowd = true, .launches = "PHY 100 mute: 1,-1 1,0 1,1"},

        {.type = R_TYPE_THOR, .others = {{0, -1}, {2, 2}, {-2, 0}},
         .launches = "LIGHTNING 100 wind exp=0.8 flag=1: 0,1 2,2 -2,0",
         .landing_draws = {MISS}, .then = "LIGHTNING 70 wind exp=0.8: 2,2"},
        {.type = R_TYPE_THOR, .sub_type = SUB_TYPE_THOR_B, .others = {{0, 3}},
         .launches = "LIGHTNING 100 wind exp=0.8 flag=2: 0,1",
         .landing_draws = {MISS}, .then = "LIGHTNING 100 wind exp=0.8 flag=1: 0,3"},

        {.type = R_TYPE_NINJA, .target = {0, 2}, .launches = "ARROW2 100 mute flag=1: 0,2",
         .landing_draws = {MISS, 50}, .then = "ARROW2 100 mute: 0,2"},
        {.type = R_TYPE_NINJA, .crowd = true, .draws = {MISS},
         .launches = "PHY 100 mute flag2: -1,0 0,-1 1,-1 1,0 1,1 0,1 -1,1"},
        {.type = R_TYPE_NINJA, .sub_type = SUB_TYPE_NINJA_A, .target = {-1, -2}, .others = {{0, -4}, {0, -5}, {1, -3}},
         .launches = "PHY 100 mute repeats=2: 0,-4 1,-3 -1,-2"},
        {.type = R_TYPE_NINJA, .sub_type = SUB_TYPE_NINJA_A, .target = {2, 2}, .launches = "ARROW2 100 mute flag=1: 2,2"},
    };
    // clang-format on
    check(cases);
}

TEST_F(TopGrade, TheFateDefierStrikesWorthyFoesTwiceAsHard) {
    // Level 85 still takes 100, while level 86 or the iskey mark doubles that.
    enemy({-1, 1})->level = 85;
    enemy({1, 1})->iskey = true;
    Rock* veteran = enemy({0, 1});
    veteran->level = 86;
    EXPECT_EQ(attack(ally(R_TYPE_ACHILLES, {0, 0}, SUB_TYPE_ACHILLES_B), veteran),
              "PHY 100 mute repeats=1: -1,1 | PHY 200 mute repeats=1: 0,1 1,1");
}

TEST_F(TopGrade, ALuckyAresReachesFartherAndHitsHarder) {
    Rock* ares = ally(R_TYPE_ARES, {0, 0}, SUB_TYPE_ARES_A);
    Rock* far = enemy({0, 6});
    // Six columns is out of normal reach. 36 loses the roll and nobody is chosen; 35 wins and the
    // far enemy comes into range.
    with_draws({36}, [&] { EXPECT_EQ(ares_choose_target(ares), nullptr); });
    with_draws({35}, [&] { EXPECT_EQ(ares_choose_target(ares), far); });
    Rock* near = enemy({2, 3});
    // The luck from the last choice still holds, so 130 becomes 208, a factor of 1.6; it is the
    // losing choice after this that brings 130 back.
    EXPECT_EQ(attack(ares, near), "ARROW 208: 2,3");
    with_draws({MISS}, [&] { EXPECT_EQ(ares_choose_target(ares), near); });
    EXPECT_EQ(attack(ares, near), "ARROW 130: 2,3");
}

TEST_F(TopGrade, TheGodHunterPrefersHisOwnRow) {
    // Run for both sides because the row is searched the way the side faces: the player's Ares
    // looks to higher columns, the computer's to lower.
    for (int owner : {OWNER_PLAYER, OWNER_COMPUTER}) {
        clear();
        Rock* ares = place(owner, R_TYPE_ARES, {0, 0}, SUB_TYPE_ARES_B);
        for (Cell cell : {Cell{0, -3}, {0, -2}, {0, 1}, {0, 3}, {0, 4}}) place(opponent_of(owner), R_TYPE_WOLF, cell);
        place(opponent_of(owner), R_TYPE_WOLF, {1, 1})->life = 1;
        // The player's Ares passes over the lone wolf at 0,1 for 0,3, which has another at 0,4
        // right behind it; the computer's takes 0,-2, with 0,-3 behind. The wolf at 1,1 with 1
        // life tempts neither.
        with_draws({MISS}, [&] { EXPECT_EQ(ares_choose_target(ares), at({0, owner == OWNER_PLAYER ? 3 : -2})); });
    }
}

TEST_F(TopGrade, HanzosSecondStrikeEarnsNoThird) {
    Rock* hanzo = ally(R_TYPE_NINJA, {0, 0}, SUB_TYPE_NINJA_B);
    Rock* other = ally(R_TYPE_NINJA, {1, 0}, SUB_TYPE_NINJA_B);
    Rock* target = enemy({0, 1});
    // turn starts at 1. The first strike raises it to 2, the second earns nothing, and the third
    // counts as a first again and makes it 3.
    attack(hanzo, target);
    attack(hanzo, target);
    EXPECT_EQ(hanzo->turn, 2);
    attack(hanzo, target);
    // Each ninja keeps this memory for himself: a shared one would take this for the second strike
    // after Hanzo's last and leave turn at 1.
    attack(other, target);
    EXPECT_EQ(hanzo->turn, 3);
    EXPECT_EQ(other->turn, 2);
}

}  // namespace
