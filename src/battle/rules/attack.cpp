/*
 * Carries a unit through its attack and holds the rules for luck, healing and the signs of a hit.
 * Going from idle to attack runs the routine of the unit's type, which in the plain case lunges
 * and launches a projectile at a grid block; update_rock then counts the time and returns the unit
 * to idle. The attack strength travels with the projectile, and no life is taken from the target
 * here.
 */
#include "battle/rules/attack.h"

#include <algorithm>

#include "battle/rules/grid.h"
#include "battle/rules/movement.h"
#include "battle/rules/percent.h"
#include "battle/rules/rock.h"
#include "battle/rules/stats.h"
#include "battle/rules/ufo.h"
#include "battle/view/effects.h"
#include "battle/view/guide.h"
#include "battle/view/unit_look.h"
#include "battle/view/unit_motion.h"
#include "campaign/regions.h"
#include "engine/log.h"
#include "shell/ui/random.h"
#include "units/behaviours/auras.h"
#include "units/unit_types.h"

namespace {

// Shorter than the 0.34 seconds that the battle waits in G_STAT_ROCK_ATTACKING, so that the unit
// is normally idle again when the battle checks for it.
constexpr float ATTACK_SECONDS = 0.2f;
constexpr int MIN_DAMAGE_TO_SHAKE = 3;

enum ChipSize : int { CHIP_SMALL = 0, CHIP_MEDIUM, CHIP_LARGE };

bool is_rock_stat(int stat) { return stat == ROCK_STAT_IDLE || stat == ROCK_STAT_ATTACK; }

// The projectile is aimed at a block, not at the unit, and its strength is counted at launch.
// Without a block to aim at there is neither lunge nor projectile, and the caller gets null.
Ufo* strike(Rock* rock, const Rock* target, const char* caller) {
    const ScreenBlock* aim = get_attack_dstblk(rock, target);
    if (!aim) {
        engine::log("Error,%s can't find dstblk\n", caller);
        return nullptr;
    }
    play_unit_lunge(*rock, block2pos_x(aim->col), block2pos_y(aim->row));
    const UfoType kind = rock->attack_type == ATTACK_TYPE_MAGIC ? UFO_FAKE_MAGIC : UFO_FAKE_PHY;
    return Ufo::launch(kind, rock, aim->col, aim->row, count_attack(rock), true);
}

// With a full life of 50, damage of 4 gives small chips, 5 to 14 medium ones and 15 or more large
// ones.
ChipSize chip_size(int damage, int max_life) {
    if (damage < max_life / 10) return CHIP_SMALL;
    return damage < percent_of(max_life, 30) ? CHIP_MEDIUM : CHIP_LARGE;
}

}  // namespace

bool Rock::rock_stat_go(int src_stat, int dst_stat, const char* note, Rock* target) {
    if (!is_rock_stat(dst_stat)) {
        engine::log("!!rock stat_go error,unexpected dst_stat,note:%s\n", note);
        return false;
    }
    if (!is_rock_stat(src_stat)) {
        engine::log("!!rock stat_go error,unexpected src_stat,note:%s\n", note);
        return false;
    }
    if (src_stat != rock_stat) {
        engine::log("!!rock stat_go error,this.stat != src_stat,src_stat:%d, dst_stat:%d, note:%s\n", src_stat,
                    dst_stat, note);
        return false;
    }
    // Asking for the state that the unit is already in is refused without a log line, so an attack
    // cannot be started again while it runs.
    if (dst_stat == rock_stat) return false;
    if (dst_stat == ROCK_STAT_ATTACK) {
        // The attack routine runs while the unit still counts as idle; rock_stat changes only
        // after it. When it is refused for want of a target, the unit stays idle.
        if (!stat_goto_attack(target)) return false;
        attack_time = 0;
        attack_action_begin();
    }
    rock_stat = dst_stat;
    return true;
}

// Fails only on a null target. A type without a routine, or a strike that finds no block, still
// counts as an attack, so the unit goes through the attack state and its timer as usual.
bool Rock::stat_goto_attack(Rock* target) {
    if (!target) {
        engine::log("Error,stat_goto_attack target is null\n");
        return false;
    }
    do_attack(this, target);
    return true;
}

void Rock::attack_action_begin() { set_unit_order(*this, get_r_top_order()); }

void Rock::update_rock(float dt) {
    if (rock_stat != ROCK_STAT_ATTACK) return;
    attack_time += dt;
    if (attack_time >= ATTACK_SECONDS) rock_stat_go(ROCK_STAT_ATTACK, ROCK_STAT_IDLE, "update_rock", nullptr);
}

void do_attack(Rock* rock, Rock* target) {
    reset_idle();
    if (const DO_ATTACK_FUNC routine = r_info[rock->type].do_attack) {
        routine(rock, target);
    } else {
        engine::log("Error, do_attack,type=%d, do_attack is null\n", rock->type);
    }
}

void normal_attack(Rock* rock, Rock* target) { strike(rock, target, "normal_attack"); }
Ufo* normal_death_attack(Rock* rock, Rock* target) { return strike(rock, target, "normal_death_attack"); }

void normal_attack_turn_degree(Rock* rock, Rock* target) {
    // A target in the same column gives no side to turn to, so the unit keeps its heading.
    // Otherwise the point to face is one block to that side, and the angle does not depend on the
    // distance.
    if (target->pos_x == rock->pos_x) return;
    const float ahead = target->pos_x > rock->pos_x ? BLOCK_SIZE : -BLOCK_SIZE;
    rotate_rock(rock, rock->pos_x, rock->pos_y, rock->pos_x + ahead, rock->pos_y + 5);
}

bool roll_percent(int percent) { return RANDOMX(1, 100) <= percent; }
bool roll_if_possible(int percent) { return percent > 0 && roll_percent(percent); }

bool is_lucky_without_label(const Rock* rock) { return roll_if_possible(count_lucky_rate(rock)); }

// Draws anew on each call, so a caller that needs the answer twice has to keep it.
bool is_lucky(const Rock* rock) {
    if (!is_lucky_without_label(rock)) return false;
    show_lucky_label(rock);
    return true;
}

void show_lucky_label(const Rock* rock) {
    const float y = rock->pos_y + (rock->is_boss ? 117.0f : 18.0f);
    show_label(LABEL_TYPE_LUCKY, rock->pos_x + (rock->is_boss ? 121.0f : 12.0f), y, 0);
    show_label(LABEL_TYPE_LUCKY, rock->pos_x + (rock->is_boss ? 117.0f : 18.0f), y, 1);
}

int rock_recover_life(Rock* rock, int amount, int max_life) {
    if (amount == 0) return 0;
    if (!rock) {
        engine::log("Error, rock_reover_life r is null\n");
        return 0;
    }
    if (amount < 0 || max_life <= 0) {
        engine::log("Error, rock_reover_life added_life or max_str <= 0\n");
        return 0;
    }
    const int healed = count_recover_with_reduce_cure_units(amount, rock->owner);
    // Life 45 with a maximum of 50 and 10 healed stops at 50, and 10 is returned. The lower bound
    // lifts a unit at zero or below to at least 1.
    rock->life = std::clamp(rock->life + healed, 1, max_life);
    return healed;
}

void rockshock(int ufo_type, const Rock* attacker, Rock* target, int damage) {
    if (!target) {
        engine::log("Error, rockshock, dst_rock is null\n");
        return;
    }
    if (damage < MIN_DAMAGE_TO_SHAKE) return;
    const bool by_boreas = attacker && attacker->type == R_TYPE_BOREAS;
    // These two cases leave out only the shake; the chips below still fly.
    if (ufo_type != UFO_FAKE_PHY2 && !by_boreas) play_unit_shake(*target);
    if (target->is_boss) {
        show_label(LABEL_TYPE_ROCKPART, target->pos_x + 35, target->pos_y + 35, CHIP_LARGE);
    } else {
        show_label(LABEL_TYPE_ROCKPART, target->pos_x, target->pos_y - 5, chip_size(damage, count_str(target)));
    }
}

void dead(float x, float y, bool is_boss, bool is_key) {
    // The fallen unit is itself still counted, so 1 means that no other boss or key unit is left.
    if ((is_boss || is_key) && get_computer_battle_boss_and_key_num() == 1) e_a_data.not_won = 0;
    if (is_boss) {
        show_label(LABEL_TYPE_DEAD, x - 29, y - 48);
    } else {
        show_label(LABEL_TYPE_DEAD, x - 67, y - 105);
    }
    engine::log("FloatLabels:deadlabel\n");
}
