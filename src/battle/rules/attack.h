#pragma once

class Rock;
class Ufo;

// Runs the attack routine of the unit's type.
void do_attack(Rock* rock, Rock* target);
// The plain attack: a lunge and one invisible hit.
void normal_attack(Rock* rock, Rock* target);
// The same, giving the projectile, or null when there was nothing to aim at.
Ufo* normal_death_attack(Rock* rock, Rock* target);
void normal_attack_turn_degree(Rock* rock, Rock* target);

// True `percent` times in a hundred. Always draws.
bool roll_percent(int percent);
// The same, but a chance of 0 or less fails without a draw; so do the luck rolls of a unit without luck.
bool roll_if_possible(int percent);
bool is_lucky_without_label(const Rock* rock);
bool is_lucky(const Rock* rock);
void show_lucky_label(const Rock* rock);

// Gives the amount after the enemy's cure cut, even when the unit could not take all of it.
int rock_recover_life(Rock* rock, int amount, int max_life);
void rockshock(int ufo_type, const Rock* attacker, Rock* target, int damage);
// Call it while the fallen unit is still on the grid: the last boss or key unit wins the act.
void dead(float x, float y, bool is_boss, bool is_key);
