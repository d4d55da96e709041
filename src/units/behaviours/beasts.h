#pragma once

class Rock;

// These strike plainly; their skills show when they are hit or when they kill.
void anubis_attack(Rock* r, Rock* target);
void bear_attack(Rock* r, Rock* target);
void dinosaur_attack(Rock* r, Rock* target);
void rockman_attack(Rock* r, Rock* target);
void sand_attack(Rock* r, Rock* target);
void scorpion_attack(Rock* r, Rock* target);
void slime_attack(Rock* r, Rock* target);
void snake_attack(Rock* r, Rock* target);
void wolf_attack(Rock* r, Rock* target);

void pegasus_attack(Rock* r, Rock* target);
void unicorn_attack(Rock* r, Rock* target);

// Kill hooks; (col, row) is the block of the killed unit.
void anubis_sub_type_B_kill_target(Rock* r);
void dinosaur_sub_type_A_OR_B_kill_target(Rock* r, int col, int row);
void wolf_sub_type_A_kill_target(Rock* r, int col, int row);

int get_rockman_sub_type_A_def_from_eq(const Rock* r);
int get_rockman_sub_type_A_crit_rate_from_eq(const Rock* r);
