/*
 * Works out sets of blocks and finds the units on them. Patterns are written for an attacker
 * facing right, then turned and moved to their origin; the results are not clipped to the grid,
 * and blocks where no unit is found drop out at the lookup. Since a boss can be met on several
 * blocks, the walks that pick whom to hit or cure share a BossHitFlag, which lets a boss through
 * once.
 */
#include "units/behaviours/blocks/area.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "battle/rules/grid.h"
#include "battle/rules/rock.h"
#include "battle/rules/unit_kinds.h"

namespace {

// Rays to the upper right that run nearer to the row than to the column; the others are their reflections.
constexpr auto STRAIGHT_RAY = std::to_array<Cell>({{0, 1}, {0, 2}, {0, 3}});
constexpr auto SHALLOW_RAY = std::to_array<Cell>({{0, 1}, {0, 2}, {1, 2}, {1, 3}});
// Both bent rays end two rows up and three columns on; they differ only in the fourth step, where
// this one has already risen to the second row.
constexpr auto EARLY_BENT_RAY = std::to_array<Cell>({{0, 1}, {1, 1}, {1, 2}, {2, 2}, {2, 3}});
constexpr auto LATE_BENT_RAY = std::to_array<Cell>({{0, 1}, {1, 1}, {1, 2}, {1, 3}, {2, 3}});
constexpr auto DIAGONAL_RAY = std::to_array<Cell>({{1, 1}, {2, 2}, {3, 3}});

// Expects rise to be no larger than run. A rise of 1 over 3 is shallow, 1 over 2 lets bend decide,
// and 2 over 3 falls through to the early bend. Zero is tested first, since it would also pass as
// a diagonal when both are 0.
Pattern ray_of_slope(int rise, int run, RayBend bend) {
    if (rise == 0) return STRAIGHT_RAY;
    if (rise == run) return DIAGONAL_RAY;
    if (run >= 3 * rise) return SHALLOW_RAY;
    if (run == 2 * rise && bend == RayBend::LATE) return LATE_BENT_RAY;
    return EARLY_BENT_RAY;
}

// An offset of row 1, column 2 becomes column -2 in the same row for LEFT, row 2, column 1 for UP
// and row -2, column 1 for DOWN. LEFT is a mirror image, so the upper part of a pattern stays up.
Cell turned(Cell offset, Facing facing) {
    switch (facing) {
        case Facing::RIGHT: break;
        case Facing::LEFT: return {offset.row, -offset.col};
        case Facing::UP: return {offset.col, offset.row};
        case Facing::DOWN: return {-offset.col, offset.row};
    }
    return offset;
}

}  // namespace

// A difference in columns decides, however many rows lie between: one column left and three rows
// up is still left. The same block gives DOWN.
Facing facing_towards(Cell from, Cell to) {
    if (to.col != from.col) return left_or_right(to.col < from.col);
    return to.row > from.row ? Facing::UP : Facing::DOWN;
}

Area lay(Pattern pattern, Cell origin, Facing facing) {
    Area area;
    area.reserve(pattern.size());
    for (Cell offset : pattern) area.push_back(origin + turned(offset, facing));
    return area;
}

Area square_around(Cell centre, int radius) {
    Area area;
    for (int row = centre.row - radius; row <= centre.row + radius; ++row) {
        for (int col = centre.col - radius; col <= centre.col + radius; ++col) area.push_back({row, col});
    }
    return area;
}

Area column_of(int col) {
    Area area;
    for (int row = 0; row < GRID_ROWS; ++row) area.push_back({row, col});
    return area;
}

// Goes three blocks along the longer axis, however near or far the target is. From row 2, column 2
// towards row 5, column 3 it takes the shallow ray and passes (3,2), (4,2), (4,3) and (5,3). If
// both ends are equal, it returns that block three times.
Area ray_towards(Cell from, Cell to, RayBend bend) {
    const int rows = std::abs(to.row - from.row);
    const int cols = std::abs(to.col - from.col);
    const Cell direction = sign(to - from);

    Area area;
    for (Cell step : ray_of_slope(std::min(rows, cols), std::max(rows, cols), bend)) {
        // The rays run along the columns, so a steep one is looked up with the axes exchanged and
        // turned back here, before the signs are applied.
        if (rows > cols) std::swap(step.row, step.col);
        area.push_back(from + Cell{step.row * direction.row, step.col * direction.col});
    }
    return area;
}

// A diagonal step counts as one: two rows and three columns apart make 3.
int steps_between(Cell a, Cell b) { return std::max(std::abs(a.row - b.row), std::abs(a.col - b.col)); }

Rock* unit_at(Cell cell) { return getrock(cell.row, cell.col); }

// Keeps the order of the area and lists a unit once for each block on which it is found, so a
// caller that must count a boss once needs a flag.
std::vector<Standing> units_in(const Area& area) {
    std::vector<Standing> found;
    for (Cell cell : area) {
        if (Rock* unit = unit_at(cell)) found.push_back({unit, cell});
    }
    return found;
}

std::vector<Standing> units_on_grid() {
    std::vector<Standing> found;
    found.reserve(GRID_BLOCKS);
    for (const ScreenBlock& block : screen_block) {
        if (block.rock) found.push_back({block.rock, {block.row, block.col}});
    }
    return found;
}

void BossHitFlag::start(const Rock* target) { hit_ = target->is_boss; }

void BossHitFlag::note(const Rock* struck) { hit_ = hit_ || struck->is_boss; }

// Asking changes the answer: the first boss is let through and sets the flag, and after that any
// boss is refused until start clears it.
bool BossHitFlag::admits(const Rock* unit) {
    if (!unit->is_boss) return true;
    return !std::exchange(hit_, true);
}

Rock* enemy_to_hit(const Rock* r, Cell cell, BossHitFlag& boss_hit) {
    Rock* unit = unit_at(cell);
    // The flag is asked last, so an allied boss on the block does not use it up.
    return unit && unit->owner != r->owner && boss_hit.admits(unit) ? unit : nullptr;
}

Rock* ally_to_cure(const Rock* r, Cell cell, BossHitFlag& boss_hit) {
    Rock* unit = unit_at(cell);
    return unit && unit->owner == r->owner && !get_is_building(unit->type) && boss_hit.admits(unit) ? unit : nullptr;
}

std::vector<Standing> enemies_in(const Rock* r, const Area& area) {
    // A fresh flag for each call: a boss is listed once, with the first of its blocks in the order
    // of the area.
    BossHitFlag boss_hit;
    std::vector<Standing> enemies;
    for (Cell cell : area) {
        if (Rock* enemy = enemy_to_hit(r, cell, boss_hit)) enemies.push_back({enemy, cell});
    }
    return enemies;
}
