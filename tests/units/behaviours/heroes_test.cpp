/*
 * Covers the heroes' attacks and the special effects that come with their sub types and equipment.
 * A table run by Arena::check pins down the launches and their first landing, and the tests after
 * it follow what a table row can't show: where a unit ends up, its turn, the timing of projectiles
 * and help given to other units. Chances are tested with draws on both sides of the limit. Each
 * landing acts on the projectiles of the latest launch, so attack() and land() have to alternate
 * in the order shown.
 */
#include "units/behaviours/heroes.h"

#include "battle/rules/grid.h"
#include "battle/rules/ufo.h"
#include "battle/rules/unit_kinds.h"
#include "units/behaviours/arena.h"

namespace {

using Heroes = Arena;

// Pairs of rows mark the limits. Arthur sweeps at a draw of 35 and strikes once at 36. Dracula's
// volley comes at 33 but not at 34, and with the grail at 66 but not at 67. In the
// SUB_TYPE_HERO2_A row the landing draws are the critical roll, then 48 for the jump, then 0, with
// one other enemy to jump to. In a crowd, Arthur's sweep covers his own column and the target's,
// but not the column behind him.
TEST_F(Heroes, Attacks) {
    // clang-format off
    const AttackCase cases[] = {
        {.type = R_TYPE_HERO1, .draws = {36}, .launches = "PHY 100: 0,1"},
        {.type = R_TYPE_HERO1, .crowd = true, .draws = {35}, .launches = "PHY2 100 mute: -1,0 -1,1 0,1 1,1 1,0"},
        {.type = R_TYPE_HERO1, .target = {1, -1}, .crowd = true, .draws = {HIT},
         .launches = "PHY2 100 mute: -1,0 -1,-1 0,-1 1,-1 1,0"},
        // No luck, but the push would end against an ally of the target.
        {.type = R_TYPE_HERO1, .others = {{0, 3}}, .draws = {MISS}, .launches = "PHY2 100 mute: 0,1",
         .landing_draws = {MISS}, .then = "PHY 0 show mute: 0,2 | PHY2 100: 0,3"},

        {.type = R_TYPE_HERO2, .target = {0, 2}, .draws = {MISS}, .launches = "FIRE 100 fire flag2: 0,2"},
        {.type = R_TYPE_HERO2, .target = {0, 2}, .crowd = true, .draws = {HIT},
         .launches = "BIGFIRE 100 fire flag2: 0,2",
         .landing_draws = {MISS}, .then = "MAGIC 100 fire mute: -1,1 -1,2 -1,3 1,1 1,2 1,3 0,1 0,3"},
        {.type = R_TYPE_HERO2, .sub_type = SUB_TYPE_HERO2_A, .others = {{2, 3}}, .draws = {1},
         .launches = "LIGHTNING 100 wind mute exp=0.8 flag2: 0,1",
         .landing_draws = {MISS, 48, 0}, .then = "LIGHTNING 100 wind mute exp=0.8: 2,3"},
        {.type = R_TYPE_HERO2, .sub_type = SUB_TYPE_HERO2_B, .crowd = true, .draws = {2},
         .launches = "MAGIC 100 water mute flag2: 0,1 | MAGIC 100 water mute: 0,2 0,3 | DRAGONICE 0 show mute: 0,3"},

        {.type = R_TYPE_HERO4, .target = {0, 2}, .launches = "ARROW 100: 0,2",
         .landing_draws = {MISS, MISS}, .then = ""},

        {.type = R_TYPE_HERO5, .target = {0, 2}, .others = {{-1, 2}, {1, 2}}, .draws = {34},
         .launches = "PLAGUE_S 100: 0,2", .landing_draws = {MISS}, .then = "MAGIC 10 mute exp=0.1: -1,2"},
        {.type = R_TYPE_HERO5, .target = {0, 2}, .draws = {33}, .launches = "PLAGUE_S 100: 0,2"},
        {.type = R_TYPE_HERO5, .target = {0, 2}, .others = {{-2, -2}, {1, 0}, {2, 1}, {0, 3}}, .draws = {HIT},
         .launches = "PLAGUE_S 100: 0,2 | PLAGUE_S 100 mute: 2,1 1,0"},
        // The grail adds 33 to his luck for the volley, and its own attack.
        {.type = R_TYPE_HERO5, .eq = EQ_HERO5_DARKCUP, .target = {0, 2}, .others = {{1, 2}}, .draws = {66},
         .launches = "PLAGUE_S 199: 0,2 | PLAGUE_S 199 mute: 1,2"},
        {.type = R_TYPE_HERO5, .eq = EQ_HERO5_DARKCUP, .target = {0, 2}, .others = {{1, 2}}, .draws = {67},
         .launches = "PLAGUE_S 199: 0,2"},
    };
    // clang-format on
    check(cases);
}

TEST_F(Heroes, ArthurPushesAUnitAboveHimToTheRight) {
    Rock* pushed = enemy({1, 0});
    attack(ally(R_TYPE_HERO1, {0, 0}), pushed, {HIT});
    land({MISS});
    EXPECT_EQ(at({1, 1}), pushed);
    // The push has to move the unit's position on screen along with its block, or the two would
    // disagree.
    EXPECT_EQ(pushed->pos_x, block2pos_x(ORIGIN.col + 1));
}

TEST_F(Heroes, ExcaliburBlindsEvenAtTheEdgeButNeverAKeyUnit) {
    Rock* arthur = ally(R_TYPE_HERO1, {0, 8});
    arthur->eq_type = EQ_HERO1_SWORD;
    Rock* at_edge = enemy({0, 9});
    attack(arthur, at_edge, {HIT});
    // With no column to push into, the unit stays and nothing more is launched, but it still loses
    // its turn.
    EXPECT_EQ(land({MISS}), "");
    EXPECT_EQ(at({0, 9}), at_edge);
    EXPECT_EQ(at_edge->turn, 0);

    Rock* key = enemy({0, 7});
    key->iskey = true;
    attack(arthur, key, {HIT});
    land({MISS});
    EXPECT_EQ(at({0, 7}), key);
    // A key unit is neither pushed nor blinded: its turn is still the 1 it started with.
    EXPECT_EQ(key->turn, 1);
}

// Two Winds against one Flareon need no draw, while a tie is settled by one. Between Wind and
// Vaporeon, 1 gives lightning and 2 gives the water spell. The MISS in the first case is not a tie
// but the roll for the big fire.
TEST_F(Heroes, MerlinCastsTheSpellOfHisMostNumerousElement) {
    const struct {
        std::vector<int> elements;
        std::vector<int> draws;
        int kind;
    } cases[] = {
        {{R_TYPE_FLAREON}, {MISS}, UFO_FIRE},
        {{R_TYPE_WIND, R_TYPE_WIND, R_TYPE_FLAREON}, {}, UFO_FAKE_LIGHTNING},
        {{R_TYPE_VAPOREON}, {}, UFO_FAKE_MAGIC},
        {{R_TYPE_FLAREON, R_TYPE_WIND}, {1}, UFO_FAKE_LIGHTNING},
        {{R_TYPE_FLAREON, R_TYPE_VAPOREON}, {1}, UFO_FAKE_MAGIC},
        {{R_TYPE_WIND, R_TYPE_VAPOREON}, {1}, UFO_FAKE_LIGHTNING},
        {{R_TYPE_WIND, R_TYPE_VAPOREON}, {2}, UFO_FAKE_MAGIC},
    };
    for (const auto& c : cases) {
        clear();
        // Offset -8 is column 0, which keeps the elements clear of Merlin and his target.
        int col = -8;
        for (int element : c.elements) ally(element, {0, col++});
        // The target is a Wind of the other side. If it counted, the lone Flareon of the first
        // case would be in a tie.
        attack(ally(R_TYPE_HERO2, {0, 0}, SUB_TYPE_HERO2_A), enemy({0, 1}, R_TYPE_WIND), c.draws);
        EXPECT_EQ(last_launched.at(0)->type, c.kind) << &c - cases;
    }
}

TEST_F(Heroes, GuineveresPathHealsTheWoundedAndBlessesEveryAlly) {
    Rock* queen = ally(R_TYPE_HERO3, {0, 0}, SUB_TYPE_HERO3_B);
    Rock* wounded = ally(R_TYPE_SOLDIER, {1, 2});
    wounded->life = 10;
    ally(R_TYPE_SOLDIER, {0, 1});
    enemy({1, 1});
    ally(R_TYPE_WALL, {2, 2});
    // The path runs 0,1 1,1 1,2 2,2 2,3. The healthy soldier is blessed but not healed, the
    // wounded one gets both, and the enemy and the Wall get nothing. The draws 26 and 25 lie on
    // either side of the chance for flag=1, so 0,1 goes without it and 1,2 has it.
    EXPECT_EQ(attack(queen, wounded, {HIT, 26, 25}),
              "PRAY2 0 mute exp=0.1: 0,1 | PRAY 600 mute: 1,2 | PRAY2 0 mute exp=0.1 flag=1: 1,2 | "
              "GUINEVERECAST 0 show: 2,3");
    // On the wounded soldier's block the heal has the shorter time, ahead of the blessing.
    EXPECT_FLOAT_EQ(last_launched[1]->movtime, 0.2f);
    EXPECT_FLOAT_EQ(last_launched[2]->movtime, 0.3f);

    EXPECT_EQ(attack(queen, queen, {MISS}), "HOLYLIGHT 100: 0,0");
    queen->sub_type = SUB_TYPE_HERO3_A;
    // With this sub type the blessing carries flag=1 without a draw of its own.
    EXPECT_EQ(attack(queen, wounded, {HIT}), "HOLYLIGHT 600 exp=2: 1,2 | PRAY2 0 mute exp=0.1 flag=1: 1,2");
}

TEST_F(Heroes, HelensWishShootsExactlyOneMoreArrow) {
    Rock* lancelot = ally(R_TYPE_HERO4, {0, 0});
    lancelot->eq_type = EQ_HERO4_BOW;
    attack(lancelot, enemy({0, 2}));
    land({MISS, MISS});
    ASSERT_EQ(last_launched.size(), 1u);
    // The extra arrow lands in turn and must not call for another, or the chain would go on.
    EXPECT_EQ(land({MISS, MISS}), "");
}

TEST_F(Heroes, TheLakeKnightHastensTheArchersOfHisColumn) {
    Rock* lancelot = ally(R_TYPE_HERO4, {0, 0}, SUB_TYPE_HERO4_B);
    Rock* lucky = ally(R_TYPE_ARCHER, {-2, 0});
    Rock* unlucky = ally(R_TYPE_GIANT, {3, 0});
    const std::array unmoved{lancelot, ally(R_TYPE_KNIGHT, {1, 0}), ally(R_TYPE_ARCHER, {0, 1}),
                             enemy({2, 0}, R_TYPE_ARCHER)};
    // Starting from 1, a draw of 51 adds two turns and a draw of 52 adds one. Lancelot himself,
    // the Knight, the archer one column over and the enemy archer make no draw.
    with_draws({51, 52}, inc_turn_to_archers_in_a_line);
    EXPECT_EQ(lucky->turn, 3);
    EXPECT_EQ(unlucky->turn, 2);
    for (const Rock* unit : unmoved) EXPECT_EQ(unit->turn, 1);
}

TEST_F(Heroes, DraculaAssistsTheUndeadWithinFourBlocks) {
    ally(R_TYPE_HERO5, {0, -3}, SUB_TYPE_HERO5_A);
    ally(R_TYPE_HERO5, {1, -4}, SUB_TYPE_HERO5_B);
    ally(R_TYPE_HERO5, {1, 0});
    Rock* skeleton = ally(R_TYPE_SKELETON, {0, 0});
    Rock* target = enemy({0, 1});
    attack(skeleton, target);
    // The limit of 48 is his luck of 33 plus 15. A single draw after the critical roll means that
    // one of the three rolls: the SUB_TYPE_HERO5_A at {0, -3}.
    EXPECT_EQ(land({MISS, 48}), "PLAGUE_S 100 exp=0.2: 0,1");

    // With the grail, the chance is 30 above his luck instead of 15.
    at({0, -3})->eq_type = EQ_HERO5_DARKCUP;
    attack(skeleton, target);
    // The limit is now 33 + 30 = 63, so 64 just fails and 63 below succeeds, with the grail's
    // higher power of 199.
    EXPECT_EQ(land({MISS, 64}), "");
    attack(skeleton, target);
    EXPECT_EQ(land({MISS, 63}), "PLAGUE_S 199 exp=0.2: 0,1");
}

}  // namespace
