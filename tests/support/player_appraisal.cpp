/*
 * Reduces a unit to a role and one strength figure, so that units can be compared within a role.
 * Placed units are judged by their current attributes and unit types by the averages in the role
 * table, both through the same formula, which keeps the two figures comparable. The roster sorts
 * by that figure, and the strength to beat is read from it.
 */
#include "support/player_appraisal.h"

#include <algorithm>
#include <cmath>

#include "battle/rules/growth.h"
#include "battle/rules/rock.h"
#include "battle/rules/roster.h"
#include "battle/rules/stats.h"
#include "battle/rules/unit_kinds.h"
#include "units/sub_types.h"
#include "units/unit_types.h"

namespace harness {
namespace {

// Compounds: two grades give 1.15 * 1.15, about 1.32.
constexpr double GAIN_PER_GRADE = 1.15;
// A heal restores a share of the patient's life on top of the healer's small attack.
constexpr double HEALING_FACTOR = 2.5;

Role role_by(int attack_type, int range) {
    // Tested before the range, so a healer that reaches far is still a healer.
    if (attack_type == ATTACK_TYPE_PRAY) return Role::Healer;
    return range > 1 ? Role::Shooter : Role::Melee;
}

double strength(Role role, int grade, int life, int defence, int attack) {
    // Defence is a percentage taken off each hit and must stay below 100. Life 100 at defence 50
    // counts as 200; with attack 50 and grade 0 the strength is the root of 200 * 50, which is
    // 100.
    const double toughness = life * 100.0 / (100 - defence);
    const double power = role == Role::Healer ? attack * HEALING_FACTOR : attack;
    return std::sqrt(toughness * power) * gain_of_grades(grade);
}

}  // namespace

Role role_of(const Rock& unit) { return role_by(unit.attack_type, count_attack_range(&unit)); }

Role role_of_type(int type) { return role_by(r_info[type].attack_type, r_info[type].attack_range); }

int places_for(Role role) { return role == Role::Healer ? 3 : 10; }

double gain_of_grades(int grades) { return std::pow(GAIN_PER_GRADE, grades); }

double strength_of(const Rock& unit) {
    return strength(role_of(unit), get_rock_final_type_ev(&unit), count_str(&unit), count_def_rate(&unit),
                    count_attack(&unit));
}

double strength_of_type(int type, int level) {
    const ROLE_INFO& info = r_info[type];
    // Half the random share stands for the average, rounded down.
    int life = info.str + info.str_rnd / 2;
    int attack = info.att + info.att_rnd / 2;
    for (int reached = 1; reached < level; ++reached) {
        life = value_level_up(life);
        attack = value_level_up(attack);
    }
    return strength(role_of_type(type), info.type_ev, life, info.def + info.def_rnd / 2, attack);
}

std::vector<Rock*> roster_of(Role role) {
    std::vector<Rock*> units;
    for (Rock* unit : g_cardslot) {
        if (unit && !get_is_hero(unit->type) && role_of(*unit) == role) units.push_back(unit);
    }
    // Stable, so units of equal strength keep the order of their slots.
    std::ranges::stable_sort(units, std::greater{}, [](const Rock* unit) { return strength_of(*unit); });
    return units;
}

double strength_to_beat(Role role) {
    const std::vector<Rock*> units = roster_of(role);
    // The weakest unit that still has a place: with 12 units for 10 places it is the tenth, at
    // index 9.
    return std::ssize(units) < places_for(role) ? 0 : strength_of(*units[places_for(role) - 1]);
}

}  // namespace harness
