/*
 * Follows single units through their life: birth, grading, saving, leaving and returning to the
 * field, growth and price. Rock::spawn enters a player unit in g_cardslot and, if asked, on the
 * grid, and the tests check that both stay in step. Type ids are negated to make a player unit.
 * Several results depend on the globals for the region, the map and the current hero, so these are
 * set before the call that reads them.
 */
#include <bit>

#include "battle/rules/fixture.h"
#include "battle/rules/focus.h"
#include "battle/rules/growth.h"
#include "battle/rules/roster.h"
#include "battle/rules/unit_kinds.h"
#include "battle/rules/unit_prices.h"
#include "battle/view/card_view.h"
#include "campaign/regions.h"
#include "services/storage/save_files.h"
#include "units/equipment.h"

namespace {

using Unit = RulesTest;
using testing::ElementsAre;

Rock* spawn_knight(int card_stat, int row = 0, int col = 2) {
    return Rock::spawn(-R_TYPE_KNIGHT, 1, MOV_POLICY_NONE, row, col, card_stat);
}

TEST_F(Unit, BirthDrawsInAFixedOrderEvenForTheFirstCardOfAnArmy) {
    set_current_hero_type(R_TYPE_HERO3);
    // Every draw gives its maximum, so all chances out of 100 fail: the priest is born without a
    // second action and without an ability.
    record_draws();
    const Rock* priest = Rock::spawn(-R_TYPE_PRIEST, 3, MOV_POLICY_NONE, 0, 2, CARD_STAT_SLOT);

    std::vector<Range> expected(7, {1, 100});  // the equipment attempts
    expected.emplace_back(1, 100);             // Guinevere's second action
    expected.insert(expected.end(), {{0, 40}, {0, 20}, {0, 10}, {0, 10}, {0, 85}, {0, 10}, {0, 55}});
    // Scripted rolls are handed out by position. A draw added, dropped or moved at birth would
    // shift every roll after it, which is why the whole order is fixed here.
    EXPECT_EQ(draws, expected);
    EXPECT_THAT(priest->eq_success_need_time, ElementsAre(1, 1, 4, 5, 6, 7, 9, 9, 11, 15, 15, 15));
    EXPECT_EQ(priest->life, 180);  // 170, 175, 180
    EXPECT_EQ(priest->att, 74);
    EXPECT_EQ(priest->price, 4 * 3 * 31);
    EXPECT_EQ(priest->turn, 1);
    EXPECT_EQ(priest->sp_type, SP_NONE);
    EXPECT_EQ(g_cardslot[0], priest);
    // A unit born into camp has a card but no block.
    EXPECT_EQ(getblk(priest), nullptr);
}

TEST_F(Unit, RollsAreGradedByFifths) {
    // The upper end of each fifth still belongs to it: 2 of 10 gives grade 0, 3 gives 1, and 8
    // gives 3. Only the full roll gives 5. A spread of 0 can't be divided and counts as grade 3.
    for (const auto& [roll, spread, expected] :
         {std::array{2, 10, 0}, {3, 10, 1}, {6, 10, 2}, {8, 10, 3}, {9, 10, 4}, {10, 10, 5}, {0, 0, 3}, {0, 2, 0}}) {
        int grade = -1;
        set_attri_ev(&grade, roll, spread);
        EXPECT_EQ(grade, expected) << roll << " of " << spread;
    }
    Rock* arthur = player(R_TYPE_HERO1, 0, 2);
    Rock* knight = player(R_TYPE_KNIGHT, 1, 2);
    harness::script_random({}, 0);
    arthur->reset_base_attribute(4);
    knight->reset_base_attribute(4);
    EXPECT_EQ(Range(arthur->str, arthur->str_ev), Range(201, EV_SS));
    EXPECT_EQ(Range(knight->def, knight->def_ev), Range(69, EV_S));
}

TEST_F(Unit, APlayerUnitWhoseBlockIsTakenStandsNearbyOrGoesToCamp) {
    player(R_TYPE_HERO1, 3, 5);
    const Rock* nearby = spawn_knight(CARD_STAT_INBATTLE, 3, 5);
    EXPECT_EQ(where(nearby), Range(2, 4));
    EXPECT_EQ(nearby->position(), engine::Vec2(block2pos_x(4), block2pos_y(2)));

    while (const ScreenBlock* spare = get_free_space_near_queue()) enemy(R_TYPE_SLIME, spare->row, spare->col);
    // The loop has used up every place near the hero, so the new knight falls back to camp, out of
    // the scene but not lost. It gets the third card, after the hero and the first knight.
    const Rock* in_camp = spawn_knight(CARD_STAT_INBATTLE, 3, 5);
    EXPECT_EQ(in_camp->card_stat, CARD_STAT_SLOT);
    EXPECT_EQ(in_camp->parent(), nullptr);
    EXPECT_EQ(g_cardslot[2], in_camp);
    EXPECT_ERROR("fail to add rock");
}

TEST_F(Unit, OneThatAppearsInViewFadesInFromAFaintStart) {
    const auto spawn_at = [](int col) {
        return Rock::spawn(R_TYPE_SLIME, 1, MOV_POLICY_NONE, 0, col, CARD_STAT_INBATTLE);
    };
    const Rock* in_view = spawn_at(GRID_COLS - 2);
    // The last column counts as out of view, so a unit there is opaque at once.
    EXPECT_EQ(spawn_at(GRID_COLS - 1)->opacity(), 255);
    int faintest = 255;
    EXPECT_TRUE(harness::run_until([&] {
        // The lowest value is gathered during the fade, because by the end only 255 can be seen.
        faintest = std::min(faintest, in_view->opacity());
        return in_view->opacity() == 255;
    }));
    EXPECT_EQ(faintest, 20);
}

TEST_F(Unit, OneWithoutAnyPlaceIsNotMade) {
    EXPECT_EQ(Rock::spawn(R_TYPE_MAX + 1, 1, MOV_POLICY_NONE, 0, 9, CARD_STAT_INBATTLE), nullptr);
    EXPECT_EQ(Rock::restore({}), nullptr);
    while (!slot_is_full()) spawn_knight(CARD_STAT_SLOT);
    // A player unit on the field needs a card too. With no slot left it isn't made at all, and the
    // block it asked for stays empty.
    EXPECT_EQ(spawn_knight(CARD_STAT_INBATTLE), nullptr);
    EXPECT_ERROR("slot is full");
    EXPECT_EQ(getrock(0, 2), nullptr);

    g_cardslot[5]->del();
    const Rock* late = spawn_knight(CARD_STAT_SLOT);
    // The gap is filled again, and the other cards keep their places.
    EXPECT_EQ(g_cardslot[5], late);
}

TEST_F(Unit, ARecordBringsBackEverySavedField) {
    Rock* archer = Rock::spawn(-R_TYPE_ARCHER, 17, MOV_POLICY_LEFT, 4, 6, CARD_STAT_INBATTLE);
    harness::equip(archer, EQ_WIND_BLESS, 3);
    // Each field gets a different number, so two fields that were swapped in saving or restoring
    // can't pass unnoticed.
    int mark = 0;
    for (int* field : {&archer->eq_fail_times, &archer->extra_attribute_id, &archer->extra_attribute_value,
                       &archer->sp_rnd_times, &archer->extra_attr_rnd_times, &archer->hit_exp_times, &archer->turn}) {
        *field = ++mark;
    }
    archer->sub_type = SUB_TYPE_ARCHER_A;
    archer->is_unique = true;
    archer->exp = 12.9f;
    using Bytes = std::array<char, sizeof(_save_rock)>;
    _save_rock before{};
    save_to_s_g_rock(archer, &before);
    // The first unit must go before the restore, so that its block is free for the second.
    archer->del();

    const Rock* restored = Rock::restore(before);
    _save_rock after{};
    save_to_s_g_rock(restored, &after);
    // Compares record with record, byte by byte, so a new field in the record is covered without a
    // change here.
    EXPECT_EQ(std::bit_cast<Bytes>(after), std::bit_cast<Bytes>(before));
    EXPECT_EQ(getrock(4, 6), restored);
}

TEST_F(Unit, LeavingTheFieldKeepsTheCardAndTheFocusButDeletingDoesNot) {
    Rock* knight = player(R_TYPE_KNIGHT, 0, 2);
    set_focus(knight);
    add_buff_inclight(knight);
    // Takes the knight off the grid and clears its buffs, but the object lives on, so the focus
    // may keep pointing at it.
    knight->remove_from_battle();
    knight->card_stat = CARD_STAT_WOUD;
    knight->life = 0;
    EXPECT_EQ(getrock(0, 2), nullptr);
    EXPECT_EQ(knight->bufs_cur_num, 0);
    EXPECT_EQ(focus_rock, knight);
    EXPECT_EQ(count_cure_all_price(), 12u);

    EXPECT_EQ(turn_card_stat_to_inbattle(knight), DEPLOY_DONE);
    // Deploying the wounded knight also restores its full life.
    EXPECT_EQ(knight->life, 180);
    EXPECT_TRUE(knight->is_running());
    knight->del();
    // The object is gone after del, so the focus and the slot must have let go of it.
    EXPECT_EQ(focus_rock, nullptr);
    EXPECT_EQ(count_card_number_in_slot(), 0);
}

TEST_F(Unit, ExperienceIsScaledThenCapped) {
    const struct {
        int level, source_level;
        float exp;
        int ability;
        // At level 3 the gain stops at 6, and the scholar gets double that. Against a source ten
        // levels lower, 50 shrinks to 5, and 2 shrinks no further than 1. Level 100 gains nothing.
        float gained;
    } cases[] = {{3, 3, 50, SP_NONE, 6},    {20, 10, 50, SP_NONE, 5},   {20, 10, 2, SP_NONE, 1},
                 {20, 18, 30, SP_NONE, 30}, {3, 3, 50, SP_SCHOLAR, 12}, {100, 100, 50, SP_NONE, 0}};
    for (const auto& c : cases) {
        Rock* rock = harness::place(R_TYPE_KNIGHT, OWNER_PLAYER, 0, 2, c.level);
        rock->sp_type = c.ability;
        add_exp(rock, c.source_level, c.exp);
        EXPECT_FLOAT_EQ(rock->exp, c.gained) << "level " << c.level << " from " << c.source_level;
        rock->del();
    }

    Rock* knight = harness::place(R_TYPE_KNIGHT, OWNER_PLAYER, 0, 2, 14);
    knight->life = 1;
    // Level 14 needs 140 and level 15 needs 165. One point short of both, a gain of 3 makes 307,
    // which pays for two levels at once and leaves 2.
    knight->exp = 140 + 165 - 1;
    add_exp(knight, 14, 3);
    EXPECT_EQ(knight->level, 16);
    EXPECT_EQ(knight->life, knight->str);
    g_cur_region = ACT_REGION_TOWER;
    add_exp(knight, 16, 3);
    // The tower gives no experience, so the 2 left over stay as they are.
    EXPECT_FLOAT_EQ(knight->exp, 2);
}

TEST_F(Unit, AKeyUnitGrowsWithTheMap) {
    // The map must be set first, because set_iskey applies the growth at once. Fractions are
    // dropped: 1040 and 18 percent is 1227.2, stored as 1227.
    g_cur_map = 3;
    Rock* slime = enemy(R_TYPE_SLIME, 0, 9);
    slime->set_iskey(true);
    EXPECT_EQ(slime->life, 1227);  // 130 * 8 and 18 %
    EXPECT_EQ(slime->att, 138);    // 85 * 1.5 and 9 %
}

TEST_F(Unit, PricesFollowGradeRollsAndAbility) {
    Rock* dragon = harness::place(R_TYPE_DRAGON, OWNER_PLAYER, 0, 2, 10);
    // Fixes all six grades, since the prices depend on them and birth rolls them at random.
    dragon->str_ev = dragon->att_ev = dragon->def_ev = dragon->int_ev = dragon->speed_ev = dragon->crit_ev = 2;
    EXPECT_EQ(count_price(dragon), 1300);
    dragon->sp_type = SP_STR;
    EXPECT_EQ(count_price_gem_A_or_S(dragon), 182);

    dragon->sub_type = SUB_TYPE_DRAGON_B;
    harness::equip(dragon, EQ_RED_SKY, 3);
    // In numbers: 2600 becomes 3250 for the variant, and 1.4 times that is 4550.
    EXPECT_EQ(count_single_rock_army_score(dragon), 4550);  // 2600, a quarter more, and 8 twentieths more
    EXPECT_EQ(count_cure_price(dragon), 180);
    EXPECT_EQ(get_rock_mf_num(dragon), 3000);
    dragon->is_unique = true;
    // A unique unit adds nothing to the magic find, whatever its grade.
    EXPECT_EQ(get_rock_mf_num(dragon), 0);
}

TEST_F(Unit, CardsCountAndShowByTheirVariant) {
    player(R_TYPE_DRAGON, 0, 2);
    player(R_TYPE_DRAGON, 1, 2);
    EXPECT_EQ(count_s_card_kinds_in_slot(), 1);
    harness::place(R_TYPE_DRAGON, OWNER_PLAYER, 2, 2, 10, SUB_TYPE_DRAGON_A);
    player(R_TYPE_DRAGON, 3, 2, SUB_TYPE_DRAGON_B);
    // Equal cards count once, and the three variants divide into two S kinds and one SS kind.
    EXPECT_EQ(count_s_card_kinds_in_slot(), 2);
    EXPECT_EQ(count_ss_card_kinds_in_slot(), 1);

    // Position 2 is the third card placed, the variant at level 10, so its name, level and picture
    // must differ from those of a plain dragon.
    engine::director().running_scene()->add_child(CardSlot::card_create(0, 2));
    EXPECT_TRUE(harness::shows_text("ArmorDragon"));
    EXPECT_TRUE(harness::shows_text("  Lv 10"));
    EXPECT_TRUE(harness::find_sprite("dragon1.png"));
    EXPECT_TRUE(harness::find_sprite("card_stat_flg.png"));
    // An empty slot still gets a card view, only without a unit behind it.
    EXPECT_EQ(CardSlot::card_create(2, 19)->card_rock, nullptr);
}

}  // namespace
