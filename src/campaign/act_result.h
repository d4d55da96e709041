// The start of an act, its rating, and what follows a win or a loss.
#pragma once

inline constexpr int MAX_ACT_STARS = 3;

// Prepares the battle for g_cur_act and starts its first round.
void reset_cur_act_items();

// The pace of the current act as a grade, 0..5.
int get_act_eva();
int get_act_eva_star();
int get_act_eva_gold(int act, int stars);

// The daily task that winning an act of the current region completes.
struct TaskReward {
    static constexpr int NO_TASK = -1;

    int task = NO_TASK;
    bool is_open = false;  // not yet done today
    int gems = 0;
    int extra_gems = 0;
};
TaskReward get_act_task_reward(int act);

// Books a won or bought act, saves, and moves on to the region's next act.
void act_pass(int gold, bool bought);
void act_pass_give_task_gem(int act);

// Drops the battle by reloading the save, and returns to the act map.
void restart_cur_act(int from_scene);

int get_buy_act_pass_cost();
