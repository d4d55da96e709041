#pragma once

// Auras are snapshots: they are rebuilt between two actions and do not follow a unit that moves or dies during one.

void reset_athena_shield_array();
void reset_seraphim_shield_array();
void reset_warrior_shield_array();
void reset_athena_reborn_array();
void reset_hero5_shield_array();
void reset_reduce_cure_units_num();

// The queries take the column first. A block off the grid or an unknown side has no aura.
int if_athena_shield_on_and_get_reduce_rate(int col, int row, int side);
int seraphim_get_reduce_magic_damage_rate(int col, int row, int side);
int warrior_get_reduce_phy_damage_rate(int col, int row, int side);
bool if_athena_sub_type_B_reborn_is_on(int col, int row, int side);
bool if_hero5_sub_type_B_shield_is_on(int col, int row);

// What is left of a heal on `side` after the other side's cure cut. A heal is negative damage; the other two are
// positive amounts of life.
int count_cure_life_with_reduce_cure_units(int heal, int side, bool show);
int count_recover_with_reduce_cure_units(int amount, int side);
int count_reborn_life_with_reduce_cure_units(int life, int side);

void do_newturn_SUB_TYPE_WARRIOR_A_nearby_life_recover();
