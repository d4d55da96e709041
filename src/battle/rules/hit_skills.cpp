// The skills, equipment and shields that change a hit while its amount is worked out.

#include <algorithm>

#include "battle/rules/attack.h"
#include "battle/rules/damage.h"
#include "battle/rules/grid.h"
#include "battle/rules/growth.h"
#include "battle/rules/percent.h"
#include "battle/rules/rock.h"
#include "battle/rules/stats.h"
#include "battle/rules/ufo.h"
#include "battle/rules/unit_kinds.h"
#include "engine/log.h"
#include "units/behaviours/auras.h"
#include "units/behaviours/heroes.h"
#include "units/behaviours/shows.h"
#include "units/behaviours/towers.h"
#include "units/equipment.h"

namespace {

// Tested once the shield is known to be on, so it is the chance per hit on a covered block that
// reaches this test.
constexpr int BAT_WING_CHANCE = 45;
// Highest rate that one aura can take off, so at least 15 percent passes each shield before
// rounding. Two capped shields multiply rather than add: 1000 becomes 150, then 22.
constexpr int MAX_SHIELD_RATE = 85;

// Each of these shows the defence and gives what is left of the hit.

int dampen(Rock* target, int amount, int percent_left) {
    // The percentage is what remains of the hit, not what is taken away: 80 turns 50 into 40.
    wave_show_without_lucky(target);
    return percent_of(amount, percent_left);
}

int shrug_off(Rock* target, int amount, int percent_left) {
    wave_show(target);
    return percent_of(amount, percent_left);
}

// Stops the whole hit and also mutes the projectile through play_sound. It reads ufo without a
// test, so callers must have ruled out null first, as both dst_ functions do.
int block(Rock* target, Ufo* ufo, void (*show)(Rock*) = shield_show) {
    show(target);
    ufo->play_sound = false;
    return 0;
}

// A guard earns experience for a stopped hit, worth three times the attacker's level: 36 against
// level 12. Only variant B also regains life here.
int guard_block(Rock* guard, const Rock* owner, Ufo* ufo) {
    block(guard, ufo);
    if (guard->sub_type == SUB_TYPE_GUARD_B) guard_get_life_after_block(guard);
    do_add_exp(guard, owner->level, static_cast<float>(owner->level * 3), false);
    return 0;
}

int wall_block(Rock* building) {
    wall_block_show(building);
    return 0;
}

// Turns a hit into life for the target. The gain is at least 1, so a hit of 2 that a caller
// divides by 3 still heals, although the division gives 0.
int absorb(Rock* target, int life, void (*show)(Rock*)) {
    show(target);
    vampire_get_life_after_attack(target, std::max(life, 1), 0);
    return 0;
}

// The boss test comes first, then the key test, so neither kind of attacker reaches the element
// rates. Of a 200 hit, a boss keeps 50, a key unit 32, an element hit 10 and other magic 20.
int sand_percent_left(const Ufo* ufo, const Rock* owner) {
    if (owner->is_boss) return 25;
    if (owner->iskey) return 16;
    return is_element_hit(ufo, owner) ? 5 : 10;
}

int behind_shield(int amount, int rate) { return percent_of(amount, 100 - std::min(rate, MAX_SHIELD_RATE)); }

// Shields belong to the side opposing the projectile's owner and are looked up at the projectile's
// destination block, not at the target's own position. Both lookups need a valid side, hence the
// owner test before opponent_of. When the owner is out of range, the amount passes unchanged.
int apply_aura_shields(Rock* target, int amount, const Ufo* ufo) {
    if (!is_valid_owner(ufo->owner)) {
        engine::log("Error, dst_eq_change_attack_count, _ufo->owner out of range,p0\n");
        return amount;
    }
    const int side = opponent_of(ufo->owner);
    // This aura works against every attack type, so it stands before the early return for prayer.
    // A rate of zero or less means no shield and no show.
    if (const int rate = if_athena_shield_on_and_get_reduce_rate(ufo->dst_col, ufo->dst_row, side); rate > 0) {
        athena_shield_show(target);
        amount = behind_shield(amount, rate);
    }
    if (ufo->attack_type == ATTACK_TYPE_PRAY) return amount;

    // Past the prayer test, magic meets the seraphim shield and every other attack type meets the
    // warrior shield. The rate and the show are picked by the same flag so that they stay a pair.
    const bool magic = ufo->attack_type == ATTACK_TYPE_MAGIC;
    const auto shield_rate = magic ? seraphim_get_reduce_magic_damage_rate : warrior_get_reduce_phy_damage_rate;
    const auto show_shield = magic ? seraphim_shield_show : warrior_shield_show;
    if (const int rate = shield_rate(ufo->dst_col, ufo->dst_row, side); rate > 0) {
        show_shield(block2pos_x(ufo->dst_col), block2pos_y(ufo->dst_row));
        // Works on what the first shield left: 200 behind rates of 50 and 20 becomes 100, then 80.
        amount = behind_shield(amount, rate);
    }
    return amount;
}

}  // namespace

// Applies the attacker's skill and returns the new amount. Freezing, blinding and granting an
// action happen as side effects and leave the amount alone, except for the blinding arrow, which
// also adds damage. A hit of zero or less is returned before any luck is tried, so an already
// blocked hit cannot freeze or blind.
int owner_skill_change_attack_count(Rock* target, Rock* owner, int amount, Ufo* ufo) {
    if (!target || !owner || !ufo || amount <= 0) return amount;
    const int variant = owner->sub_type;
    switch (owner->type) {
        case R_TYPE_HERO2:
            // Luck is tested last here and in the cases below that have other conditions, so it is
            // tried only when the variant and the hit already fit.
            if ((variant == SUB_TYPE_HERO2_A || variant == SUB_TYPE_HERO2_B) &&
                ufo->ufo_magickind == MAGIC_KIND_WATER && is_hero2_ice_attack_lucky(owner)) {
                freeze_target(target);
            }
            break;
        case R_TYPE_HERO4:
            if (hero4_blind_arrow_lucky(owner)) {
                blind_target(target);
                // Adds a fifth, rounded down: 100 becomes 120, while a hit below 5 gains nothing.
                amount += amount / 5;
            }
            break;
        case R_TYPE_BOSS3: blind_target(target); break;
        case R_TYPE_NEREUS:
        case R_TYPE_MAGIC_TOWER:
            if ((variant == SUB_TYPE_NEREUS_B || variant == SUB_TYPE_MAGIC_TOWER_A) && is_lucky_without_label(owner)) {
                freeze_target(target);
            }
            break;
        case R_TYPE_PEGASUS:
            if (variant == SUB_TYPE_PEGASUS_A && target->attack_range > 1 && ufo->type == UFO_FAKE_PHY &&
                is_lucky_without_label(owner)) {
                grant_action(owner);
            }
            break;
        case R_TYPE_UNICORN:
            if (variant == SUB_TYPE_UNICORN_B && ufo->type == UFO_FAKE_LIGHTNING && is_ordinary_unit(target) &&
                is_lucky_without_label(owner)) {
                blind_target(target);
            }
            break;
        case R_TYPE_ASSASSIN:
        case R_TYPE_FAIRY:
            if ((variant == SUB_TYPE_ASSASSIN_B || variant == SUB_TYPE_FAIRY_A) && is_ordinary_unit(target) &&
                is_lucky(owner)) {
                blind_target(target);
            }
            break;
        case R_TYPE_BOREAS:
            if (is_lucky(owner)) freeze_target(target);
            break;
        case R_TYPE_ACHILLES:
            // The bonus needs a target below count_str, the figure that a new unit's life is set
            // from. At exactly that life there is none. Below it, a hit of 200 becomes 320 for
            // variant A and 230 for the others.
            if (target->life < count_str(target))
                amount += percent_of(amount, variant == SUB_TYPE_ACHILLES_A ? 60 : 15);
            break;
        default: break;
    }
    return amount;
}

// Applies the target's own skill. Each case returns directly, so one rule at most changes the
// amount here. A result of 0 means the hit was stopped, and the amount guards in this file then
// skip any further skill or equipment step.
int dst_skill_change_attack_count(Rock* target, Rock* owner, int amount, Ufo* ufo) {
    if (!target || !owner || !ufo || amount <= 0) return amount;
    const int variant = target->sub_type;
    const bool magic = ufo->attack_type == ATTACK_TYPE_MAGIC;
    const bool element_hit = is_element_hit(ufo, owner);
    switch (target->type) {
        case R_TYPE_KNIGHT: return variant == SUB_TYPE_KNIGHT_A ? dampen(target, amount, 80) : amount;
        // Only magic is dampened, and an element hit is cut harder: of 100 damage 30 is left,
        // against 80 for other magic.
        case R_TYPE_DRAGON: return magic ? dampen(target, amount, element_hit ? 30 : 80) : amount;
        case R_TYPE_NEREUS:
            return variant == SUB_TYPE_NEREUS_A && magic ? dampen(target, amount, element_hit ? 40 : 70) : amount;
        case R_TYPE_MAGIC_ICE: return variant == SUB_TYPE_MAGIC_ICE_B ? dampen(target, amount, 64) : amount;
        case R_TYPE_VAPOREON: return variant == SUB_TYPE_VAPOREON_B ? dampen(target, amount, 64) : amount;
        case R_TYPE_GUARD:
            return ufo->attack_type == ATTACK_TYPE_PHY && is_lucky(target) ? guard_block(target, owner, ufo) : amount;
        case R_TYPE_ANUBIS: return magic && is_lucky(target) ? block(target, ufo, shield_m_show) : amount;
        // Ranged attackers and element hits are nearly shrugged off, while a non-element hit from
        // an attacker with range 1 lands in full. No luck is involved.
        case R_TYPE_GHOST:
            return owner->attack_range > 1 || element_hit ? shrug_off(target, amount, owner->is_boss ? 15 : 10)
                                                          : amount;
        // The reverse of the ghost: an attacker with range exactly 1 is weakened and a longer
        // range goes through unchanged.
        case R_TYPE_PHARAOH:
            return owner->attack_range == 1 ? shrug_off(target, amount, owner->is_boss ? 40 : 30) : amount;
        case R_TYPE_ROCKMAN: return is_lucky(target) ? dampen(target, amount, 40) : amount;
        // When variant A has no luck, control reaches the second return, where the variant B test
        // fails and the hit stays whole.
        case R_TYPE_SKELETON:
            if (variant == SUB_TYPE_SKELETON_A && is_lucky(target)) return block(target, ufo);
            return variant == SUB_TYPE_SKELETON_B ? dampen(target, amount, 45) : amount;
        case R_TYPE_SAND: return magic ? shrug_off(target, amount, sand_percent_left(ufo, owner)) : amount;
        // The variant is checked before the block test, so other walls never ask it.
        case R_TYPE_WALL:
            if (variant != SUB_TYPE_WALL_A && variant != SUB_TYPE_WALL_B) return amount;
            return is_wall_sub_type_block_attack(target, owner, ufo) ? wall_block(target) : amount;
        case R_TYPE_MAGIC_TOWER:
            if (variant != SUB_TYPE_MAGIC_TOWER_B) return amount;
            return is_magic_tower_sub_type_B_block_attack(target, owner, ufo) ? wall_block(target) : amount;
        default: return amount;
    }
}

// Tries the target's defences in a fixed order: conversion to life, the bat wing, a full block,
// then the aura shields. The first of the three full defences to succeed ends the function with 0,
// so a hit heals at most once here and no aura is shown for a hit that is already gone. Each later
// roll happens only if the earlier ones failed.
int dst_eq_change_attack_count(Rock* target, Rock* owner, int amount, Ufo* ufo) {
    if (!target || !owner || !ufo || amount <= 0) return amount;
    if (roll_if_possible(get_hero_eq_convert_rate(target))) {
        return absorb(target, percent_of(amount, get_hero_eq_convert_life_rate(target)), wave_show_without_lucky);
    }
    // The cover is tested before the roll, so no bat wing chance is drawn for an uncovered block.
    if (if_hero5_sub_type_B_shield_is_on(ufo->dst_col, ufo->dst_row) && roll_percent(BAT_WING_CHANCE)) {
        return absorb(target, amount / 3, show_batwing);
    }
    if (roll_if_possible(get_hero_eq_block_damage_rate(target))) return block(target, ufo);
    return apply_aura_shields(target, amount, ufo);
}

// Gives life back to attackers that drain it. An amount of 0 is let through, unlike in the
// functions above; only a negative one is refused.
void attack_skill_call_back(Rock* owner, int amount, bool critical) {
    if (!owner || amount < 0) return;
    if (owner->type == R_TYPE_VAMPIRE) {
        // An ordinary unit drains half as much again, a key unit just the amount: 40 gives 60 or
        // 40.
        vampire_get_life_after_attack(owner, owner->iskey ? amount : percent_of(amount, 150), critical);
    } else if (owner->type == R_TYPE_HERO5) {
        vampire_get_life_after_attack(owner, amount, critical);
    } else if (owner->is(R_TYPE_BERSERK, SUB_TYPE_BERSERK_A)) {
        vampire_get_life_after_attack(owner, amount / 2, critical);
    }
}
