#pragma once

// A lightning is drawn from one block to another, and its projectile's ufoflag counts the jumps still to come.

#include "units/behaviours/blocks/aim.h"

class Rock;
class Ufo;

enum class LightningStyle {
    NORMAL,
    SMALL,      // the Wind's and the MageTower's; it calls for no assist
    EQUIPMENT,  // sets off no follow-up skill
    BOREAS,     // drawn a little aside
};

struct Lightning {
    Cell from;
    Cell to;
    int power = 0;
    int jumps = 0;
    bool sound = true;
    LightningStyle style = LightningStyle::NORMAL;
    int flag2 = 0;
};

// For a picture that hangs down from (x1, y1): its scale and its clockwise rotation so that it ends at (x2, y2).
// The points are in blocks.
float count_len_scale(float x1, float y1, float x2, float y2);
float count_degree(float x1, float y1, float x2, float y2);
float count_degree(Cell from, Cell to);

// It is silent: the caller plays one sound for however many it sends.
Lightning small_lightning(const Rock* r, const Aim& aim);

Ufo* light_attack(const Rock* r, const Lightning& lightning);
Ufo* light_eq_attack(Rock* r, int src_col, int src_row, int dst_col, int dst_row, int power, int play_sound);

// A lightning of r's attack that falls from the sky.
void thunder_strike(const Rock* r, Cell cell, LightningStyle style = LightningStyle::NORMAL, int flag2 = 0);

// `lightning`, and its like to two more enemies within `range` on the same side of where it starts.
void forked_lightning(const Rock* r, const Rock* target, Lightning lightning, int range, const char* routine);

// With `random_pick` the next target does not depend on r's intelligence.
void magic_light_jump_attack_with_range(Rock* r, Ufo* landed, bool random_pick, int range);
void magic_light_jump_attack(Rock* r, Ufo* landed, bool random_pick);
void genie_subtype_B_thunder_jump_attack(Rock* r, Ufo* landed);
