/*
 * Records where each unit stands by letting every block of a flat array point at its unit, and
 * moves units by rewriting those pointers. The array is searched whenever a unit's place is
 * needed, so it has to be changed through the functions here. A boss is written into a 3 by 3
 * square upwards and rightwards from its root, so a search in grid order meets the root first.
 * Moves check range, occupant and room before they write, so a refusal leaves the grid as it was.
 */
#include "battle/rules/grid.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "battle/rules/rock.h"
#include "battle/rules/roster.h"
#include "engine/log.h"
#include "shell/ui/screen.h"

// Until the constructor of blks has run, each block reads row -1, column -1.
std::array<ScreenBlock, GRID_BLOCKS> screen_block;
BlkArray blks;

namespace {

constexpr float HALF_BLOCK = BLOCK_SIZE / 2.0f;
constexpr float GRID_BOTTOM_MARGIN = 10;

// Every getblk result is dereferenced unchecked, so the whole square must be known to lie on the
// grid.
void fill_boss_area(int row, int col, Rock* boss) {
    for (int r = row; r < row + BOSS_SPAN; ++r) {
        for (int c = col; c < col + BOSS_SPAN; ++c) getblk(r, c)->rock = boss;
    }
}

// add_rock has already checked the root, so the opposite corner settles the range: the highest
// root is row 3, column 15, which reaches row 5, column 17. All nine blocks are tested before the
// first is written.
bool add_boss(int row, int col, Rock* boss) {
    if (!is_on_grid(row + BOSS_SPAN - 1, col + BOSS_SPAN - 1)) {
        engine::log("add_rock, add boss fail. x+2 or y+2 out of range");
        return false;
    }
    for (int r = row; r < row + BOSS_SPAN; ++r) {
        for (int c = col; c < col + BOSS_SPAN; ++c) {
            if (!getrock(r, c)) continue;
            engine::log("add boss fail.blk x=%d,y=%d is not null\n", c, r);
            return false;
        }
    }
    fill_boss_area(row, col, boss);
    return true;
}

bool check_move_range(int src_row, int src_col, int dst_row, int dst_col) {
    if (!is_on_grid(src_row, src_col)) {
        engine::log("BlkArray rock_move srcblk out of range!\n");
        return false;
    }
    if (!is_on_grid(dst_row, dst_col)) {
        engine::log("BlkArray rock_move destblk out of range!\n");
        return false;
    }
    return true;
}

// Returns the log text for the first rule broken, or null when the move may go on. The null test
// has to come first because the later ones read the unit.
const char* boss_move_fault(const ScreenBlock& src, int row_step, int col_step) {
    if (!src.rock) return "error, srcblk.rock is null\n";
    if (!src.rock->is_boss) return "error, normal rock call boss_mov\n";
    // getblk finds the root, so a move that names another of the boss's blocks is refused.
    if (getblk(src.rock) != &src) return "not boss root blk\n";
    if (row_step == 0 && col_step == 0) return "err, boss move to local\n";
    if (!is_on_grid(src.row + 1, src.col + 1)) return "err,boss move out of screen\n";
    // A diagonal step passes. Larger steps must not, since boss_move uses step + 1 as an index
    // into a table of three by three.
    if (std::abs(row_step) > 1 || std::abs(col_step) > 1) return "err,boss can move only 1 block\n";
    return nullptr;
}

ScreenBlock* aim_block(int from_row, int from_col, const Rock* target) {
    ScreenBlock* root = getblk(target);
    if (!root || !target->is_boss) return root;

    // From the top row down, so that the upper of two equally near blocks wins.
    ScreenBlock* nearest = nullptr;
    // Above any distance on this grid, the longest being about 17.7, so the first block measured
    // replaces it.
    float nearest_distance = 9999;
    for (int row = root->row + BOSS_SPAN - 1; row >= root->row; --row) {
        for (int col = root->col; col < root->col + BOSS_SPAN; ++col) {
            const float distance = get_blk_distance(from_row, from_col, row, col);
            if (distance < nearest_distance) {
                nearest_distance = distance;
                nearest = getblk(row, col);
            }
        }
    }
    // The centre can be nearest only to a point on the centre itself; from anywhere else on the
    // grid an outer block is nearer.
    if (!nearest || nearest == getblk(root->row + 1, root->col + 1)) {
        engine::log("Error,get_attack_dstblk seems choose wrong place\n");
        return nullptr;
    }
    return nearest;
}

// The member pointer picks row or column, so both lookups share the same checks. The -1 for a null
// or absent unit is not a valid index.
int block_coordinate(const Rock* rock, int ScreenBlock::*coordinate, const char* caller) {
    if (!rock) {
        engine::log("%s err,r is null\n", caller);
        return -1;
    }
    const ScreenBlock* block = getblk(rock);
    if (!block) {
        engine::log("%s err, r is not in blkarray\n", caller);
        return -1;
    }
    return block->*coordinate;
}

}  // namespace

BlkArray::BlkArray() {
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) screen_block[block_index(row, col)] = {.row = row, .col = col};
    }
}

// The unit is not searched for elsewhere, so one that already stands on the grid has to be taken
// off first; otherwise it is entered twice.
bool BlkArray::add_rock(int row, int col, Rock* rock) {
    if (!rock || !is_on_grid(row, col)) {
        engine::log("BlkArray add_rock fail: wrong input param!");
        return false;
    }
    if (rock->is_boss) return add_boss(row, col, rock);
    if (getrock(row, col)) {
        engine::log("fail to add rock at x=%d,y=%d, already exist one!\n", col, row);
        return false;
    }
    getblk(row, col)->rock = rock;
    return true;
}

// Half up by truncation, as ever: a point just left of the first column still lies in it.
// NOLINTNEXTLINE(bugprone-incorrect-roundings)
int pos2block_x(float x) { return static_cast<int>((x - g_origin.x - HALF_BLOCK) / BLOCK_SIZE + 0.5f); }

// Undoes block2pos_y. With g_origin.y at 0, row 2 runs from 110 up to 160: 135 gives 100 / 50 +
// 0.5 = 2.5, cut to 2. The result is not clamped, so a high point gives a row beyond the grid.
int pos2block_y(float y) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): as in pos2block_x.
    return static_cast<int>((y - (g_origin.y + GRID_BOTTOM_MARGIN) - HALF_BLOCK) / BLOCK_SIZE + 0.5f);
}

float block2pos_x(int col) { return static_cast<float>(col * BLOCK_SIZE) + HALF_BLOCK + g_origin.x; }

// The middle of the row: with g_origin.y at 0, row 2 gives 100 + 25 + 10 = 135.
float block2pos_y(int row) {
    return static_cast<float>(row * BLOCK_SIZE) + HALF_BLOCK + g_origin.y + GRID_BOTTOM_MARGIN;
}

float get_blk_distance(int row1, int col1, int row2, int col2) {
    if (!is_on_grid(row1, col1) || !is_on_grid(row2, col2)) return -1;
    const int rows = row2 - row1;
    const int cols = col2 - col1;
    return std::sqrt(static_cast<float>(rows * rows + cols * cols));
}

ScreenBlock* getblk(int row, int col) { return is_on_grid(row, col) ? &screen_block[block_index(row, col)] : nullptr; }

// Null is turned away before the search, because it would match the first free block.
ScreenBlock* getblk(const Rock* rock) {
    if (!rock) {
        engine::log("BlkArray getblk error,rock is null\n");
        return nullptr;
    }
    const auto found = std::ranges::find(screen_block, rock, &ScreenBlock::rock);
    return found == screen_block.end() ? nullptr : &*found;
}

Rock* getrock(int row, int col) { return is_on_grid(row, col) ? screen_block[block_index(row, col)].rock : nullptr; }

int rock_blk_x(const Rock* rock) { return block_coordinate(rock, &ScreenBlock::col, "rock_blk_x"); }
int rock_blk_y(const Rock* rock) { return block_coordinate(rock, &ScreenBlock::row, "rock_blk_y"); }

bool check_rock_on_blk(int row, int col) { return is_on_grid(row, col) && !getrock(row, col); }
bool blk_is_empty(int row, int col) { return !check_rock_on_blk(row, col); }

// For ordinary units only: moving a single block of a boss would tear its square apart.
MoveResult rock_move(int src_row, int src_col, int dst_row, int dst_col) {
    if (!check_move_range(src_row, src_col, dst_row, dst_col)) return MOVE_REFUSED;
    const Rock* rock = getrock(src_row, src_col);
    if (!rock || rock->is_boss) {
        engine::log("error ,boss call rock move\n");
        return MOVE_REFUSED;
    }
    return rock_move(*getblk(src_row, src_col), *getblk(dst_row, dst_col));
}

// Swapping with a free block is a plain move, since the source receives the null. MOVE_SWAPPED
// tells the caller that two units have changed places.
MoveResult rock_move(ScreenBlock& src, ScreenBlock& dst) {
    if (!src.rock) {
        engine::log("rock_move err,srcblock.rock==null, blockx=%d,blocky=%d\n", src.col, src.row);
        DumpBlock();
        return MOVE_REFUSED;
    }
    if (!dst.rock) {
        std::swap(src.rock, dst.rock);
        return MOVE_DONE;
    }
    // Either both references name one block, or they name two blocks of the same boss; only the
    // second is logged.
    if (dst.rock == src.rock) {
        if (&src != &dst) {
            engine::log("error,unexpected moving!\n");
            DumpBlock();
        }
        return MOVE_REFUSED;
    }
    // A computer unit may enter a free block but never trades places.
    if (src.rock->is_computer() || dst.rock->is_computer()) {
        engine::log("ScreenBlock: fail to swap.block rock is computer\n");
        return MOVE_REFUSED;
    }
    engine::log("ScreenBlock: rock swap\n");
    std::swap(src.rock, dst.rock);
    return MOVE_SWAPPED;
}

// Tests only the blocks outside the present square, as the boss itself fills the rest. From root
// (1, 5) a step of (1, 1) needs (4, 5) to (4, 7), (1, 8) to (3, 8) and the corner (4, 8). Blocks
// off the grid do not count as free, which keeps the boss on the field.
bool boss_can_step(int row, int col, int row_step, int col_step) {
    const int row_beyond = row_step < 0 ? row - 1 : row + BOSS_SPAN;
    const int col_beyond = col_step < 0 ? col - 1 : col + BOSS_SPAN;
    for (int i = 0; i < BOSS_SPAN; ++i) {
        if (row_step != 0 && !check_rock_on_blk(row_beyond, col + i)) return false;
        if (col_step != 0 && !check_rock_on_blk(row + i, col_beyond)) return false;
    }
    return row_step == 0 || col_step == 0 || check_rock_on_blk(row_beyond, col_beyond);
}

MoveResult boss_move(int src_row, int src_col, int dst_row, int dst_col) {
    if (!check_move_range(src_row, src_col, dst_row, dst_col)) return MOVE_REFUSED;
    const int row_step = dst_row - src_row;
    const int col_step = dst_col - src_col;
    if (const char* fault = boss_move_fault(*getblk(src_row, src_col), row_step, col_step)) {
        engine::log("%s", fault);
        return MOVE_REFUSED;
    }
    if (!boss_can_step(src_row, src_col, row_step, col_step)) {
        engine::log("boss can't mov, return\n");
        return MOVE_REFUSED;
    }
    // Read before the removal, which empties the source block.
    Rock* boss = getrock(src_row, src_col);
    // The old and new squares overlap, so clearing must come before filling; the other way round
    // would wipe part of the new square.
    blk_rm_rock(boss);
    fill_boss_area(dst_row, dst_col, boss);

    // Indexed by step + 1: a row step of 1 with no column step reads [2][1], "up". The empty
    // middle entry is not reached, as a move to the same place has been refused.
    constexpr const char* DIRECTIONS[3][3] = {
        {"to p0", "down", "to p_4"}, {"left", "", "right"}, {"to p_b", "up", "to p_f"}};
    engine::log("boss mov %s\n", DIRECTIONS[row_step + 1][col_step + 1]);
    return MOVE_DONE;
}

// Goes through the whole array because a boss has nine entries. The unit itself is not deleted.
void blk_rm_rock(const Rock* rock) {
    for (ScreenBlock& block : screen_block) {
        if (block.rock == rock) block.rock = nullptr;
    }
}

ScreenBlock* get_attack_dstblk(const Rock* attacker, const Rock* target) {
    if (!attacker || !target) {
        engine::log("error get_attack_dstblk input param\n");
        return nullptr;
    }
    if (!target->is_boss) return getblk(target);
    // Row goes before column here, hence y before x. A boss that attacks is measured from its
    // root.
    return aim_block(rock_blk_y(attacker), rock_blk_x(attacker), target);
}

ScreenBlock* get_attack_dstblk_by_srcblk(int col, int row, const Rock* target) {
    if (!target) {
        engine::log("error get_attack_dstblk_by_srcblk input param\n");
        return nullptr;
    }
    return is_on_grid(row, col) ? aim_block(row, col, target) : nullptr;
}

// The array keeps its size, so blocks that are emptied during the loop do not disturb it.
void del_all_rocks() {
    del_all_rock_in_card_slot();
    for (const ScreenBlock& block : screen_block) {
        if (block.rock) block.rock->del();
    }
}

void del_all_computer_rocks() {
    for (const ScreenBlock& block : screen_block) {
        if (block.rock && block.rock->is_computer()) block.rock->del();
    }
}

// Prints the top row first, so the log has the battlefield the right way up. A free block shows 0,
// and a boss's id appears nine times.
void DumpBlock() {
    engine::log("\n");
    for (int row = GRID_ROWS - 1; row >= 0; --row) {
        std::string line;
        for (int col = 0; col < GRID_COLS; ++col) {
            const Rock* rock = getrock(row, col);
            line += std::to_string(rock ? rock->id : 0) + ' ';
        }
        engine::log("%s\n", line.c_str());
    }
}
