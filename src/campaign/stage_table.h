// Which enemies each act can field, and how much stronger the tower makes them.
#pragma once

#include <array>
#include <cstdint>

#include "campaign/regions.h"

// The slots of a roster. The names carry no rule, except that a key slot makes a key unit.
enum XevRock : int {
    XEV_ROCK_NO = 0,
    XEV_ROCK_LOW_COMBAT_1,
    XEV_ROCK_LOW_ARCHER_1,
    XEV_ROCK_LOW_MAGIC_1,
    XEV_ROCK_HIGH_COMBAT_1,
    XEV_ROCK_HIGH_ARCHER_1,
    XEV_ROCK_HIGH_MAGIC_1,
    XEV_ROCK_CURE_1,
    XEV_ROCK_ASSIST_1,
    XEV_ROCK_TOWER_1,
    XEV_ROCK_LOW_COMBAT_2,
    XEV_ROCK_LOW_ARCHER_2,
    XEV_ROCK_LOW_MAGIC_2,
    XEV_ROCK_HIGH_COMBAT_2,
    XEV_ROCK_HIGH_ARCHER_2,
    XEV_ROCK_HIGH_MAGIC_2,
    XEV_ROCK_CURE_2,
    XEV_ROCK_ASSIST_2,
    XEV_ROCK_TOWER_2,
    XEV_ROCK_WALL,
    XEV_ROCK_KEY,
    XEV_ROCK_KEY2,
    XEV_ROCK_KEY3,
    XEV_ROCK_KEY4,
    XEV_ROCK_KEY5,
    XEV_ROCK_KEY6,
    XEV_ROCK_GOBLIN,
};
inline constexpr int STAGE_SLOT_NUM = XEV_ROCK_GOBLIN;

constexpr bool is_key_slot(int xev_rock_type) {
    return xev_rock_type >= XEV_ROCK_KEY && xev_rock_type <= XEV_ROCK_KEY6;
}

struct STAGE_ROCK {
    std::uint16_t r_type = 0;  // 0 leaves the slot empty
    std::uint16_t eq_type = 0;
    std::uint16_t eq_lv = 0;
    std::uint16_t sub_type = 0;
};

struct STAGE {
    std::uint16_t stage_lv = 1;
    std::array<STAGE_ROCK, STAGE_SLOT_NUM> slots{};
    std::uint16_t ev_array_id = 0;

    // Slots are numbered from 1, as events name them.
    STAGE_ROCK& slot(int xev_rock_type) { return slots[xev_rock_type - 1]; }
    const STAGE_ROCK& slot(int xev_rock_type) const { return slots[xev_rock_type - 1]; }
};

// In percent.
struct TowerIncrease {
    std::uint16_t attack_inc_rate = 0;
    std::uint16_t str_inc_rate = 0;
};

extern std::array<STAGE, ACT_NUM> g_stage;
extern std::array<TowerIncrease, TOWER_ACT_NUM> tower_attr_inc_rate;
extern int error_counter;  // acts found without a key unit

// Fills the table and validates it. Validation only logs.
void init_all_stages();
void check_all_stages();
void check_all_stages_helper(int r_type, int eq_type, int eq_lv, int sub_type, int stage, const char* instruction);

// Null for XEV_ROCK_NO, and with a log line for an act or slot that does not exist.
const STAGE_ROCK* get_STAGE_ROCK_by_xev_rock_type(int act, int xev_rock_type);

void init_tower_attr_inc_array();
// What a unit spawned in the tower gains on `value`; tower_act_id counts from the tower's first act.
int get_tower_extra_str(int tower_act_id, int value);
int get_tower_extra_att(int tower_act_id, int value);
