/*
 * Declares the attacks of the mages and the genie: functions with a target start an attack, while
 * those with a landed Ufo continue from the place where a shot came down.
 */
#pragma once

class Rock;
class Ufo;

void magic_fire_attack(Rock* r, Rock* target);
void magic_fire_critical_callback(Rock* r);

void magic_ice_attack(Rock* r, Rock* target);
void magic_ice_jump_attack(Rock* r, Ufo* landed);

void magic_light_attack(Rock* r, Rock* target);

void magic_black_attack(Rock* r, Rock* target);
void magic_black_jump_attack(Rock* r, Ufo* landed);

void magic_death_attack(Rock* r, Rock* target);
void magic_death_explosion_attack(Rock* r, Ufo* landed);
void magic_death_explode_body(Rock* r, Ufo* landed);

void genie_attack(Rock* r, Rock* target);
bool is_genie_sub_type_A_lucky(Rock* r);
void genie_thunder_attack(Rock* r, Ufo* landed);
