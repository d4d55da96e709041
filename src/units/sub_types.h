#pragma once

#include "data/unit_ids.h"

class Rock;

// Readers of the two upgrade variants of a unit's type. On bad input they log and give 0, null or "".

enum VariantSlot : int { VARIANT_A = 0, VARIANT_B = 1 };

inline constexpr int NO_UPGRADE_PRICE = 999999;
inline constexpr int NO_UNLOCK_LEVEL = 99;

bool check_rock_sub_type_A_exist(const Rock* r);
bool check_rock_sub_type_B_exist(const Rock* r);
int get_rock_sub_type_num(const Rock* r);

// SUB_TYPE_NONE when the type lacks the variant, which is also the sub_type of a unit that was never upgraded.
int _get_rock_sub_type(int A_or_B, int type);
int _get_rock_sub_type(int A_or_B, const Rock* r);

const char* get_rock_sub_type_ico_file(int A_or_B, const Rock* r);
int get_rock_sub_type_ev(int A_or_B, const Rock* r);
const char* get_rock_sub_type_name(int A_or_B, const Rock* r);
const char* get_rock_sub_type_instruction(int A_or_B, const Rock* r);
int get_rock_sub_type_unlock_level(int A_or_B, const Rock* r);

// True when the upgrade is paid in gold, false when in gems.
bool get_rock_sub_type_upgrade_cost_gem_or_gold(int A_or_B, const Rock* r);
int get_rock_sub_type_upgrade_price(int A_or_B, const Rock* r);

// Of the variant that the unit has; without one, "" and the grade of its type.
const char* get_rock_final_sub_type_instruction(const Rock* r);
int get_rock_final_type_ev(const Rock* r);
