#pragma once

class Rock;
class Ufo;

// Arthur
void hero1_attack(Rock* r, Rock* target);
void knockback_attack(Rock* r, Ufo* landed);
bool hero1_reborn_lucky(Rock* r);

// Merlin
// As ufoflag2, this marks the one hit of an attack whose critical may earn a MageMentor another action.
inline constexpr int HERO2_MAIN_HIT = 1;
void hero2_attack(Rock* r, Rock* target);
void hero2_bigfire_explosion_attack(Rock* r, Ufo* landed);
void hero2_subtype_A_and_B_thunder_jump_attack(Rock* r, Ufo* landed);
void hero2_sub_type_B_critical_callback(Rock* r);
bool is_hero2_light_attack_lucky(Rock* r);
bool is_hero2_ice_attack_lucky(Rock* r);

// Guinevere
void hero3_attack(Rock* r, Rock* target);

// Lancelot
void hero4_attack(Rock* r, Rock* target);
void hero4_continuous_attack(Rock* r, Ufo* landed);
bool hero4_blind_arrow_lucky(Rock* r);
bool is_hero4_sub_type_dodge_lucky(Rock* r);
void inc_turn_to_archers_in_a_line();

// Dracula
void hero5_attack(Rock* r, Rock* target);
void hero5_eq_explosion_attack(Rock* r, Ufo* landed);
void assist_death(Ufo* landed);
