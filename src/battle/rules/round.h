#pragma once

// What happens between two rounds: upkeep, scripted spawns and the verdict.

inline constexpr int TOWER_MAX_ROUNDS = 100;

void start_a_turn();
// Actions, buff countdown, regeneration and the round banner.
void new_turn_start();

enum Outcome : int { OUTCOME_UNDECIDED = 0, OUTCOME_LOST = 1, OUTCOME_WON = 2, OUTCOME_OUT_OF_ROUNDS = 3 };

// Also shows the box that belongs to the outcome.
Outcome win_lost_check();
bool if_win_check();
bool if_lost_check();
bool region_tower_reach_max_turn_check();
