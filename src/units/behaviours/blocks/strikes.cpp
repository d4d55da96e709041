/*
 * Builds attacks out of aiming, projectiles and motion. A typical routine first asks aim_at or
 * take_aim for blocks and stops when there are none, then launches shots and moves or turns the
 * picture. Damage travels in the projectiles, while swings, lunges and show_only shots are for the
 * eye. Attacks that continue after a landing carry their state in the projectile's flag or in a
 * BossHitFlag that the caller keeps between the calls.
 */
#include "units/behaviours/blocks/strikes.h"

#include <algorithm>

#include "battle/rules/attack.h"
#include "battle/rules/buffs.h"
#include "battle/rules/grid.h"
#include "battle/rules/rock.h"
#include "battle/rules/stats.h"
#include "battle/rules/targeting.h"
#include "battle/rules/unit_kinds.h"
#include "battle/view/unit_look.h"
#include "battle/view/unit_motion.h"
#include "engine/log.h"

namespace {

constexpr int ASSIST_RANGE = 4;
constexpr std::array LINE_SHOT_TIMES{0.1f, 0.13f, 0.17f, 0.19f, 0.2f, 0.21f};
constexpr std::array RAY_TIMES{0.0f, 0.1f, 0.2f, 0.3f};

EffectTurn turn_for(Facing facing) {
    // RIGHT and DOWN both give NONE; sweep tells them apart by the swing variant, which is upright
    // for a target in r's own column.
    if (facing == Facing::LEFT) return EffectTurn::MIRRORED;
    return facing == Facing::UP ? EffectTurn::UPSIDE_DOWN : EffectTurn::NONE;
}

}  // namespace

bool is_wounded(const Rock* r) { return r->life < count_str(r); }

bool can_be_stunned(const Rock* r) { return is_ordinary_unit(r) && !rock_can_not_be_controled(r); }

void turn_to(Rock* r, const Rock* target) {
    // The extra pixel keeps the angle off 0, which would mean "not turned".
    if (target && !target->is_boss) rotate_rock(r, r->pos_x, r->pos_y, target->pos_x + 1, target->pos_y + 1);
}

void turn_by(Rock* r, Cell direction) {
    // Rows grow with y and columns with x, so {0, -1} points r one block to the left.
    rotate_rock(r, r->pos_x, r->pos_y, r->pos_x + static_cast<float>(direction.col * BLOCK_SIZE),
                r->pos_y + static_cast<float>(direction.row * BLOCK_SIZE));
}

void plain_strike(Rock* r, Rock* target) {
    normal_attack_turn_degree(r, target);
    normal_attack(r, target);
}

void plain_death_strike(Rock* r, Rock* target) {
    normal_attack_turn_degree(r, target);
    // Without a projectile there is nothing to mark, and the strike then ends with the turn and
    // whatever normal_death_attack did.
    if (Ufo* ufo = normal_death_attack(r, target)) ufo->set_ufo_magickind(MAGIC_KIND_DEATH);
}

void lunge_at(Rock* r, Cell cell) {
    const Point centre = centre_of(cell);
    play_unit_lunge(*r, centre.x, centre.y);
}

void strike_with(Rock* r, Rock* target, const Shot& blow, const char* routine) {
    // The shot goes first because it also finds the block: if aiming fails, r neither turns nor
    // lunges.
    const auto to = shoot(r, target, blow, routine);
    if (!to) return;
    normal_attack_turn_degree(r, target);
    lunge_at(r, *to);
}

void show_arc_swing(const Rock* r, MoveLabelType weapon, Facing facing) {
    show_effect(weapon, r->pos_x, r->pos_y, SWING_ARC, turn_for(facing));
}

void sweep(const Rock* r, const Aim& aim, MoveLabelType weapon, Pattern pattern, const Shot& shot) {
    // A target in r's own block gives no direction, so nothing is shown or hit.
    if (aim.to == aim.from) return;
    const Facing facing = facing_towards(aim.from, aim.to);
    const SwingVariant swing = aim.to.col == aim.from.col ? SWING_UPRIGHT : SWING_SIDEWAYS;
    show_effect(weapon, r->pos_x, r->pos_y, swing, turn_for(facing));
    hit_area(r, lay(pattern, aim.from, facing), shot);
}

std::optional<Cell> shoot(const Rock* r, const Rock* target, const Shot& shot, const char* routine) {
    const auto to = aim_at(r, target, routine);
    if (to) launch(r, *to, shot);
    return to;
}

Shot arrow_of(const Rock* r, int flag) {
    return {.kind = UFO_ARROW, .power = count_attack(r), .sound = true, .flag = flag};
}

void turn_and_shoot(Rock* r, const Rock* target, const Shot& shot, const char* routine) {
    // r turns only after a shot was launched, so a failed aim leaves its picture as it was.
    if (shoot(r, target, shot, routine)) turn_to(r, target);
}

void throw_weapon(const Rock* r, Cell to, MoveLabelType weapon, int variant, const Shot& shot) {
    const Point end = centre_of(to);
    show_thrown_effect(weapon, r->pos_x, r->pos_y, variant, end.x, end.y);
    launch(r, to, shot);
}

void line_shot(const Rock* r, const Aim& aim, int power, const char* routine) {
    if (aim.to == aim.from) {
        engine::log("Error, %s, should not reach here.\n", routine);
        return;
    }
    // Only the direction counts, not the distance. From {2, 1} to {2, 4} the step is {0, 1}: the
    // visible arrow flies to {2, 7}, and the hits fall on columns 2 to 7 after 0.1 to 0.21.
    const Cell step = sign(aim.to - aim.from);
    const int length = static_cast<int>(LINE_SHOT_TIMES.size());
    launch(r, aim.from + step * length, {.kind = UFO_ARROW, .sound = true, .show_only = true});

    // One flag serves all six calls of hit_area; with a flag for each block, a boss in the line
    // would be struck once for each block it fills there.
    BossHitFlag boss_hit;
    Cell cell = aim.from;
    for (float time : LINE_SHOT_TIMES) {
        cell = cell + step;
        hit_area(r, {cell}, {.kind = UFO_FAKE_PHY, .power = power, .flight_time = time}, boss_hit);
    }
}

std::optional<NextShot> next_chained_shot(const Rock* r, const Ufo* landed, ShotsOwed most_owed, const char* routine) {
    // The owed count falls by one with each shot. A landed shot with flag 2 is followed for
    // certain if there is a target, and the next one carries 1; that one needs a lucky roll, and
    // its follower carries 0. A flag of 0 counts as out of range here and is logged.
    if (!has_input(routine, r, landed)) return std::nullopt;
    const int owed = landed->get_ufoflag();
    if (owed < SHOTS_ONE_IF_LUCKY || owed > most_owed) {
        engine::log("Error, %s, ufo_flag out of range\n", routine);
        return std::nullopt;
    }
    // The roll comes before the choice of a target, so an unlucky unit never gets as far as
    // choose_target.
    if (owed == SHOTS_ONE_IF_LUCKY && !is_lucky(r)) return std::nullopt;
    Rock* target = choose_target(r);
    if (!target) return std::nullopt;
    return NextShot{target, owed - 1};
}

Shot spell_of(const Rock* r, UfoType kind, MagicKind assist) {
    return {.kind = kind, .power = count_attack(r), .sound = true, .assist = assist};
}

std::vector<const Rock*> possible_assistants(const Ufo* landed) {
    std::vector<const Rock*> allies;
    if (!unit_at(landing_cell(landed))) return allies;
    // The side is the projectile's, not that of a unit passed in. The launcher itself can be in
    // the list, and an allied boss appears once for each of its blocks in the square.
    for (const Standing& found : units_in(square_around(landing_cell(landed), ASSIST_RANGE))) {
        if (found.unit->owner == landed->owner) allies.push_back(found.unit);
    }
    return allies;
}

void plague_volley(const Rock* r, const Rock* target, Shot shot, BossHitFlag& boss_hit, const char* routine) {
    const auto aim = take_aim(r, target, routine, "srcblk");
    if (!aim) return;
    // The flag must be started before the splash of any ball consults it. The further targets are
    // noted below for the same reason: a boss that gets a ball of its own is then spared by the
    // splash.
    boss_hit.start(target);
    launch(r, aim->to, shot);

    // The shot is a copy, so muting it affects only the further balls and not the caller's Shot.
    shot.sound = false;
    const Search search{.from = aim->from, .range = count_attack_range(r), .intel = count_intel(r)};
    for (const auto& [next, cell] : further_targets(r, target, search, routine)) {
        boss_hit.note(next);
        launch(r, cell, shot);
    }
}

// The table covers zero to three steps, and a block farther away makes at() throw. Two steps give
// 0.2.
float ray_time(Cell from, Cell cell) { return RAY_TIMES.at(steps_between(from, cell)); }

void breathe_fire(const Rock* r, Point mouth, Cell target, std::optional<Cell> behind) {
    const int power = count_attack(r);
    // With an enemy behind, the flame's destination is that enemy's block, so the target needs the
    // separate silent hit below to be damaged. Otherwise the flame itself ends at the target and
    // is the only hit.
    const bool through = behind && ckp_enemies(behind->row, behind->col, r->owner);
    launch_from(mouth, r, through ? *behind : target,
                {.kind = UFO_DRAGONFIRE, .power = power, .sound = true, .assist = MAGIC_KIND_FIRE});
    if (through) launch(r, target, {.kind = UFO_FAKE_MAGIC, .power = power, .assist = MAGIC_KIND_FIRE});
}

void drip_plague(const Rock* r, const Ufo* landed, MagicKind assist, BossHitFlag& boss_hit) {
    // Integer division: an attack of 57 splashes for 5, and one below 10 for 0. The experience
    // rate is cut to a tenth as well.
    const Shot splash{.kind = UFO_FAKE_MAGIC, .power = count_attack(r) / 10, .assist = assist, .exp_rate = 0.1f};
    hit_area(r, {landing_cell(landed) + Cell{-1, 0}}, splash, boss_hit);
}

void show_explosion(const Rock* r, Cell cell, UfoType kind) {
    launch_in_place(r, cell, {.kind = kind, .sound = true, .show_only = true});
}

void explode_body(const Rock* r, const Ufo* landed, Blast blast, float exp_rate) {
    // A dead unit with 40 maximum life and a killer with attack 25 give 40 + 12 = 52. The floor of
    // 1 keeps the power positive.
    const int power = std::max(landed->dst_max_life + count_attack(r) / 2, 1);
    const Cell corpse = landing_cell(landed);
    // The explosion is only a picture; the damage comes from hit_area, whose pattern leaves out
    // the corpse's own block.
    show_explosion(r, corpse, blast == Blast::WIDE ? UFO_EXPLOSION3 : UFO_EXPLOSION);
    hit_area(r, blast == Blast::WIDE ? lay(WIDE_BLAST, corpse) : lay(NARROW_BLAST, corpse),
             {.kind = UFO_FAKE_MAGIC, .power = power, .exp_rate = exp_rate});
}

bool has_killer(const char* routine, const Rock* r) {
    if (!r) engine::log("Error,%s r is null\n", routine);
    return r != nullptr;
}

void stack_attack_buff(Rock* r, int step, int cap) {
    // The new total is passed on, not the step: a rate of 25 with step 10 and cap 30 gives 30.
    add_buff_incattack(r, std::min(get_buffs_inc_attack_rate(r) + step, cap), WHOLE_BATTLE_ROUNDS);
}
