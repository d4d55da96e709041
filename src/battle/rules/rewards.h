#pragma once

#include <cstdint>

class Rock;

inline constexpr int MAX_CURRENCY = 99999999;

// Coin sounds that the battle layer has still to play.
extern int g_goldin_effect_num;

// These set g_gold_num and g_gem_num within range but do not store them; update_gold_info and update_gem_info do.
void set_gold(int gold);
void set_gem(int gems);
void set_new_game_stat(int gold, int gems, int id_count, int act, int reachable_act);

void give_enemy_reward(const Rock* attacker, Rock* fallen);

std::uint64_t get_army_score();
