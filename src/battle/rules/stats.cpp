/*
 * Derives a unit's final attributes from its base fields, without writing to the unit. Each count_
 * function sums the base value with bonuses from abilities, equipment, extra attributes, variant
 * and aura as they apply, then adds percentage buffs and limits where that attribute has them.
 * get_inspire decides which leader's aura reaches a unit, and aura_bonus turns the answer into a
 * number. The harm functions work on an amount instead, scaling it for critical hits or for armour
 * against attack type.
 */
#include "battle/rules/stats.h"

#include <algorithm>

#include "battle/rules/abilities.h"
#include "battle/rules/buffs.h"
#include "battle/rules/percent.h"
#include "battle/rules/rock.h"
#include "battle/rules/unit_kinds.h"
#include "data/variant_bonuses.h"
#include "engine/log.h"
#include "units/behaviours/beasts.h"
#include "units/equipment.h"
#include "units/extra_attributes.h"
#include "units/unit_types.h"

namespace {

constexpr int MAX_DEF_RATE = 85;
constexpr int MAX_LUCKY_RATE = 85;
constexpr int MAX_INTEL = 100;
constexpr int MAX_CRITICAL_RATE = 100;
constexpr int EQ_CRIT_HARM = 50;

// A unit has at most one inspiring leader, so bonuses for different leaders in one sum exclude
// each other.
int aura_bonus(const Rock* rock, int hero_type, int bonus) { return get_inspire(rock) == hero_type ? bonus : 0; }

int variant_def(const Rock* rock) {
    // This variant draws its defence from its equipment, and its row in the bonus table is not
    // read for it.
    if (rock->sub_type == SUB_TYPE_ROCKMAN_A) return get_rockman_sub_type_A_def_from_eq(rock);
    return variant_bonus(rock->sub_type).def;
}

int variant_crit(const Rock* rock) {
    if (rock->sub_type == SUB_TYPE_ROCKMAN_A) return get_rockman_sub_type_A_crit_rate_from_eq(rock);
    return variant_bonus(rock->sub_type).crit;
}

int eq_crit_harm(const Rock* rock) {
    return rock->eq_type == EQ_HERO2_RING || rock->eq_type == EQ_FATE_BLADE ? EQ_CRIT_HARM : 0;
}

// A critical hit doubles the amount and adds the bonus; a dinosaur's triples it and adds the bonus twice.
int critical_amount(const Rock* owner, int amount, int bonus) {
    // With amount 40 and bonus 20 the usual result is 100, and a dinosaur's is 160.
    return owner->type == R_TYPE_DINOSAUR ? 2 * bonus + 3 * amount : bonus + 2 * amount;
}

// Those whom a leader inspires although their type follows another.
bool is_second_follower(const Rock* rock, int hero_type) {
    switch (hero_type) {
        case R_TYPE_HERO1:
            return rock->type == R_TYPE_DULLARON || rock->type == R_TYPE_SKELETON || rock->type == R_TYPE_NINJA ||
                   rock->type == R_TYPE_DEATH || rock->type == R_TYPE_NEREUS ||
                   rock->is(R_TYPE_VAPOREON, SUB_TYPE_VAPOREON_B);
        case R_TYPE_HERO2: return rock->type == R_TYPE_MAGIC_DEATH;
        case R_TYPE_HERO4: return rock->type == R_TYPE_SKARCHER || rock->is(R_TYPE_BERSERK, SUB_TYPE_BERSERK_A);
        default: return false;
    }
}

}  // namespace

int count_str(const Rock* rock) {
    if (!rock) return 0;
    // The two rates are added before they are applied, not compounded: 200 with 10 and 20 percent
    // gives 260.
    return rock->str + percent_of(rock->str, get_sp_str(rock) + get_hero_eq_str_rate(rock));
}

int count_attack(const Rock* rock) {
    if (!rock) return 0;
    int attack = rock->att + percent_of(rock->att, get_sp_attack(rock) + get_hero_eq_attack_rate(rock));
    // The aura adds a tenth of the base attack, while the buffs below scale everything gathered so
    // far. A base of 200 with 20 percent from ability and equipment is 240, the aura makes it 260,
    // and a net buff of 50 percent makes it 390.
    attack += aura_bonus(rock, R_TYPE_HERO4, rock->att / 10);
    attack += percent_of(attack, get_buffs_inc_attack_rate(rock) - get_buffs_dec_attack_rate(rock));
    // Reductions above 100 percent would turn the attack negative.
    return std::max(attack, 0);
}

int count_def_rate(const Rock* rock) {
    // A negative base defence gives 0 whatever the bonuses; a base of 0 still collects them.
    if (!rock || rock->def < 0) return 0;
    int def =
        rock->def + get_sp_def(rock) + get_extra_def(rock) + variant_def(rock) + aura_bonus(rock, R_TYPE_HERO1, 5);
    // The cut comes before the cap. A sum of 100 cut by 20 percent gives 80, where capping at 85
    // first would leave 68.
    if (const int cut = get_buffs_reduce_def_rate(rock); cut > 0) def -= percent_of(def, cut);
    return std::clamp(def, 0, MAX_DEF_RATE);
}

int count_attack_range(const Rock* rock) {
    if (!rock) return 0;
    return rock->attack_range + get_sp_extra_range(rock) + get_hero_eq_attack_range(rock) +
           variant_bonus(rock->sub_type).range;
}

int count_intel(const Rock* rock) {
    if (!rock) return 0;
    const int intel = rock->intel + get_sp_int(rock) + get_hero_eq_int(rock) + get_extra_intellegent(rock) +
                      variant_bonus(rock->sub_type).intel;
    // Just the upper end is limited here; a negative sum passes through.
    return std::min(intel, MAX_INTEL);
}

int count_speed(const Rock* rock) {
    if (!rock) return 0;
    const int speed = rock->speed + get_sp_speed(rock) + get_hero_eq_speed(rock) + get_buffs_change_speed_value(rock) +
                      get_extra_speed(rock) + variant_bonus(rock->sub_type).speed + aura_bonus(rock, R_TYPE_HERO4, 12) +
                      aura_bonus(rock, R_TYPE_HERO5, 20);
    // A negative sum must stop here, as a negative rate would turn it round: -10 at -200 percent
    // would come out as 10.
    if (speed < 0) return 0;
    return std::max(speed + percent_of(speed, get_buffs_change_speed_rate(rock)), 0);
}

int count_lucky_rate(const Rock* rock) {
    if (!rock) return 0;
    return std::clamp(rock->lucky + get_sp_lucky(rock) + get_extra_lucky(rock), 0, MAX_LUCKY_RATE);
}

int count_critical_rate(const Rock* rock) {
    // As with defence, a negative base shuts out every bonus.
    if (!rock || rock->crit < 0) return 0;
    const int rate = rock->crit + get_sp_crit(rock) + get_hero_eq_critical_rate(rock) + get_extra_crit_rate(rock) +
                     variant_crit(rock) + aura_bonus(rock, R_TYPE_HERO2, 5);
    return std::min(rate, MAX_CRITICAL_RATE);
}

int count_critical(const Rock* owner, const Rock* target, int amount) {
    // Without both units the amount is returned as an ordinary hit.
    if (!owner || !target) return amount;
    // Each share is rounded by itself.
    const int bonus = percent_of(amount, get_extra_crit_harm(owner)) + percent_of(amount, eq_crit_harm(owner)) +
                      percent_of(amount, variant_bonus(owner->sub_type).crit_harm);
    int result = critical_amount(owner, amount, bonus);
    // The two reductions multiply: a result of 400 becomes 240, then 156 when the target also has
    // EQ_THREE_FORCE.
    if (target->sub_type == SUB_TYPE_DRAGON_A) result = percent_of(result, 60);
    if (target->eq_type == EQ_THREE_FORCE) result = percent_of(result, 65);
    return result;
}

int count_critical_harm_rate_without_dst_consider(const Rock* rock) {
    if (!rock) return 100;
    const int bonus = get_extra_crit_harm(rock) + eq_crit_harm(rock) + variant_bonus(rock->sub_type).crit_harm;
    // Feeding in 100 makes the result a percentage: 200 without bonuses, 300 for a dinosaur.
    return critical_amount(rock, 100, bonus);
}

int arm_harm_reduce_count(const Rock* target, int attack_type, int amount) {
    if (!target) {
        engine::log("error arm_harm_reduce_count r is null\n");
        return amount;
    }
    const bool magic_armour = target->army_type == ARMY_TYPE_MAGIC;
    const bool magic_hit = attack_type == ATTACK_TYPE_MAGIC;
    // Armour or attacks outside the physical and magic pair leave the amount unchanged.
    if (!magic_armour && target->army_type != ARMY_TYPE_PHY) return amount;
    if (!magic_hit && attack_type != ATTACK_TYPE_PHY) return amount;
    // Armour of the same kind as the hit takes a tenth off, and the other kind adds a tenth: 50
    // becomes 45 or 55.
    return percent_of(amount, magic_armour == magic_hit ? 90 : 110);
}

int get_inspire(const Rock* rock) {
    if (!rock || rock->is_computer()) return R_TYPE_NONE;
    // The type indexes r_info below, so it has to be in range first.
    if (!is_valid_rock_type(rock->type)) {
        engine::log("Error. get_inspire, r_type out of range\n");
        return R_TYPE_NONE;
    }
    const int leader = get_current_hero_type();
    // The type's own table entry names one leader; is_second_follower covers the units that answer
    // to a further one.
    return r_info[rock->type].inspire == leader || is_second_follower(rock, leader) ? leader : R_TYPE_NONE;
}
