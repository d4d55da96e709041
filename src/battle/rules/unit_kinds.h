#pragma once

#include <array>

class Rock;

// Questions about unit types. `type` is an R_TYPE_* id.

bool get_is_hero(int type);
bool get_is_boss(int type);
bool get_is_element(int type);
bool get_is_building(int type);
bool get_is_archer(int type, int sub_type);
// Bosses, key units and buildings shrug off pushes, frights and the like.
bool is_ordinary_unit(const Rock* rock);

// These three ignore the sign of the type, and give null when it has no such text.
const char* get_rockname(int type);
const char* get_rock_instruction(int type);
const char* get_rock_speak(int type);

// The leader of the army being played.
extern int g_cur_hero;
void set_current_hero_type(int hero_type);
int get_current_hero_type();

extern const std::array<int, 18> summon_array_b;
extern const std::array<int, 10> summon_array_a;
extern const std::array<int, 8> summon_array_s;
extern const std::array<int, 2> summon_array_ss;
// A draw from the summon list of a tier, EV_B to EV_SS.
int rnd_get_rock_type_by_ev(int tier);
int count_summon_ss_rate();
