/*
 * Carries out the attacks of the strongest units, from the choice of target for some to the
 * follow-up hits when a shot lands. An attack function first resolves an aim and gives up without
 * one; then it shows its effect, works out the power and launches hits at a cell, a ray or a
 * pattern laid out from the unit. Some steps depend on state left by earlier ones: Ares on the
 * flag set while choosing his target, Boreas on a shared BossHitFlag, and Hanzo on the record of
 * his double strike.
 */
#include "units/behaviours/top_grade.h"

#include <algorithm>

#include "battle/rules/abilities.h"
#include "battle/rules/attack.h"
#include "battle/rules/grid.h"
#include "battle/rules/rock.h"
#include "battle/rules/stats.h"
#include "battle/rules/turns.h"
#include "data/unit_ids.h"
#include "engine/log.h"
#include "units/behaviours/blocks/luck.h"
#include "units/behaviours/blocks/strikes.h"
#include "units/behaviours/lightning.h"
#include "units/equipment.h"
#include "units/extra_attributes.h"

namespace {

// With the target straight above or below, a unit swings the way that its army looks.
Facing arc_facing(const Rock* r, const Aim& aim) {
    if (aim.to.col == aim.from.col) return left_or_right(r->owner == OWNER_COMPUTER);
    return facing_towards(aim.from, aim.to);
}

}  // namespace

// Achilles

namespace {

constexpr int FATE_DEFIER_LEVEL = 85;

// The level must exceed the limit: 86 counts, 85 does not, while a boss or key unit counts at any
// level.
bool is_worthy_foe(const Rock* unit) { return unit->is_boss_or_key() || unit->level > FATE_DEFIER_LEVEL; }

void fakeufo_attack_if_exist_by_achilles(const Rock* r, Cell cell, BossHitFlag& boss_hit) {
    const Rock* enemy = enemy_to_hit(r, cell, boss_hit);
    if (!enemy) return;
    // The factor is chosen for each enemy, so one swing can deal double to a boss and the plain
    // attack to the unit beside it.
    const int factor = r->sub_type == SUB_TYPE_ACHILLES_B && is_worthy_foe(enemy) ? 2 : 1;
    launch(r, cell, {.kind = UFO_FAKE_PHY, .power = count_attack(r) * factor, .repeats = 1});
}

}  // namespace

void achilles_attack(Rock* r, Rock* target) {
    const auto aim = take_aim(r, target, __func__, "itself");
    if (!aim) return;
    const Facing facing = arc_facing(r, *aim);
    show_arc_swing(r, MLABEL_TYPE_BIGSWORD, facing);

    // Declared outside the loop so that both arcs share it; with one flag per arc, a boss reaching
    // into both would be looked up afresh in the second.
    BossHitFlag boss_hit;
    for (Pattern arc : {Pattern(INNER_ARC), Pattern(OUTER_ARC)}) {
        for (Cell cell : lay(arc, aim->from, facing)) fakeufo_attack_if_exist_by_achilles(r, cell, boss_hit);
    }
}

// Does not look at the sub type, so the caller has to.
bool is_achilles_sub_type_A_lucky(Rock* r) { return roll_luck(r, {.bonus = 15, .cap = 70, .label = true}); }

// Agni

void agni_attack(Rock* r, Rock* target) {
    shoot(r, target, spell_of(r, UFO_FLAMEBALL, MAGIC_KIND_FIRE), "magic_fire_attack");
}

bool is_agni_lucky(Rock* r) {
    if (r->type != R_TYPE_AGNI) return false;
    // The unit's own luck is cut off at 75 before the extra luck comes in as a bonus at half its
    // value. Luck of 70 + 12 counts as 75, and an extra luck of 8 is passed as a bonus of 4.
    const int rate = std::min(r->lucky + get_sp_lucky(r), 75);
    return roll_luck(r, rate, {.bonus = get_extra_lucky(r) / 2, .cap = 80, .label = true});
}

void agni_flame_attack(Rock* r, Ufo* landed) {
    const Cell cell = landing_cell(landed);
    // An empty cell starts no flame, but a unit of either side does. The shot begins and ends at
    // the same cell, so the flame burns on the spot.
    if (unit_at(cell)) launch_from(centre_of(cell), r, cell, spell_of(r, UFO_FLAME, MAGIC_KIND_FIRE));
}

void agni_subtype_A_explode(Rock* r, Ufo* landed) {
    if (!has_input(__func__, r, landed)) return;
    const Cell corpse = landing_cell(landed);
    // Twice the attack, and at least 1 even when the attack is 0.
    const int power = std::max(2 * count_attack(r), 1);
    show_explosion(r, corpse, UFO_EXPLOSION4);
    hit_area(r, lay(NARROW_BLAST, corpse),
             {.kind = UFO_FAKE_MAGIC, .power = power, .assist = MAGIC_KIND_FIRE, .exp_rate = 0.2f});
}

// Ares

namespace {

constexpr int ARES_LUCKY_RANGE = 6;

// The two bonuses multiply, because the second works on the power already raised by the first.
// Attack 100 on a special target gives 160; for type A with 3 blocks in between, 160 * 3 * 15 /
// 100 = 72 more makes 232.
int ares_power(const Rock* r, const Aim& aim) {
    int power = count_attack(r);
    if (r->special_target_flg) power += power * 6 / 10;
    if (r->sub_type == SUB_TYPE_ARES_A) {
        // The step onto the target is not a block in between, so an adjacent target gives 0.
        const int blocks_between = std::max(steps_between(aim.from, aim.to) - 1, 0);
        power += power * blocks_between * 15 / 100;
    }
    return power;
}

}  // namespace

// Picks the target and also prepares the attack: a lucky roll widens the range to ARES_LUCKY_RANGE
// and marks the choice for the bonus in ares_power. It has to run before ares_attack.
Rock* ares_choose_target(Rock* r) {
    if (r->type != R_TYPE_ARES) return nullptr;
    const bool lucky = roll_percent(count_lucky_rate(r));
    const int range = lucky ? ARES_LUCKY_RANGE : count_attack_range(r);
    Rock* target = choose_target_within(r, range, count_intel(r), r->sub_type == SUB_TYPE_ARES_B);
    // Written on every choice, also when no target is found, so a mark from an earlier turn does
    // not linger.
    r->special_target_flg = target && lucky;
    if (target && range == ARES_LUCKY_RANGE) show_lucky_label(r);
    return target;
}

void ares_attack(Rock* r, Rock* target) {
    const auto aim = take_aim(r, target, __func__, "rblk");
    if (!aim) return;
    const int power = ares_power(r, *aim);
    turn_to(r, target);
    // Type B shoots along the whole line only when the target is in the same row; otherwise he
    // shoots a single arrow like the others.
    if (r->sub_type == SUB_TYPE_ARES_B && aim->to.row == aim->from.row) {
        line_shot(r, *aim, power, __func__);
    } else {
        launch(r, aim->to, {.kind = UFO_ARROW, .power = power, .sound = true});
    }
}

// Athena

namespace {

bool check_is_athena_staff_work(const Rock* r) { return roll_luck(r, get_hero_eq_athena_blackmagic_rate(r), {}); }

Shot black_magic(int power, float flight_time) {
    return {.kind = UFO_FAKE_MAGIC, .power = power, .assist = MAGIC_KIND_ANY, .flight_time = flight_time};
}

void light_athena_attack(const Rock* r, const Aim& aim, int attack) {
    // Luck and staff are rolled once, before the loop, so every enemy on the ray gets the same
    // result.
    const bool lucky = is_lucky(r);
    const bool staff = check_is_athena_staff_work(r);
    const bool war_goddess = r->sub_type == SUB_TYPE_ATHENA_A;

    const Point start = centre_of(aim.from);
    show_beam_effect(staff || war_goddess ? MLABEL_TYPE_ATHENA_LIGHT2 : MLABEL_TYPE_ATHENA_LIGHT, start.x, start.y,
                     2.0f, count_degree(aim.from, aim.to));

    const int power = std::max(attack, 2);
    for (const auto& [enemy, cell] : enemies_in(r, ray_towards(aim.from, aim.to, RayBend::LATE))) {
        // An enemy can take up to three launches: the light itself, one more if the staff works
        // and one more for type A. The two extra ones have different flight times, 0.28 and 0.51,
        // so they do not arrive together.
        launch(r, cell, {.kind = UFO_FAKE_MAGIC, .power = power, .repeats = lucky ? 3 : 2});
        if (staff) launch(r, cell, black_magic(power, 0.28f));
        if (war_goddess) launch(r, cell, black_magic(power, 0.51f));
    }
}

}  // namespace

void athena_attack(Rock* r, Rock* target) {
    if (const auto aim = take_aim(r, target, __func__, "itself")) light_athena_attack(r, *aim, count_attack(r));
}

// Boreas

namespace {

// The eight neighbours and the four cells two steps away along the row and the column, 12 in all.
// The landing cell itself is not among them.
constexpr auto ICE_STORM = std::to_array<Cell>(
    {{-1, -1}, {-1, 0}, {-1, 1}, {1, -1}, {1, 0}, {1, 1}, {0, -1}, {0, 1}, {0, -2}, {0, 2}, {-2, 0}, {2, 0}});

BossHitFlag boreas_boss_hit;

}  // namespace

void boreas_attack(Rock* r, Rock* target) {
    Shot ice = spell_of(r, UFO_BIGICE, MAGIC_KIND_WATER);
    // Raises only the ice ball: 100 becomes 230, while the storm on landing still uses the plain
    // attack of 100.
    if (r->sub_type == SUB_TYPE_BOREAS_B) ice.power = ice.power * 23 / 10;
    // Started only if the shot went off; boreas_bigice_explosion_attack reads the flag when the
    // ice lands.
    if (shoot(r, target, ice, __func__)) boreas_boss_hit.start(target);
}

void boreas_bigice_explosion_attack(Rock* r, Ufo* landed) {
    if (!has_input(__func__, r, landed)) return;
    hit_area(r, lay(ICE_STORM, landing_cell(landed)),
             {.kind = UFO_FAKE_MAGIC, .power = count_attack(r), .assist = MAGIC_KIND_WATER}, boreas_boss_hit);
}

bool is_boreas_sub_type_A_lucky(Rock* r) { return roll_luck(r, {.bonus = 10}); }

// Uses the common thunder strike, with light_boreas_A_attack as the function that deals the
// lightning.
void boreas_sub_type_A_thunder_attack(Rock* r, Ufo* landed) {
    thunder_strike(r, landing_cell(landed), light_boreas_A_attack);
}

// Thanatos

namespace {

bool is_death_sub_type_A_lucky(const Rock* r) { return roll_luck(r, {.bonus = 15, .label = true}); }

void death_lucky_attack(const Rock* r, const Rock* target) {
    const auto aim = take_aim(r, target, __func__, "dstblk");
    if (!aim) return;
    const Facing facing = arc_facing(r, *aim);
    show_arc_swing(r, MLABEL_TYPE_SICKLET, facing);

    const int attack = count_attack(r);
    // A fifth more than the attack, for both arcs unless type B changes the outer one. Attack 50
    // gives 60 inside; outside, type B deals 100 and the others 60.
    Shot cut{.kind = UFO_FAKE_PHY, .power = attack + attack / 5, .assist = MAGIC_KIND_DEATH};
    BossHitFlag boss_hit;
    hit_area(r, lay(INNER_ARC, aim->from, facing), cut, boss_hit);
    if (r->sub_type == SUB_TYPE_DEATH_B) cut.power = 2 * attack;
    hit_area(r, lay(OUTER_ARC, aim->from, facing), cut, boss_hit);
}

}  // namespace

void death_attack(Rock* r, Rock* target) {
    if (!r) {
        engine::log("Error, death_attack r is null\n");
        return;
    }
    // Type A has a luck roll of its own with a bonus of 15; the rest use the ordinary one.
    if (r->sub_type == SUB_TYPE_DEATH_A ? is_death_sub_type_A_lucky(r) : is_lucky(r)) {
        death_lucky_attack(r, target);
    } else {
        plain_death_strike(r, target);
    }
}

void death_subtype_B_explode_body(Rock* r, Ufo* landed) {
    if (has_input("magic_death_explode_body", r, landed)) explode_body(r, landed, Blast::NARROW, 0.2f);
}

// Nereus

namespace {

// A wedge that widens with distance: three cells in the first column ahead and five in the second.
constexpr auto WAVE = std::to_array<Cell>({{-1, 1}, {0, 1}, {1, 1}, {-2, 2}, {-1, 2}, {0, 2}, {1, 2}, {2, 2}});

void nereus_normal_attack(Rock* r, Rock* target) {
    strike_with(r, target, spell_of(r, UFO_FAKE_MAGIC, MAGIC_KIND_WATER), "stat_goto_attack");
}

void nereus_lucky_attack(const Rock* r, const Rock* target) {
    if (const auto aim = take_aim(r, target, "stat_goto_attack", "dstblk")) {
        sweep(r, *aim, MLABEL_TYPE_FORK, WAVE,
              {.kind = UFO_FAKE_MAGIC, .power = count_attack(r), .assist = MAGIC_KIND_WATER, .repeats = 1});
    }
}

}  // namespace

void nereus_attack(Rock* r, Rock* target) {
    // Type B sweeps every time and skips the luck roll, since || stops at the first true side.
    if (r->sub_type == SUB_TYPE_NEREUS_B || is_lucky(r)) {
        nereus_lucky_attack(r, target);
    } else {
        nereus_normal_attack(r, target);
    }
}

// Seraphim

void seraphim_attack(Rock* r, Rock* target) {
    if (const auto aim = take_aim(r, target, __func__, "rblk")) {
        sweep(r, *aim, MLABEL_TYPE_SWORD, FRONT_LINE, {.kind = UFO_FAKE_PHY, .power = count_attack(r)});
    }
}

// Thor

void thor_attack(Rock* r, Rock* target) {
    if (!r || !target) {
        engine::log("Error, thor_attack param is null\n");
        return;
    }
    const auto aim = take_aim(r, target, __func__, "srcblk");
    if (!aim) return;
    const int jumps = r->sub_type == SUB_TYPE_THOR_B ? 2 : 1;
    forked_lightning(r, target, {.from = aim->from, .to = aim->to, .power = count_attack(r), .jumps = jumps},
                     r->attack_range, __func__);
}

// Hanzo

namespace {

// Seven of the eight neighbours: the sword misses the block behind his feet.
constexpr auto KATANA_RIGHT = std::to_array<Cell>({{-1, 0}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}});
// The mirror of KATANA_RIGHT, leaving out {-1, 1} where that one leaves out {-1, -1}. It is
// written out because the melee attack lays these lists without a facing.
constexpr auto KATANA_LEFT = std::to_array<Cell>({{-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}});
// Three rows by three columns, from two to four columns ahead; the column right in front of Hanzo
// is not covered.
constexpr auto BIG_DART =
    std::to_array<Cell>({{0, 2}, {0, 3}, {0, 4}, {1, 2}, {1, 3}, {1, 4}, {-1, 2}, {-1, 3}, {-1, 4}});
// Must match the middle column of BIG_DART, or the picture would fly to a different place from the
// hits.
constexpr int BIG_DART_FLIGHT = 3;  // in columns
constexpr Cell LEFTWARD{0, -1};

enum DartVariant : int { SMALL_DART_PICTURE = 0, BIG_DART_PICTURE = 1 };

// Set while Hanzo is owed the extra action of a double strike, which must not earn him a third.
bool ninja_mov_inc_flg = false;
// Ties the flag above to one Hanzo, so that the double strike of one does not cost another his
// own.
int cur_ninja_id = -1;

void set_ninja_mov_inc_flg() { ninja_mov_inc_flg = true; }

const Rock* choose_target_for_ninja(const Rock* r, int range) { return choose_target_within(r, range, count_intel(r)); }

void ninja_melee_attack(Rock* r, const Rock* target) {
    const auto aim = take_aim(r, target, __func__, "dstblk");
    if (!aim) return;
    const bool left = aim->to.col < aim->from.col;
    show_arc_swing(r, MLABEL_TYPE_SWORD2, left_or_right(left));
    if (left) turn_by(r, LEFTWARD);
    hit_area(r, lay(left ? KATANA_LEFT : KATANA_RIGHT, aim->from),
             {.kind = UFO_FAKE_PHY, .power = count_attack(r), .flag2 = NINJA_SWORD_HIT});
}

void ninja_attack_with_continue_flag(const Rock* r, const Rock* target, int owed) {
    if (const auto to = aim_at(r, target, __func__)) {
        throw_weapon(r, *to, MLABEL_TYPE_BOOMERANG, SMALL_DART_PICTURE,
                     {.kind = UFO_ARROW2, .power = count_attack(r), .flag = owed});
    }
}

void ninja_sub_type_A_big_area_attack(Rock* r, Cell from, Facing facing) {
    // From column 5 facing right the dart flies to column 8 and hits columns 7 to 9; facing left
    // it flies to 2 and hits 1 to 3.
    const Point middle = centre_of(from + Cell{0, facing == Facing::LEFT ? -BIG_DART_FLIGHT : BIG_DART_FLIGHT});
    if (facing == Facing::LEFT) turn_by(r, LEFTWARD);
    show_thrown_effect(MLABEL_TYPE_BOOMERANG, r->pos_x, r->pos_y, BIG_DART_PICTURE, middle.x, middle.y);
    hit_area(r, lay(BIG_DART, from, facing),
             {.kind = UFO_FAKE_PHY, .power = count_attack(r), .repeats = 2, .fast_repeats = true});
}

void ninja_ranged_attack(Rock* r, const Rock* target) {
    if (r->sub_type == SUB_TYPE_NINJA_A) {
        if (!getblk(r)) {
            engine::log("Error, ninja_sub_type_A_ranged_attack fail to getblk\n");
            return;
        }
        const auto aim = take_aim(r, target, "ninja_sub_type_A_ranged_attack", "itself");
        if (!aim) return;
        const Facing facing = left_or_right(aim->to.col < aim->from.col);
        // The big dart is thrown only if the target's cell lies in its pattern. A target nearer,
        // further off or in another row beyond the pattern gets the small dart below, as it does
        // from the other sub types.
        if (std::ranges::count(lay(BIG_DART, aim->from, facing), aim->to) > 0) {
            ninja_sub_type_A_big_area_attack(r, aim->from, facing);
            return;
        }
    }
    ninja_attack_with_continue_flag(r, target, SHOTS_ONE_IF_LUCKY);
}

}  // namespace

void ninja_attack(Rock* r, Rock* target) {
    if (!r || !target) {
        engine::log("Error, ninja_attack param is null\n");
        return;
    }
    // Both values must be read before the next two lines overwrite them.
    const bool is_second_strike = ninja_mov_inc_flg && cur_ninja_id == r->id;
    cur_ninja_id = r->id;
    clear_ninja_mov_inc_flg();

    // Any enemy within one step is struck in place of the target that was passed in. Only with
    // nobody adjacent does he throw at that target.
    const Rock* adjacent = choose_target_for_ninja(r, 1);
    if (!adjacent) {
        ninja_ranged_attack(r, target);
        return;
    }
    // The extra action comes from melee only, as the ranged branch has already returned. Testing
    // for the second strike first ends the chain after one extra action, even for type B, who
    // needs no luck.
    if (!is_second_strike && (r->sub_type == SUB_TYPE_NINJA_B || is_lucky(r))) {
        inc_turn(r);
        set_ninja_mov_inc_flg();
    }
    ninja_melee_attack(r, adjacent);
}

// Runs when a small dart lands. The number of shots still owed travels in the dart's flag, and
// next_chained_shot returns it together with the next target.
void ninja_continuous_attack(Rock* r, Ufo* landed) {
    if (const auto next = next_chained_shot(r, landed, SHOTS_ONE_IF_LUCKY, __func__)) {
        ninja_attack_with_continue_flag(r, next->target, next->owed);
    }
}

void ninja_with_eq_ninja_blade_kill_target(Rock* r) {
    if (has_killer(__func__, r) && r->eq_type == EQ_NINJA_BLADE) stack_attack_buff(r, 20, 100);
}

void clear_ninja_mov_inc_flg() { ninja_mov_inc_flg = false; }
