#pragma once

// The steps of a hit, in the order in which Ufo::do_effect takes them.

class Rock;
class Ufo;

// Each gives the new amount, and leaves an amount of 0 or less as it is.
int owner_skill_change_attack_count(Rock* target, Rock* owner, int amount, Ufo* ufo);
int dst_skill_change_attack_count(Rock* target, Rock* owner, int amount, Ufo* ufo);
int dst_eq_change_attack_count(Rock* target, Rock* owner, int amount, Ufo* ufo);
int dst_buffs_change_attack_count(Rock* target, Rock* owner, int amount, Ufo* ufo);

// True damage, which no defence reduces.
int owner_realdamge_attack_count(const Rock* target, const Rock* owner, int power);
int owner_realdamage_from_eq_sivler_arrow_attack_count(const Rock* target, const Rock* owner, int power);
int vampire_real_damage_count(const Rock* owner, int ufoflag);
int vampire_sub_type_A_real_damage_get(const Rock* owner, int amount);
int count_SUB_TYPE_SAMURAI_A_and_SCORPION_A_real_damage_rate(const Rock* target, const Rock* owner);

bool is_dst_skill_make_miss(Rock* target, Ufo* ufo);
bool is_dst_eq_make_miss(Rock* target, Ufo* ufo);

// Life steal.
void attack_skill_call_back(Rock* owner, int amount, bool critical);
void do_eq_effect_thunder(Ufo* ufo, Rock* owner);
