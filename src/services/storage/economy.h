#pragma once

// What things cost and what deeds pay: g_price[PRICE_SUMMON_A], g_reward[REWARD_SHARE]. Amounts are gems unless the
// name says gold. Roles that name the same slot always change together.

#include <array>

enum PriceSlot : int {
    PRICE_GENIE = 0,
    PRICE_ASSASSIN,
    PRICE_MAGIC_DEATH,
    PRICE_ANUBIS,
    PRICE_AGNI,
    PRICE_DEATH,
    PRICE_SERAPHIM,
    PRICE_ARES,
    PRICE_NEREUS,
    PRICE_THOR,
    PRICE_ACHILLES,
    PRICE_BOREAS,
    PRICE_ATHENA,

    PRICE_SUMMON_B_GOLD = 13,
    PRICE_SUMMON_A,
    PRICE_SUMMON_S,

    PRICE_FIRST_EQUIPMENT = 16,  // see equipment_price_slot

    // Reviving the hero, by the chapter that the map belongs to or stands in for.
    PRICE_REVIVE_CHAPTER_1 = 64,
    PRICE_REVIVE_CHAPTER_2,
    PRICE_REVIVE_CHAPTER_3,
    PRICE_REVIVE_CHAPTER_4,
    PRICE_REVIVE_CHAPTER_5,
    PRICE_REVIVE_CHAPTER_6,
    PRICE_REVIVE_UNKNOWN_MAP,

    // One level-up attempt, by the item's grade.
    PRICE_EQ_LEVEL_UP_GRADE_0_TO_1 = PRICE_REVIVE_CHAPTER_3,
    PRICE_EQ_LEVEL_UP_GRADE_2_TO_5 = PRICE_REVIVE_CHAPTER_6,
    PRICE_EQ_LEVEL_UP_GRADE_6_TO_7,
    PRICE_EQ_LEVEL_UP_GRADE_8,
    PRICE_EQ_LEVEL_UP_GRADE_9,
    PRICE_EQ_LEVEL_UP_GRADE_10_UP,

    PRICE_GOLD_EXCHANGE = PRICE_EQ_LEVEL_UP_GRADE_10_UP,
    PRICE_HERO_LEVEL_UP = 75,
    PRICE_CHANGE_SPECIAL_ABILITY,
    PRICE_EXTRA_ATTR_BELOW_GRADE_A,
    PRICE_EXTRA_ATTR_FROM_GRADE_A,

    // The daily login gems are the sum of these two.
    PRICE_DAILY_LOGIN_BONUS = 80,
    PRICE_DAILY_LOGIN_BASE,

    // Upgrading to a variant, by the variant's grade.
    PRICE_HERO_VARIANT_A = PRICE_REVIVE_CHAPTER_3,
    PRICE_VARIANT_A_ADDEND = 82,
    PRICE_VARIANT_S_ADDEND,
    PRICE_VARIANT_SS_ADDEND,
    PRICE_VARIANT_A_MINIMUM,
    PRICE_VARIANT_S_MINIMUM,
    PRICE_VARIANT_SS_MINIMUM,

    PRICE_ACT_PASS = 88,
    PRICE_ACT_PASS_TOWER_HARD,
    PRICE_ACT_PASS_TOWER_HELL,

    PRICE_SLOT_COUNT = 92,
};

enum RewardSlot : int {
    REWARD_EXCHANGED_GOLD = 1,

    // The ladder from which the daily tasks are paid.
    REWARD_GEMS_10 = 2,
    REWARD_GEMS_15,
    REWARD_GEMS_20,
    REWARD_GEMS_25,
    REWARD_GEMS_30,
    REWARD_GEMS_35,
    REWARD_GEMS_40,
    REWARD_GEMS_45,
    REWARD_GEMS_70 = 11,
    REWARD_GEMS_80,
    REWARD_GEMS_120 = 14,

    REWARD_SHARE = REWARD_GEMS_20,
    REWARD_REVIEW = REWARD_GEMS_20,
    REWARD_GOBLIN = REWARD_GEMS_10,
    REWARD_GOBLIN_FIRST_VARIANT = REWARD_GEMS_20,
    REWARD_GOBLIN_SECOND_VARIANT = REWARD_GEMS_40,
    REWARD_GOBLIN_CAP = REWARD_GEMS_40,
    REWARD_PASS_ALL_ACTS_PER_HERO = REWARD_GEMS_40,

    // A task's extra gems: tiers 0 and 1 get their own slot plus the base, tier 2 the base alone.
    REWARD_TASK_EXTRA_BASE = REWARD_GEMS_20,
    REWARD_TASK_EXTRA_TIER_0 = REWARD_GEMS_15,
    REWARD_TASK_EXTRA_TIER_1 = REWARD_GEMS_30,

    REWARD_INVITE_GIFT_1_GEMS = 13,
    REWARD_INVITE_GIFT_2_GEMS = 16,
    REWARD_INVITE_GIFT_1_MF_RATE = 26,
    REWARD_INVITE_GIFT_2_MF_RATE,

    REWARD_SLOT_COUNT = 31,
};

extern std::array<int, PRICE_SLOT_COUNT> g_price;
extern std::array<int, REWARD_SLOT_COUNT> g_reward;

// The slot of an equipment id 1..28. Item 18 lies behind items 19 and 20.
constexpr int equipment_price_slot(int eq_type) {
    const int place = eq_type == 18 ? 20 : (eq_type == 19 || eq_type == 20) ? eq_type - 1 : eq_type;
    return PRICE_FIRST_EQUIPMENT + place - 1;
}

// Fills both tables.
void init_key_data_protect();
