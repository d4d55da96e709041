// The campaign's regions, the act that the player stands at, and the record of the act being played.
#pragma once

#include <array>

inline constexpr int ACT_NUM = 1040;
inline constexpr int ACT_REGION_NUM = 10;

enum ActRegion : int {
    ACT_REGION_NORMAL = 0,
    ACT_REGION_TOWER,
    ACT_REGION_EX1,
    ACT_REGION_EX2,
    ACT_REGION_EX3,
    ACT_REGION_EX4,
    ACT_REGION_EX5,
    ACT_REGION_EX6,
    ACT_REGION_RSV1,
    ACT_REGION_RSV2,
};

// The normal region is cut into chapters; a chapter's number is also its background map.
inline constexpr int CHAPTER_NUM = 6;
inline constexpr std::array<int, CHAPTER_NUM> CHAPTER_FIRST_ACT{0, 30, 90, 150, 240, 330};
inline constexpr int TUTORIAL_ACT = 0;
inline constexpr int LAST_NORMAL_ACT = 419;
inline constexpr int MAP_TOWER = 6;
inline constexpr int MAP_NUM = 15;

// The tower's floors are played three times over, each tier with act ids of its own.
enum HardLevel : int { HARD_LEVEL_NORMAL = 0, HARD_LEVEL_HARD, HARD_LEVEL_HELL };
inline constexpr int HARD_LEVEL_NUM = 3;
inline constexpr int TOWER_FLOOR_NUM = 90;
inline constexpr int FIRST_TOWER_ACT = 450;
inline constexpr int TOWER_ACT_NUM = HARD_LEVEL_NUM * TOWER_FLOOR_NUM;

struct _act_region {
    int region_id;
    int cur_act;
    int reachable_act;
    int map_id;  // -1 for the normal region, whose acts take the map of their chapter
    int begin_act;
    int end_act;
    int enabled;  // the region has stage content
};

inline constexpr int FIRST_QUEUE_POSITION = 10;

struct _each_act_data {
    int cam_offset = 0;  // x of the ground and sky strips at rest
    int queue_position = FIRST_QUEUE_POSITION;
    int turn_num = 0;
    int not_won = 1;  // until the computer's last boss or key unit dies
    int wounded_count = 0;
    int element_note_shown = 0;
    int go_presses = 0;
    int player_moves = 0;
};

// While a region is current, g_cur_act and g_reachable_act are the live values and its row holds a copy.
extern std::array<_act_region, ACT_REGION_NUM> act_regions;
extern int g_cur_region;
extern int g_cur_act;
extern int g_reachable_act;
extern int g_cur_map;
extern int g_region_init_finish;
extern _each_act_data e_a_data;

// One act for each region, in region order.
using RegionActs = std::array<int, ACT_REGION_NUM>;

void init_regions();
void dump_regions();
void reset_each_act_data();

// The reachable act becomes the larger of the two, so passing the frontier moves it.
void set_act(int act, int reachable_act);
void sync_cur_region(int act, int reachable_act);
void goto_region(int dst);

int cur_region_end_act();
const char* get_cur_region_name();
bool check_act_range_in_cur_region(int act);
bool check_act_range_in_all_region(int act);
bool check_act_range_in_all_region_enabled(int act);
bool check_map_id_in_cur_region(int map);
bool check_is_an_end_act(int act);
bool is_boss_stage(int act);
HardLevel get_tower_hard_level(int act);
const char* get_hard_level_name(HardLevel tier);

// These two answer for the current region, whichever region the act belongs to.
int get_act_xmap(int act);
int get_actid_in_stage(int act);  // the number shown to the player, from 1 in each chapter or region

// Acts in each of the three rows in which a map is offered.
int get_act_num_inline(int map);

// In queue positions.
int get_stage_map_width(int act);
int get_cur_stage_map_width();

// One column of the region table: region_acts(&_act_region::begin_act).
RegionActs region_acts(int _act_region::*field);

// Copies every region's reachable act into the save head.
void save_reachable_act_in_all_region();
// Both change nothing when any act lies outside its region.
void restore_reachable_act_in_all_region(const RegionActs& acts);
void restore_cur_act_in_all_region(const RegionActs& acts);
