#pragma once

// The geometry of attacks: blocks, the patterns laid over them, and who stands there.

#include <array>
#include <span>
#include <vector>

class Rock;

// A block, or an offset between two. Unlike a ScreenBlock it may lie off the grid, where nobody stands.
struct Cell {
    int row = 0;
    int col = 0;

    friend constexpr bool operator==(Cell, Cell) = default;
    friend constexpr Cell operator+(Cell a, Cell b) { return {a.row + b.row, a.col + b.col}; }
    friend constexpr Cell operator-(Cell a, Cell b) { return {a.row - b.row, a.col - b.col}; }
    friend constexpr Cell operator*(Cell a, int factor) { return {a.row * factor, a.col * factor}; }
};

constexpr int sign(int value) { return (value > 0) - (value < 0); }
constexpr Cell sign(Cell offset) { return {sign(offset.row), sign(offset.col)}; }

// Offsets from a block. Their order is the order of launch, which decides the order of the hits and their rolls.
using Pattern = std::span<const Cell>;
using Area = std::vector<Cell>;

// clang-format off
inline constexpr auto NEIGHBOURS = std::to_array<Cell>({
    {-1, -1}, {-1, 0}, {-1, 1}, {1, -1}, {1, 0}, {1, 1}, {0, -1}, {0, 1}});

// The same eight blocks, as an exploding body reaches them.
inline constexpr auto NARROW_BLAST = std::to_array<Cell>({
    {-1, 0}, {-1, -1}, {-1, 1}, {1, 0}, {1, -1}, {1, 1}, {0, -1}, {0, 1}});

// The 5 by 5 square without its centre and its corners.
inline constexpr auto WIDE_BLAST = std::to_array<Cell>({
    {-1, -1}, {-1, 0}, {-1, 1}, {1, -1}, {1, 0}, {1, 1}, {0, -1}, {0, 1},
    {1, -2}, {0, -2}, {-1, -2}, {1, 2}, {0, 2}, {-1, 2}, {2, -1}, {2, 0}, {2, 1}, {-2, -1}, {-2, 0}, {-2, 1}});

// The front halves of the two rings around a unit that faces right.
inline constexpr auto INNER_ARC = std::to_array<Cell>({{-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}});
inline constexpr auto OUTER_ARC = std::to_array<Cell>({
    {-2, 0}, {-2, 1}, {-2, 2}, {-1, 2}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}});

// Three blocks across the way of a unit that faces right.
inline constexpr auto FRONT_LINE = std::to_array<Cell>({{-1, 1}, {0, 1}, {1, 1}});

// Where a death plague spreads.
inline constexpr auto ROW_BELOW = std::to_array<Cell>({{-1, 0}, {-1, -1}, {-1, 1}});
// clang-format on

enum class Facing { RIGHT, LEFT, UP, DOWN };

// Sideways unless both blocks are in one column.
Facing facing_towards(Cell from, Cell to);
constexpr Facing left_or_right(bool left) { return left ? Facing::LEFT : Facing::RIGHT; }

// Lays a pattern that is drawn facing right. Facing up or down, its rows become columns.
Area lay(Pattern pattern, Cell origin, Facing facing = Facing::RIGHT);

// The square of `radius` blocks around a block, in grid order.
Area square_around(Cell centre, int radius);
Area column_of(int col);

// The two ways to step a line of slope 1 in 2; they part after its third block.
enum class RayBend { EARLY, LATE };

// The blocks of a ray that always reaches three blocks out, running past a nearer target.
Area ray_towards(Cell from, Cell to, RayBend bend = RayBend::EARLY);

// In king's moves.
int steps_between(Cell a, Cell b);

Rock* unit_at(Cell cell);

struct Standing {
    Rock* unit = nullptr;
    Cell cell;
};

// Both list a boss once for each of its blocks.
std::vector<Standing> units_in(const Area& area);
std::vector<Standing> units_on_grid();

// A boss fills nine blocks, and this keeps one attack from striking it once for each.
class BossHitFlag {
public:
    // Starts an attack whose main projectile flies at `target`: if that is the boss, the splash spares it.
    void start(const Rock* target);
    void note(const Rock* struck);
    // Whether the attack may strike the unit, which then counts as struck.
    bool admits(const Rock* unit);

private:
    bool hit_ = false;
};

// The enemy of r in the block, if the attack may still strike it; a boss then counts as struck.
Rock* enemy_to_hit(const Rock* r, Cell cell, BossHitFlag& boss_hit);
// The same for a unit of r's own side that a heal can reach, wounded or not.
Rock* ally_to_cure(const Rock* r, Cell cell, BossHitFlag& boss_hit);

// A boss is listed once.
std::vector<Standing> enemies_in(const Rock* r, const Area& area);
