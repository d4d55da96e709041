/*
 * Carries out the attacks of several unit kinds, each adding its own rules to shared helpers for
 * strikes, shots and areas. A routine may raise the power through luck, wounds, debuffs or the
 * attacker's own life, then hands a Shot to a helper. Zombie, ghoul and carrion pay through
 * spend_life before their special blow goes out. The vampire works in two steps, a shot and then
 * the effect of the landed Ufo, and both share vampire_boss_hit.
 */
#include "units/behaviours/undead.h"

#include <algorithm>

#include "battle/rules/attack.h"
#include "battle/rules/buffs.h"
#include "battle/rules/rock.h"
#include "battle/rules/stats.h"
#include "battle/rules/turns.h"
#include "battle/view/battle_cues.h"
#include "data/unit_ids.h"
#include "engine/log.h"
#include "units/behaviours/blocks/luck.h"
#include "units/behaviours/blocks/strikes.h"

namespace {

Shot death_blow(int power) { return {.kind = UFO_FAKE_PHY, .power = power, .sound = true, .assist = MAGIC_KIND_DEATH}; }

// The label shows what was converted into damage, even when the unit got away with paying less.
void spend_life(Rock* r, int paid, int converted) {
    // The payment leaves at least 1 life, so the price alone can't kill the unit: 50 life less a
    // price of 60 gives 1.
    r->life = std::max(r->life - paid, 1);
    show_damage_number(r->pos_x + 13, r->pos_y + 25, converted, false, NumberTint::Magic);
}

}  // namespace

// Vampire

namespace {

// Kept outside the functions because the landing is handled in a separate call that receives just
// the attacker and the Ufo.
BossHitFlag vampire_boss_hit;

bool is_vampire_sub_type_B_lucky(const Rock* r) { return roll_luck(r, {.bonus = 25, .cap = 80, .label = true}); }

// The flag doubles the bite's true damage.
Shot bite_of(const Rock* r, bool lucky) {
    Shot bite = spell_of(r, UFO_PLAGUE_VAMPIRE, MAGIC_KIND_DEATH);
    bite.flag = lucky;
    return bite;
}

void vampire_sub_type_B_attack(const Rock* r, const Rock* target) {
    // Luck is rolled once, before the volley, so a single outcome goes into the Shot that the
    // whole volley uses.
    plague_volley(r, target, bite_of(r, is_vampire_sub_type_B_lucky(r)), vampire_boss_hit, __func__);
}

}  // namespace

void vampire_attack(Rock* r, Rock* target) {
    if (!r || !target) {
        engine::log("Error,vampire_attack r or target is null\n");
    } else if (r->sub_type == SUB_TYPE_VAMPIRE_B) {
        vampire_sub_type_B_attack(r, target);
    } else if (shoot(r, target, bite_of(r, is_lucky(r)), __func__)) {
        // Started only when shoot reports success; otherwise the flag stays as it was.
        vampire_boss_hit.start(target);
    }
}

void vampire_explosion_attack(Rock* r, Ufo* landed) {
    if (has_input(__func__, r, landed)) drip_plague(r, landed, MAGIC_KIND_DEATH, vampire_boss_hit);
}

// Dullaron

void dullaron_attack(Rock* r, Rock* target) {
    const bool wounded = is_wounded(target);
    // Debuffs count for variant B alone; with 0 the loop below doesn't run.
    const int debuffs = r->sub_type == SUB_TYPE_DULLARON_B ? rock_count_debuff_num(target) : 0;
    int power = count_attack(r);
    // The bonuses multiply in turn and integer division drops the fractions. For variant B, a
    // power of 100 against a wounded target becomes 190, and two debuffs then raise it to 285 and
    // 427.
    if (wounded) power += power * 9 / 10;
    for (int i = 0; i < debuffs; ++i) power = power * 150 / 100;
    if (wounded || debuffs > 0) show_lucky_label(r);
    strike_with(r, target, death_blow(power), __func__);
}

// Ghost and Pharaoh

namespace {

// Hits the aimed cell first and then the line laid from it. A failed aim ends the attack before
// the unit turns or lunges.
void strike_target_and_those_behind(Rock* r, Rock* target, MagicKind assist, const char* routine) {
    const auto aim = take_aim(r, target, routine, "itself");
    if (!aim) return;
    normal_attack_turn_degree(r, target);
    lunge_at(r, aim->to);

    BossHitFlag boss_hit;
    Shot blow{.kind = UFO_FAKE_PHY, .power = count_attack(r), .sound = true, .assist = assist};
    hit_area(r, {aim->to}, blow, boss_hit);
    // Only the blow on the aimed cell carries the sound; the second pass is silent.
    blow.sound = false;
    // The side of the line follows from the columns: a target in column 2 seen from column 5 makes
    // the test true, while an equal column makes it false.
    hit_area(r, lay(FRONT_LINE, aim->to, left_or_right(aim->to.col < aim->from.col)), blow, boss_hit);
}

}  // namespace

void ghost_attack(Rock* r, Rock* target) {
    if (!has_input(__func__, r, target)) return;
    // The wider strike needs both variant A and a target whose range is above 1. pharaoh_attack
    // asks for a range of exactly 1 instead.
    if (r->sub_type == SUB_TYPE_GHOST_A && target->attack_range > 1) {
        strike_target_and_those_behind(r, target, MAGIC_KIND_DEATH, "ghost_sub_type_A_attack_multi_target");
    } else {
        plain_death_strike(r, target);
    }
}

void pharaoh_attack(Rock* r, Rock* target) {
    if (!has_input(__func__, r, target)) return;
    if (r->sub_type == SUB_TYPE_PHARAOH_A && target->attack_range == 1) {
        strike_target_and_those_behind(r, target, MAGIC_KIND_NONE, "pharaoh_sub_type_A_attack_multi_target");
    } else {
        plain_strike(r, target);
    }
}

// Skeleton

void skeleton_attack(Rock* r, Rock* target) {
    if (!r || !target) {
        engine::log("Error, skeleton_attack param is null\n");
    } else if (r->sub_type != SUB_TYPE_SKELETON_B) {
        plain_death_strike(r, target);
    } else if (const auto aim = take_aim(r, target, "skeleton_sub_type_B_attack", "rblk")) {
        // Multiplying comes before dividing, as 3 / 10 alone would be 0 in integers. A count_str
        // of 55 adds 16, or 5 when iskey is set.
        const int power = count_attack(r) + count_str(r) * (r->iskey ? 1 : 3) / 10;
        sweep(r, *aim, MLABEL_TYPE_SWORD, FRONT_LINE,
              {.kind = UFO_FAKE_PHY, .power = power, .assist = MAGIC_KIND_DEATH});
    }
}

// Zombie

namespace {

void zombie_attack_target(Rock* r, const Rock* target) {
    const auto to = aim_at(r, target, "stat_goto_attack");
    if (!to) return;
    lunge_at(r, *to);

    // All life but one point is converted; at 1 life or less nothing is, and the blow has
    // count_attack alone. With 100 life, 99 is converted. Variant A pays 0 when lucky and
    // otherwise 99 - 49 = 50, while the others pay 99 and end at 1.
    const int converted = std::max(r->life - 1, 0);
    if (converted > 0) {
        int paid = converted;
        if (r->sub_type == SUB_TYPE_ZOMBIE_A) paid = is_lucky(r) ? 0 : converted - converted / 2;
        spend_life(r, paid, converted);
    }
    // The bonus depends on the life converted, not on the life paid: 99 adds 217 even when luck
    // made it free.
    launch(r, *to, death_blow(count_attack(r) + converted * 22 / 10));
}

}  // namespace

void zombie_attack(Rock* r, Rock* target) {
    normal_attack_turn_degree(r, target);
    zombie_attack_target(r, target);
}

// Ghoul

void ghoul_attack(Rock* r, Rock* target) {
    const auto aim = take_aim(r, target, __func__, "itself");
    if (!aim) return;
    const int max_life = count_str(r);
    const int cost = max_life * 6 / 10;
    // Life must exceed the full price. With a max_life of 100 the price is 60, so a unit at 60
    // strikes plainly and pays nothing, while one at 61 can pay and keep 1.
    if (r->life <= cost) {
        plain_death_strike(r, target);
        return;
    }

    int paid = cost;
    // Variant B pays 30 of 100, or nothing when lucky, but it still had to pass the test against
    // the full price of 60, which is also the number shown.
    if (r->sub_type == SUB_TYPE_GHOUL_B) paid = is_lucky(r) ? 0 : max_life * 3 / 10;
    spend_life(r, paid, cost);
    show_explosion(r, aim->from, UFO_EXPLOSION);
    // The blast surrounds the attacker's own cell, and its power builds on max_life, so neither
    // current life nor a cheaper payment changes it.
    hit_area(r, lay(NEIGHBOURS, aim->from),
             {.kind = UFO_FAKE_MAGIC, .power = max_life + count_attack(r), .assist = MAGIC_KIND_DEATH});
}

// Carrion

namespace {

void fakeufo_attack_if_exist_by_carrion(const Rock* r, Cell cell, int power, bool stuns, BossHitFlag& boss_hit) {
    Rock* enemy = enemy_to_hit(r, cell, boss_hit);
    if (!enemy) return;
    if (stuns && can_be_stunned(enemy)) clear_turn(enemy);
    // Rolled anew for each enemy hit, unlike the stun, which carrion_attack rolls once for the
    // whole blast. For other variants the roll is skipped.
    const bool slows = r->sub_type == SUB_TYPE_CARRION_B && roll_luck(r, {.bonus = 12, .cap = 45});
    launch(r, cell, {.kind = UFO_FAKE_MAGIC, .power = power, .assist = MAGIC_KIND_DEATH, .flag = slows});
}

}  // namespace

void carrion_attack(Rock* r, Rock* target) {
    // Only a check that the target can be aimed at: the resulting cell is dropped, since the blast
    // is centred on the attacker.
    if (!aim_at(r, target, "mermaid_attack")) return;
    const auto own = cell_of(r, __func__, "itself");
    if (!own) return;
    const int max_life = count_str(r);
    const int cost = max_life * 4 / 10;
    // With a max_life of 100 the price is 40: at 40 life the unit strikes plainly, at 41 it pays
    // and keeps 1.
    if (r->life <= cost) {
        plain_death_strike(r, target);
        return;
    }

    spend_life(r, cost, cost);
    show_explosion(r, *own, UFO_EXPLOSION2);
    const bool stuns = is_lucky(r);
    const int power = count_attack(r) + max_life / 2;
    // One flag is passed by reference through all cells, so it must be created outside the loop.
    BossHitFlag boss_hit;
    for (Cell cell : lay(WIDE_BLAST, *own)) fakeufo_attack_if_exist_by_carrion(r, cell, power, stuns, boss_hit);
}
