/*
 * Implements the attacks and follow-up skills of five heroes, one section each. An attack usually
 * rolls luck to choose its form, aims and launches projectiles, and routines that take the landed
 * projectile carry the skill on from its cell. Merlin and Dracula each keep a boss-hit flag at
 * file level that links an attack to its later blast, so the attack has to set it before the
 * projectile lands. Values put into a shot's flags tell the later steps which hit they are dealing
 * with.
 */
#include "units/behaviours/heroes.h"

#include <algorithm>

#include "battle/rules/abilities.h"
#include "battle/rules/attack.h"
#include "battle/rules/grid.h"
#include "battle/rules/rock.h"
#include "battle/rules/stats.h"
#include "battle/rules/targeting.h"
#include "battle/rules/turns.h"
#include "battle/rules/unit_kinds.h"
#include "battle/view/skill_motion.h"
#include "data/unit_ids.h"
#include "engine/log.h"
#include "shell/ui/random.h"
#include "shell/ui/sound.h"
#include "units/behaviours/blocks/luck.h"
#include "units/behaviours/blocks/strikes.h"
#include "units/behaviours/lightning.h"
#include "units/behaviours/shows.h"
#include "units/equipment.h"
#include "units/extra_attributes.h"

// Arthur

namespace {

// Units straight above or below Arthur are pushed to the right.
Cell push_direction(int arthur_col, int pushed_col) { return {0, pushed_col < arthur_col ? -1 : 1}; }

// Arthur needs no luck for his sweep when it would drive the target into one of its allies.
bool hero1_check_target_to_send_lucky(const Rock* r, const Rock* target) {
    if (!target || target->is_boss) return false;
    const ScreenBlock* own = getblk(r);
    const ScreenBlock* struck = getblk(target);
    if (!own || !struck) {
        engine::log("Error,hero1_check_target_to_send_lucky can't find dstblk or rblk\n");
        return false;
    }
    const Cell cell{struck->row, struck->col};
    const Cell push = push_direction(own->col, cell.col);
    const Rock* behind = unit_at(cell + push * 2);
    // With Arthur in column 2 and the target in column 3 the push is +1: column 4 must be empty
    // and column 5 must hold a unit of the target's side.
    return !unit_at(cell + push) && behind && behind->owner == target->owner;
}

void hero1_lucky_attack(const Rock* r, const Rock* target) {
    const auto aim = take_aim(r, target, __func__, "dstblk");
    if (!aim) return;
    // A target in Arthur's own column counts as being on the right, which agrees with
    // push_direction.
    const Facing facing = left_or_right(aim->to.col < aim->from.col);
    show_arc_swing(r, MLABEL_TYPE_SWORD, facing);
    hit_area(r, lay(INNER_ARC, aim->from, facing), {.kind = UFO_FAKE_PHY2, .power = count_attack(r)});
}

bool push_unit(Rock* pushed, Cell from, Cell to) {
    const char* side = to.col < from.col ? "left" : "right";
    // Both refusals come before anything is changed, so a false result means that the unit still
    // stands on `from`.
    if (!is_on_grid(to.row, to.col)) {
        engine::log("%s edge,can't knock back\n", side);
        return false;
    }
    if (unit_at(to)) {
        engine::log("some on block knock back %s\n", side);
        return false;
    }
    // The move on the grid and the position on the screen are set together, before the knockback
    // is played, so that the unit is drawn where the rules now place it.
    rock_move(from.row, from.col, to.row, to.col);
    pushed->pos_x = block2pos_x(to.col);
    pushed->pos_y = block2pos_y(to.row);
    play_knockback(*pushed);
    return true;
}

}  // namespace

void hero1_attack(Rock* r, Rock* target) {
    if (is_lucky(r) || hero1_check_target_to_send_lucky(r, target)) {
        hero1_lucky_attack(r, target);
    } else {
        plain_strike(r, target);
    }
}

void knockback_attack(Rock* r, Ufo* landed) {
    if (!has_input(__func__, r, landed)) return;
    const Cell cell = landing_cell(landed);
    Rock* pushed = unit_at(cell);
    if (!pushed || !is_ordinary_unit(pushed)) return;
    // Blinding comes before the push, so a unit that is held by the edge or by a neighbour is
    // blinded all the same.
    if (r->eq_type == EQ_HERO1_SWORD) blind_target(pushed);

    const Cell push = push_direction(rock_blk_x(r), cell.col);
    if (!push_unit(pushed, cell, cell + push)) return;
    // The pushed unit now stands one cell further, so the effect goes there. With Arthur in column
    // 1 and the struck unit in column 2, the effect plays on column 3 and the blow below falls on
    // column 4.
    launch(r, cell + push, {.kind = UFO_FAKE_PHY, .show_only = true});
    // The unit that it bumps into is struck, and so pushed in its turn.
    hit_area(r, {cell + push * 2}, {.kind = UFO_FAKE_PHY2, .power = count_attack(r), .sound = true});
}

bool hero1_reborn_lucky(Rock* r) { return r && roll_rebirth(r, 50); }

// Merlin

namespace {

// Outlives the attack so that the big fire ball and its later explosion share one record of a boss
// already hit. One variable serves every Merlin, so each attack that relies on it sets it anew.
BossHitFlag hero2_boss_hit;

Shot fire_ball_of(const Rock* r, UfoType kind) {
    Shot fire = spell_of(r, kind, MAGIC_KIND_FIRE);
    fire.flag2 = HERO2_MAIN_HIT;
    return fire;
}

void hero2_lucky_fire_attack(const Rock* r, const Rock* target) {
    // The flag is started only if a projectile went out; a failed shot leaves it as it was.
    if (shoot(r, target, fire_ball_of(r, UFO_BIGFIRE), __func__)) hero2_boss_hit.start(target);
}

void hero2_fire_attack(const Rock* r, const Rock* target) {
    if (is_lucky(r)) {
        hero2_lucky_fire_attack(r, target);
    } else {
        shoot(r, target, fire_ball_of(r, UFO_FIRE), "hero2_attack");
    }
}

void hero2_light_attack(const Rock* r, const Rock* target) {
    // This cast marks the bolt with HERO2_MAIN_HIT, as fire_ball_of does for the fire balls.
    if (const auto to = aim_at(r, target, __func__)) thunder_strike(r, *to, light_hero2_A_B_first_attack);
}

void fakeufo_attack_if_exist_by_hero2_ice(const Rock* r, Cell cell, const Aim& aim) {
    if (!enemy_to_hit(r, cell, hero2_boss_hit)) return;
    // Each struck cell gets its own flight time along the ray. Only the aimed cell carries the
    // main-hit mark, so a ray through three enemies still holds one marked hit.
    launch(r, cell,
           {.kind = UFO_FAKE_MAGIC,
            .power = count_attack(r),
            .assist = MAGIC_KIND_WATER,
            .flight_time = ray_time(aim.from, cell),
            .flag2 = cell == aim.to ? HERO2_MAIN_HIT : 0});
}

void hero2_ice_attack(const Rock* r, const Rock* target) {
    const auto aim = take_aim(r, target, __func__, "itself");
    if (!aim) return;
    const Area ray = ray_towards(aim->from, aim->to);
    // Cleared before the loop, since a boss recorded by an earlier attack would otherwise be
    // passed over on this ray.
    hero2_boss_hit = {};
    for (Cell cell : ray) fakeufo_attack_if_exist_by_hero2_ice(r, cell, *aim);
    // The dragon is only a picture sent to the ray's last cell; the hits come from the projectiles
    // launched in the loop.
    launch(r, ray.back(), {.kind = UFO_DRAGONICE, .show_only = true});
    play_effect(SOUND_DRAGONFIRE);
}

struct Spell {
    RockType element;
    void (*cast)(const Rock* r, const Rock* target);
};

// The counts in spell_by_affinity take their size and order from this table, so a new element
// needs only another row here.
constexpr std::array HERO2_SPELLS{
    Spell{R_TYPE_FLAREON, hero2_fire_attack},
    Spell{R_TYPE_WIND, hero2_light_attack},
    Spell{R_TYPE_VAPOREON, hero2_ice_attack},
};

// The spell of the element that Merlin's side has most of; a tie is drawn.
const Spell& spell_by_affinity(const Rock* r) {
    const auto units = units_on_grid();
    std::array<long, HERO2_SPELLS.size()> counts{};
    std::ranges::transform(HERO2_SPELLS, counts.begin(), [&](const Spell& spell) {
        return std::ranges::count_if(units, [&](const Standing& found) {
            return found.unit->owner == r->owner && found.unit->type == spell.element;
        });
    });

    std::vector<int> tied;
    for (int spell = 0; spell < std::ssize(counts); ++spell) {
        // If the side has none of the three elements, all counts are 0, all three spells tie and
        // the draw is among all of them.
        if (counts[spell] == std::ranges::max(counts)) tied.push_back(spell);
    }
    const int first = tied.front();
    if (tied.size() == 1) return HERO2_SPELLS[first];
    // The draw starts at `first`, which is then taken off again to give an index into `tied`. With
    // tied = {1, 2} it yields 1 or 2, then index 0 or 1, and so spell 1 or 2.
    return HERO2_SPELLS[tied.at(RANDOMX(first, first + static_cast<int>(tied.size()) - 1) - first)];
}

bool is_hero2_sub_type_B_critical_lucky(const Rock* r) { return roll_luck(r, {.bonus = 15, .cap = 70}); }

}  // namespace

void hero2_attack(Rock* r, Rock* target) {
    if (!has_input(__func__, r, target)) return;
    if (r->sub_type == SUB_TYPE_HERO2_A || r->sub_type == SUB_TYPE_HERO2_B) {
        spell_by_affinity(r).cast(r, target);
    } else {
        hero2_fire_attack(r, target);
    }
}

void hero2_bigfire_explosion_attack(Rock* r, Ufo* landed) {
    if (!has_input(__func__, r, landed)) return;
    // The blast sets no flag2, so the fire ball before it stays the attack's only main hit.
    // Passing the stored flag keeps a boss that the ball struck from being hit again by the blast.
    hit_area(r, lay(NEIGHBOURS, landing_cell(landed)),
             {.kind = UFO_FAKE_MAGIC, .power = count_attack(r), .assist = MAGIC_KIND_FIRE}, hero2_boss_hit);
}

void hero2_subtype_A_and_B_thunder_jump_attack(Rock* r, Ufo* landed) { genie_subtype_B_thunder_jump_attack(r, landed); }

void hero2_sub_type_B_critical_callback(Rock* r) {
    if (is_hero2_sub_type_B_critical_lucky(r)) grant_action(r);
}

bool is_hero2_light_attack_lucky(Rock* r) { return roll_luck(r, {.bonus = 13, .cap = 70, .label = true}); }

bool is_hero2_ice_attack_lucky(Rock* r) { return roll_luck(r, {.bonus = -15, .cap = 40}); }

// Guinevere

namespace {

constexpr int REIKI_TWO_ACTIONS_CHANCE = 25;

// Heals nothing, but gives the ally that it lands on one more action, or two.
Shot blessing(bool two_actions, float flight_time = 0) {
    return {.kind = UFO_FAKE_PRAY2, .exp_rate = 0.1f, .flight_time = flight_time, .flag = two_actions};
}

int hero3_heal_power(const Rock* r, const Rock* target, bool lucky) {
    // Luck adds half of the target's full life: an attack of 50 on an ally with a maximum of 300
    // heals 200 instead of 50.
    return count_attack(r) + (lucky ? count_str(target) / 2 : 0);
}

void fakepray_cure_if_exist_by_hero3(const Rock* r, Cell cell, int power, float time, bool lucky,
                                     BossHitFlag& boss_hit) {
    const Rock* ally = ally_to_cure(r, cell, boss_hit);
    if (!ally) return;
    // Only the cure depends on a wound. An ally at full life still receives the blessing below.
    if (is_wounded(ally)) launch(r, cell, {.kind = UFO_FAKE_PRAY, .power = power, .flight_time = time});
    // The blessing flies 0.1 longer than the cure, so it arrives after it. Two actions need both a
    // lucky attack and the 25 percent roll, which is made again for each ally.
    launch(r, cell, blessing(lucky && roll_percent(REIKI_TWO_ACTIONS_CHANCE), time + 0.1f));
}

void hero3_reiki_send(const Rock* r, const Rock* target) {
    const auto aim = take_aim(r, target, __func__, "itself");
    if (!aim) return;
    const bool lucky = is_lucky(r);
    // The lucky bonus is worked out from the aimed target's life, and the same power then goes to
    // each wounded ally on the ray.
    const int power = hero3_heal_power(r, target, lucky);
    const Area path = ray_towards(aim->from, aim->to);
    BossHitFlag boss_hit;
    for (Cell cell : path) fakepray_cure_if_exist_by_hero3(r, cell, power, ray_time(aim->from, cell), lucky, boss_hit);
    launch(r, path.back(), {.kind = UFO_GUINEVERECAST, .sound = true, .show_only = true});
}

}  // namespace

void hero3_attack(Rock* r, Rock* target) {
    if (!r || !target) {
        engine::log("error hero3_attack input param is null\n");
        return;
    }
    // She cannot give actions to her own kind, or a round would never end.
    const bool may_bless = target->type != R_TYPE_HERO3;
    // When the target is of her own type, this variant goes on to the single heal below, which
    // then gives no action.
    if (r->sub_type == SUB_TYPE_HERO3_B && may_bless) {
        hero3_reiki_send(r, target);
        return;
    }

    const auto to = aim_at(r, target, __func__);
    if (!to) return;
    const bool lucky = is_lucky(r);
    const int power = hero3_heal_power(r, target, lucky);
    // Here luck raises the power and also doubles the experience rate.
    launch_in_place(r, *to, {.kind = UFO_HOLYLIGHT, .power = power, .sound = true, .exp_rate = lucky ? 2.0f : 1.0f});
    // Unlike on the ray, luck alone decides on two actions here, without a further roll.
    if (r->sub_type == SUB_TYPE_HERO3_A && may_bless) launch_in_place(r, *to, blessing(lucky));
}

// Lancelot

namespace {

bool hero4_long_archer_array_effect_lucky(const Rock* r) { return roll_luck(r, {.bonus = 25, .cap = 70}); }

// The first in grid order, of either side.
const Rock* _get_hero4() {
    for (const ScreenBlock& block : screen_block) {
        if (block.rock && block.rock->type == R_TYPE_HERO4) return block.rock;
    }
    return nullptr;
}

}  // namespace

void hero4_attack(Rock* r, Rock* target) {
    const bool second_arrow_follows = r->eq_type == EQ_HERO4_BOW;
    turn_and_shoot(r, target, arrow_of(r, second_arrow_follows), __func__);
}

void hero4_continuous_attack(Rock* r, Ufo* landed) {
    if (!has_input(__func__, r, landed)) return;
    // A target is chosen afresh, and nothing is shot if there is none. This arrow does not ask for
    // another to follow, so the bow's chain ends with the second.
    if (const Rock* target = choose_target(r)) turn_and_shoot(r, target, arrow_of(r), "hero4_attack_without_continue");
}

bool hero4_blind_arrow_lucky(Rock* r) {
    // The rate passed in is the unit's own luck plus its extra luck, so 20 and 5 give 25. The
    // bonus of 8 applies only while get_sp_lucky is above 0.
    return r && roll_luck(r, r->lucky + get_extra_lucky(r), {.bonus = get_sp_lucky(r) > 0 ? 8 : 0, .cap = 40});
}

bool is_hero4_sub_type_dodge_lucky(Rock* r) { return roll_luck(r, {.cap = 50}); }

void inc_turn_to_archers_in_a_line() {
    const Rock* lancelot = _get_hero4();
    if (!lancelot || lancelot->sub_type != SUB_TYPE_HERO4_B) return;

    for (const auto& [unit, cell] : units_in(column_of(rock_blk_x(lancelot)))) {
        // Units of his own type in the column get no action from this, himself included.
        if (unit->type == R_TYPE_HERO4 || unit->owner != lancelot->owner) continue;
        if (!get_is_archer(unit->type, unit->sub_type)) continue;
        // Luck is rolled separately for each archer, so one may get two actions and the next just
        // one.
        if (hero4_long_archer_array_effect_lucky(lancelot)) {
            grant_two_actions(unit);
        } else {
            grant_action(unit);
        }
    }
}

// Dracula

namespace {

// Links the plague shot to the drip that follows when it lands: the attack sets it and
// hero5_eq_explosion_attack passes it on.
BossHitFlag hero5_boss_hit;

bool has_dark_cup(const Rock* r) { return r->eq_type == EQ_HERO5_DARKCUP; }

bool is_hero5_lucky(const Rock* r) { return roll_luck(r, {.bonus = has_dark_cup(r) ? 33 : 0, .label = true}); }

// The cup doubles the assist bonus from 15 to 30, whereas his own attack has no bonus at all
// without it.
bool is_hero5_assist_lucky(const Rock* r) { return roll_luck(r, {.bonus = has_dark_cup(r) ? 30 : 15, .label = true}); }

Shot plague_of(const Rock* r, float exp_rate = 1) {
    return {.kind = UFO_PLAGUE_S, .power = count_attack(r), .sound = true, .exp_rate = exp_rate};
}

void hero5_lucky_attack(const Rock* r, const Rock* target) {
    plague_volley(r, target, plague_of(r), hero5_boss_hit, __func__);
}

// An assist carries a fifth of the usual experience rate. It leaves hero5_boss_hit alone, so it
// does not disturb the record of an attack still under way.
void hero5_cast_magic(const Rock* r, const Rock* struck) { shoot(r, struck, plague_of(r, 0.2f), __func__); }

}  // namespace

void hero5_attack(Rock* r, Rock* target) {
    if (is_hero5_lucky(r)) {
        hero5_lucky_attack(r, target);
    } else if (shoot(r, target, plague_of(r), __func__)) {
        hero5_boss_hit.start(target);
    }
}

void hero5_eq_explosion_attack(Rock* r, Ufo* landed) {
    // MAGIC_KIND_NONE is passed so that the drips do not call for assists of their own.
    if (has_input(__func__, r, landed)) drip_plague(r, landed, MAGIC_KIND_NONE, hero5_boss_hit);
}

void assist_death(Ufo* landed) {
    const Rock* struck = unit_at(landing_cell(landed));
    for (const Rock* ally : possible_assistants(landed)) {
        // Only these two variants answer; his basic form never assists.
        if (ally->sub_type != SUB_TYPE_HERO5_A && ally->sub_type != SUB_TYPE_HERO5_B) continue;
        if (is_hero5_assist_lucky(ally)) hero5_cast_magic(ally, struck);
    }
}
