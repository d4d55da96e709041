/*
 * Sets up small battlefields and checks whom a unit attacks or heals, where it steps next, and
 * when the whole army may advance. Target choice depends on side, range, life, defence,
 * intelligence and sometimes a draw, so the candidates differ in just those values and the draws
 * are scripted. Movement is checked through the block a unit holds after each call. Several tests
 * change one thing at a time on the same field, so the order of their steps matters.
 */
#include "battle/rules/targeting.h"

#include "battle/rules/fixture.h"
#include "battle/rules/movement.h"
#include "campaign/regions.h"
#include "units/equipment.h"

namespace {

using Targeting = RulesTest;
using Movement = RulesTest;

Rock* foe(int row, int col, int life, int def) {
    Rock* rock = harness::place_dummy(row, col, life);
    rock->def = def;
    return rock;
}

TEST_F(Targeting, IntelligenceChoosesTheCriterion) {
    Rock* archer = player(R_TYPE_ARCHER, 2, 4);
    // A twin of the next unit in life and defence; the tie goes to the one placed later, at column
    // 6.
    foe(0, 5, 10, 50);
    const Rock* weakest = foe(0, 6, 10, 50);
    const Rock* softest = foe(1, 6, 50, 10);
    const Rock* hardest = foe(2, 6, 50, 80);
    const Rock* strongest = foe(4, 2, 90, 50);
    foe(2, 7, 1, 0);  // out of range
    // The values sit on both sides of each limit: from 85 the lowest life is wanted, from 70 the
    // lowest defence, from 40 the highest defence, and below that the highest life.
    for (const auto& [intel, target] :
         {std::pair{85, weakest}, {84, softest}, {70, softest}, {69, hardest}, {40, hardest}, {39, strongest}}) {
        archer->intel = intel;
        EXPECT_EQ(choose_target(archer), target) << intel;
    }
    // The last two varying arguments restrict the direction, and 0 leaves an axis free. Left and
    // up holds only the strongest, so excluding it leaves no target.
    const auto search = [](const Rock* except, int x_orient, int y_orient) {
        return choose_target_by_blk_withexcept_and_oreint(4, 2, 2, 0, OWNER_PLAYER, false, except, nullptr, x_orient,
                                                          y_orient, R_TYPE_ARCHER, 0, 2);
    };
    EXPECT_EQ(search(nullptr, 1, 0), hardest);
    EXPECT_EQ(search(hardest, 0, -1), softest);
    EXPECT_EQ(search(strongest, -1, 1), nullptr);
}

TEST_F(Targeting, KeyUnitsArePreferredByAnIntelligenceRoll) {
    Rock* archer = player(R_TYPE_ARCHER, 2, 4);
    archer->intel = 30;
    Rock* key = enemy(R_TYPE_SLIME, 2, 5);
    key->set_iskey(true);
    Rock* common = enemy(R_TYPE_SLIME, 2, 6);
    // The first draw is 29 and all later ones are 30. Against an intelligence of 30 only 29
    // succeeds, so the second choice ignores the key unit. Once it is the sole candidate, it is
    // taken although the roll fails.
    harness::script_random({29}, 30);
    EXPECT_EQ(choose_target(archer), key);
    EXPECT_EQ(choose_target(archer), common);
    common->del();
    EXPECT_EQ(choose_target(archer), key);
}

TEST_F(Targeting, HealersLookForHurtAlliesThatAreNotBuildings) {
    const Rock* priest = enemy(R_TYPE_PRIEST, 2, 9);
    Rock* slime = enemy(R_TYPE_SLIME, 2, 10);
    // Both have a single point of life but do not qualify: one is a building, the other belongs to
    // the opponent.
    enemy(R_TYPE_WALL, 2, 8)->life = 1;
    player(R_TYPE_KNIGHT, 2, 7)->life = 1;
    EXPECT_EQ(choose_target(priest), nullptr);
    --slime->life;
    EXPECT_EQ(choose_target(priest), slime);
}

TEST_F(Targeting, TheComputerOftenSparesTheHeroUnlessArthurIsArmoured) {
    Rock* arthur = player(R_TYPE_HERO1, 2, 4);
    const Rock* squire = player(R_TYPE_SLIME, 3, 4);
    const Rock* archer = enemy(R_TYPE_ARCHER, 2, 6);
    // A draw of 65 still lets the hero be attacked, 66 spares him. The last choice also meets 66,
    // so only the armour can explain why Arthur is hit there.
    harness::script_random({65}, 66);
    EXPECT_EQ(choose_target(archer), arthur);
    EXPECT_EQ(choose_target(archer), squire);
    harness::equip(arthur, EQ_COAT_ARMOR);
    EXPECT_EQ(choose_target(archer), arthur);
}

TEST_F(Targeting, ABossDrawsAmongWhatItsRimBlocksSee) {
    const Rock* boss = enemy(R_TYPE_BOSS1, 1, 8);
    player(R_TYPE_KNIGHT, 0, 7);
    const Rock* above = player(R_TYPE_KNIGHT, 4, 9);
    record_draws();
    EXPECT_EQ(choose_target(boss), above);
    // Two knights give a range of four because sightings by the rim blocks are counted, not units.
    // Exactly one number may be drawn.
    EXPECT_THAT(draws, testing::ElementsAre(Range(1, 4)));
}

TEST_F(Movement, AWalkerTakesTheNearestFreeStep) {
    const Rock* goal = player(R_TYPE_KNIGHT, 4, 5);
    Rock* walker = enemy(R_TYPE_SLIME, 1, 9);
    EXPECT_TRUE(move_to_rock(walker, goal));
    EXPECT_EQ(where(walker), Range(2, 8));

    // From (2, 8) the next diagonal step would be (3, 7), which passes the wall at (2, 7), so the
    // walker goes straight to (3, 8). A unit already next to its goal reports that it did not
    // move.
    enemy(R_TYPE_WALL, 2, 7);  // also bars the diagonal past it
    EXPECT_TRUE(move_to_rock(walker, goal));
    EXPECT_EQ(where(walker), Range(3, 8));
    EXPECT_FALSE(move_to_rock(enemy(R_TYPE_SLIME, 4, 6), goal));
}

TEST_F(Movement, ABossWalksStraightAndTriesASecondGoal) {
    player(R_TYPE_KNIGHT, 1, 5);
    Rock* boss = enemy(R_TYPE_BOSS1, 0, 9);
    boss->mov_policy = MOV_POLICY_NEAREST;
    EXPECT_TRUE(mov_by_policy(boss));
    EXPECT_EQ(where(boss), Range(0, 8));
    correct_rocks_position();

    // The way to the only knight is now closed and the boss stays. The second knight, in row 5,
    // gives it a reason to step to row 1 instead.
    enemy(R_TYPE_WALL, 0, 7);
    EXPECT_FALSE(mov_by_policy(boss));
    player(R_TYPE_KNIGHT, 5, 2);
    EXPECT_TRUE(mov_by_policy(boss));
    EXPECT_EQ(where(boss), Range(1, 8));
}

// Each cause is removed before the next is tried, so every refusal has a single reason. An enemy
// diagonally ahead does not stop the army, nor does a common one in column 0; the same unit does
// once it is a key unit.
TEST_F(Movement, TheArmyHaltsAtAnEnemyALeaderOnTheEdgeOrTheEndOfTheMap) {
    player(R_TYPE_KNIGHT, 2, 4);
    enemy(R_TYPE_SLIME, 3, 5);
    Rock* on_the_edge = enemy(R_TYPE_SLIME, 0, 0);
    EXPECT_TRUE(queue_can_forward());

    Rock* ahead = enemy(R_TYPE_SLIME, 2, 5);
    EXPECT_FALSE(queue_can_forward());
    ahead->del();
    on_the_edge->set_iskey(true);
    EXPECT_FALSE(queue_can_forward());
    on_the_edge->del();
    e_a_data.queue_position = get_cur_stage_map_width();
    EXPECT_FALSE(queue_can_forward());
}

}  // namespace
