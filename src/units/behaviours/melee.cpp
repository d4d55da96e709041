/*
 * Turns an attack order for a close-combat unit into damage: each attack function works out a
 * power from count_attack, adjusts it for sub type, luck and neighbours, and launches hits at one
 * cell or a pattern of cells. Units without a special case fall back on plain_strike or
 * normal_attack. The Samurai also keeps state between attacks: a kill banks a whirlwind in a
 * shared counter, the next attack spends it, and an attack by another Samurai clears it.
 */
#include "units/behaviours/melee.h"

#include <algorithm>
#include <utility>

#include "battle/rules/attack.h"
#include "battle/rules/grid.h"
#include "battle/rules/rock.h"
#include "battle/rules/stats.h"
#include "battle/rules/turns.h"
#include "battle/rules/unit_kinds.h"
#include "data/unit_ids.h"
#include "engine/log.h"
#include "units/behaviours/blocks/luck.h"
#include "units/behaviours/blocks/strikes.h"
#include "units/behaviours/shows.h"

// Berserk

namespace {

void sub_type_berserk_A_attack(const Rock* r, const Rock* target) {
    const auto aim = take_aim(r, target, __func__, "rblk");
    if (!aim) return;
    // The axe is drawn mirrored when it flies towards a lower column.
    const bool mirrored = aim->to.col < aim->from.col;
    throw_weapon(r, aim->to, MLABEL_TYPE_AXE, mirrored, {.kind = UFO_ARROW2, .power = count_attack(r), .sound = true});
}

}  // namespace

void berserk_attack(Rock* r, Rock* target) {
    if (r->sub_type == SUB_TYPE_BERSERK_A) {
        sub_type_berserk_A_attack(r, target);
    } else {
        plain_strike(r, target);
    }
}

// Guard

void guard_attack(Rock* r, Rock* target) {
    turn_to(r, target);
    normal_attack(r, target);
}

// Knight

namespace {

constexpr int LANCE_REACH = 2;

// The lance goes on through the enemies lined up behind the target, but never twice through one boss.
void pierce_behind(const Rock* r, const Rock* target, const Aim& aim, int power) {
    // The lance follows the row only. A target in the Knight's own column gives a step of zero, so
    // the loop looks at the target cell again and stops there.
    const Cell step{0, sign(aim.to.col - aim.from.col)};
    const Rock* previous = target;
    for (int depth = 1; depth <= LANCE_REACH; ++depth) {
        const Cell cell = aim.to + step * depth;
        const Rock* unit = unit_at(cell);
        // An empty cell or an ally ends the thrust, so an enemy behind a gap is not reached.
        // Comparing with the previous unit catches a boss that fills two cells in a row.
        if (!unit || unit->owner == r->owner || unit == previous) return;
        launch(r, cell, {.kind = UFO_FAKE_PHY, .power = power});
        previous = unit;
    }
}

// Looks in the attacker's column for other Knights of the same owner who have no action left, and
// gives one of them another. The label waits until a candidate is found, so a lucky roll with
// nobody to wake shows nothing.
void knight_wakeup_other_knight(const Rock* r, int col) {
    std::vector<Rock*> spent;
    for (const auto& [unit, cell] : units_in(column_of(col))) {
        if (unit != r && unit->type == R_TYPE_KNIGHT && unit->owner == r->owner && !if_has_turn(unit)) {
            spent.push_back(unit);
        }
    }
    if (spent.empty()) return;
    show_lucky_label(r);
    grant_action(draw_one_of(spent));
}

}  // namespace

void knight_attack(Rock* r, Rock* target) {
    if (!r) {
        engine::log("Error, knight_attack, r is null\n");
        return;
    }
    const auto aim = take_aim(r, target, __func__, "dstblk");
    if (!aim) return;
    normal_attack_turn_degree(r, target);
    lunge_at(r, aim->to);

    int power = count_attack(r);
    // Each point of speed above the target's adds 1.8 percent; a slower Knight loses nothing.
    // Attack 100 with a lead of 10 gives 100 * 10 * 9 / 500 = 18, so 118, and the units behind
    // take 59.
    power += power * std::max(count_speed(r) - count_speed(target), 0) * 9 / 500;
    launch(r, aim->to, {.kind = UFO_FAKE_PHY, .power = power, .sound = true});
    pierce_behind(r, target, *aim, power / 2);

    if (r->sub_type == SUB_TYPE_KNIGHT_B && is_lucky_without_label(r)) knight_wakeup_other_knight(r, aim->from.col);
}

// Samurai

namespace {

// All eight neighbours, in order around the ring; the Samurai's own cell is left out.
constexpr auto WHIRLWIND = std::to_array<Cell>({{-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}});
constexpr int CROWD = 4;

// The whirlwinds that kills have earned the Samurai who attacked last.
int samurai_skill_times = 0;
// Id of the Samurai who attacked last, the one to whom samurai_skill_times belongs.
int cur_samurai_id = -1;

void inc_samurai_skill_times() { ++samurai_skill_times; }
void dec_samurai_skill_times() { --samurai_skill_times; }

// By block, so a boss may count more than once.
long count_enemies(const Rock* r, const Area& area) {
    return std::ranges::count_if(area, [&](Cell cell) { return ckp_enemies(cell.row, cell.col, r->owner); });
}

long count_around_enemies_number(const Rock* r, Cell own) { return count_enemies(r, lay(NEIGHBOURS, own)); }

bool enemies_at_left_and_right(const Rock* r, Cell own) {
    return count_enemies(r, lay(FRONT_LINE, own, Facing::LEFT)) > 0 &&
           count_enemies(r, lay(FRONT_LINE, own, Facing::RIGHT)) > 0;
}

// True with at least CROWD enemy blocks around the unit, or with an enemy in front of it on both
// the left and the right, where two are enough.
bool is_surrounded(const Rock* r) {
    const ScreenBlock* own = getblk(r);
    if (!own) {
        engine::log("Error, count_around_enemies_number fail to getblk\n");
        return false;
    }
    const Cell cell{own->row, own->col};
    return count_around_enemies_number(r, cell) >= CROWD || enemies_at_left_and_right(r, cell);
}

void samurai_lucky_attack(const Rock* r, const Rock* target) {
    const auto aim = take_aim(r, target, "stat_goto_attack", "dstblk");
    if (!aim) return;
    const bool blade_master = r->sub_type == SUB_TYPE_SAMURAI_B;
    for (EffectTurn turn : {EffectTurn::NONE, EffectTurn::HALF_TURN}) {
        show_effect(MLABEL_TYPE_SWORD, r->pos_x, r->pos_y, blade_master ? SWING_RED_WHIRL : SWING_WHIRL, turn);
    }
    int power = count_attack(r);
    // The blade master deals 35 percent more: 100 becomes 135.
    if (blade_master) power += power * 35 / 100;
    // Centred on the Samurai, not on the target, which may therefore be missed if it stands
    // further away.
    hit_area(r, lay(WHIRLWIND, aim->from), {.kind = UFO_FAKE_PHY, .power = power});
}

}  // namespace

void samurai_attack(Rock* r, Rock* target) {
    // The exchange stores the new id and compares the old one in a single step. A change of
    // Samurai drops the banked whirlwinds, so they never pass from one to another.
    if (std::exchange(cur_samurai_id, r->id) != r->id) clear_samurai_skill_times();

    // A banked whirlwind is spent before any luck is rolled. Without one, the roll comes first and
    // the surroundings are checked only if it fails.
    if (samurai_skill_times > 0) {
        dec_samurai_skill_times();
        engine::log("###samurai_skill_times\n");
    } else if (!is_lucky_without_label(r) && !is_surrounded(r)) {
        plain_strike(r, target);
        return;
    }
    show_lucky_label(r);
    samurai_lucky_attack(r, target);
}

// Banks one whirlwind and adds an action in which to use it. The counter holds no id of its own,
// so this relies on the killer being the Samurai who attacked last.
void samurai_sub_type_B_kill_target(Rock* r) {
    if (!has_killer("samurai_sub_type_A_kill_target", r) || r->sub_type != SUB_TYPE_SAMURAI_B) return;
    inc_samurai_skill_times();
    inc_turn(r);
}

void clear_samurai_skill_times() { samurai_skill_times = 0; }

// Soldier

namespace {

// The ring around the target, less the block of the Soldier himself.
constexpr int MOST_ALLIES_AROUND_UNIT = 7;
constexpr int MOST_ALLIES_AROUND_BOSS = 15;

bool is_ally_at_block(Cell cell, const Rock* r) {
    const Rock* unit = unit_at(cell);
    return unit && unit != r && unit->owner == r->owner;
}

bool is_ally_hero_at_block(Cell cell, int side) {
    const Rock* unit = unit_at(cell);
    return unit && unit->owner == side && get_is_hero(unit->type);
}

// One allied hero next to the Soldier is enough, and further heroes add nothing. The bonus is one
// and a half times the power: 40 becomes 40 + 60 = 100.
int count_solider_attack_subtype_A(const Rock* r, int power) {
    const auto own = cell_of(r, __func__, "itself");
    if (!own) return power;
    const auto holds_leader = [&](Cell cell) { return is_ally_hero_at_block(cell, r->owner); };
    if (std::ranges::none_of(lay(NEIGHBOURS, *own), holds_leader)) return power;
    show_lucky_label(r);
    return power + power * 3 / 2;
}

int count_solider_attack_subtype_B(const Rock* r, const Rock* target, int power) {
    const auto root = cell_of(target, __func__, "dstblk");
    if (!root) return power;
    // The square holds the target too, which is no ally.
    const Area around = target->is_boss ? square_around(*root + Cell{1, 1}, 2) : square_around(*root, 1);
    const auto allies =
        static_cast<int>(std::ranges::count_if(around, [&](Cell cell) { return is_ally_at_block(cell, r); }));
    if (allies == 0) return power;
    show_lucky_label(r);
    // Each allied block near the target adds 35 percent, up to the limit for its size. Power 100
    // with 3 allies gives 100 + 105 = 205; with 7 or more around an ordinary unit it stays at 345.
    return power +
           power * std::min(allies, target->is_boss ? MOST_ALLIES_AROUND_BOSS : MOST_ALLIES_AROUND_UNIT) * 35 / 100;
}

}  // namespace

void soldier_attack(Rock* r, Rock* target) {
    if (!has_input(__func__, r, target)) return;
    int power = count_attack(r);
    if (r->sub_type == SUB_TYPE_SOLDIER_A) power = count_solider_attack_subtype_A(r, power);
    if (r->sub_type == SUB_TYPE_SOLDIER_B) power = count_solider_attack_subtype_B(r, target, power);
    // The clamp keeps a negative attack from reaching the strike as a negative power.
    strike_with(r, target, {.kind = UFO_FAKE_PHY, .power = std::max(power, 0), .sound = true}, "normal_attack");
}

// Warrior

void warrior_attack(Rock* r, Rock* target) { plain_strike(r, target); }
