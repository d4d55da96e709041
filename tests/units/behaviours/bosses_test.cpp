/*
 * Covers the attacks of the bosses, and how area attacks treat a boss as a target. A boss fills
 * nine blocks, so an attack that goes block by block could strike it several times; the last two
 * tests demand a single strike per attack. The first test is a table run by Arena::check, while
 * the others count the entries of last_launched.
 */
#include "units/behaviours/arena.h"

namespace {

using Bosses = Arena;

// The boss covers rows 0 to 2 and columns 0 to 2.
TEST_F(Bosses, Attacks) {
    // BOSS4 strikes along the side its target is on: a target at {2, -1} brings hits on 0,-1 1,-1
    // 2,-1, while one at the corner {-1, -1} brings in the two blocks beside the corner. For BOSS7
    // a lethal landing draws once more after the critical roll. A draw of 56 gives EXPLOSION,
    // which reaches 1,-2 but not 2,-2; a draw of 55 gives EXPLOSION3, which reaches both but not
    // 2,-4.
    constexpr int CPU = OWNER_COMPUTER;
    // clang-format off
    const AttackCase cases[] = {
        {.type = R_TYPE_BOSS1, .owner = CPU, .target = {1, -1}, .crowd = true, .launches = "PHY 100: 1,-1"},
        {.type = R_TYPE_BOSS2, .owner = CPU, .target = {3, 3}, .launches = "PHY 100: 3,3"},
        {.type = R_TYPE_BOSS3, .owner = CPU, .target = {1, -1}, .launches = "ARROW 100: 1,-1"},
        {.type = R_TYPE_BOSS3, .owner = CPU, .target = {1, -1}, .others = {{-2, 4}, {1, 5}},
         .launches = "ARROW 100: 1,-1 -2,4"},

        {.type = R_TYPE_BOSS4, .owner = CPU, .target = {-1, -1}, .crowd = true, .launches = "PHY 100: -1,-1 0,-1 -1,0"},
        {.type = R_TYPE_BOSS4, .owner = CPU, .target = {2, -1}, .crowd = true, .launches = "PHY 100: 0,-1 1,-1 2,-1"},
        {.type = R_TYPE_BOSS4, .owner = CPU, .target = {3, 3}, .crowd = true, .launches = "PHY 100: 3,3 3,2 2,3"},
        {.type = R_TYPE_BOSS4, .owner = CPU, .target = {3, 2}, .crowd = true, .launches = "PHY 100: 3,0 3,1 3,2"},

        {.type = R_TYPE_BOSS5, .owner = CPU, .target = {1, -1}, .launches = "DRAGONFIRE 100 fire: 1,-1"},
        {.type = R_TYPE_BOSS5, .owner = CPU, .target = {1, -1}, .crowd = true,
         .launches = "DRAGONFIRE 100 fire: 1,-2 | MAGIC 100 fire mute: 1,-1"},
        {.type = R_TYPE_BOSS5, .owner = CPU, .target = {-1, 3}, .crowd = true,
         .launches = "DRAGONFIRE 100 fire: -2,4 | MAGIC 100 fire mute: -1,3"},

        // The enemy on the far side is in range, but behind the GodKing's back.
        {.type = R_TYPE_BOSS6, .owner = CPU, .target = {1, -1}, .others = {{1, 3}, {1, -2}},
         .launches = "LIGHTNING 100 wind exp=0.8 flag=1: 1,-1 1,-2",
         .landing_draws = {MISS}, .then = "LIGHTNING 70 wind exp=0.8: 1,-2"},

        {.type = R_TYPE_BOSS7, .owner = CPU, .target = {0, -2}, .crowd = true, .launches = "PLAGUE_DEATH 100: 0,-2",
         .landing_draws = {MISS}, .then = "MAGIC 50 mute: -1,-2 -1,-3 -1,-1"},
        {.type = R_TYPE_BOSS7, .owner = CPU, .target = {0, -2}, .others = {{1, -2}, {2, -2}},
         .launches = "PLAGUE_DEATH 100: 0,-2",
         .landing_draws = {MISS, 56}, .lethal = true, .then = "EXPLOSION 0 show: 0,-2 | MAGIC 1050 mute: 1,-2"},
        {.type = R_TYPE_BOSS7, .owner = CPU, .target = {0, -2}, .others = {{1, -2}, {2, -2}, {2, -4}},
         .launches = "PLAGUE_DEATH 100: 0,-2",
         .landing_draws = {MISS, 55}, .lethal = true, .then = "EXPLOSION3 0 show: 0,-2 | MAGIC 1050 mute: 1,-2 2,-2"},
    };
    // clang-format on
    check(cases);
}

// The boss covers rows -1 to 1 and columns 1 to 3, so three of its blocks face the attacker at the
// origin. The second round shows that having been struck in one attack does not shield it from the
// next.
TEST_F(Bosses, AreaAttacksStrikeABossOnceEachTime) {
    Rock* boss = enemy({-1, 1}, R_TYPE_BOSS1);
    for (int type : {R_TYPE_ACHILLES, R_TYPE_SERAPHIM, R_TYPE_KNIGHT}) {
        Rock* attacker = ally(type, {0, 0});
        for (int round = 0; round < 2; ++round) {
            attack(attacker, boss);
            EXPECT_EQ(last_launched.size(), 1u) << type;
        }
        // Frees the origin for the next type; the boss stays, unharmed because nothing is landed.
        attacker->del();
    }
}

// The draws differ by type: some roll when they attack, and two of them need a second draw on
// landing. MISS as the first landing draw rules out a critical hit.
TEST_F(Bosses, ASplashSparesTheBossThatItsMainProjectileStruck) {
    const struct {
        int type;
        int sub_type;
        std::vector<int> draws;
        std::vector<int> landing_draws;
    } cases[] = {
        {R_TYPE_HERO2, SUB_TYPE_NONE, {HIT}, {MISS}},
        {R_TYPE_HERO5, SUB_TYPE_NONE, {MISS}, {MISS}},
        {R_TYPE_BOREAS, SUB_TYPE_NONE, {}, {MISS, MISS}},
        {R_TYPE_GIANT, SUB_TYPE_NONE, {0}, {MISS}},
        {R_TYPE_MAGIC_BLACK, SUB_TYPE_NONE, {}, {MISS}},
        {R_TYPE_MAGIC_DEATH, SUB_TYPE_NONE, {}, {MISS}},
        {R_TYPE_MAGIC_TOWER, SUB_TYPE_MAGIC_TOWER_A, {}, {MISS, MISS}},
        {R_TYPE_VAMPIRE, SUB_TYPE_NONE, {MISS}, {MISS}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        clear();
        Rock* attacker = ally(c.type, {0, 0}, c.sub_type);
        attack(attacker, enemy({-2, 1}, R_TYPE_BOSS1), c.draws);
        // The boss stands alone in rows -2 to 0, so the blocks around the one struck hold nothing
        // but the boss itself, and the splash has to launch nothing.
        EXPECT_EQ(land(c.landing_draws), "");

        // Aimed at the unit on top of the boss, the same splash reaches it once.
        attack(attacker, enemy({1, 2}), c.draws);
        // The soldier at {1, 2} touches three blocks of the boss. One launch, not three, is the
        // single splash hit on it.
        land(c.landing_draws);
        EXPECT_EQ(last_launched.size(), 1u);
    }
}

}  // namespace
