/*
 * Manages the one item that a unit carries: putting it on, reading its effects and raising its
 * level. The unit stores the item's id, level and count of failed attempts, and equip sets the
 * three together. Everything else about the item comes from eq_info, which must be filled first;
 * item() turns an id that is no item into the empty row 0. An attempt in try_update_eq passes
 * can_level_up_eq, then attempt_succeeds, then the failure limit, and either raises the level or
 * counts a failure.
 */
#include "units/equipment.h"

#include "battle/rules/attack.h"
#include "battle/rules/rock.h"
#include "battle/rules/unit_kinds.h"
#include "engine/log.h"
#include "services/storage/economy.h"
#include "services/storage/save_files.h"

namespace {

// By the level that the item has before the attempt.
using ByLevel = std::array<int, EQ_MAX_LEVEL>;
// The failures after which the next attempt is sure. A 0 means sure at once, so raising
// EQ_MAX_LEVEL without adding entries would make the new levels succeed every time, as absent
// entries are 0.
constexpr ByLevel eq_levelup_max_fail_time{0, 0, 3, 4, 5, 6, 8, 8, 10};
// Read only by the display getter. Rolls use the table below, whose figures are lower from level 2
// on, such as 50 against 60.
constexpr ByLevel eq_levelup_success_rate_display{100, 100, 60, 50, 40, 30, 23, 18, 15};
constexpr ByLevel eq_levelup_success_rate{100, 100, 50, 40, 33, 25, 20, 15, 12};

// Also the bounds check for the three tables: levels 0 to 8 are valid indices, while 9 is the top
// level and has no entry.
bool is_below_top_level(int level) { return level >= 0 && level < EQ_MAX_LEVEL; }

const EQ_INFO& item(int eq) { return eq_info[is_eq_type(eq) ? eq : EQ_NO]; }

// The member pointer picks the effect, so one routine serves the whole family of getters. A base
// of 10 with a step of 2 gives 16 at level 3; a base of 0 gives 0 whatever the step.
int effect_of(const Rock* rock, EqEffect EQ_INFO::*which) {
    if (!rock) return 0;
    const EqEffect& effect = item(rock->eq_type).*which;
    return effect.base == 0 ? 0 : effect.base + effect.step * rock->eq_lv;
}

// Level and failures belong to the item, not the unit, so a change of item, or the same item set
// again, starts both from 0.
void equip(Rock* rock, int eq) {
    rock->eq_type = eq;
    rock->eq_lv = 0;
    rock->eq_fail_times = 0;
}

// Needs a level below the top, which try_update_eq checks first, because the level is used as an
// index.
bool attempt_succeeds(const Rock* rock) {
    const int needed = rock->eq_success_need_time[rock->eq_lv];
    // The unit carries the number of the attempt that succeeds. If it is 3, the attempts made
    // after 0 and 1 failures fail and the one made after 2 succeeds.
    if (needed > 0) return rock->eq_fail_times + 1 >= needed;
    engine::log("Error, try_update_eq, eq_success_need_time<=0, eq_lv=%d\n", rock->eq_lv);
    // Reached only when the unit holds no positive number for this level; then chance decides.
    return roll_percent(get_eq_levelup_success_rate(rock->eq_lv));
}

}  // namespace

const char* get_eq_ico(int eq) { return item(eq).ico; }
const char* get_eq_name(int eq) { return item(eq).name_txt; }
const char* get_eq_instruction(int eq) { return item(eq).instruction_txt; }
int get_eq_price(int eq) { return item(eq).price; }
int get_eq_ev(int eq) { return item(eq).ev; }

bool get_is_hero1_def_eq(int eq) {
    // The range test relies on the order of EqType: an id inserted between EQ_COAT_ARMOR and
    // EQ_GOD_AREA would join this group.
    return eq == EQ_THREE_FORCE || eq == EQ_HERO1_SWORD || (eq >= EQ_COAT_ARMOR && eq <= EQ_GOD_AREA);
}

// A refused item leaves the unit's present one untouched. EQ_NO counts as out of range here, so
// taking an item off needs clear_rock_eq.
void set_rock_eq(Rock* rock, int eq) {
    if (!rock) {
        engine::log("Error, set_rock_eq, r is 0\n");
    } else if (!is_eq_type(eq)) {
        engine::log("Error, set_rock_eq, eq_type out of range\n");
    } else if ((eq == EQ_WIND_BLESS || eq == EQ_SIVLER_ARROW) && !get_is_archer(rock->type, rock->sub_type)) {
        engine::log("Warning. fail to set %s to r->type=%d\n",
                    eq == EQ_WIND_BLESS ? "EQ_WIND_BLESS" : "EQ_SIVLER_ARROW", rock->type);
    } else {
        engine::log("set_rock_eq, %s\n", rock->eq_type != EQ_NO ? "change eq" : "buy a new eq");
        equip(rock, eq);
    }
}

void clear_rock_eq(Rock* rock) {
    if (!rock) {
        engine::log("Error, clear_rock_eq, r is 0\n");
        return;
    }
    equip(rock, EQ_NO);
}

int get_rock_eq(const Rock* rock) { return rock->eq_type; }
int get_rock_eq_lv(const Rock* rock) { return rock->eq_lv; }

// Raises the level with no roll and no price. At the top level nothing changes and nothing is
// saved.
void inc_eq_lv(Rock* rock) {
    if (!rock || rock->eq_type == EQ_NO) {
        engine::log("Warning, inc_eq_lv, r is 0, or eq_type is eq_no\n");
    } else if (can_level_up_eq(rock)) {
        ++rock->eq_lv;
        save_game();
    }
}

int get_hero_eq_attack_rate(const Rock* rock) { return effect_of(rock, &EQ_INFO::attack_rate); }
int get_hero_eq_critical_rate(const Rock* rock) { return effect_of(rock, &EQ_INFO::critical_rate); }
int get_hero_eq_str_rate(const Rock* rock) { return effect_of(rock, &EQ_INFO::str_rate); }
int get_hero_eq_speed(const Rock* rock) { return effect_of(rock, &EQ_INFO::speed); }
int get_hero_eq_int(const Rock* rock) { return effect_of(rock, &EQ_INFO::intel); }
int get_hero_eq_real_damage_rate(const Rock* rock) { return effect_of(rock, &EQ_INFO::real_damage_rate); }
int get_hero_eq_sivler_arrow_damage_rate(const Rock* rock) {
    return effect_of(rock, &EQ_INFO::sivler_arrow_damage_rate);
}
int get_hero_eq_thunder_rate(const Rock* rock) { return effect_of(rock, &EQ_INFO::thunder_rate); }
int get_hero_eq_move_twice_rate(const Rock* rock) { return effect_of(rock, &EQ_INFO::move_twice_rate); }
int get_hero_eq_block_damage_rate(const Rock* rock) { return effect_of(rock, &EQ_INFO::block_damage_rate); }
int get_hero_eq_convert_rate(const Rock* rock) { return effect_of(rock, &EQ_INFO::convert_rate); }
int get_hero_eq_convert_life_rate(const Rock* rock) { return effect_of(rock, &EQ_INFO::convert_life_rate); }
int get_hero_eq_reduce_magic_damage_rate(const Rock* rock) {
    return effect_of(rock, &EQ_INFO::reduce_magic_damage_rate);
}
int get_hero_eq_buf_inc_speed(const Rock* rock) { return effect_of(rock, &EQ_INFO::buf_inc_speed); }
int get_hero_eq_god_area_reduce_rate(const Rock* rock) { return effect_of(rock, &EQ_INFO::god_area_reduce_rate); }
int get_hero_eq_athena_reduce_rate(const Rock* rock) { return effect_of(rock, &EQ_INFO::athena_reduce_rate); }
int get_hero_eq_athena_blackmagic_rate(const Rock* rock) { return effect_of(rock, &EQ_INFO::athena_blackmagic_rate); }
int get_hero_eq_hero1_buf_reduce_damage_rate(const Rock* rock) {
    return effect_of(rock, &EQ_INFO::hero1_buf_reduce_damage_rate);
}
int get_hero_eq_hero3_buf_reduce_damage_rate(const Rock* rock) {
    return effect_of(rock, &EQ_INFO::hero3_buf_reduce_damage_rate);
}
int get_hero_eq_inc_arrow_damage_rate(const Rock* rock) { return effect_of(rock, &EQ_INFO::inc_arrow_damage_rate); }
int get_hero_eq_inc_cut_def_rate(const Rock* rock) { return effect_of(rock, &EQ_INFO::inc_cut_def_rate); }
int get_hero_eq_dodge_rate(const Rock* rock) { return effect_of(rock, &EQ_INFO::dodge_rate); }

int get_hero_eq_attack_range(const Rock* rock) {
    // The unit kind is tested on each read, so a unit that is no archer gets 0 whatever it
    // carries. Unlike the effects above, the range doesn't grow with the level.
    return rock && get_is_archer(rock->type, rock->sub_type) ? item(rock->eq_type).attack_range : 0;
}

// The price follows the item's grade, not its level. An id that is no item has grade 0 and so gets
// the lowest bracket's price.
int get_uplevel_eq_gem(int eq) {
    const int grade = get_eq_ev(eq);
    if (grade < 2) return g_price[PRICE_EQ_LEVEL_UP_GRADE_0_TO_1];
    if (grade <= 5) return g_price[PRICE_EQ_LEVEL_UP_GRADE_2_TO_5];
    if (grade <= 7) return g_price[PRICE_EQ_LEVEL_UP_GRADE_6_TO_7];
    if (grade == 8) return g_price[PRICE_EQ_LEVEL_UP_GRADE_8];
    if (grade == 9) return g_price[PRICE_EQ_LEVEL_UP_GRADE_9];
    return g_price[PRICE_EQ_LEVEL_UP_GRADE_10_UP];
}

int get_max_fail_time(int level) {
    if (is_below_top_level(level)) return eq_levelup_max_fail_time[level];
    engine::log("Error, get_max_fail_time eq_lv out of range\n");
    return 99;
}

// Takes the failures before the current attempt. At level 2 the limit is 3, so the fourth attempt
// can't fail.
bool eq_up_let_player_happy(int level, int failed) {
    if (!is_below_top_level(level)) {
        engine::log("Error, eq_up_let_player_happy eq_lv out of range\n");
        return false;
    }
    if (failed < get_max_fail_time(level)) return false;
    engine::log("eq_up_let_player_happy at eq_lv=%d\n", level);
    return true;
}

int get_eq_levelup_success_rate_display(int level) {
    return is_below_top_level(level) ? eq_levelup_success_rate_display[level] : 0;
}
int get_eq_levelup_success_rate(int level) { return is_below_top_level(level) ? eq_levelup_success_rate[level] : 0; }

bool can_level_up_eq(const Rock* rock) { return rock && is_eq_type(rock->eq_type) && is_below_top_level(rock->eq_lv); }

bool try_update_eq(Rock* rock) {
    if (!can_level_up_eq(rock)) return false;
    // The limit is consulted only when the attempt itself failed, and can still turn it into a
    // success. The failure is counted afterwards, so the limit sees the count without this
    // attempt.
    if (!attempt_succeeds(rock) && !eq_up_let_player_happy(rock->eq_lv, rock->eq_fail_times)) {
        ++rock->eq_fail_times;
        return false;
    }
    // The next level starts its own count; keeping the old one could reach that level's limit too
    // early.
    rock->eq_fail_times = 0;
    ++rock->eq_lv;
    return true;
}
