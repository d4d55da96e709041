#pragma once

class Rock;

// The blocks around a unit. Their order breaks the ties of every path search.
enum Place : int {
    PLACE_UP_LEFT = 0,
    PLACE_UP,
    PLACE_UP_RIGHT,
    PLACE_LEFT,
    PLACE_STAY,
    PLACE_RIGHT,
    PLACE_DOWN_LEFT,
    PLACE_DOWN,
    PLACE_DOWN_RIGHT,
    PLACE_COUNT
};

// One step each; true when the unit stepped.
bool move_to_rock(Rock* rock, const Rock* target);
bool boss_move_to_rock(Rock* boss, const Rock* target);
bool move_to_left(Rock* rock);
bool mov_by_policy(Rock* rock);

bool check_place_can_go(const Rock* rock, int place);
bool boss_check_place_can_go(const Rock* boss, int place);
void move_to_rock_action_blk_update(Rock* rock, int place);

Rock* get_nearest_player_rock(const Rock* rock);
Rock* get_nearest_player_rock_with_except(const Rock* rock, const Rock* except);

// The army never changes its columns: when it advances, the ground and the computer's units slide left.
bool queue_can_forward();
void queue_go_forward();
void cam_move();
void shift_computer_rocks_left();

// Put the ground, and with it every unit, back where it rests.
void correct_map_positon();
void correct_rocks_position();

int get_r_order(int row, int col);
int get_r_top_order();
// The number of blocks whose unit is in that ROCK_STAT_*.
int check_rocks_stat(int rock_stat);
