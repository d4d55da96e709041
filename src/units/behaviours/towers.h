/*
 * Declares attack routines for towers and walls that work through Rock and Ufo pointers, so the
 * two forward declarations suffice without their full headers.
 */
#pragma once

class Rock;
class Ufo;

void wall_attack(Rock* r, Rock* target);
bool is_wall_sub_type_block_attack(Rock* wall, Rock* attacker, Ufo* ufo);

Rock* arrow_tower_choose_target(Rock* r);
void arrow_tower_attack(Rock* r, Rock* target);
void arrow_tower_sub_type_A_continuous_attack(Rock* r, Ufo* landed);

void magic_tower_attack(Rock* r, Rock* target);
void magic_tower_sub_type_A_explosion_attack(Rock* r, Ufo* landed);
bool is_magic_tower_sub_type_B_block_attack(Rock* tower, Rock* attacker, Ufo* ufo);
