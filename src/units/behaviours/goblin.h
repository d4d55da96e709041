#pragma once

class Rock;

// The goblin carries gems as a buff, throws some with every attack, and drops the rest when it dies.

bool lucky_to_create_goblin();
void set_goblin_gems_buff(Rock* r);
void goblin_attack(Rock* r, Rock* target);
void give_goblin_gem_reward(Rock* dst_r);
