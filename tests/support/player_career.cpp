/*
 * Plays a region's acts in ascending order from its frontier, retrying each until it is won,
 * proves a wall after thirty attempts, or gets stuck. Ten attempts fill a day; before the eleventh
 * the clock moves on and up to two daily tasks are played. The army is tended before every battle
 * but the tutorial's, under a level ceiling that carries over from act to act and does not fall.
 */
#include "support/player_career.h"

#include <algorithm>

#include "battle/rules/grid.h"
#include "campaign/regions.h"
#include "campaign/stage_table.h"
#include "engine/clock.h"
#include "menus/daily_tasks.h"
#include "services/online/calendar.h"
#include "shell/app/button_actions.h"
#include "support/player_camp.h"
#include "support/road.h"

namespace harness {
namespace {

constexpr int ATTEMPTS_A_DAY = 10;
constexpr int ATTEMPTS_AT_A_WALL = 30;
constexpr int TASKS_A_DAY = 2;
constexpr int SECONDS_A_DAY = 24 * 60 * 60;
// Further above an act, a unit learns little from it.
constexpr int LEVEL_LEAD = 2;

// The current region's frontier is in the live global, another region's in the table.
int frontier_of(int region) { return region == g_cur_region ? g_reachable_act : act_regions[region].reachable_act; }

// What the loader and the leader screen do at the first start of a day.
void start_game_next_morning() {
    engine::set_wall_clock(engine::wall_clock() + SECONDS_A_DAY);
    get_curl_time();
    reset_daily_task();
    run_button_action(BUTTON_BOX_GETDAILYGEM);
}

}  // namespace

bool Career::advance_through(int last_act) {
    for (int act = frontier_of(last_act < FIRST_TOWER_ACT ? ACT_REGION_NORMAL : ACT_REGION_TOWER); act <= last_act;
         ++act) {
        if (!pass(act)) return false;
    }
    return true;
}

bool Career::pass(int act) {
    ActRecord& record = records_[act];
    // At stage level 10 the first attempt allows level 12, the fourth 15. Attempts stay in the
    // record, so a second call for a walled act fails at once.
    while (record.attempts < ATTEMPTS_AT_A_WALL) {
        if (attempts_today_ == ATTEMPTS_A_DAY && !begin_next_day(record)) return false;
        // Each defeat makes the player readier to buy levels.
        top_level_ = std::max(top_level_, g_stage[act].stage_lv + LEVEL_LEAD + record.attempts);
        ++attempts_today_;
        ++record.attempts;
        record.last_attempt = play(act);
        record.army_level = get_player_average_lv();
        if (record.last_attempt.outcome == Outcome::Won) return true;
        if (record.last_attempt.outcome == Outcome::Stuck) return false;

        const bool can_train = act > TUTORIAL_ACT + 1 && act < FIRST_TOWER_ACT;
        // Replays do not count towards the day's ten attempts, and losing one is tolerated.
        if (can_train && record.attempts % 2 == 0 && !replay(act - 1, record)) return false;
    }
    return false;
}

ActReport Career::play(int act) {
    if (act != TUTORIAL_ACT) keep_army(top_level_);
    // An act that cannot be entered gives the default report, which says Stuck.
    return enter_act(act) ? fight_act({.recruits = is_worth_recruiting}) : ActReport{};
}

bool Career::replay(int act, ActRecord& record) {
    ++record.replays;
    return play(act).outcome != Outcome::Stuck;
}

// The later a task's act, the better it pays.
bool Career::begin_next_day(ActRecord& record) {
    start_game_next_morning();
    attempts_today_ = 0;
    ++record.days;

    int tasks_left = TASKS_A_DAY;
    for (int task = DAILY_TASK_COUNT - 1; task >= 0 && tasks_left > 0; --task) {
        const int act = g_daily_task_info[task].act_id;
        if (act < 0 || act >= frontier_of(ACT_REGION_NORMAL) || check_task_is_finished(task)) continue;
        // The task is used up even if its replay is lost.
        --tasks_left;
        if (!replay(act, record)) return false;
    }
    return true;
}

}  // namespace harness
