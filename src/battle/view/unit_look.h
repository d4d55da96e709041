// Units own no pictures: each one draws these shared sprites in its own coordinates (Rock::draw).
#pragma once

#include "engine/geometry.h"

class Rock;

void createAnimations();
void createAnimation_by_type(int type, const char* picture, const char* sub1_picture, const char* sub2_picture);

// Stores in turn_degree the clockwise direction from the unit at (x1, y1) to its target at (x2, y2).
void rotate_rock(Rock* rock, float x1, float y1, float x2, float y2);

// At rest a unit faces the other side; aiming, it faces its target and tilts toward it.
struct UnitPose {
    bool faces_right;
    float rotation;
};
UnitPose get_unit_pose(const Rock& rock);

const char* get_rock_animation_file_consider_sub_type(const Rock* rock);

engine::Color get_lv_color(int level);
const char* get_ev_string(int grade);
engine::Color get_ev_color(int grade);
