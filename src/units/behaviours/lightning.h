#pragma once

// A lightning is drawn from one block to another, and its projectile's ufoflag counts the jumps still to come.

#include "units/behaviours/blocks/aim.h"

class Rock;
class Ufo;

struct Lightning {
    Cell from;
    Cell to;
    int power = 0;
    int jumps = 0;
    bool sound = true;
};

// For a picture that hangs down from (x1, y1): its scale and its clockwise rotation so that it ends at (x2, y2).
// The points are in blocks.
float count_len_scale(float x1, float y1, float x2, float y2);
float count_degree(float x1, float y1, float x2, float y2);
float count_degree(Cell from, Cell to);

Ufo* light_attack(const Rock* r, const Lightning& lightning);
// Marked as the main hit of Merlin's attack.
Ufo* light_hero2_A_B_first_attack(const Rock* r, const Lightning& lightning);
// The small one of the Wind and the MageTower, which calls for no assist.
Ufo* light_s_attack(const Rock* r, const Lightning& lightning);
Ufo* light_boreas_A_attack(const Rock* r, const Lightning& lightning);
// The thunder ring's, which sets off no follow-up skill.
Ufo* light_eq_attack(Rock* r, int src_col, int src_row, int dst_col, int dst_row, int power, int play_sound);

using LightningCast = Ufo* (*)(const Rock* r, const Lightning& lightning);

// Of r's attack. The caller plays one sound for however many it sends.
Lightning silent_lightning(const Rock* r, const Aim& aim);

// A lightning of r's attack that falls from the sky.
void thunder_strike(const Rock* r, Cell cell, LightningCast cast = light_attack);

// `lightning`, and its like to two more enemies within `range` on the same side of where it starts.
void forked_lightning(const Rock* r, const Rock* target, Lightning lightning, int range, const char* routine,
                      LightningCast cast = light_attack);

// With `random_pick` the next target does not depend on r's intelligence.
void magic_light_jump_attack_with_range(Rock* r, Ufo* landed, bool random_pick, int range);
void magic_light_jump_attack(Rock* r, Ufo* landed, bool random_pick);
void genie_subtype_B_thunder_jump_attack(Rock* r, Ufo* landed);
