#pragma once

#include <array>

#include "data/unit_ids.h"

class Rock;

// Launches the projectiles, effects and sounds of one attack; the hits are resolved when the projectiles land.
using DO_ATTACK_FUNC = void (*)(Rock* unit, Rock* target);

inline constexpr int POSSIBLE_SP_SLOTS = 11;
inline constexpr int EMPTY_SP_SLOT = -1;

// The special abilities (SP_*) that a unit may be born with. The birth roll picks a slot, so their order matters.
using PossibleSp = std::array<int, POSSIBLE_SP_SLOTS>;

inline constexpr PossibleSp NO_POSSIBLE_SP = [] {
    PossibleSp slots{};
    slots.fill(EMPTY_SP_SLOT);
    return slots;
}();

struct SUB_TYPE_INFO {
    int sub_type = SUB_TYPE_NONE;  // none: the type lacks this variant
    int ev = 0;                    // the unit's grade once it has the variant
    int upgrade_price = 0;
    int unlock_level = 0;
    const char* name_txt = nullptr;
    const char* instruction_txt = nullptr;
};

struct ROLE_INFO {
    int type = R_TYPE_NONE;
    int type_ev = 0;
    const char* rock_name_txt = nullptr;
    const char* rock_instruction_txt = nullptr;
    int size = 0;

    // A new unit gets each base plus RANDOMX(0, the _rnd value).
    int str_rnd = 0, str = 0;
    int att_rnd = 0, att = 0;
    int def_rnd = 0, def = 0;
    int int_rnd = 0, intel = 0;
    int speed_rnd = 0, speed = 0;
    int attack_range = 0;
    int army_type = 0;
    int attack_type = 0;
    int crit_rnd = 0, crit = 0;
    int lucky = 0;
    int recover_div = 0;

    const char* animation_file = nullptr;
    const char* animation_file_sub1 = nullptr;
    const char* animation_file_sub2 = nullptr;
    PossibleSp possible_sp = NO_POSSIBLE_SP;
    DO_ATTACK_FUNC do_attack = nullptr;
    int inspire = R_TYPE_NONE;  // the hero whose leadership inspires the type

    // Null for a type without a voice.
    const char* speak_ios = nullptr;
    const char* speak_win = nullptr;
    const char* speak_android = nullptr;

    SUB_TYPE_INFO sub_type_A;
    SUB_TYPE_INFO sub_type_B;
};

// Indexed by R_TYPE_*; row 0 stays empty.
extern std::array<ROLE_INFO, R_TYPE_MAX + 1> r_info;

constexpr bool is_valid_rock_type(int type) { return type >= 1 && type <= R_TYPE_MAX; }

// Fills r_info with the texts and voices of the current language.
void init_roles_info();

// Logs every variant that is only half filled in.
void check_all_upgrade_info();
