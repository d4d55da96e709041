/*
 * Carries out the attacks of five kinds of units: each entry point finds the target's block,
 * builds a shot and hands it to the shared strike helpers. The functions that take a landed
 * projectile go on from it, with a further shot or with damage to an area. What the landing needs
 * is partly sent along in the projectile, such as the lie of the giant's pillar, and partly kept
 * in a flag that the throw has to set first.
 */
#include "units/behaviours/archers.h"

#include <algorithm>
#include <cstdlib>

#include "battle/rules/buffs.h"
#include "battle/rules/grid.h"
#include "battle/rules/rock.h"
#include "battle/rules/stats.h"
#include "battle/rules/targeting.h"
#include "data/unit_ids.h"
#include "engine/log.h"
#include "shell/ui/random.h"
#include "units/behaviours/blocks/luck.h"
#include "units/behaviours/blocks/strikes.h"

// Archer

namespace {

// A function of its own, so that __func__ gives the follow-up shots a different routine name from
// the first one.
void archer_attack_with_continue_flag(Rock* r, const Rock* target, int owed) {
    turn_and_shoot(r, target, arrow_of(r, owed), __func__);
}

}  // namespace

void arch_attack(Rock* r, Rock* target) {
    // Stays in force for a sub type other than A and B, which then owes no further shot.
    ShotsOwed owed = SHOTS_NONE;
    if (r->sub_type == SUB_TYPE_ARCHER_A) owed = SHOTS_ONE_IF_LUCKY;
    if (r->sub_type == SUB_TYPE_ARCHER_B) owed = SHOTS_ONE_THEN_ONE_IF_LUCKY;
    turn_and_shoot(r, target, arrow_of(r, owed), __func__);
}

// The first shot left with a number owed; next_chained_shot works out from the landed one whether
// another follows, at whom, and how many are still owed after it. No value ends the chain.
void archer_continuous_attack(Rock* r, Ufo* landed) {
    if (const auto next = next_chained_shot(r, landed, SHOTS_ONE_THEN_ONE_IF_LUCKY, __func__)) {
        archer_attack_with_continue_flag(r, next->target, next->owed);
    }
}

// Assassin

void assassin_attack(Rock* r, Rock* target) {
    if (const auto to = aim_at(r, target, __func__)) {
        throw_weapon(r, *to, MLABEL_TYPE_BOOMERANG, 0, {.kind = UFO_ARROW2, .power = count_attack(r), .sound = true});
    }
}

bool is_assassin_sub_type_A_lucky(Rock* r) { return roll_luck(r, {.bonus = 12, .cap = 70, .label = true}); }

// Bowmaster

namespace {

constexpr int LUCK_PER_FELLOW = 3;

// Leaves r itself out, so the count for a column is the same before and after r joins it.
// show_bowmaster_luck_change relies on this when it compares two columns.
std::vector<Rock*> fellow_bowmasters(const Rock* r, int col) {
    std::vector<Rock*> fellows;
    for (const auto& [unit, cell] : units_in(column_of(col))) {
        if (unit != r && unit->type == R_TYPE_BOWMASTER && unit->owner == r->owner) fellows.push_back(unit);
    }
    return fellows;
}

// The label gets the size and the direction apart: a change of -3 is passed as 3 with true.
void show_luck_change(const Rock* r, int change) {
    if (change != 0) show_label(LABEL_TYPE_STAT_CHANGE, r->pos_x - 22, r->pos_y - 5, std::abs(change), change < 0);
}

bool is_bowmaster_sub_type_B_magic_attack_lucky(const Rock* r) { return roll_luck(r, {.bonus = 12, .cap = 70}); }

}  // namespace

// Each fellow in the unit's column adds 3, so two fellows give 6. Null, a unit of another type and
// a unit without a block give 0.
int get_bowmaster_ext_lucky(Rock* r) {
    if (!r || r->type != R_TYPE_BOWMASTER) return 0;
    const ScreenBlock* own = getblk(r);
    return own ? LUCK_PER_FELLOW * static_cast<int>(fellow_bowmasters(r, own->col).size()) : 0;
}

bool is_bowmaster_lucky(Rock* r) {
    return roll_luck(r, {.bonus = get_bowmaster_ext_lucky(r), .cap = 75, .label = true});
}

void bowmaster_attack(Rock* r, Rock* target) {
    const auto to = aim_at(r, target, "arch_attack");
    if (!to) return;
    turn_to(r, target);
    if (r->sub_type != SUB_TYPE_BOWMASTER_B || !is_bowmaster_sub_type_B_magic_attack_lucky(r)) {
        launch(r, *to, arrow_of(r));
        return;
    }
    // The magic hit travels with a harmless arrow, and at its speed.
    const int attack = count_attack(r);
    launch(r, *to, {.kind = UFO_ARROW, .sound = true, .show_only = true});
    // The quarter is rounded down: an attack of 50 gives 50 + 12 = 62.
    launch(r, *to,
           {.kind = UFO_FAKE_MAGIC, .power = attack + attack / 4, .assist = MAGIC_KIND_ANY, .flight_time = 0.21f});
}

// The landed projectile is only checked for null. The target is chosen afresh, so it need not be
// the one just struck, and sub type B rolls again for its magic hit.
void bowmaster_continuous_attack(Rock* r, Ufo* landed) {
    if (!has_input(__func__, r, landed)) return;
    if (Rock* target = choose_target(r)) bowmaster_attack(r, target);
}

void show_bowmaster_luck_change(Rock* r, int old_col, int new_col) {
    if (!r || r->type != R_TYPE_BOWMASTER) return;
    // A drop that the grid refused leaves the unit where it was, whatever column it was dropped on.
    if (const ScreenBlock* own = getblk(r)) new_col = own->col;
    if (old_col == new_col) return;
    // Row 0 is on the grid, so this tests the columns alone.
    if (!is_on_grid(0, old_col) || !is_on_grid(0, new_col)) return;

    // Those left behind lose 3 each and those joined gain 3 each, while r gets the difference:
    // going from two fellows to three shows +3 on r, and going from two to two shows nothing on
    // it.
    const auto left_behind = fellow_bowmasters(r, old_col);
    const auto joined = fellow_bowmasters(r, new_col);
    for (const Rock* fellow : left_behind) show_luck_change(fellow, -LUCK_PER_FELLOW);
    for (const Rock* fellow : joined) show_luck_change(fellow, LUCK_PER_FELLOW);
    show_luck_change(r, LUCK_PER_FELLOW * static_cast<int>(std::ssize(joined) - std::ssize(left_behind)));
}

// Giant

namespace {

// The blocks under the two ends of the pillar, for each way that it may come down.
constexpr std::array<std::array<Cell, 2>, 4> PILLAR_ENDS{{
    {{{-1, 0}, {1, 0}}},
    {{{0, -1}, {0, 1}}},
    {{{-1, -1}, {1, 1}}},
    {{{1, -1}, {-1, 1}}},
}};
constexpr int LAST_PILLAR_LIE = PILLAR_ENDS.size() - 1;

// Links a throw to its landing: giant_attack records whether the target is a boss, and
// giant_aoe_attack passes the same flag on, so that a boss already hit by the pillar is not
// admitted again. There is one flag for all giants, so a throw has to land before the next one
// starts.
BossHitFlag giant_boss_hit;

// Multiplies before it divides, to lose less in rounding: 50 becomes 250 / 4 = 62, whereas 5 / 4
// alone would be 1.
int giant_power(const Rock* r) { return r->sub_type == SUB_TYPE_GIANT_B ? count_attack(r) * 5 / 4 : count_attack(r); }

}  // namespace

void giant_attack(Rock* r, Rock* target) {
    const auto to = aim_at(r, target, "arch_attack");
    if (!to) return;
    giant_boss_hit.start(target);
    // The same number goes to the thrown weapon and into the projectile's flag, where
    // giant_aoe_attack reads it to pick the blocks.
    const int lie = RANDOMX(0, LAST_PILLAR_LIE);
    throw_weapon(r, *to, MLABEL_TYPE_STONEPOST, lie,
                 {.kind = UFO_ARROW2, .power = giant_power(r), .sound = true, .flag = lie});
}

void giant_aoe_attack(Rock* r, Ufo* landed) {
    if (!has_input(__func__, r, landed)) return;
    const int lie = landed->get_ufoflag();
    // The flag is used as an index into PILLAR_ENDS, which does no range check of its own.
    if (lie < 0 || lie > LAST_PILLAR_LIE) {
        engine::log("Error,giant_aoe_attack,unexpected ufo flag\n");
        return;
    }
    hit_area(r, lay(PILLAR_ENDS[lie], landing_cell(landed)), {.kind = UFO_FAKE_PHY, .power = giant_power(r)},
             giant_boss_hit);
}

// SkArcher

namespace {

// Sub type B gains tenths of its power by the target's debuffs: 50 against two debuffs gives 50 +
// 50 * 5 / 10 = 75. A count above MAX_BUFFS makes at() throw.
int count_skarcher_sub_type_B_damage(const Rock* r, const Rock* target, int power) {
    static constexpr std::array<int, MAX_BUFFS + 1> EXTRA_TENTHS_BY_DEBUFFS{0, 3, 5, 7, 9};
    if (r->sub_type != SUB_TYPE_SKARCHER_B) return power;
    return power + power * EXTRA_TENTHS_BY_DEBUFFS.at(rock_count_debuff_num(target)) / 10;
}

Shot death_arrow(const Rock* r, const Rock* target, int owed = SHOTS_NONE) {
    Shot arrow = arrow_of(r, owed);
    arrow.power = count_skarcher_sub_type_B_damage(r, target, arrow.power);
    arrow.assist = MAGIC_KIND_DEATH;
    return arrow;
}

void skarcher_sub_type_B_attack_with_continue_flag(Rock* r, const Rock* target, int owed) {
    turn_and_shoot(r, target, death_arrow(r, target, owed), __func__);
}

void skarcher_sub_type_A_attack(const Rock* r, const Rock* target) {
    const auto aim = take_aim(r, target, __func__, "dstblk");
    if (!aim) return;
    // One shot serves both targets, because the power depends on the target's debuffs for sub type
    // B only.
    Shot arrow = death_arrow(r, target);
    launch(r, aim->to, arrow);

    const Search search{.from = aim->from, .range = count_attack_range(r), .intel = count_intel(r)};
    // The first target is excluded, so a lone enemy is struck by one arrow and not by two.
    const Rock* second = find_enemy(r, search, target);
    if (!second) return;
    arrow.sound = false;
    if (const auto to = aim_at(r, second, __func__, "dstblk2")) launch(r, *to, arrow);
}

}  // namespace

void skarcher_attack(Rock* r, Rock* target) {
    // Both pointers are tested here because the sub type is read before any helper could check
    // them.
    if (!r || !target) {
        engine::log("Error,skarcher_attack, input param is null\n");
    } else if (r->sub_type == SUB_TYPE_SKARCHER_A) {
        skarcher_sub_type_A_attack(r, target);
    } else {
        const ShotsOwed owed = r->sub_type == SUB_TYPE_SKARCHER_B ? SHOTS_ONE_THEN_ONE_IF_LUCKY : SHOTS_NONE;
        turn_and_shoot(r, target, death_arrow(r, target, owed), __func__);
    }
}

void skarcher_sub_type_B_continuous_attack(Rock* r, Ufo* landed) {
    if (const auto next = next_chained_shot(r, landed, SHOTS_ONE_THEN_ONE_IF_LUCKY, __func__)) {
        skarcher_sub_type_B_attack_with_continue_flag(r, next->target, next->owed);
    }
}
