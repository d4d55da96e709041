// What a hit or a heal sets off on the two units involved: rebirth, kill hooks, and buffs.

#include <algorithm>

#include "battle/rules/attack.h"
#include "battle/rules/buffs.h"
#include "battle/rules/percent.h"
#include "battle/rules/rock.h"
#include "battle/rules/stats.h"
#include "battle/rules/turns.h"
#include "battle/rules/ufo.h"
#include "battle/rules/unit_kinds.h"
#include "engine/log.h"
#include "units/behaviours/auras.h"
#include "units/behaviours/beasts.h"
#include "units/behaviours/dragons.h"
#include "units/behaviours/heroes.h"
#include "units/behaviours/melee.h"
#include "units/behaviours/shows.h"
#include "units/behaviours/top_grade.h"
#include "units/equipment.h"

namespace {

constexpr int REBORN_LIFE_PERCENT = 80;
constexpr int ATHENA_REBORN_CHANCE = 50;
// For those who have just failed a rebirth roll of their own.
constexpr int ATHENA_SECOND_REBORN_CHANCE = 25;

// A unit's own rebirth is tried first, and success ends the matter. Otherwise the owner must be
// valid before it is used to ask for Athena's help, and her chance is rolled only if that help is
// on.
bool is_reborn(Rock* rock, int col, int row) {
    const bool phoenix = rock->sub_type == SUB_TYPE_PHOENIX_B;
    const bool arthur = rock->sub_type == SUB_TYPE_HERO1_B;
    if ((phoenix && phoenix_reborn_lucky(rock)) || (arthur && hero1_reborn_lucky(rock))) return true;
    if (!is_valid_owner(rock->owner)) {
        engine::log("Error, reborn_callback, dst_rock->owner out of range\n");
        return false;
    }
    return if_athena_sub_type_B_reborn_is_on(col, row, rock->owner) &&
           roll_percent(phoenix || arthur ? ATHENA_SECOND_REBORN_CHANCE : ATHENA_REBORN_CHANCE);
}

// Effects that depend on what the attacker is. Some also require a certain projectile kind or
// piece of equipment, and types not listed add nothing.
void add_debuff_of_type(int kind, const Rock* owner, Rock* target) {
    switch (owner->type) {
        case R_TYPE_HERO4:
            if (const int rate = get_hero_eq_inc_arrow_damage_rate(owner); owner->eq_type == EQ_HERO4_BOW && rate > 0) {
                add_buff_incarrow(target, rate);
            }
            break;
        case R_TYPE_HERO5:
            // Without the cup this hero still cuts defence, by a fixed 10.
            add_buff_cutdef(target, owner->eq_type == EQ_HERO5_DARKCUP ? get_hero_eq_inc_cut_def_rate(owner) : 10);
            break;
        case R_TYPE_NEREUS: add_buff_incwater(target, 20); break;
        case R_TYPE_GENIE:
            if (kind == UFO_FAKE_LIGHTNING) add_buff_inclight(target);
            break;
        case R_TYPE_PHOENIX:
            // A quarter of the intelligence, at most 25: 60 gives 15 and 120 gives 25.
            if (kind == UFO_FLAME) add_buff_incfire(target, std::min(count_intel(owner) / 4, 25), 4);
            break;
        case R_TYPE_GIANT: {
            const bool fetters = owner->sub_type == SUB_TYPE_GIANT_A || owner->sub_type == SUB_TYPE_GIANT_B;
            add_buff_decspeed(target, fetters ? 50 : 30);
            break;
        }
        case R_TYPE_MAGIC_DEATH: add_buff_decattack(target, count_intel(owner) / 5, 2); break;
        default: break;
    }
}

// Runs in addition to add_debuff_of_type, so one hit can leave a debuff from each.
void add_debuff_of_variant(int ufoflag, const Rock* owner, Rock* target) {
    switch (owner->sub_type) {
        case SUB_TYPE_SERAPHIM_A:
        case SUB_TYPE_DRAGON_B: add_buff_decspeed(target, 50); break;
        case SUB_TYPE_ARCHER_A: add_buff_cutdef(target, 15); break;
        case SUB_TYPE_SLIME_A:
            if (is_lucky(owner)) add_buff_decspeed(target, 15);
            break;
        case SUB_TYPE_MAGIC_ICE_A: add_buff_incwater(target, 20); break;
        case SUB_TYPE_MAGIC_ICE_B:
            if (is_lucky_without_label(owner)) add_buff_decspeed(target, 40);
            break;
        // Multiplying before dividing loses less to rounding: an intelligence of 33 gives 132 / 10
        // = 13, where dividing first would give 12.
        case SUB_TYPE_MAGIC_BLACK_A: add_buff_decspeed(target, count_intel(owner) * 4 / 10); break;
        case SUB_TYPE_ANUBIS_A: add_buff_decattack(target, 20, 6); break;
        case SUB_TYPE_DULLARON_A: add_buff_decspeed(target, 30); break;
        case SUB_TYPE_CARRION_B:
            if (ufoflag == 1) add_buff_decspeed(target, 30);
            break;
        default: break;
    }
}

}  // namespace

// Has to run after the damage has been taken off, since a target with life left is ignored. A
// max_life of 200 gives 160 before the reduction of cures is applied.
void Ufo::reborn_callback(Rock* target, int max_life) {
    if (target->life > 0 || !is_reborn(target, dst_col, dst_row)) return;
    const int life = count_reborn_life_with_reduce_cure_units(percent_of(max_life, REBORN_LIFE_PERCENT), target->owner);
    // However strong the reduction, at least 1 life remains, so the unit does not come back with
    // none.
    target->life = std::max(life, 1);
    show_reborn(target);
}

// Does not check that anything died; the caller has to call it only after a kill.
void Ufo::dead_callback(Rock* attacker) {
    switch (attacker->sub_type) {
        case SUB_TYPE_SAMURAI_B: samurai_sub_type_B_kill_target(attacker); break;
        case SUB_TYPE_ANUBIS_B: anubis_sub_type_B_kill_target(attacker); break;
        case SUB_TYPE_DINOSAUR_A:
        case SUB_TYPE_DINOSAUR_B: dinosaur_sub_type_A_OR_B_kill_target(attacker, dst_col, dst_row); break;
        case SUB_TYPE_WOLF_A: wolf_sub_type_A_kill_target(attacker, dst_col, dst_row); break;
        default: break;
    }
    // Depends on type and equipment instead of variant, so it stands outside the switch and can
    // follow one of the hooks above.
    if (attacker->type == R_TYPE_NINJA && attacker->eq_type == EQ_NINJA_BLADE) {
        ninja_with_eq_ninja_blade_kill_target(attacker);
    }
}

// Reactions of the unit that was hit. A berserk that has no turn left gets it back, while one that
// still has its turn gains nothing.
void Ufo::harm_callback(Rock* attacker, Rock* target) {
    if (target->type == R_TYPE_BERSERK && !if_has_turn(target)) {
        reset_turn(target);
        show_lucky_label(target);
    }
    // Luck is tested last, so it is consulted only when this variant is hit by an attacker with a
    // range above 1.
    if (target->is(R_TYPE_SAND, SUB_TYPE_SAND_A) && attacker->attack_range > 1 && is_lucky_without_label(target)) {
        add_buff_incspeed(target, 70, 2);
    }
}

void Ufo::dst_buffs_callback(int kind, Rock* attacker, Rock* target) {
    if (get_is_building(target->type)) return;
    add_debuff_of_type(kind, attacker, target);
    add_debuff_of_variant(ufoflag, attacker, target);
    // The silver arrow depends on equipment alone, whatever the attacker's type; this one ninja
    // hit is the exception.
    const bool leaves_no_mark = attacker->type == R_TYPE_NINJA && ufoflag2 == NINJA_SWORD_HIT;
    if (attacker->eq_type == EQ_SIVLER_ARROW && !leaves_no_mark) add_buff_silverarrow(target);
}

// Only units of the healer's own side benefit, and buildings never do. The two equipment buffs
// apply to any prayer kind, while extra actions need UFO_FAKE_PRAY2.
void Ufo::dst_pray_buffs_and_effect_callback(int kind, Rock* attacker, Rock* target) {
    if (get_is_building(target->type) || target->owner != attacker->owner) return;
    if (attacker->eq_type == EQ_PRAY_BOOK) add_buff_decmagic(target, get_hero_eq_reduce_magic_damage_rate(attacker));
    if (attacker->type == R_TYPE_HERO3 && attacker->eq_type == EQ_HERO3_CUP) {
        add_buff_decdamage(target, get_hero_eq_hero3_buf_reduce_damage_rate(attacker), 4);
    }
    // Guinevere's gift of extra actions, which she cannot give to herself.
    if (kind != UFO_FAKE_PRAY2 || target->type == R_TYPE_HERO3) return;
    // For this kind ufoflag chooses between two actions and one; add_debuff_of_variant reads the
    // same field in another sense.
    if (ufoflag != 0) {
        grant_two_actions(target);
    } else {
        grant_action(target);
    }
}
