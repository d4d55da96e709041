/*
 * Holds the table of daily tasks and pays out what the two gem boxes offer. init_daily_task_info()
 * fills the table from the language texts, rewards and regions, and has to run before the lookups
 * give useful answers. The lookups check the id first and answer 0 for one out of range. The click
 * handlers close their box, test what is due, then pay it and record that it was paid.
 */
#include "menus/daily_tasks.h"

#include "campaign/regions.h"
#include "engine/director.h"
#include "engine/log.h"
#include "menus/payment.h"
#include "menus/task_scene.h"
#include "services/storage/economy.h"
#include "shell/ui/infobox.h"
#include "shell/ui/lang.h"
#include "shell/ui/sound.h"

// A task's id is its index here.
std::array<daily_task_info, DAILY_TASK_COUNT> g_daily_task_info;

namespace {

// The caller passes its own name, so the log tells which lookup got the bad id.
bool is_task_id(int t_id, const char* caller) {
    if (t_id >= 0 && t_id < DAILY_TASK_COUNT) return true;
    engine::log("Error, %s, t_id out of range\n", caller);
    return false;
}

// Leaves act_id at -1, so no act's win completes such a task.
daily_task_info special_task(TaskTier tier, int reward, TextId label) {
    return {.tier = tier, .reward = reward, .label = g_lang_txt[label], .shown = true};
}

// Acts count from 0 through all regions, while the label counts from 1 within its region. Act 29
// is the 30th act, "1-30"; the second region starts at act 30, so act 89 is "2-60". Number and
// label are written by hand and must agree.
daily_task_info act_task(int act, TaskTier tier, RewardSlot reward, const char* label) {
    return {.act_id = act, .tier = tier, .reward = g_reward[reward], .label = label, .shown = true};
}

// These regions have no stages yet, so their tasks have no tile.
daily_task_info region_task(ActRegion region, TaskTier tier, RewardSlot reward, TextId name) {
    // Leaves shown at false, which check_task_is_enabled() reports. The task belongs to the last
    // act of the region, hence the need for finished regions.
    return {.act_id = act_regions[region].end_act, .tier = tier, .reward = g_reward[reward], .label = g_lang_txt[name]};
}

}  // namespace

void init_daily_task_info() {
    // Without the regions the end acts below would be wrong, so the game is ended and the table
    // stays unfilled.
    if (g_region_init_finish != 1) {
        engine::log("Error, init_daily_task_info, g_region_init_finish != 1\n");
        engine::director().end();
        return;
    }
    // The order is fixed by the DailyTask ids: the tower has to stay at index 12 and the all-acts
    // task at 13. A row put in front of them would shift both.
    g_daily_task_info = {
        special_task(TASK_TIER_ELITE, g_reward[REWARD_SHARE], TXT_WECHAT_SHARE),
        special_task(TASK_TIER_EPIC, 0, TXT_DEFEAT_A_GOBLIN),
        act_task(29, TASK_TIER_ELITE, REWARD_GEMS_10, "1-30"),
        act_task(89, TASK_TIER_ELITE, REWARD_GEMS_20, "2-60"),
        act_task(149, TASK_TIER_ELITE, REWARD_GEMS_25, "3-60"),
        act_task(239, TASK_TIER_ELITE, REWARD_GEMS_30, "4-90"),
        act_task(319, TASK_TIER_EPIC, REWARD_GEMS_35, "5-80"),
        act_task(324, TASK_TIER_EPIC, REWARD_GEMS_35, "5-85"),
        act_task(329, TASK_TIER_EPIC, REWARD_GEMS_40, "5-90"),
        act_task(409, TASK_TIER_LEGEND, REWARD_GEMS_70, "6-80"),
        act_task(414, TASK_TIER_LEGEND, REWARD_GEMS_80, "6-85"),
        act_task(419, TASK_TIER_LEGEND, REWARD_GEMS_120, "6-90"),
        special_task(TASK_TIER_SPECIAL, 0, TXT_TOWER_TASK_1),
        special_task(TASK_TIER_SPECIAL, 0, TXT_ALL_ACTS_TASK_1),
        region_task(ACT_REGION_EX1, TASK_TIER_EX_EPIC, REWARD_GEMS_35, TXT_REGION_ISLAND),
        region_task(ACT_REGION_EX2, TASK_TIER_EX_EPIC, REWARD_GEMS_35, TXT_REGION_SHELTER),
        region_task(ACT_REGION_EX3, TASK_TIER_EX_LEGEND, REWARD_GEMS_45, TXT_REGION_ICE_BRIDGE),
        region_task(ACT_REGION_EX4, TASK_TIER_EX_LEGEND, REWARD_GEMS_70, TXT_REGION_DUNE),
        region_task(ACT_REGION_EX5, TASK_TIER_EX_LEGEND, REWARD_GEMS_70, TXT_REGION_CONFLUX),
        region_task(ACT_REGION_EX6, TASK_TIER_EX_LEGEND, REWARD_GEMS_120, TXT_REGION_TEMPLE),
    };
    for (int id = 0; id < DAILY_TASK_COUNT; ++id) g_daily_task_info[id].id = id;
}

// A 0 in the array means finished. A bad id also gives 0 here, which reads as not finished.
int check_task_is_finished(int t_id) { return is_task_id(t_id, __func__) && g_daily_task_can_be_finish[t_id] == 0; }

int check_task_is_enabled(int t_id) { return is_task_id(t_id, __func__) && g_daily_task_info[t_id].shown; }

int get_task_extra_gem_reward(int t_id) {
    // These two carry the elite and epic tiers, so the switch below would grant them an extra if
    // they were not excluded by id.
    if (!is_task_id(t_id, __func__) || t_id == TASK_ELITE_SHARE || t_id == TASK_GOBLIN) return 0;
    const int base = g_reward[REWARD_TASK_EXTRA_BASE];
    switch (g_daily_task_info[t_id].tier) {
        case TASK_TIER_ELITE: return base + g_reward[REWARD_TASK_EXTRA_TIER_0];
        case TASK_TIER_EPIC: return base + g_reward[REWARD_TASK_EXTRA_TIER_1];
        case TASK_TIER_LEGEND: return base;
        default: return 0;
    }
}

int get_daily_login_gems() { return g_price[PRICE_DAILY_LOGIN_BASE] + g_price[PRICE_DAILY_LOGIN_BONUS]; }

// Grows with each hero that has passed all acts: two heroes earn twice the reward of one, none
// earns 0.
int get_pass_all_acts_gems() { return get_numbers_of_heroes_pass_all_acts() * g_reward[REWARD_PASS_ALL_ACTS_PER_HERO]; }

void infobox_button_get_pass_all_acts_reward_click() {
    engine::log("infobox_button_get_pass_all_acts_reward_click\n");
    del_infobox();
    if (get_numbers_of_heroes_pass_all_acts() < 1) return engine::log("no team passed all acts,just return\n");
    if (check_task_is_finished(TASK_PASS_ALL_ACTS)) {
        return engine::log(
            "Error, infobox_button_get_pass_all_acts_reward_click, TASK_PASS_ALL_ACTS task has finished yet\n");
    }
    // Recorded before the gems are paid, and checked above, so that the reward is paid once.
    update_task_info(TASK_PASS_ALL_ACTS, 0);
    earn_gems(get_pass_all_acts_gems());
    play_effect(SOUND_GEMEF);
    TaskLayer::sc_task_task_update_later();
}

void infobox_button_getdailygem_click() {
    engine::log("infobox_button_getdailygem_click\n");
    del_infobox();
    // Both are noted before anything is paid, because the updates below reset the values and the
    // sound at the end still needs to know.
    const bool login_gems_due = g_daily_login_reward_ok == 1;
    const bool server_gems_due = g_shareserver_addgem > 0;
    if (login_gems_due) {
        earn_gems(get_daily_login_gems());
        update_login_reward_info(0);
    }
    if (server_gems_due) {
        // The amount has to be paid before the update sets it to 0.
        earn_gems(g_shareserver_addgem);
        update_shareserver_addgem_info(0);
    }
    // One sound, even if both rewards were paid.
    if (login_gems_due || server_gems_due) play_effect(SOUND_GEMEF);
}
