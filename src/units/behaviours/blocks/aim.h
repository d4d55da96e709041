#pragma once

// Finding the blocks and the further targets of an attack. `routine` names the caller in the error lines.

#include <optional>
#include <vector>

#include "units/behaviours/blocks/area.h"

class Rock;

// Logs "Error, <routine>, input param is null" unless both are given.
bool has_input(const char* routine, const void* first, const void* second);
bool has_input(const char* routine, const void* only);

// The target's block, or the nearest of a boss's nine.
std::optional<Cell> aim_at(const Rock* r, const Rock* target, const char* routine, const char* what = "dstblk");
std::optional<Cell> aim_from(Cell from, const Rock* target, const char* routine, const char* what = "dstblk");
// A boss's root block.
std::optional<Cell> cell_of(const Rock* r, const char* routine, const char* what);

struct Aim {
    Cell from;
    Cell to;
};

// Both ends of an attack; `own_block` is what the error line calls the attacker's.
std::optional<Aim> take_aim(const Rock* r, const Rock* target, const char* routine, const char* own_block);

struct Search {
    Cell from;
    int range = 0;
    int intel = 0;
    Cell orientation{};  // keeps the search to that side of `from`
};

// The usual choice of an enemy of r, made from any block.
Rock* find_enemy(const Rock* r, const Search& search, const Rock* except1 = nullptr, const Rock* except2 = nullptr);

// The second and third target of a volley, as far as there are any.
std::vector<Standing> further_targets(const Rock* r, const Rock* first, const Search& search, const char* routine);

// Where a chain that has struck `search.from` goes on.
std::optional<Cell> find_jump(const Rock* r, const Search& search, const char* routine);

// Prefers a unit in the attacker's own row, so that a shot down the row strikes many.
Rock* ares_sub_type_B_choose_target_by_blk(int col, int row, int range, int intel, int owner, bool heal,
                                           int attacker_type, int attacker_sub_type, int attacker_base_range);

// A target within `range` of r's own block, by the usual choice or by the one above.
Rock* choose_target_within(const Rock* r, int range, int intel, bool prefer_own_row = false);
