#pragma once

class Rock;

// Life or attack after one level.
int value_level_up(int value);
int exp_for_next_level(int level);
// Grades `roll` within 0..spread.
void set_attri_ev(int* grade, int roll, int spread);

// One gain is capped at twice the unit's level when `ordinary`, else at three times.
void do_add_exp(Rock* rock, int source_level, float exp, bool ordinary);
void add_exp(Rock* rock, int source_level, float exp);
// A healer only ever catches up with the strongest unit on the field.
void priests_get_exp(Rock* rock, float exp);

int get_map_inc_keyrock_str_rate(int map);
int get_map_inc_keyrock_att_rate(int map);
