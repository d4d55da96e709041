/*
 * Declares the actions of the strongest units: choosing a target, attacking, rolling for luck, and
 * following up when a shot lands or a target dies. The luck checks of Achilles and Boreas leave
 * the sub type to the caller.
 */
#pragma once

class Rock;
class Ufo;

void achilles_attack(Rock* r, Rock* target);
bool is_achilles_sub_type_A_lucky(Rock* r);

void agni_attack(Rock* r, Rock* target);
bool is_agni_lucky(Rock* r);
void agni_flame_attack(Rock* r, Ufo* landed);
void agni_subtype_A_explode(Rock* r, Ufo* landed);

// Call before ares_attack, which reads the mark this leaves on the unit; returns null for any
// other type.
Rock* ares_choose_target(Rock* r);
void ares_attack(Rock* r, Rock* target);

void athena_attack(Rock* r, Rock* target);

void boreas_attack(Rock* r, Rock* target);
void boreas_bigice_explosion_attack(Rock* r, Ufo* landed);
bool is_boreas_sub_type_A_lucky(Rock* r);
void boreas_sub_type_A_thunder_attack(Rock* r, Ufo* landed);

// Thanatos
void death_attack(Rock* r, Rock* target);
void death_subtype_B_explode_body(Rock* r, Ufo* landed);

void nereus_attack(Rock* r, Rock* target);
void seraphim_attack(Rock* r, Rock* target);
void thor_attack(Rock* r, Rock* target);

// Hanzo
// As ufoflag2, this keeps his sword from leaving a silver arrow's mark.
inline constexpr int NINJA_SWORD_HIT = 1;
void ninja_attack(Rock* r, Rock* target);
void ninja_continuous_attack(Rock* r, Ufo* landed);
void ninja_with_eq_ninja_blade_kill_target(Rock* r);
// Forgets an owed double strike, so the next melee attack can earn one again.
void clear_ninja_mov_inc_flg();
