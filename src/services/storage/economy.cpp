#include "services/storage/economy.h"

#include <algorithm>
#include <initializer_list>
#include <span>

std::array<int, PRICE_SLOT_COUNT> g_price{};
std::array<int, REWARD_SLOT_COUNT> g_reward{};

namespace {

// By equipment id, from 1.
constexpr std::array EQUIPMENT_PRICES{5,   15,  30,  136, 238, 278, 298, 358, 398, 398, 5,   15,  30,  136,
                                      298, 398, 588, 30,  860, 860, 398, 398, 680, 680, 680, 680, 680, 1680};

void fill_from(std::span<int> table, int first_slot, std::initializer_list<int> amounts) {
    std::ranges::copy(amounts, table.begin() + first_slot);
}

}  // namespace

void init_key_data_protect() {
    fill_from(g_price, PRICE_GENIE, {18, 20, 22, 24, 158, 158, 168, 168, 178, 178, 680, 680, 1680});
    fill_from(g_price, PRICE_SUMMON_B_GOLD, {18000, 45, 298});
    for (int eq_type = 1; const int price : EQUIPMENT_PRICES) g_price[equipment_price_slot(eq_type++)] = price;
    fill_from(g_price, PRICE_REVIVE_CHAPTER_1, {1, 2, 3, 4, 5, 6, 9});
    fill_from(g_price, PRICE_EQ_LEVEL_UP_GRADE_8, {12, 15, 20});
    fill_from(g_price, PRICE_HERO_LEVEL_UP, {28});
    fill_from(g_price, PRICE_CHANGE_SPECIAL_ABILITY, {9});
    fill_from(g_price, PRICE_EXTRA_ATTR_BELOW_GRADE_A, {5, 15});
    fill_from(g_price, PRICE_DAILY_LOGIN_BONUS, {300, 50});
    fill_from(g_price, PRICE_VARIANT_A_ADDEND, {10, 20, 450});
    fill_from(g_price, PRICE_VARIANT_A_MINIMUM, {20, 160, 640});
    fill_from(g_price, PRICE_ACT_PASS, {10, 30, 60});

    fill_from(g_reward, REWARD_EXCHANGED_GOLD, {23000});
    fill_from(g_reward, REWARD_GEMS_10, {10, 15, 20, 25, 30, 35, 40, 45});
    fill_from(g_reward, REWARD_GEMS_70, {70, 80});
    fill_from(g_reward, REWARD_GEMS_120, {120});
    fill_from(g_reward, REWARD_INVITE_GIFT_1_GEMS, {100});
    fill_from(g_reward, REWARD_INVITE_GIFT_2_GEMS, {200});
    fill_from(g_reward, REWARD_INVITE_GIFT_1_MF_RATE, {7, 15});
}
