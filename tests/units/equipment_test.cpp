/*
 * Checks item prices and texts, the stats a worn item gives and the levelling of an item. Each
 * test puts items on fresh units and reads the effect back through the getters, so the expected
 * numbers pin the game's tables.
 */
#include "units/equipment.h"

#include "battle/rules/fixture.h"

namespace {

using Equipment = RulesTest;

TEST_F(Equipment, EveryItemHasItsTextsIconAndPrice) {
    // Indexed by item id. A new id lengthens the array with a trailing zero, so an item that costs
    // something fails the check until its price is added.
    constexpr std::array<int, EQ_COUNT> PRICES{0,   5,   15,  30, 136, 238, 278, 298, 358, 398, 398, 5,   15,  30,  136,
                                               298, 398, 588, 30, 860, 860, 398, 398, 680, 680, 680, 680, 680, 1680};
    for (int eq = EQ_NO + 1; eq < EQ_COUNT; ++eq) {
        EXPECT_EQ(get_eq_price(eq), PRICES[eq]) << eq;
        EXPECT_STRNE(get_eq_name(eq), "") << eq;
        EXPECT_STRNE(get_eq_instruction(eq), "") << eq;
        EXPECT_TRUE(engine::Sprite::create(get_eq_ico(eq))) << eq;
    }
    EXPECT_EQ(get_eq_name(EQ_COUNT), nullptr);
    for (const auto& [eq, gems] : {Range{EQ_ARMY_SWORD, 3},
                                   {EQ_RED_SKY, 6},
                                   {EQ_KILLING_LANCE, 9},
                                   {EQ_WIND_BLESS, 12},
                                   {EQ_THREE_FORCE, 15},
                                   {EQ_GOD_AREA, 20}}) {
        EXPECT_EQ(get_uplevel_eq_gem(eq), gems) << eq;
    }
}

TEST_F(Equipment, BowsServeOnlyArchersAndANewItemStartsAtLevelZero) {
    Rock* knight = player(R_TYPE_KNIGHT, 0, 2);
    harness::equip(knight, EQ_GOD_AREA, 4);
    // The item worn before was at level 4, so a level carried over would show in the next two
    // getters.
    set_rock_eq(knight, EQ_WIND_BLESS);
    EXPECT_EQ(get_hero_eq_attack_rate(knight), 105);
    EXPECT_EQ(get_hero_eq_speed(knight), 0);
    set_rock_eq(knight, EQ_HERO4_BOW);
    EXPECT_EQ(get_hero_eq_attack_rate(knight), 69);
    EXPECT_EQ(get_hero_eq_attack_range(knight), 0);

    Rock* viking = player(R_TYPE_BERSERK, 1, 2, SUB_TYPE_BERSERK_A);
    harness::equip(viking, EQ_WIND_BLESS, 9);
    EXPECT_EQ(get_hero_eq_attack_range(viking), 1);
}

TEST_F(Equipment, AttemptsSucceedAtThePreRolledCountOrOutOfPityAndEndAtTheTop) {
    Rock* knight = player(R_TYPE_KNIGHT, 0, 2);
    harness::equip(knight, EQ_ARMY_SWORD);
    // An entry of 99 is out of reach, so there the failures themselves bring success: on the fifth
    // attempt in the fourth round and on the eleventh in the ninth.
    knight->eq_success_need_time = {1, 1, 2, 99, 1, 1, 1, 1, 99};
    for (const int expected : {1, 1, 2, 5, 1, 1, 1, 1, 11}) {
        int attempts = 1;
        while (!try_update_eq(knight) && attempts < 100) ++attempts;
        EXPECT_EQ(attempts, expected) << "to level " << knight->eq_lv;
    }

    EXPECT_FALSE(can_level_up_eq(knight));
    EXPECT_FALSE(try_update_eq(knight));
    // At the top, another raise must change neither the level nor the failure count.
    inc_eq_lv(knight);
    EXPECT_EQ(Range(knight->eq_lv, knight->eq_fail_times), Range(EQ_MAX_LEVEL, 0));
}

}  // namespace
