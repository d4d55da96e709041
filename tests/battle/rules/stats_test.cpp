/*
 * Places units on the battle grid and compares computed attack, range, speed, defence and critical
 * damage with numbers worked out by hand, then follows buffs from being added to running out. Both
 * suites are one fixture under two names, and its helpers put a unit of either side on a row and
 * column. A buff changes a unit's slots, its count and the global number of buff sprites, so the
 * buff tests watch all three. Where chance matters, the draws are scripted before the call that
 * uses them.
 */
#include "battle/rules/stats.h"

#include "battle/rules/fixture.h"
#include "battle/rules/round.h"
#include "battle/rules/unit_kinds.h"
#include "battle/view/buff_sprite.h"
#include "units/equipment.h"

namespace {

using Stats = RulesTest;
using Buffs = RulesTest;

TEST_F(Stats, BonusesStackInTheirOrder) {
    set_current_hero_type(R_TYPE_HERO4);
    Rock* archer = player(R_TYPE_ARCHER, 0, 2, SUB_TYPE_ARCHER_B);
    archer->sp_type = SP_ATTACK;
    harness::equip(archer, EQ_WIND_BLESS, 2);
    EXPECT_EQ(count_attack(archer), 135 + 49 + 13);  // 25 % and 12 %, then Lancelot's tenth of the base
    add_buff_decattack(archer, 20, 1);
    add_buff_incattack(archer, 50, 1);  // counts only for those who grow by kills
    EXPECT_EQ(count_attack(archer), 158);
    EXPECT_EQ(count_attack_range(archer), 4);

    add_buff_incspeed(archer, 19, 1);
    add_buff_decspeed(archer, 50);
    // The slowdown halves the sum of 31, and 15.5 is cut to 15 before it is subtracted.
    EXPECT_EQ(count_speed(archer), 16);  // 12 + 19, less 15
    EXPECT_EQ(count_speed(enemy(R_TYPE_ARCHER, 0, 9)), 0);
}

// With def at 95 the uncapped rate is 100, as Arthur adds 5. Cutting first gives 100 - 20 = 80,
// while capping first would give 85 - 20 = 65. A cut larger than the rate stops at 0 and never
// turns defence negative.
TEST_F(Stats, DefenceIsCutBeforeItIsCapped) {
    Rock* knight = player(R_TYPE_KNIGHT, 0, 2);
    EXPECT_EQ(count_def_rate(knight), 65);  // under Arthur
    knight->def = 95;
    EXPECT_EQ(count_def_rate(knight), 85);
    add_buff_cutdef(knight, 20);
    EXPECT_EQ(count_def_rate(knight), 80);
    add_buff_cutdef(knight, 150);
    EXPECT_EQ(count_def_rate(knight), 0);
}

TEST_F(Stats, CriticalDamageDependsOnBothUnits) {
    const struct {
        // The result is the damage against this target, and shown is the percentage for the
        // attacker alone. They part when the target softens criticals: the dinosaur shows 300 but
        // deals 180 to the first dragon variant. A negative amount keeps its sign, and 101 at 300
        // % gives 302, not 303, because a fraction is lost on the way.
        int type, variant, eq, target_variant, target_eq, amount, result, shown;
    } cases[] = {
        {R_TYPE_KNIGHT, 0, EQ_NO, 0, EQ_NO, 100, 200, 200},
        {R_TYPE_KNIGHT, 0, EQ_NO, 0, EQ_NO, -35, -70, 200},
        {R_TYPE_DINOSAUR, 0, EQ_NO, SUB_TYPE_DRAGON_A, EQ_NO, 100, 180, 300},
        {R_TYPE_DINOSAUR, 0, EQ_FATE_BLADE, 0, EQ_THREE_FORCE, 100, 260, 400},
        {R_TYPE_MAGIC_FIRE, SUB_TYPE_MAGIC_FIRE_A, EQ_FATE_BLADE, 0, EQ_NO, 101, 302, 300},
        {R_TYPE_ATHENA, SUB_TYPE_ATHENA_A, EQ_NO, 0, EQ_NO, 100, 440, 440},
    };
    for (const auto& c : cases) {
        Rock* owner = player(c.type, 0, 2, c.variant);
        Rock* target = enemy(R_TYPE_DRAGON, 0, 3, c.target_variant);
        owner->eq_type = c.eq;
        target->eq_type = c.target_eq;
        EXPECT_EQ(count_critical(owner, target, c.amount), c.result) << "type " << c.type;
        EXPECT_EQ(count_critical_harm_rate_without_dst_consider(owner), c.shown) << "type " << c.type;
        // Every case uses the same two blocks, so they must be empty before the next one.
        del_all_rocks();
    }
}

TEST_F(Stats, AbilitiesComeOnlyFromTheSlotsOfTheType) {
    // The knight's two calls take 3 and 11: the first falls on a slot with an ability, the second
    // on none.
    harness::script_random({3, 11, 0});
    EXPECT_EQ(get_sp_type(R_TYPE_KNIGHT), SP_INT);
    EXPECT_EQ(get_sp_type(R_TYPE_KNIGHT), SP_NONE);
    EXPECT_EQ(get_sp_type(R_TYPE_BOSS1), SP_NONE);

    Rock* knight = player(R_TYPE_KNIGHT, 0, 2);
    reset_sp(knight, SP_WEALTH);
    // A refused ability logs an error and leaves the earlier one in place.
    reset_sp(knight, SP_EXTRA_RANGE);
    EXPECT_ERROR("do not has sp_type 3");
    EXPECT_EQ(knight->sp_type, SP_WEALTH);
    EXPECT_STREQ(get_sp_by_sptype(SP_WEALTH)->name, "wealth");
}

// This buff lasts two turns, and replacing it starts the count afresh. The first has one turn left
// when the second arrives; had that remainder been kept, the next reduction would have removed the
// buff. The weaker 10 also wins over 15, so the newest value counts, not the largest.
TEST_F(Buffs, ANewOneReplacesItsKindAndRunsOut) {
    Rock* slime = enemy(R_TYPE_SLIME, 0, 9);
    add_buff_cutdef(slime, 15);
    rock_reduce_all_buffs_one_turn(slime);
    add_buff_cutdef(slime, 10);
    rock_reduce_all_buffs_one_turn(slime);
    EXPECT_EQ(get_buffs_reduce_def_rate(slime), 10);
    EXPECT_EQ(slime->bufs_cur_num, 1);
    rock_reduce_all_buffs_one_turn(slime);
    EXPECT_EQ(slime->bufs_cur_num, 0);
    EXPECT_EQ(slime->child_count(), 0);

    // This variant does not accept the slowdown at all, so no slot is taken.
    Rock* angel = enemy(R_TYPE_SERAPHIM, 1, 9, SUB_TYPE_SERAPHIM_A);
    add_buff_decspeed(angel, 50);
    EXPECT_EQ(angel->bufs_cur_num, 0);
}

TEST_F(Buffs, TheSilverArrowMarkCyclesEvenOnAFullUnit) {
    Rock* slime = enemy(R_TYPE_SLIME, 0, 9);
    add_buff_silverarrow(slime);
    add_buff_inclight(slime);
    add_buff_incwater(slime, 20);
    add_buff_incspeed(slime, 20, 1);
    add_buff_cutdef(slime, 20);
    // Four buffs fill the unit. The fifth is turned away and must not hold a sprite either, hence
    // four sprites.
    EXPECT_FALSE(rock_check_buff(slime, BUFF_TYPE_CUTDEF));
    EXPECT_EQ(exist_buff_sprite, 4);

    // The mark changes its stage inside the slot it already has, so a full unit can still take it.
    // The third arrow removes it: light, water and speed remain, two of them harmful, and clearing
    // the harmful ones leaves one.
    add_buff_silverarrow(slime);
    EXPECT_EQ(slime->buffs[0].buff_type, BUFF_TYPE_SIVLERARROW_2);
    add_buff_silverarrow(slime);
    EXPECT_EQ(rock_count_debuff_num(slime), 2);
    rock_rm_all_buffs_by_side(slime, BUFF_SIDE_HARMFUL);
    EXPECT_EQ(slime->bufs_cur_num, 1);
    EXPECT_EQ(exist_buff_sprite, 1);
}

TEST_F(Buffs, TheyOutlastAnEmptyPool) {
    // Each unit's value is its column, so reading 11 proves that the buff added last, when the
    // pool had least to give, still works.
    for (int col = 0; col < 12; ++col) add_buff_incspeed(enemy(R_TYPE_SLIME, 0, col), col, 1);
    harness::step(2);
    EXPECT_EQ(get_buffs_change_speed_value(getrock(0, 11)), 11);
    del_all_rocks();
    EXPECT_EQ(exist_buff_sprite, 0);
}

TEST_F(Buffs, PassiveOnesReachTheirNeighboursAtTheStartOfARound) {
    Rock* arthur = player(R_TYPE_HERO1, 2, 3);
    harness::equip(arthur, EQ_HERO1_SWORD, 1);
    const Rock* elaine = player(R_TYPE_MERMAID, 3, 3, SUB_TYPE_MERMAID_B);
    Rock* beside = player(R_TYPE_KNIGHT, 2, 4);
    player(R_TYPE_MERMAID, 1, 5, SUB_TYPE_MERMAID_A);
    const Rock* foe = enemy(R_TYPE_SLIME, 1, 3);
    add_buff_inclight(beside);
    new_turn_start();

    EXPECT_EQ(get_buffs_dec_damage_rate(arthur), 8);
    EXPECT_EQ(get_buffs_dec_damage_rate(elaine), 8);
    EXPECT_EQ(get_buffs_change_speed_value(elaine), 0);
    EXPECT_EQ(get_buffs_change_speed_value(beside), 40);
    // The single buff left is the speed of 40, so the light buff from before the round is gone.
    // The foe stands right beside Arthur and gets nothing, as passive buffs stay within their own
    // side.
    EXPECT_EQ(beside->bufs_cur_num, 1);
    EXPECT_EQ(foe->bufs_cur_num, 0);
}

TEST_F(Buffs, TheGodAreaSpreadsByChanceAndCrowdedElementsLoseLuck) {
    for (int col = 0; col < 9; ++col) player(R_TYPE_WIND, 0, col);
    Rock* wearer = player(R_TYPE_KNIGHT, 1, 2);
    harness::equip(wearer, EQ_GOD_AREA, 1);
    harness::script_random({61, 46, 45, 3});
    add_or_remove_passive_buffs();
    EXPECT_EQ(wearer->bufs_cur_num, 0);
    EXPECT_EQ(get_buffs_godarea_dec_damage_rate(getrock(0, 2)), 40);
    // Column 8 is out of the wearer's reach, so this loss of luck comes from the row of nine units
    // of one element.
    EXPECT_EQ(get_buffs_element_declucky_rate(getrock(0, 8)), 50);
}

}  // namespace
