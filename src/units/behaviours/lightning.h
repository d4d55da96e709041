#pragma once

class Rock;
class Ufo;

// A lightning is drawn from one block to another, and its projectile's ufoflag counts the jumps still to come.

float count_len_scale(float x1, float y1, float x2, float y2);
float count_degree(float x1, float y1, float x2, float y2);

// The thunder equipment's lightning, which sets off no follow-up.
Ufo* light_eq_attack(Rock* r, int src_col, int src_row, int dst_col, int dst_row, int power, int play_sound);

void magic_light_jump_attack_with_range(Rock* r, Ufo* landed, int random_pick, int range);
void magic_light_jump_attack(Rock* r, Ufo* landed, int random_pick);
void genie_subtype_B_thunder_jump_attack(Rock* r, Ufo* landed);
