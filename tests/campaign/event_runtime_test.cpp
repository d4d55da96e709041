/*
 * Checks how a battle event turns into units on the field: when it fires, which blocks it may use,
 * and what level, equipment and strength its units get. The fixture boots a game, replaces the
 * roster of one act and keeps an event of its own, which the tests alter and fire through
 * deal_with_xevt or xevt_create_rock. Both read the current act's roster, so use_act must come
 * before any spawn.
 */
#include "campaign/event_runtime.h"

#include "battle/rules/grid.h"
#include "battle/rules/rock.h"
#include "campaign/event_groups.h"
#include "support/expect.h"
#include "support/road.h"
#include "units/equipment.h"

namespace {

using namespace harness;

// Act 1 with a roster and an event of the test's own.
struct Events : testing::Test {
    void SetUp() override {
        ASSERT_TRUE(game.boot() && start_new_game());
        use_act(1);
    }

    static void use_act(int act) {
        set_act(act, act);
        // Assigning the whole entry empties the other slots, leaving the wolf as the only unit
        // until a test fills another.
        g_stage[act] = {.stage_lv = 4};
        g_stage[act].slot(XEV_ROCK_LOW_COMBAT_1) = {.r_type = R_TYPE_WOLF};
    }

    // Puts the unit in the roster and makes its slot the event's only choice, so the draw can't
    // pick another. Note that xevt_create_rock takes the column before the row.
    Rock* spawn_from(XevRock slot, STAGE_ROCK unit, int row, int col) {
        g_stage[g_cur_act].slot(slot) = unit;
        evt.r_random_type = {static_cast<std::uint8_t>(slot)};
        xevt_create_rock(evt, col, row);
        return getrock(row, col);
    }

    // How many units the event brings on to an otherwise empty side.
    int fire_at(int position) {
        // Clearing the side first makes the count this call's own, and frees the block that the
        // last unit stood on.
        del_all_computer_rocks();
        e_a_data.queue_position = position;
        deal_with_xevt(evt, 0);
        return get_computer_battle_rock_num_exceptboss();
    }

    Game game;
    X_Evt evt{.pos_begin = 13,
              .pos_end = 14,
              .active = 1,
              .type = EV_TYPE_SINGLE,
              .r_random_type = {XEV_ROCK_LOW_COMBAT_1},
              .x = 9,
              .y = 2};
};

TEST_F(Events, FireTheirNumberOfTimesAtEachPositionAndThenDisarm) {
    evt.do_times_each_pos = 2;
    std::vector<int> spawned;
    // Position 12 is too early. At 13 the event fires twice and the third call brings nothing,
    // while 14 starts a new count. Reaching 15 disarms it, so the return to 14 brings nothing
    // although one firing there was left.
    for (const int position : {12, 13, 13, 13, 14, 15, 14}) spawned.push_back(fire_at(position));
    EXPECT_THAT(spawned, testing::ElementsAre(0, 1, 1, 0, 1, 0, 0));
}

TEST_F(Events, OrdinaryUnitsTakeOnlyFreeBlocks) {
    evt.do_times_each_pos = 9;
    evt.x = 3;  // the starting army holds rows 1 to 4
    EXPECT_EQ(fire_at(13), 0);

    evt.type = EV_TYPE_LINE_FIXEDX;
    evt.y_random_end = 5;
    // Of rows 0 to 5 only 0 and 5 are free, hence two units.
    EXPECT_EQ(fire_at(13), 2);

    evt.type = EV_TYPE_RANDOMY_FIXEDX;
    evt.r_num_random_min = evt.r_num_random_max = 10;
    evt.y_random_end = 0;
    // Ten units are asked for, but the range holds row 0 alone.
    EXPECT_EQ(fire_at(13), 1);

    for (const auto& [shape, units] :
         {std::pair{EV_TYPE_INARRAY_LINES, 2}, {EV_TYPE_INARRAY_FRONT, 6}, {EV_TYPE_INARRAY_BACK, 6}}) {
        evt.type = static_cast<std::uint8_t>(shape);
        EXPECT_EQ(fire_at(13), units) << shape;
    }
    // The army is still whole, so none of these shapes pushed a unit aside.
    EXPECT_EQ(get_player_battle_rock_num(), 6);
}

TEST_F(Events, KeyUnitsAndBossesCrushWhatStandsInTheirWay) {
    const Rock* victim = getrock(4, 3);
    const Rock* key = spawn_from(XEV_ROCK_KEY2, {.r_type = R_TYPE_BEAR}, 4, 3);
    EXPECT_TRUE(key->is_computer() && key->iskey);
    EXPECT_EQ(victim->card_stat, CARD_STAT_WOUD);
    EXPECT_FALSE(shows_text(g_lang_txt[TXT_STRONG_ENEMY_1]));

    const Rock* boss = spawn_from(XEV_ROCK_KEY, {.r_type = R_TYPE_BOSS1}, 1, 2);
    EXPECT_TRUE(boss->is_boss && !boss->iskey);
    // The key unit took one of the six and the boss four more.
    EXPECT_EQ(e_a_data.wounded_count, 5);
    EXPECT_EQ(get_player_battle_rock_num(), 1);
}

TEST_F(Events, AUnitGetsItsSlotsLevelVariantAndEquipment) {
    evt.r_lv_inc = 2;
    const Rock* dressed = spawn_from(XEV_ROCK_CURE_1, {R_TYPE_SLIME, EQ_COAT_ARMOR, 3, SUB_TYPE_SLIME_A}, 0, 9);
    // The level is the act's 4 plus the event's 2.
    EXPECT_EQ(std::tuple(dressed->level, dressed->eq_type, dressed->eq_lv, dressed->sub_type),
              std::tuple(6, +EQ_COAT_ARMOR, 3, +SUB_TYPE_SLIME_A));
    EXPECT_NE(dressed->extra_attribute_id, 0);

    const Rock* plain = spawn_from(XEV_ROCK_CURE_1, {.r_type = R_TYPE_WOLF, .sub_type = SUB_TYPE_SLIME_A}, 1, 9);
    EXPECT_ERROR("rock_sub_type Error");
    // A variant of another type is reported and dropped, but the unit still appears.
    EXPECT_EQ(plain->sub_type, SUB_TYPE_NONE);
    EXPECT_EQ(plain->extra_attribute_id, 0);
}

TEST_F(Events, TheTowerGivesBossesHalfItsExtraLifeAndBuildingsNone) {
    goto_region(ACT_REGION_TOWER);
    use_act(FIRST_TOWER_ACT);
    script_random({}, 0);
    const auto strength = [&](XevRock slot, RockType type, std::uint16_t percent) {
        del_all_computer_rocks();
        tower_attr_inc_rate[0] = {percent, percent};
        const Rock* rock = spawn_from(slot, {.r_type = static_cast<std::uint16_t>(type)}, 0, 9);
        return std::pair{rock->str, rock->att};
    };
    // With 200 percent extra, an ordinary unit has 1 + 2 = 3 times its life, a boss 1 + 1 = 2
    // times, and a building stays at 1. Attack triples for all three.
    for (const auto& [slot, type, life_factor] : {std::tuple{XEV_ROCK_CURE_1, R_TYPE_WOLF, 3},
                                                  {XEV_ROCK_KEY, R_TYPE_BOSS1, 2},
                                                  {XEV_ROCK_TOWER_1, R_TYPE_ARROW_TOWER, 1}}) {
        const auto [life, attack] = strength(slot, type, 0);
        EXPECT_EQ(strength(slot, type, 200), std::pair(life * life_factor, attack * 3)) << type;
    }
}

}  // namespace
