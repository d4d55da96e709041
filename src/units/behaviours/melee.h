/*
 * Declares the close-combat attacks, with the kill hook and the reset for the Samurai's banked
 * whirlwinds.
 */
#pragma once

class Rock;

void berserk_attack(Rock* r, Rock* target);
void guard_attack(Rock* r, Rock* target);
void knight_attack(Rock* r, Rock* target);
void soldier_attack(Rock* r, Rock* target);
void warrior_attack(Rock* r, Rock* target);

void samurai_attack(Rock* r, Rock* target);
void samurai_sub_type_B_kill_target(Rock* r);
void clear_samurai_skill_times();
