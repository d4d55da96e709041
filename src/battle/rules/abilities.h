#pragma once

#include <array>

#include "data/unit_ids.h"

class Rock;

enum SpType : int {
    SP_NONE = -1,
    SP_STR = 0,
    SP_DEF_MAGIC,
    SP_DEF_PHY,
    SP_EXTRA_RANGE,
    SP_INT,
    SP_SPEED,
    SP_CRIT,
    SP_LUCKY,
    SP_RECOVER,
    SP_ATTACK,
    SP_DEF,
    SP_SCHOLAR,
    SP_WEALTH,
    SP_BLESS,
    SP_COUNT
};

struct SP_INFO {
    int sp_type = SP_NONE;
    const char* name = nullptr;
    const char* instruction = nullptr;
};

inline constexpr int SP_SLOTS = 11;
using SpCandidates = std::array<const SP_INFO*, SP_SLOTS>;

extern std::array<SP_INFO, SP_COUNT> sp_map;
// The abilities that each unit type can have, by type id; an empty slot is null.
extern std::array<SpCandidates, R_TYPE_MAX + 1> possible_sp;

// Needs the language texts and the unit-type table.
void create_sp_map();
const SP_INFO* get_sp_by_sptype(int sp_type);

// What a new unit is born with: SP_NONE four times out of five.
int get_sp_type(int unit_type);
int get_sp_type_must_success(int unit_type);
bool if_has_sp(const Rock* rock);
// Refused when the unit's type does not offer the ability.
void reset_sp(Rock* rock, int sp_type);

// Life and attack are percentages, the others points.
int get_sp_str(const Rock* rock);
int get_sp_attack(const Rock* rock);
int get_sp_extra_range(const Rock* rock);
int get_sp_int(const Rock* rock);
int get_sp_speed(const Rock* rock);
int get_sp_crit(const Rock* rock);
int get_sp_lucky(const Rock* rock);
int get_sp_def(const Rock* rock);

bool has_sp_def_magic(const Rock* rock);
bool has_sp_def_phy(const Rock* rock);
bool has_sp_recover(const Rock* rock);
bool has_sp_scholar(const Rock* rock);
bool has_sp_wealth(const Rock* rock);
bool has_sp_bless(const Rock* rock);

int sp_harm_reduce_count(const Rock* target, int attack_type, int amount);
