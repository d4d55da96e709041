// How a unit gets its attributes and how they grow: rolls, levels, experience, and the key unit's upgrade.

#include "battle/rules/growth.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "battle/rules/abilities.h"
#include "battle/rules/focus.h"
#include "battle/rules/grid.h"
#include "battle/rules/percent.h"
#include "battle/rules/rock.h"
#include "battle/rules/stats.h"
#include "battle/rules/unit_kinds.h"
#include "battle/rules/unit_prices.h"
#include "battle/view/battle_cues.h"
#include "battle/view/effects.h"
#include "campaign/regions.h"
#include "engine/log.h"
#include "services/storage/save_records.h"
#include "shell/ui/random.h"
#include "units/extra_attributes.h"
#include "units/unit_types.h"

namespace {

// Member pointers tie a unit's value and grade to the base and spread of its type, so one loop can
// serve all the rolled attributes.
struct RolledAttribute {
    int Rock::*value;
    int Rock::*grade;
    int ROLE_INFO::*base;
    int ROLE_INFO::*spread;
};

// In the order of their draws.
constexpr RolledAttribute ROLLED_ATTRIBUTES[] = {
    {&Rock::str, &Rock::str_ev, &ROLE_INFO::str, &ROLE_INFO::str_rnd},
    {&Rock::att, &Rock::att_ev, &ROLE_INFO::att, &ROLE_INFO::att_rnd},
    {&Rock::def, &Rock::def_ev, &ROLE_INFO::def, &ROLE_INFO::def_rnd},
    {&Rock::intel, &Rock::int_ev, &ROLE_INFO::intel, &ROLE_INFO::int_rnd},
    {&Rock::speed, &Rock::speed_ev, &ROLE_INFO::speed, &ROLE_INFO::speed_rnd},
    {&Rock::crit, &Rock::crit_ev, &ROLE_INFO::crit, &ROLE_INFO::crit_rnd},
};

// The grade judges the roll alone; the type's base has no part in it.
void roll_attribute(Rock& rock, const RolledAttribute& attribute, int lowest_roll, int spread) {
    const int roll = RANDOMX(lowest_roll, spread);
    rock.*attribute.value = r_info[rock.type].*attribute.base + roll;
    set_attri_ev(&(rock.*attribute.grade), roll, spread);
}

// For equipment levels 2..8: the highest roll of 1..100 that needs one attempt, two attempts, and so on.
constexpr int FIRST_ROLLED_EQ_LEVEL = 2;
// Shorter rows are padded with zeros, which the search never reaches because each row's 100 stops
// it. In the first row a roll of 70 means two attempts and 71 means three.
constexpr std::array<int, 11> EQ_ATTEMPT_BANDS[] = {
    {20, 70, 95, 100},
    {15, 65, 85, 95, 100},
    {10, 25, 70, 90, 95, 100},
    {5, 10, 25, 75, 90, 95, 100},
    {3, 6, 10, 25, 70, 80, 90, 95, 100},
    {2, 4, 5, 9, 14, 39, 79, 89, 100},
    {2, 4, 6, 8, 10, 15, 20, 40, 70, 90, 100},
};
constexpr std::int8_t EQ_ATTEMPTS_BEYOND_TOP = 15;

// Key units grow by one step with each chapter of the normal region, and again with each extra region.
constexpr std::array<int, MAP_NUM> KEY_UNIT_STEPS{0, 1, 2, 3, 4, 5, 0, 0, 1, 2, 3, 4, 5, 0, 0};

// A map out of range is logged and then treated as the hardest, with 5 steps.
int key_unit_steps(int map, const char* caller) {
    if (map >= 0 && map < MAP_NUM) return KEY_UNIT_STEPS[map];
    engine::log("Error,%s,map_num is out of range!", caller);
    return std::ranges::max(KEY_UNIT_STEPS);
}

}  // namespace

// The minimum of 1 keeps small values growing: 10 becomes 11 although 3 percent of it is less than
// one.
int value_level_up(int value) { return value + std::max(1, percent_of(value, 3)); }

// The inner division is cut to a whole number before the multiplication: level 14 needs 140, and
// level 15 needs 15 * 11 = 165.
int exp_for_next_level(int level) { return level <= 14 ? 10 * level : level * (3 * level / 4); }

// Starts at EV_S and steps down until the roll lies above grade * spread / 5, with EV_D as the
// lowest. With a spread of 20, a grade of value g needs a roll above 4 * g. A spread of 0 leaves
// nothing to judge and gets EV_A.
void set_attri_ev(int* grade, int roll, int spread) {
    if (roll > spread) engine::log("Error, set_attri_ev, cur_num > max_num\n");
    if (spread == 0) {
        *grade = EV_A;
    } else if (roll >= spread) {
        *grade = EV_SS;
    } else {
        *grade = EV_S;
        while (*grade > EV_D && roll <= *grade * spread / 5) --*grade;
    }
}

void Rock::roll_attributes() {
    const ROLE_INFO& role = r_info[type];
    for (const RolledAttribute& attribute : ROLLED_ATTRIBUTES)
        roll_attribute(*this, attribute, 0, role.*attribute.spread);
}

void Rock::reset_base_attribute(int floor) {
    // A new roll replaces the value with base plus roll, which would throw away whatever later
    // levels had added.
    if (level != 1) {
        engine::log("Error, reset_base_attribute, param error,level\n");
        return;
    }
    if (floor != EV_C && floor != EV_A && floor != EV_S) {
        engine::log("Error, reset_base_attribute, new_ev out of range,not EV_S, EV_A, EV_B\n");
        return;
    }
    for (const RolledAttribute& attribute : ROLLED_ATTRIBUTES) {
        // Raising a spread of 0 to 1 keeps set_attri_ev off its fixed EV_A branch. The lowest
        // roll, floor * spread / 5 + 1, is the first that the loop there does not push below the
        // floor.
        const int spread = std::max(r_info[type].*attribute.spread, 1);
        roll_attribute(*this, attribute, floor * spread / 5 + 1, spread);
    }
    set_attributes_record();
}

// The sum is taken over the plain values and masked afterwards, so a reader has to unmask each
// entry before adding. It is unsigned so that an overflow wraps.
void Rock::set_attributes_record() {
    const std::array plain{type, str, att, def, attack_range, intel, speed, crit, lucky};
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        attri_record[i] = plain[i] ^ ATTRI_RECORD_MASK;
        sum += static_cast<std::uint32_t>(plain[i]);
    }
    attri_record.back() = static_cast<std::int32_t>(sum) ^ ATTRI_RECORD_MASK;
}

// The index is the equipment level. Everything starts at the value for levels beyond the table,
// levels 0 and 1 are set to one attempt, and the iterator left by fill_n then carries on from
// level 2 with a separate roll for each row.
void Rock::set_eq_success_need_time() {
    eq_success_need_time.fill(EQ_ATTEMPTS_BEYOND_TOP);
    auto next = std::fill_n(eq_success_need_time.begin(), FIRST_ROLLED_EQ_LEVEL, 1);
    for (const auto& bands : EQ_ATTEMPT_BANDS) {
        const int roll = RANDOMX(1, 100);
        const auto band = std::ranges::find_if(bands, [=](int highest) { return roll <= highest; });
        *next++ = static_cast<std::int8_t>(band - bands.begin() + 1);
    }
}

int get_map_inc_keyrock_str_rate(int map) { return 6 * key_unit_steps(map, "get_map_inc_keyrock_str_rate"); }
int get_map_inc_keyrock_att_rate(int map) { return 3 * key_unit_steps(map, "get_map_inc_keyrock_att_rate"); }

// Not reversible and not repeatable: false clears the flag but leaves the raised values, and a
// second true raises them again. With two steps, a str of 100 becomes 800 + 96 = 896 and an att of
// 100 becomes 150 + 9 = 159. Life is counted once str is final.
void Rock::set_iskey(bool key) {
    if (is_player()) {
        engine::log("Warning, set a player's rock to be key, just return\n");
        return;
    }
    if (is_boss) {
        engine::log("Warning, set a boss to be key, just return\n");
        return;
    }
    iskey = key;
    if (!key) return;
    str *= 8;
    str += percent_of(str, get_map_inc_keyrock_str_rate(g_cur_map));
    life = count_str(this);
    att += att / 2;
    att += percent_of(att, get_map_inc_keyrock_att_rate(g_cur_map));
}

void Rock::do_level_up(bool no_label) {
    if (is_player() && level >= MAX_PLAYER_LEVEL) return;
    ++level;
    if (!get_is_building(type)) str = value_level_up(str);
    if (type != R_TYPE_WALL) att = value_level_up(att);
    // Overwrites the current life, so damage taken before the level is not carried over. Life and
    // price are counted last, from the raised values.
    life = count_str(this);
    price = count_price(this);
    if (no_label) return;

    // The label needs a position. A unit that is not on the grid has already gained its level by
    // now and only misses the display.
    const ScreenBlock* block = getblk(this);
    if (!block) {
        engine::log("do_level_up err,can't find rock's block!\n");
        return;
    }
    show_label(LABEL_TYPE_TEXT_LEVELUP, block2pos_x(block->col) - 20, block2pos_y(block->row) - 5);
    if (this == focus_rock) refresh_info_pad();
}

// One gain may pay for several levels, and the rest is kept: 35 at level 1 pays 10, then 20, and
// leaves 5 at level 3. The price must be taken off before do_level_up changes the level it depends
// on.
void Rock::update_level() {
    while (exp >= static_cast<float>(exp_for_next_level(level))) {
        exp -= static_cast<float>(exp_for_next_level(level));
        do_level_up(false);
    }
}

void do_add_exp(Rock* rock, int source_level, float exp, bool ordinary) {
    if (!rock || g_cur_region == ACT_REGION_TOWER || rock->is_computer() || rock->level >= MAX_PLAYER_LEVEL) return;
    // A source more than two levels lower gives less: a level 10 unit gets a fifth from level 5
    // but the full amount from level 8.
    if (source_level < rock->level - 2) exp /= static_cast<float>(rock->level - source_level);
    exp = std::min(std::max(exp, 1.0f), static_cast<float>((ordinary ? 2 : 3) * rock->level));
    // Both bonuses come after the cap and build on the capped gain. At level 10 an ordinary gain
    // stops at 20; doubling and an extra 50 percent then add 40 + 10.
    rock->exp += has_sp_scholar(rock) ? 2 * exp : exp;
    rock->exp += exp * static_cast<float>(get_extra_exp(rock)) / 100;
    rock->update_level();
}

void add_exp(Rock* rock, int source_level, float exp) { do_add_exp(rock, source_level, exp, true); }

void priests_get_exp(Rock* rock, float exp) {
    if (!rock || rock->is_computer()) return;
    if (rock->attack_type != ATTACK_TYPE_PRAY) {
        engine::log("Warning. an rock cast curer magic,but not pray type attack\n");
    }
    const int highest = get_player_highest_lv();
    engine::log("highest_lv = %d\n", highest);
    // Passing the unit's own level as the source avoids the reduction for weaker opponents.
    if (rock->level < highest) add_exp(rock, rock->level, exp);
}
