// What a projectile does on arrival. The order of the steps is part of the rules, since most of them draw.

#include "battle/rules/damage.h"

#include <algorithm>

#include "battle/rules/abilities.h"
#include "battle/rules/attack.h"
#include "battle/rules/buffs.h"
#include "battle/rules/grid.h"
#include "battle/rules/growth.h"
#include "battle/rules/percent.h"
#include "battle/rules/rewards.h"
#include "battle/rules/rock.h"
#include "battle/rules/stats.h"
#include "battle/rules/ufo.h"
#include "battle/rules/unit_kinds.h"
#include "battle/view/battle_cues.h"
#include "campaign/regions.h"
#include "data/variant_bonuses.h"
#include "engine/log.h"
#include "services/storage/stored_values.h"
#include "shell/ui/sound.h"
#include "units/behaviours/archers.h"
#include "units/behaviours/auras.h"
#include "units/behaviours/heroes.h"
#include "units/behaviours/mages.h"
#include "units/behaviours/shows.h"
#include "units/behaviours/top_grade.h"
#include "units/equipment.h"

namespace {

// A floor for what defence leaves over, not for the final damage: the skill, equipment and buff
// steps come later and may go below it.
constexpr int MIN_DAMAGE = 2;
// Building life taken by one hit of this giant variant, where other attackers take 1.
constexpr int ATLAS_BUILDING_DAMAGE = 5;
// In percent of the projectile's power, so a power of 80 adds 40 true damage.
constexpr int BACKSTAB_RATE = 50;
// How many hits on one unit give experience, so that nobody can train on an enemy that keeps healing.
constexpr int MAX_EXP_HITS = 10;
constexpr int MAX_EXP_HITS_ON_BOSS = 60;

// The true part is already included in the total: 30 with a true part of 10 means 20 ordinary
// damage. A default Amount changes no life.
struct Amount {
    int total = 0;  // Negative for a heal.
    int true_part = 0;
};

// A count_str of 120 and a power of 10 give -(120 / 6) - 10 = -30, and the blessing makes that
// -45. A boss gets the smaller share, -(120 / 20) - 10 = -16.
Amount count_heal(const Ufo& ufo, const Rock* target) {
    // Restores nothing itself, but the hit still goes on to the experience and the prayer
    // callback.
    if (ufo.type == UFO_FAKE_PRAY2) return {};
    int heal = -(count_str(target) / (target->is_boss ? 20 : 6)) - ufo.power;
    if (has_sp_bless(target)) heal = percent_of(heal, 150);
    return {.total = count_cure_life_with_reduce_cure_units(heal, target->owner, true)};
}

// Works from the projectile's full power. The three sources are summed first, so the vampire
// variant's bonus applies to the whole sum.
int count_true_damage(const Ufo& ufo, const Rock* owner, const Rock* target) {
    const int sum = owner_realdamge_attack_count(target, owner, ufo.power) +
                    owner_realdamage_from_eq_sivler_arrow_attack_count(target, owner, ufo.power) +
                    vampire_real_damage_count(owner, ufo.ufoflag);
    return vampire_sub_type_A_real_damage_get(owner, sum);
}

// Defence comes off first, then the skills of both sides, the target's equipment and its buffs
// adjust what is left. A different order would change the result, because these steps work on the
// amount left by the one before.
Amount count_damage(Ufo& ufo, Rock* owner, Rock* target) {
    int damage = ufo.power - percent_of(ufo.power, count_def_rate(target));
    damage = arm_harm_reduce_count(target, ufo.attack_type, damage);
    damage = sp_harm_reduce_count(target, ufo.attack_type, damage);
    damage = std::max(damage, MIN_DAMAGE);
    damage = owner_skill_change_attack_count(target, owner, damage, &ufo);
    damage = dst_skill_change_attack_count(target, owner, damage, &ufo);
    damage = dst_eq_change_attack_count(target, owner, damage, &ufo);
    damage = dst_buffs_change_attack_count(target, owner, damage, &ufo);
    // Added after the reductions and based on ufo.power, so a target that brings the ordinary
    // damage down to 0 still takes this part.
    const int true_damage = count_true_damage(ufo, owner, target);
    // The equipment's dodge is rolled only if the skill's dodge failed. Either one discards the
    // true damage along with the rest.
    ufo.miss_flag = is_dst_skill_make_miss(target, &ufo) || is_dst_eq_make_miss(target, &ufo);
    if (ufo.miss_flag) return {};
    return {damage + true_damage, true_damage};
}

void run_critical_hooks(const Ufo& ufo, Rock* owner) {
    if (owner->type == R_TYPE_MAGIC_FIRE) magic_fire_critical_callback(owner);
    // Limited to the main hit, so this hero's other projectiles don't set off the callback.
    if (owner->is(R_TYPE_HERO2, SUB_TYPE_HERO2_B) && ufo.ufoflag2 == HERO2_MAIN_HIT)
        hero2_sub_type_B_critical_callback(owner);
}

// A building's life counts hits, not damage, and it cannot be healed.
Amount cap_for_building(const Ufo& ufo, const Rock* owner, Amount amount) {
    if (ufo.attack_type == ATTACK_TYPE_PRAY) return {};
    // Comes before the test of the amount, so this variant takes its fixed number whatever the
    // amount was.
    if (owner->is(R_TYPE_GIANT, SUB_TYPE_GIANT_B)) return {.total = ATLAS_BUILDING_DAMAGE};
    if (amount.total <= 1) return {};
    // A hit of 37 with 12 true becomes 1 with 1. The true part stays marked so that show_numbers
    // can choose its tint.
    return {1, amount.true_part > 0 ? 1 : 0};
}

// Draws one number for purely ordinary damage, heals and buildings, and two when a unit takes a
// mix.
void show_numbers(const Ufo& ufo, const Rock* owner, const Rock* target, Amount amount) {
    const float x = target->pos_x - 12 + (target->is_boss ? 50.0f : 0.0f);
    const float y = target->pos_y + (target->is_boss ? 100.0f : 0.0f);
    const bool critical = ufo.critical_flag;
    const NumberTint tint = ufo.attack_type == ATTACK_TYPE_MAGIC ? NumberTint::Magic : NumberTint::Plain;
    if (amount.true_part == 0) {
        show_damage_number(x, y, amount.total, critical, tint);
    } else if (target->army_type == ARMY_TYPE_BUILDING) {
        show_damage_number(x, y, amount.true_part, critical, NumberTint::TrueDamage);
    } else {
        // The total has been through the critical step but the true part hasn't. If a critical
        // doubles, 30 with 10 true arrives as 60 with 10; scaling the 10 to 20 here makes the
        // numbers shown 40 and 20.
        const int true_part = critical ? count_critical(owner, target, amount.true_part) : amount.true_part;
        show_damage_number(x, y, amount.total - true_part, critical, tint);
        show_damage_number(x, y + 9.5f, true_part, critical, NumberTint::TrueDamage);
    }
}

// A fallen unit of the player's isn't deleted: it leaves the battle and its card is marked
// wounded. Heroes don't trigger the hint.
void wound(Rock* rock) {
    if (!get_is_hero(rock->type) && !g_has_shown_wounded_msg) {
        update_has_shown_wounded_msg(1);
        show_wounded_hint();
    }
    rock->card_stat = CARD_STAT_WOUD;
    rock->remove_from_battle();
    ++e_a_data.wounded_count;
}

// The first matching line decides, so one projectile uses one weakness at most. A water projectile
// from a Flareon reads the fire rate, because the attacker's type is tested there first.
int weakness_rate(const Rock* target, const Rock* owner, int magic_kind) {
    if (magic_kind == MAGIC_KIND_FIRE || owner->type == R_TYPE_FLAREON) return get_buffs_inc_fire_rate(target);
    if (magic_kind == MAGIC_KIND_WIND || owner->type == R_TYPE_WIND) return get_buffs_inc_light_rate(target);
    if (magic_kind == MAGIC_KIND_WATER || owner->type == R_TYPE_VAPOREON) return get_buffs_inc_water_rate(target);
    const bool shoots = owner->attack_range > 1 && owner->attack_type == ATTACK_TYPE_PHY;
    const bool magic_arrow = owner->is(R_TYPE_BOWMASTER, SUB_TYPE_BOWMASTER_B) && magic_kind == MAGIC_KIND_ANY;
    return shoots || magic_arrow ? get_buffs_inc_arrow_rate(target) : 0;
}

// Turns 40 at a rate of 25 into 30. A rate above 100 gives 0 and not a negative amount, which
// would act as a heal.
int reduced_by(int amount, int rate) { return std::max(amount - percent_of(amount, rate), 0); }

// Most variants take their rate from the bonus table. The samurai, scorpion and snake cases ignore
// it and decide by position or luck.
int variant_true_damage_rate(const Rock* target, const Rock* owner) {
    const int rate = variant_bonus(owner->sub_type).real_damage;
    switch (owner->sub_type) {
        case SUB_TYPE_AGNI_B: return target->is_boss_or_key() ? 2 * rate : rate;
        case SUB_TYPE_SAMURAI_A:
        case SUB_TYPE_SCORPION_A: return count_SUB_TYPE_SAMURAI_A_and_SCORPION_A_real_damage_rate(target, owner);
        case SUB_TYPE_SNAKE_A: return owner->type == R_TYPE_SNAKE && is_lucky(owner) ? 25 : 0;
        default: return rate;
    }
}

// A rate that isn't zero yields at least 1: a power of 3 at 10 percent would round down to 0 but
// gives 1.
int true_share(int power, int rate) { return rate == 0 ? 0 : std::max(percent_of(power, rate), 1); }

// The A variants of the assassin and Achilles have luck tests of their own. Hero 4 can dodge in
// its two listed variants only.
bool dodges_by_skill(Rock* target) {
    switch (target->type) {
        case R_TYPE_ASSASSIN:
            return target->sub_type == SUB_TYPE_ASSASSIN_A ? is_assassin_sub_type_A_lucky(target) : is_lucky(target);
        case R_TYPE_ACHILLES:
            return target->sub_type == SUB_TYPE_ACHILLES_A ? is_achilles_sub_type_A_lucky(target) : is_lucky(target);
        case R_TYPE_HERO4:
            return (target->sub_type == SUB_TYPE_HERO4_A || target->sub_type == SUB_TYPE_HERO4_B) &&
                   is_hero4_sub_type_dodge_lucky(target);
        default: return false;
    }
}

bool show_if_dodged(bool dodged, Rock* target, Ufo* ufo) {
    if (dodged) {
        miss_show(target);
        ufo->play_sound = false;
    }
    return dodged;
}

}  // namespace

void Ufo::do_effect(float dt) {
    if (effect_done) return;
    fly_time += dt;
    if (fly_time < movtime) return;

    if (!if_just_show) {
        Rock* attacker = getrock_byid(ownerid);
        // The target is whoever stands on the aimed cell at landing. A unit that has moved away is
        // not followed, and the owner test spares a unit of the other side that has taken its
        // place.
        Rock* target = getrock(dst_row, dst_col);
        if (attacker && target && target->owner == dst_side) hit(attacker, target);
    }
    // Set before the follow-ups, so they already see this projectile as landed.
    effect_done = true;
    if (!if_just_show) {
        done_effect_callback();
        assist_attack();
    }
    play(get_effect2_filename(type));
}

void Ufo::hit(Rock* attacker, Rock* target) {
    const bool heals = attack_type == ATTACK_TYPE_PRAY;
    Amount amount = heals ? count_heal(*this, target) : count_damage(*this, attacker, target);
    // Heals can be critical too. A miss still takes this roll, with an amount of 0.
    if (roll_percent(count_critical_rate(attacker))) {
        amount.total = count_critical(attacker, target, amount.total);
        critical_flag = true;
        run_critical_hooks(*this, attacker);
    }
    // Has to follow the critical step, or a critical could take more than one hit's worth of life
    // from a building.
    if (target->army_type == ARMY_TYPE_BUILDING) amount = cap_for_building(*this, attacker, amount);
    // Gets the amount before it is taken from the target, so damage beyond the target's remaining
    // life is included.
    attack_skill_call_back(attacker, amount.total, critical_flag);
    if (!miss_flag && type != UFO_FAKE_PRAY2) show_numbers(*this, attacker, target, amount);

    dst_max_life = count_str(target);
    // A heal is negative, so subtracting it adds life: 90 with an amount of -30 and a maximum of
    // 100 ends at 100. Damage may leave life below 0, which settle_damage checks.
    target->life = std::min(target->life - amount.total, dst_max_life);

    if (heals) {
        priests_get_exp(attacker, static_cast<float>(target->level) * exp_rate);
        dst_pray_buffs_and_effect_callback(type, attacker, target);
    } else if (amount.total < 0) {
        engine::log("Warning,attack not pray but < 0\n");
    } else {
        settle_damage(attacker, target, amount.total);
    }
}

void Ufo::settle_damage(Rock* attacker, Rock* target, int amount) {
    // Must come before the death test, which reads the life that this callback leaves.
    reborn_callback(target, dst_max_life);
    if (target->life <= 0) {
        kill(attacker, target);
        return;
    }
    // The count is kept on the target, so its attackers share the limit. A kill gives its
    // experience without using this count.
    if (target->hit_exp_times < (target->is_boss ? MAX_EXP_HITS_ON_BOSS : MAX_EXP_HITS)) {
        ++target->hit_exp_times;
        add_exp(attacker, target->level, static_cast<float>(target->level) * exp_rate);
    }
    // Reached by survivors only, since kill may have deleted the target.
    rockshock(type, attacker, target, amount);
    harm_callback(attacker, target);
    dst_buffs_callback(type, attacker, target);
}

// Sets killed_flag for the follow-ups that depend on a kill. The reward, experience and death
// display read the target, so they must run before it is deleted.
void Ufo::kill(Rock* attacker, Rock* target) {
    killed_flag = true;
    if (target->is_computer()) give_enemy_reward(attacker, target);
    // At an exp_rate of 1, a level 5 unit gives 10 and a level 5 boss 15.
    add_exp(attacker, target->level, static_cast<float>(target->level * (target->is_boss ? 3 : 2)) * exp_rate);
    dead_callback(attacker);
    dead(target->pos_x, target->pos_y, target->is_boss, target->iskey);
    if (target->is_computer()) {
        target->del();
    } else {
        wound(target);
    }
}

// The rates compound instead of adding up. An amount of 100 with a weakness of 20 becomes 120, a
// holy-area rate of 25 makes it 90, and a damage reduction of 10 makes it 81.
int dst_buffs_change_attack_count(Rock* target, Rock* owner, int amount, Ufo* ufo) {
    if (!target || !owner || !ufo || amount <= 0) return amount;
    amount += percent_of(amount, weakness_rate(target, owner, ufo->ufo_magickind));
    amount = reduced_by(amount, get_buffs_godarea_dec_damage_rate(target));
    if (ufo->attack_type == ATTACK_TYPE_MAGIC) amount = reduced_by(amount, get_buffs_dec_magic_rate(target));
    return reduced_by(amount, get_buffs_dec_damage_rate(target));
}

int owner_realdamge_attack_count(const Rock* target, const Rock* owner, int power) {
    // The two rates are added before the share is taken, so the minimum of 1 applies once.
    return true_share(power, get_hero_eq_real_damage_rate(owner) + variant_true_damage_rate(target, owner));
}

int count_SUB_TYPE_SAMURAI_A_and_SCORPION_A_real_damage_rate(const Rock* target, const Rock* owner) {
    const ScreenBlock* aim = get_attack_dstblk(owner, target);
    const ScreenBlock* from = getblk(owner);
    if (!aim || !from) {
        engine::log("Error,count_SUB_TYPE_SAMURAI_A_and_SCORPION_A_real_damage_rate can't find %s\n",
                    aim ? "rblk" : "dstblk");
        return 0;
    }
    // The sides face opposite ways, so the test is mirrored. A player's unit in column 5 gets the
    // bonus when the aimed block is in column 4, but not in column 5 or 6.
    const bool from_behind = owner->is_player() ? aim->col < from->col : aim->col > from->col;
    return from_behind ? BACKSTAB_RATE : 0;
}

int owner_realdamage_from_eq_sivler_arrow_attack_count(const Rock* target, const Rock* owner, int power) {
    // The first mark adds nothing; the damage begins with the second.
    if (!rock_check_buff(target, BUFF_TYPE_SIVLERARROW_2)) return 0;
    return true_share(power, get_hero_eq_sivler_arrow_damage_rate(owner));
}

int vampire_real_damage_count(const Rock* owner, int ufoflag) {
    if (owner->type != R_TYPE_VAMPIRE) return 0;
    // Based on the vampire's own count_str, not on the projectile's power: 200 gives 30, doubled
    // to 60 when the flag is 1. A key unit's bite is 6.
    const int bite = percent_of(count_str(owner), owner->iskey ? 3 : 15);
    return std::max(ufoflag == 1 ? 2 * bite : bite, 1);
}

int vampire_sub_type_A_real_damage_get(const Rock* owner, int amount) {
    return owner->is(R_TYPE_VAMPIRE, SUB_TYPE_VAMPIRE_A) ? percent_of(amount, 150) : amount;
}

bool is_dst_skill_make_miss(Rock* target, Ufo* ufo) { return show_if_dodged(dodges_by_skill(target), target, ufo); }

bool is_dst_eq_make_miss(Rock* target, Ufo* ufo) {
    // Works like the skill dodge: a success shows the miss and turns off the projectile's sound.
    return show_if_dodged(roll_if_possible(get_hero_eq_dodge_rate(target)), target, ufo);
}
