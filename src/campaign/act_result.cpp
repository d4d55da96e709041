/*
 * Sets up the battle for g_cur_act, rates how it went, and books its rewards when it is passed.
 * The ratings weigh the rounds played, from e_a_data, against the width of the current map, and
 * the stars then scale the gold. act_pass needs its order: records, gold and task gems are booked
 * while g_cur_act still names the finished act, and only then does it move on, save and reload.
 * Rewards and prices also depend on g_cur_region, so that must match the act passed in.
 */
#include "campaign/act_result.h"

#include <algorithm>
#include <array>

#include "battle/rules/battle_state.h"
#include "battle/rules/focus.h"
#include "battle/rules/grid.h"
#include "battle/rules/roster.h"
#include "battle/rules/unit_kinds.h"
#include "battle/rules/unit_state.h"
#include "battle/view/guide.h"
#include "battle/view/stage.h"
#include "battle/view/unit_look.h"
#include "campaign/backgrounds.h"
#include "campaign/regions.h"
#include "engine/log.h"
#include "menus/daily_tasks.h"
#include "menus/payment.h"
#include "menus/saved_change.h"
#include "services/storage/economy.h"
#include "services/storage/save_files.h"
#include "services/storage/stored_values.h"
#include "services/storage/xdb.h"
#include "shell/app/scene_manager.h"

namespace {

// Inclusive: six wounded can still earn two stars, seven cannot.
constexpr int MOST_WOUNDED_FOR_TWO_STARS = 6;

// The act's place on the one scale by which the gold of every region grows.
int reward_rank(int act) {
    // Act 0 has rank 1 here. Elsewhere the clamp comes before the + 1, so the tower spans ranks 31
    // to 301 and the other regions 31 to 211. In the last branch, the act five past begin_act in
    // region 2 gives 5 + 30 = 35, so rank 36.
    if (g_cur_region == ACT_REGION_NORMAL) return act + 1;
    if (g_cur_region == ACT_REGION_TOWER) return std::clamp(act - (LAST_NORMAL_ACT + 1), 30, 300) + 1;
    return std::clamp(act - act_regions[g_cur_region].begin_act + 30 * (g_cur_region - 1), 30, 210) + 1;
}

void record_passed_act() {
    // Replaying an act at or below the record changes nothing, so the record never moves back.
    if (g_cur_act <= g_pass_act_num) return engine::log("act %d finish, g_pass_act_num NOT update\n", g_cur_act);
    update_pass_act_info(g_cur_act);
    engine::log("act %d finish, g_pass_act_num update\n", g_cur_act);
}

void check_if_hero_pass_all_acts() {
    const int hero_type = get_current_hero_type();
    // Reads g_cur_act, so it has to run before act_pass moves on to the next act.
    if (g_cur_act != LAST_NORMAL_ACT)
        return engine::log("check_if_hero_pass_all_acts, hero%d, this is not 6-90, just return\n", hero_type);
    update_hero_pass_all_acts_info(1, hero_type);
    engine::log("check_if_hero_pass_all_acts, Congratulations, hero%d has passed 6-90\n", hero_type);
}

// Reading the save back is what clears the battlefield. After a failed save it would also undo the win.
void save_and_clear_battle() {
    // The && keeps load_game from running after a failed save. A failed load ends up below as
    // well, where the field is cleared by hand.
    if (save_game() && load_game()) return;
    engine::log("Error, act_pass fail to save game, the progress is kept in memory\n");
    tell_game_not_saved();
    del_all_computer_rocks();
    rm_all_buffs_in_slot();
}

}  // namespace

void reset_cur_act_items() {
    // Every check comes before the first change, so a refused start leaves the old strips and
    // battle data as they were.
    if (g_cur_act < 0 || g_cur_act >= ACT_NUM || g_cur_map >= MAP_NUM)
        return engine::log("reset_cur_act_items fail, g_cur_act, g_cur_map out of range\n");
    engine::log("#### reset_cur_act_items, g_cur_act=%d\n", g_cur_act);
    if (!check_act_range_in_cur_region(g_cur_act))
        return engine::log("Error, reset_cur_act_items fail, g_cur_act out of range, g_cur_act=%d, g_cur_region=%d\n",
                           g_cur_act, g_cur_region);
    if (!check_map_id_in_cur_region(g_cur_map))
        return engine::log("Error,reset_cur_act_items fail, g_cur_map out of range, g_cur_map=%d, g_cur_region=%d\n",
                           g_cur_map, g_cur_region);
    if (!stage_bg) return engine::log("reset_cur_act_items fail.stage_bg is null\n");
    if (!stage_sky) return engine::log("reset_cur_act_items fail.stage_sky is null\n");

    // Attaching rewinds the tiles to their start, and the position goes back to 0 with them so
    // that the two agree.
    attach_xmap(get_act_xmap(g_cur_act), stage_bg, stage_sky);
    g_cur_battle_mov_x = 0;
    gravelorx_mov_reset_position(0);
    reset_each_act_data();
    reset_tips_flag();
    set_focus(nullptr);
    // Comes last, so that queueing begins on data that is already reset.
    g_stat_go(G_STAT_GAMESTOP, G_STAT_QUEUEING, "stat init");
}

int get_act_eva() {
    const double width = get_cur_stage_map_width();
    const double rounds = e_a_data.turn_num;
    // The first limit that fits wins, so the order matters. On a map 100 wide, 100 rounds give SS,
    // 108 S, 115 A, 150 B, 250 C and 300 D. Wounds play no part.
    const Grade grade = rounds <= 1.05 * width ? EV_SS
                        : rounds < 1.1 * width ? EV_S
                        : rounds < 1.2 * width ? EV_A
                        : rounds < 1.8 * width ? EV_B
                        : rounds < 2.8 * width ? EV_C
                                               : EV_D;
    engine::log("get_act_eva=%s\n", get_ev_string(grade));
    return grade;
}

int get_act_eva_star() {
    const double width = get_cur_stage_map_width();
    const double rounds = e_a_data.turn_num;
    int stars = 1;
    // Stricter than the grade. On a map 100 wide, 100 rounds without wounded give three stars, but
    // one wounded makes it two; 104 rounds are still an SS yet give two stars at best.
    if (rounds <= width && e_a_data.wounded_count <= 0)
        stars = 3;
    else if (rounds < 1.2 * width && e_a_data.wounded_count <= MOST_WOUNDED_FOR_TWO_STARS)
        stars = 2;
    engine::log("get_act_eva=%d\n", stars);
    return stars;
}

int get_act_eva_gold(int act, int stars) {
    // reward_rank uses the region as an index into act_regions, so the range is checked first.
    if (g_cur_region < 0 || g_cur_region >= ACT_REGION_NUM) {
        engine::log("Error, get_act_eva_gold g_cur_region out of range\n");
        return 0;
    }
    const int rank = reward_rank(act);
    stars = std::clamp(stars, 1, MAX_ACT_STARS);
    // In the normal region act 9 has rank 10: three stars pay 20 + 150 + 210 + 50 = 430 gold, one
    // star 190. A star count of 0 was raised to 1 above.
    return 2 * rank + 5 * stars * rank + 70 * stars + 50;
}

TaskReward get_act_task_reward(int act) {
    const auto is_open = [](int task) { return g_daily_task_can_be_finish[task] == 1; };
    if (g_cur_region == ACT_REGION_TOWER)
        return {.task = TASK_TOWER, .is_open = is_open(TASK_TOWER), .gems = get_actid_in_stage(act)};

    // A task's number is its row's index in the table, so the third row is task 2. An act without
    // a row returns the defaults, with NO_TASK.
    const auto row = std::ranges::find(g_daily_task_info, act, &daily_task_info::act_id);
    if (row == g_daily_task_info.end()) return {};
    const int task = static_cast<int>(row - g_daily_task_info.begin());
    return {.task = task, .is_open = is_open(task), .gems = row->reward, .extra_gems = get_task_extra_gem_reward(task)};
}

void act_pass(int gold, bool bought) {
    // Lives until the function returns, so the rewards, the move to the next act and the save all
    // fall within its scope.
    const StoreTransaction rewards;
    const bool in_normal_region = g_cur_region == ACT_REGION_NORMAL;
    if (in_normal_region) record_passed_act();
    engine::log("act pass add gold:%d\n", gold);
    earn_gold(gold);
    // A bought act still counts as passed and still adds its gold, but earns no task gems and no
    // entry for the hero.
    if (!bought) {
        act_pass_give_task_gem(g_cur_act);
        if (in_normal_region) check_if_hero_pass_all_acts();
    }

    // The region's last act is followed by itself.
    const int next = std::min(g_cur_act + 1, cur_region_end_act());
    set_act(next, g_reachable_act);
    save_and_clear_battle();
    g_cur_act = next;  // a load opens at the frontier, which a replayed act lies behind
    engine::log("act pass to %d, reachable_act=%d, g_cur_region=%d\n", g_cur_act, g_reachable_act, g_cur_region);
}

void act_pass_give_task_gem(int act) {
    engine::log("check act_pass_give_task_gem\n");
    if (g_cur_region == ACT_REGION_TOWER && !check_act_range_in_cur_region(act))
        return engine::log("Error, act_pass_give_task_gem _act_id in region_tower out of range\n");

    const TaskReward reward = get_act_task_reward(act);
    if (reward.task == TaskReward::NO_TASK) return engine::log("not the task.\n");
    if (reward.task != TASK_TOWER) {
        engine::log("g_daily_task_info[t_id].act_id =%d, _act_id=%d\n", act, act);
        if (reward.is_open) engine::log("#####give task gem %d + %d\n", reward.gems, reward.extra_gems);
    }
    // A task already done today ends here, before any gems are booked.
    if (!reward.is_open) return;

    update_task_info(reward.task, 0);
    earn_gems(reward.gems + reward.extra_gems);
}

void restart_cur_act(int from_scene) {
    // Kept across the load, which sets g_cur_act to the frontier; a replayed act would otherwise
    // restart as a different one.
    const int act = g_cur_act;
    if (!load_game()) {
        // The stopped battle has no buttons left, and the leader screen knows what to do about a bad save.
        engine::log("Error,restart_cur_act, faild to load game\n");
        return goto_sc(from_scene, SC_FIRST);
    }
    g_cur_act = act;
    goto_sc(from_scene, SC_ACT_SHOW);
}

int get_buy_act_pass_cost() {
    // Indexed by hard level, so the entries must stay in the order of the levels. Outside the
    // tower the normal level is used.
    static constexpr std::array<int, HARD_LEVEL_NUM> PRICES{PRICE_ACT_PASS, PRICE_ACT_PASS_TOWER_HARD,
                                                            PRICE_ACT_PASS_TOWER_HELL};
    return g_price[PRICES[g_cur_region == ACT_REGION_TOWER ? get_tower_hard_level(g_cur_act) : HARD_LEVEL_NORMAL]];
}
