#pragma once

// A unit's `turn` is the number of actions that it has left in the round.

class Rock;

bool if_has_turn(const Rock* rock);
void inc_turn(Rock* rock);
void cost_turn(Rock* rock);
void clear_turn(Rock* rock);
// Deals the actions of a new round.
void reset_turn(Rock* rock);

// The unit that acts next; equal speeds go by grid order.
Rock* get_fastest_rock();

// Being dragged costs most units their actions. Settles the units now on the drag's two blocks.
void queue_change(int src_row, int src_col, int dst_row, int dst_col);
void queue_change_rock(Rock* rock);
