// The tasks that pay gems once a day, and the boxes in which daily gems are collected.
#pragma once

#include <array>

#include "services/storage/stored_values.h"

// The ids in between and beyond are tasks that winning one particular act completes.
enum DailyTask : int {
    TASK_ELITE_SHARE = 0,
    TASK_GOBLIN = 1,
    TASK_TOWER = 12,
    TASK_PASS_ALL_ACTS = 13,
};

enum TaskTier : int {
    TASK_TIER_ELITE = 0,
    TASK_TIER_EPIC = 1,
    TASK_TIER_LEGEND = 2,
    TASK_TIER_EX_ELITE = 3,
    TASK_TIER_EX_EPIC = 4,
    TASK_TIER_EX_LEGEND = 5,
    TASK_TIER_SPECIAL = 6,
};

struct daily_task_info {
    int id = 0;
    int act_id = -1;  // the act whose win completes the task, -1 for none
    int tier = TASK_TIER_ELITE;
    int reward = 0;  // gems
    const char* label = "";
    bool shown = false;  // has a tile in the task scene
};

extern std::array<daily_task_info, DAILY_TASK_COUNT> g_daily_task_info;

// Needs the language texts, the reward table and the regions.
void init_daily_task_info();

int check_task_is_finished(int t_id);
int check_task_is_enabled(int t_id);
// Paid on top of the row's reward.
int get_task_extra_gem_reward(int t_id);

int get_daily_login_gems();
int get_pass_all_acts_gems();

void infobox_button_get_pass_all_acts_reward_click();
void infobox_button_getdailygem_click();
