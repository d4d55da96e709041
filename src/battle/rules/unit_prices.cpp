/*
 * Turns a unit's grades, level and equipment into prices and scores. `count_quality` feeds both
 * the gold and the gem price, and the army score builds on the gold price, so a change to it moves
 * all three. Grades are checked before they index a table.
 */
#include "battle/rules/unit_prices.h"

#include <algorithm>
#include <array>

#include "battle/rules/abilities.h"
#include "battle/rules/rock.h"
#include "engine/log.h"
#include "units/equipment.h"
#include "units/sub_types.h"

namespace {

// Both tables are indexed by grade, from EV_D up to EV_SS.
constexpr std::array<int, EV_COUNT> GOLD_FACTOR_BY_GRADE{1, 2, 4, 6, 10, 30};
constexpr std::array<int, EV_COUNT> MAGIC_FIND_BY_GRADE{1, 2, 6, 200, 1000, 3000};
constexpr int MIN_GOLD_PRICE = 20;
// A bad table row makes a unit dear and lets the game go on.
constexpr int FALLBACK_GOLD_FACTOR = 200;
constexpr int FALLBACK_GEM_PRICE = 999;

bool is_grade(int grade) { return grade >= EV_D && grade < EV_COUNT; }

}  // namespace

int count_quality(const Rock* rock) {
    const int rolls = rock->str_ev + rock->att_ev + rock->def_ev + rock->int_ev + rock->speed_ev + rock->crit_ev;
    // The added one keeps a unit whose rolls are all 0 from being worth nothing. Rolls adding up
    // to 5 give 6, or 12 with a special ability.
    return (rolls + 1) * (if_has_sp(rock) ? 2 : 1);
}

int count_price(const Rock* rock) {
    int factor = FALLBACK_GOLD_FACTOR;
    if (is_grade(rock->type_ev)) {
        factor = GOLD_FACTOR_BY_GRADE[rock->type_ev];
    } else {
        engine::log("Error,count_price r->type_ev out of range!\n");
    }
    // An EV_A unit of level 10 and quality 12 costs 6 * 10 * 12 = 720.
    return std::max(factor * rock->level * count_quality(rock), MIN_GOLD_PRICE);
}

// At level 10 a final grade of EV_D costs 30, and EV_S costs 30 + 10 * 4 * 3 = 150.
int count_cure_price(const Rock* rock) { return rock->level * 3 + rock->level * get_rock_final_type_ev(rock) * 3; }

// Only EV_A and EV_S have a gem price; null and other grades give FALLBACK_GEM_PRICE.
int count_price_gem_A_or_S(const Rock* rock) {
    if (!rock) {
        engine::log("Error, count_price_gem_A_or_S r is NULL\n");
    } else if (rock->type_ev < EV_A) {
        engine::log("Error, count_price_gem_A_or_S type_ev < EV_A\n");
    } else if (rock->type_ev == EV_A) {
        return std::max(count_quality(rock), 5);
    } else if (rock->type_ev == EV_S) {
        return std::max(7 * count_quality(rock), 20);
    } else {
        engine::log("Error, count_price_gem_A_or_S reach end\n");
    }
    return FALLBACK_GEM_PRICE;
}

int count_single_rock_army_score(const Rock* rock) {
    if (!rock) {
        engine::log("Error,count_single_rock_army_score, r is 0\n");
        return 0;
    }
    int score = count_price(rock);
    if (rock->sub_type != SUB_TYPE_NONE) score = score * 125 / 100;
    // Applied to the already raised score, in whole numbers: 720 becomes 900 for a sub-type, then
    // 1125 if equipment level and grade add up to 5.
    if (is_eq_type(rock->eq_type)) score += score * (rock->eq_lv + get_eq_ev(rock->eq_type)) / 20;
    return score;
}

int get_rock_mf_num(const Rock* rock) {
    if (!rock || rock->is_unique) return 0;
    const int grade = get_rock_final_type_ev(rock);
    return is_grade(grade) ? MAGIC_FIND_BY_GRADE[grade] : 0;
}

// Levels up to 59 give 5, level 60 gives 4, and 90 or more gives 1.
int get_level_count_to_buy(int level) { return std::clamp(10 - level / 10, 1, 5); }
