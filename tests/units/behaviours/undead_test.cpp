/*
 * Checks the undead and the dragons, under two suite names for one fixture, which lets both have a
 * test called Attacks. Launches are compared as text; where a unit pays with its own life or stuns
 * others, life, power and turn are read afterwards. The phoenix's fire rain takes two calls, one
 * to choose an area and one to attack it, and both use draws.
 */
#include "battle/rules/buffs.h"
#include "battle/rules/grid.h"
#include "battle/rules/ufo.h"
#include "units/behaviours/arena.h"
#include "units/behaviours/dragons.h"

namespace {

using Undead = Arena;
using Dragons = Arena;

// The blasts of ghoul and carrion open with a powerless launch on their own cell, just for show;
// the damage follows. The carrion reaches two blocks without the four corners, 20 cells. Its
// variant B rolls for each victim: 45 sets the flag on 0,1 and 46 leaves 0,2 without.
TEST_F(Undead, Attacks) {
    // clang-format off
    const AttackCase cases[] = {
        {.type = R_TYPE_VAMPIRE, .crowd = true, .draws = {35}, .launches = "PLAGUE_VAMPIRE 100 death flag=1: 0,1",
         .landing_draws = {MISS}, .then = "MAGIC 10 death mute exp=0.1: -1,1"},
        {.type = R_TYPE_VAMPIRE, .sub_type = SUB_TYPE_VAMPIRE_B, .others = {{0, -2}}, .draws = {60},
         .launches = "PLAGUE_VAMPIRE 100 death flag=1: 0,1 | PLAGUE_VAMPIRE 100 death mute flag=1: 0,-2"},

        {.type = R_TYPE_GHOST, .sub_type = SUB_TYPE_GHOST_A, .crowd = true, .launches = "PHY 100 death: 0,1"},
        {.type = R_TYPE_PHARAOH, .crowd = true, .launches = "MAGIC 100: 0,1"},
        {.type = R_TYPE_PHARAOH, .sub_type = SUB_TYPE_PHARAOH_A, .target = {1, 0}, .crowd = true,
         .launches = "PHY 100: 1,0 | PHY 100 mute: 0,1 1,1 2,1"},
        {.type = R_TYPE_SKELETON, .sub_type = SUB_TYPE_SKELETON_B, .target = {1, -1}, .crowd = true,
         .launches = "PHY 400 death mute: -1,-1 0,-1 1,-1"},

        {.type = R_TYPE_GHOUL, .crowd = true,
         .launches = "EXPLOSION 0 show: 0,0 | MAGIC 1100 death mute: -1,-1 -1,0 -1,1 1,-1 1,0 1,1 0,-1 0,1"},
        {.type = R_TYPE_CARRION, .crowd = true, .draws = {MISS},
         .launches = "EXPLOSION2 0 show: 0,0 | MAGIC 600 death mute: -1,-1 -1,0 -1,1 1,-1 1,0 1,1 0,-1 0,1 "
                     "1,-2 0,-2 -1,-2 1,2 0,2 -1,2 2,-1 2,0 2,1 -2,-1 -2,0 -2,1"},
        {.type = R_TYPE_CARRION, .sub_type = SUB_TYPE_CARRION_B, .others = {{0, 2}}, .draws = {MISS, 45, 46},
         .launches = "EXPLOSION2 0 show: 0,0 | MAGIC 600 death mute flag=1: 0,1 | MAGIC 600 death mute: 0,2"},
    };
    // clang-format on
    check(cases);
}

TEST_F(Undead, LifeIsTurnedIntoDamage) {
    // A zombie turns all but 1 life into about 2.2 power a point: 50 points make 100 + 110, 51
    // make 100 + 112. Ghoul and carrion pay a fixed 600 or 400 and must keep at least 1, so with
    // exactly that much life they strike for a plain 100. The variants pay half on MISS and
    // nothing on HIT, at the same power.
    const struct {
        int type, sub_type, life;
        std::vector<int> draws;
        int life_after, power;
    } cases[] = {
        {R_TYPE_ZOMBIE, SUB_TYPE_NONE, 51, {}, 1, 210},
        {R_TYPE_ZOMBIE, SUB_TYPE_ZOMBIE_A, 52, {MISS}, 26, 212},
        {R_TYPE_ZOMBIE, SUB_TYPE_ZOMBIE_A, 51, {HIT}, 51, 210},
        {R_TYPE_ZOMBIE, SUB_TYPE_ZOMBIE_A, 1, {}, 1, 100},
        {R_TYPE_GHOUL, SUB_TYPE_NONE, 601, {}, 1, 1100},
        {R_TYPE_GHOUL, SUB_TYPE_NONE, 600, {}, 600, 100},
        {R_TYPE_GHOUL, SUB_TYPE_GHOUL_B, 601, {MISS}, 301, 1100},
        {R_TYPE_GHOUL, SUB_TYPE_GHOUL_B, 601, {HIT}, 601, 1100},
        {R_TYPE_CARRION, SUB_TYPE_NONE, 401, {MISS}, 1, 600},
        {R_TYPE_CARRION, SUB_TYPE_NONE, 400, {}, 400, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        clear();
        Rock* unit = ally(c.type, {0, 0}, c.sub_type);
        unit->life = c.life;
        attack(unit, enemy({0, 1}), c.draws);
        EXPECT_EQ(unit->life, c.life_after);
        // The last launch, because an explosion starts with one of zero power.
        EXPECT_EQ(last_launched.back()->power, c.power);
    }
}

TEST_F(Undead, ALuckyCarrionStunsOrdinaryEnemies) {
    Rock* soldier = enemy({0, 1});
    Rock* key = enemy({1, 1});
    key->iskey = true;
    // 33 wins the stun; iskey units are exempt.
    attack(ally(R_TYPE_CARRION, {0, 0}), soldier, {33});
    EXPECT_EQ(soldier->turn, 0);
    EXPECT_EQ(key->turn, 1);
}

TEST_F(Undead, TheDreadKnightGainsFromWoundsAndDebuffs) {
    Rock* dread = ally(R_TYPE_DULLARON, {0, 0}, SUB_TYPE_DULLARON_B);
    Rock* target = enemy({0, 1});
    add_buff_cutdef(target, 10);
    add_buff_inclight(target);
    // Debuffs alone raise this to 225, and 999 life then multiplies it by 1.9: 427.5, cut to 427.
    // The plain dullaron gets just the 1.9.
    EXPECT_EQ(attack(dread, target), "PHY 225 death: 0,1");
    target->life = 999;
    EXPECT_EQ(attack(dread, target), "PHY 427 death: 0,1");
    EXPECT_EQ(attack(ally(R_TYPE_DULLARON, {1, 0}), target), "PHY 190 death: 0,1");
}

TEST_F(Undead, TheLichReachesBehindARangedUnit) {
    Rock* lich = ally(R_TYPE_GHOST, {0, 0}, SUB_TYPE_GHOST_A);
    Rock* archer = enemy({0, -1}, R_TYPE_ARCHER);
    fill_with_soldiers(OWNER_COMPUTER);
    // Against an archer the strike goes on to three cells of the next column; against the table's
    // default target it stays single.
    EXPECT_EQ(attack(lich, archer), "PHY 100 death: 0,-1 | PHY 100 death mute: -1,-2 0,-2 1,-2");
}

TEST_F(Dragons, Attacks) {
    // clang-format off
    const AttackCase cases[] = {
        {.type = R_TYPE_DRAGON, .launches = "DRAGONFIRE 100 fire: 0,1"},
        {.type = R_TYPE_DRAGON, .target = {-1, 1}, .crowd = true,
         .launches = "DRAGONFIRE 100 fire: -2,2 | MAGIC 100 fire mute: -1,1"},
        {.type = R_TYPE_DRAGON, .sub_type = SUB_TYPE_DRAGON_B, .target = {1, 1}, .crowd = true,
         .launches = "DRAGONICE 0 show mute: 0,2 1,2 -1,2 | MAGIC 100 water mute: 0,1 0,2 1,1 1,2 -1,1 -1,2"},
        {.type = R_TYPE_DRAGON, .sub_type = SUB_TYPE_DRAGON_B, .target = {-1, 0}, .crowd = true,
         .launches = "DRAGONICE 0 show mute: -2,0 -2,-1 -2,1 | MAGIC 100 water mute: -1,0 -2,0 -1,-1 -2,-1 -1,1 -2,1"},
        {.type = R_TYPE_PHOENIX, .launches = "FLAME 100 fire: 0,1",
         .landing_draws = {MISS, 50}, .then = "FLAME 100 fire: 0,1"},
    };
    // clang-format on
    check(cases);
}

TEST_F(Dragons, FireRainsOnTheDensestArea) {
    Rock* phoenix = ally(R_TYPE_PHOENIX, {0, 0}, SUB_TYPE_PHOENIX_A);
    // An empty board gives null with no draws supplied.
    with_draws({}, [&] { EXPECT_EQ(phoenix_sub_type_choose_target(phoenix), nullptr); });

    // Two areas hold three enemies; in the second the boss is one of them.
    for (Cell cell : {Cell{-2, -8}, {-2, -7}, {-1, -8}, {1, 4}, {2, 4}}) enemy(cell);
    enemy({1, 5}, R_TYPE_BOSS1);
    Rock* target = nullptr;
    // 2 picks the second of the two equal areas.
    with_draws({2}, [&] { target = phoenix_sub_type_choose_target(phoenix); });
    EXPECT_EQ(target, at({1, 4}));

    phoenix->special_target_flg = true;
    // Three shots cover the area's enemies in order, and 3 sends the fourth to its third enemy,
    // 2,4. 50 wins two more, which 2 and 1 send to 1,5 and 1,4.
    EXPECT_EQ(attack(phoenix, target, {3, 50, 2, 1}),
              "FIRE_S2 100 fire exp=0.3: 1,4 1,5 2,4 2,4 | FIRE_S2 100 fire mute exp=0.3: 1,5 1,4");
    EXPECT_EQ(last_launched[3]->start_x, block2pos_x(ORIGIN.col + 4) - 70);
    // One attack uses the flag up.
    EXPECT_FALSE(phoenix->special_target_flg);
}

}  // namespace
