#pragma once

class Rock;

Rock* choose_target_with_special_callback(Rock* rock);
Rock* choose_target(const Rock* rock);

// Searches the square of `range` blocks around (col, row): note the order. With `heal` it looks for hurt units of
// `owner`, otherwise for its enemies; `intel` decides which of them is preferred.
Rock* choose_target_by_blk(int col, int row, int range, int intel, int owner, bool heal, int attacker_type,
                           int attacker_sub_type, int attacker_base_range);
// The sign of an orientation keeps the search to that side of the block, its own line included; 0 leaves it open.
Rock* choose_target_by_blk_withexcept_and_oreint(int col, int row, int range, int intel, int owner, bool heal,
                                                 const Rock* except1, const Rock* except2, int x_orient, int y_orient,
                                                 int attacker_type, int attacker_sub_type, int attacker_base_range);

// The computer is reluctant to hit the hero, and may turn to another of the four picks.
Rock* reset_choose_target_to_hero(Rock* chosen, Rock* min_life, Rock* min_def, Rock* max_def, Rock* max_life,
                                  int attacker_owner, int attacker_type, int attacker_sub_type,
                                  int attacker_base_range);
bool is_choose_key(int chance);
