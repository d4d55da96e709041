#pragma once

#include <array>

// The battlefield. Row 0 is the bottom row, column 0 the left edge; "grid order" is row by row from row 0 and
// left to right within a row. Everything here takes (row, column) unless its parameters say otherwise.

class Rock;

inline constexpr int GRID_ROWS = 6;
inline constexpr int GRID_COLS = 18;
inline constexpr int GRID_BLOCKS = GRID_ROWS * GRID_COLS;
inline constexpr int BLOCK_SIZE = 50;
inline constexpr int BOSS_SPAN = 3;
// The columns in which the player arranges the army.
inline constexpr int FORMATION_FIRST_COL = 2;
inline constexpr int FORMATION_LAST_COL = 7;

constexpr bool is_on_grid(int row, int col) { return row >= 0 && row < GRID_ROWS && col >= 0 && col < GRID_COLS; }
constexpr int block_index(int row, int col) { return row * GRID_COLS + col; }

struct ScreenBlock {
    Rock* rock = nullptr;  // Not owned. A boss is entered in all nine of its blocks.
    int row = -1;
    int col = -1;
};

struct BlkArray {
    BlkArray();
    // A boss takes (row, col) as its root: the lowest row and column that it covers.
    bool add_rock(int row, int col, Rock* rock);

    int rows = GRID_ROWS;
    int cols = GRID_COLS;
};

extern std::array<ScreenBlock, GRID_BLOCKS> screen_block;
extern BlkArray blks;

int pos2block_x(float x);
int pos2block_y(float y);
float block2pos_x(int col);
float block2pos_y(int row);
// In blocks; -1 when either block is off the grid.
float get_blk_distance(int row1, int col1, int row2, int col2);

ScreenBlock* getblk(int row, int col);
// A boss's root block; null for a unit that is not on the battlefield.
ScreenBlock* getblk(const Rock* rock);
Rock* getrock(int row, int col);
int rock_blk_x(const Rock* rock);
int rock_blk_y(const Rock* rock);
// Both names read the other way round: blk_is_empty is true for a block that is taken or off the grid,
// check_rock_on_blk for a block that is free.
bool blk_is_empty(int row, int col);
bool check_rock_on_blk(int row, int col);

// The moves below change the grid only; the caller moves the picture.
enum MoveResult : int { MOVE_REFUSED = 0, MOVE_DONE = 1, MOVE_SWAPPED = 2 };
MoveResult rock_move(int src_row, int src_col, int dst_row, int dst_col);
MoveResult rock_move(ScreenBlock& src, ScreenBlock& dst);
MoveResult boss_move(int src_row, int src_col, int dst_row, int dst_col);
// Whether the blocks that a boss with root (row, col) would pass and enter are all free.
bool boss_can_step(int row, int col, int row_step, int col_step);
void blk_rm_rock(const Rock* rock);

// The block that an attack aims at: the target's own, or the nearest of a boss's nine.
ScreenBlock* get_attack_dstblk(const Rock* attacker, const Rock* target);
ScreenBlock* get_attack_dstblk_by_srcblk(int col, int row, const Rock* target);

// Whether the block holds a player unit, an enemy of `owner`, a hero.
bool ckp(int row, int col);
bool ckp_enemies(int row, int col, int owner);
bool chp_hero(int row, int col);

Rock* get_hero();
bool check_boss();
Rock* getrock_byid(int id);
Rock* getrock_by_type_and_owner(int type, int owner);
// `number` counts from 1, in grid order.
Rock* getrock_by_owner_and_num_exceptboss(int owner, int number);

// The player may field no more than this.
inline constexpr int MAX_UNITS_IN_BATTLE = 24;
// More elements than this on the grid lower their assist rate.
inline constexpr int MAX_FULL_ASSIST_ELEMENTS = 8;

int get_player_battle_rock_num();
int get_player_battle_element_num();
int get_computer_battle_rock_num_exceptboss();
int get_computer_battle_boss_and_key_num();
int get_player_average_lv();
int get_player_highest_lv();
int get_player_line_rock_num(int col);

// The free columns just ahead of and just behind the army.
inline constexpr int NO_TEAM_FRONT = -1;
inline constexpr int NO_TEAM_BACK = 100;
int get_player_team_font();
int get_player_team_back();

// May give a block that holds an ordinary computer unit, which the caller has to remove.
ScreenBlock* get_queue_space_not_player_and_key();
ScreenBlock* get_free_space_near_queue();

void del_all_rocks();
void del_all_computer_rocks();
void DumpBlock();
