#pragma once

class Rock;

void pegasus_attack(Rock* r, Rock* target);
void unicorn_attack(Rock* r, Rock* target);

// Kill hooks; (col, row) is the block of the killed unit.
void anubis_sub_type_B_kill_target(Rock* r);
void dinosaur_sub_type_A_OR_B_kill_target(Rock* r, int col, int row);
void wolf_sub_type_A_kill_target(Rock* r, int col, int row);

int get_rockman_sub_type_A_def_from_eq(const Rock* r);
int get_rockman_sub_type_A_crit_rate_from_eq(const Rock* r);
