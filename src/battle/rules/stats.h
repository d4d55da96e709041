#pragma once

// A unit's final attributes: its base values with ability, equipment, extra attribute, variant, aura and buffs.
// The rules read these and never the base fields.

class Rock;

int count_str(const Rock* rock);  // Maximum life.
int count_attack(const Rock* rock);
int count_def_rate(const Rock* rock);
int count_attack_range(const Rock* rock);
int count_intel(const Rock* rock);
int count_speed(const Rock* rock);
int count_lucky_rate(const Rock* rock);
int count_critical_rate(const Rock* rock);

// What `amount` becomes on a critical hit. A heal is a negative amount and grows the same way.
int count_critical(const Rock* owner, const Rock* target, int amount);
// The same as a percentage, before the target's reductions.
int count_critical_harm_rate_without_dst_consider(const Rock* rock);

int arm_harm_reduce_count(const Rock* target, int attack_type, int amount);

// The type of the leader whose aura reaches the unit, or 0.
int get_inspire(const Rock* rock);
