/*
 * Works out which blocks are protected and how far healing is reduced. The reset functions scan
 * the units on the grid and fill one AuraGrid for each effect, or a sum for each side; the aura
 * queries then only look up the stored numbers, so a reset has to come before them whenever units
 * have moved. The three healing counts share one formula, which works on negative amounts. The
 * recovery at a new turn uses no snapshot and looks at the neighbours directly.
 */
#include "units/behaviours/auras.h"

#include <algorithm>
#include <array>

#include "battle/rules/attack.h"
#include "battle/rules/grid.h"
#include "battle/rules/percent.h"
#include "battle/rules/rock.h"
#include "battle/rules/stats.h"
#include "battle/rules/unit_kinds.h"
#include "data/unit_ids.h"
#include "engine/log.h"
#include "units/behaviours/blocks/area.h"
#include "units/equipment.h"

namespace {

// One number for each block and side, where 0 means no aura. The side is an array index: cover
// takes it unchecked, so its callers pass a unit's owner or a constant.
class AuraGrid {
public:
    void clear() { sides_ = {}; }

    // Auras of one kind do not add up, and they cover only the blocks where an ally stands right now.
    void cover(int side, const Area& area, int value) {
        for (const auto& [unit, cell] : units_in(area)) {
            if (unit->owner != side) continue;
            int& entry = sides_[side][block_index(cell.row, cell.col)];
            // Keeps the stronger value: guardians worth 20 and 30 leave 30 on a block they share,
            // in whichever order they come.
            entry = std::max(entry, value);
        }
    }

    // Takes the column first, while the grid helpers take the row first. The checks come before
    // the lookup because both values are used as indices.
    int at(int col, int row, int side) const {
        return is_valid_owner(side) && is_on_grid(row, col) ? sides_[side][block_index(row, col)] : 0;
    }

private:
    std::array<std::array<int, GRID_BLOCKS>, 2> sides_{};
};

AuraGrid athena_shield_array;
AuraGrid athena_sub_type_B_reborn_array;
AuraGrid seraphim_shield_array;
AuraGrid warrior_shield_array;
AuraGrid hero5_sub_type_B_shield_array;

// By side: how much that side's units take off the other side's healing.
std::array<int, 2> reduce_cure_percent{};

// The player's units are covered to the left of the guardian and the computer's to the right. The
// strength is a third of the guardian's count_intel, rounded down: 50 gives 16.
void shield_those_behind(AuraGrid& grid, const Standing& guardian) {
    const int side = guardian.unit->owner;
    const Facing back = left_or_right(side == OWNER_PLAYER);
    grid.cover(side, lay(FRONT_LINE, guardian.cell, back), count_intel(guardian.unit) / 3);
}

int cure_cut_of(const Rock* r) {
    switch (r->sub_type) {
        case SUB_TYPE_MAGIC_BLACK_B: return 40;
        case SUB_TYPE_PRIEST_A:
        case SUB_TYPE_MAGIC_DEATH_A:
        case SUB_TYPE_MAGIC_DEATH_B: return 25;
        default: return 0;
    }
}

void show_who_cuts_cures(int side) {
    for (const auto& [unit, cell] : units_on_grid()) {
        if (unit->owner == side && cure_cut_of(unit) > 0) show_lucky_label(unit);
    }
}

// Turns a positive amount into a heal and back: 100 against a cut of 25 goes through -100 and -75
// to 75. At least 1 is left, even of an amount of 0, so a unit reborn under a full cut still has
// life.
int life_after_cut(int life, int side, bool show) {
    return std::max(-count_cure_life_with_reduce_cure_units(-life, side, show), 1);
}

void mark_hero5_shield_block(Cell cell) {
    const Rock* unit = unit_at(cell);
    // A unit counts through its own type or through the one it is inspired by. Cover then drops it
    // unless the player owns it.
    if (unit && (unit->type == R_TYPE_HERO5 || get_inspire(unit) == R_TYPE_HERO5)) {
        hero5_sub_type_B_shield_array.cover(OWNER_PLAYER, {cell}, 1);
    }
}

bool check_warrior_sub_type_A(Cell cell, int side) {
    const Rock* unit = unit_at(cell);
    return unit && unit->owner == side && unit->sub_type == SUB_TYPE_WARRIOR_A;
}

bool is_near_warrior_sub_type_A(Cell cell, int side) {
    return std::ranges::any_of(NEIGHBOURS, [&](Cell offset) { return check_warrior_sub_type_A(cell + offset, side); });
}

}  // namespace

void reset_athena_shield_array() {
    athena_shield_array.clear();
    for (const auto& [unit, cell] : units_on_grid()) {
        if (unit->type != R_TYPE_ATHENA) continue;
        athena_shield_array.cover(unit->owner, square_around(cell, 1), get_hero_eq_athena_reduce_rate(unit));
    }
}

void reset_athena_reborn_array() {
    athena_sub_type_B_reborn_array.clear();
    for (const auto& [unit, cell] : units_on_grid()) {
        if (unit->sub_type != SUB_TYPE_ATHENA_B) continue;
        athena_sub_type_B_reborn_array.cover(unit->owner, square_around(cell, 1), 1);
    }
}

void reset_seraphim_shield_array() {
    seraphim_shield_array.clear();
    for (const Standing& found : units_on_grid()) {
        if (found.unit->type == R_TYPE_SERAPHIM) shield_those_behind(seraphim_shield_array, found);
    }
}

void reset_warrior_shield_array() {
    warrior_shield_array.clear();
    for (const Standing& found : units_on_grid()) {
        if (found.unit->sub_type == SUB_TYPE_WARRIOR_B) shield_those_behind(warrior_shield_array, found);
    }
}

void reset_hero5_shield_array() {
    // Returns before clearing, so old marks can remain while another hero is in play. The query
    // repeats this test and does not read them.
    if (get_current_hero_type() != R_TYPE_HERO5) return;
    hero5_sub_type_B_shield_array.clear();
    for (const auto& [dracula, centre] : units_on_grid()) {
        if (dracula->owner != OWNER_PLAYER || dracula->sub_type != SUB_TYPE_HERO5_B) continue;
        for (Cell cell : square_around(centre, 1)) mark_hero5_shield_block(cell);
    }
}

void reset_reduce_cure_units_num() {
    reduce_cure_percent = {};
    // Unlike auras, cuts add up: one unit of 40 and two of 25 make 90, and the sum may pass 100.
    for (const auto& [unit, cell] : units_on_grid()) reduce_cure_percent[unit->owner] += cure_cut_of(unit);
}

int if_athena_shield_on_and_get_reduce_rate(int col, int row, int side) {
    return athena_shield_array.at(col, row, side);
}

int seraphim_get_reduce_magic_damage_rate(int col, int row, int side) {
    return seraphim_shield_array.at(col, row, side);
}

int warrior_get_reduce_phy_damage_rate(int col, int row, int side) { return warrior_shield_array.at(col, row, side); }

bool if_athena_sub_type_B_reborn_is_on(int col, int row, int side) {
    return athena_sub_type_B_reborn_array.at(col, row, side) != 0;
}

bool if_hero5_sub_type_B_shield_is_on(int col, int row) {
    return get_current_hero_type() == R_TYPE_HERO5 && hero5_sub_type_B_shield_array.at(col, row, OWNER_PLAYER) != 0;
}

int count_cure_life_with_reduce_cure_units(int heal, int side, bool show) {
    if (!is_valid_owner(side)) {
        engine::log("Error, count_cure_life_with_reduce_cure_units, cure_owner_computer_or_player out of range\n");
        return heal;
    }
    // With no cut on either side the heal comes back untouched, even a heal of 0, which the last
    // line would turn into -1.
    if (reduce_cure_percent[OWNER_PLAYER] == 0 && reduce_cure_percent[OWNER_COMPUTER] == 0) return heal;

    // The sums are stored under the side that causes the cut, so a heal is reduced by the
    // opponent's entry.
    const int cut = reduce_cure_percent[opponent_of(side)];
    if (cut > 0 && show) show_who_cuts_cures(opponent_of(side));
    // Heals are negative, so the smaller number is the larger heal and -1 is the least that
    // remains: -3 under a cut of 90 leaves a fraction of a point and becomes -1.
    return cut >= 100 ? -1 : std::min(percent_of(heal, 100 - cut), -1);
}

int count_recover_with_reduce_cure_units(int amount, int side) { return life_after_cut(amount, side, false); }

int count_reborn_life_with_reduce_cure_units(int life, int side) { return life_after_cut(life, side, true); }

void do_newturn_SUB_TYPE_WARRIOR_A_nearby_life_recover() {
    BossHitFlag boss_healed;
    for (const auto& [unit, cell] : units_on_grid()) {
        const int max_life = count_str(unit);
        // The neighbour test has to come first, because admits uses up the flag: asked first, it
        // would spend a boss's one heal on a block with no warrior beside it.
        if (is_near_warrior_sub_type_A(cell, unit->owner) && boss_healed.admits(unit)) {
            // With a maximum of 300 a boss regains 30 and another unit 100.
            rock_recover_life(unit, max_life / (unit->is_boss ? 10 : 3), max_life);
        }
        // Runs for every unit found, healed or not, so life above the present maximum is cut here
        // too.
        unit->life = std::min(unit->life, max_life);
    }
}
