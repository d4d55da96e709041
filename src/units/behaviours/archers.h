/*
 * Declares the attacks and luck queries of these units: functions that take a target begin an
 * attack, and those that take a landed Ufo carry on from it and accept a null one, which they log.
 */
#pragma once

class Rock;
class Ufo;

void arch_attack(Rock* r, Rock* target);
void archer_continuous_attack(Rock* r, Ufo* landed);

void assassin_attack(Rock* r, Rock* target);
bool is_assassin_sub_type_A_lucky(Rock* r);

void bowmaster_attack(Rock* r, Rock* target);
void bowmaster_continuous_attack(Rock* r, Ufo* landed);
bool is_bowmaster_lucky(Rock* r);
int get_bowmaster_ext_lucky(Rock* r);
// Call it once the unit stands in `new_col`.
void show_bowmaster_luck_change(Rock* r, int old_col, int new_col);

void giant_attack(Rock* r, Rock* target);
void giant_aoe_attack(Rock* r, Ufo* landed);

void skarcher_attack(Rock* r, Rock* target);
void skarcher_sub_type_B_continuous_attack(Rock* r, Ufo* landed);
