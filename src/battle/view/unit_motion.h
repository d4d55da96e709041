#pragma once

// How the pictures of units come, go and move. None of it changes where a unit stands by the rules.

class Rock;

void show_unit_on_stage(Rock& rock);
void take_unit_off_stage(Rock& rock);
void fade_unit_in(Rock& rock);
void make_unit_opaque(Rock& rock);
void set_unit_order(Rock& rock, int z);
void put_unit_at_rest(Rock& rock, int z);

void play_unit_walk(Rock& rock, float to_x, float to_y);
void play_unit_hop(Rock& rock, float height);
// Halfway to the point and back.
void play_unit_lunge(Rock& rock, float at_x, float at_y);
void play_unit_shake(Rock& rock);
