/*
 * Runs the daily visit task from the tap to the gems. If the page address is not known, a waiting
 * panel goes up and a delayed call fetches the address; then the visit box is shown. Its button
 * opens the page and raises g_tap_share_is_clicked, which try_to_add_tap_gem uses up on the return
 * to the foreground.
 */
#include "services/bridge/visit_task.h"

#include "engine/log.h"
#include "menus/daily_tasks.h"
#include "menus/payment.h"
#include "menus/shop_scene.h"
#include "menus/task_scene.h"
#include "services/boxes/scene_box.h"
#include "services/bridge/web_pages.h"
#include "services/online/remote_config.h"
#include "services/storage/economy.h"
#include "services/storage/side_files.h"
#include "services/storage/stored_values.h"
#include "services/storage/xdb.h"
#include "shell/app/all_sc_msg.h"

std::string g_task_visit_rep_url;
int g_tap_share_is_clicked = 0;

namespace {

constexpr float FETCH_DELAY = 0.5f;

// A rough test that something was fetched. Whether it is a web address is checked in
// show_task_visit_go_with_check.
bool is_address_known() { return g_task_visit_rep_url.size() > 3; }

bool is_task_open() { return g_daily_task_can_be_finish[TASK_ELITE_SHARE] != 0; }

}  // namespace

void clear_g_task_visit_rep_url() { g_task_visit_rep_url.clear(); }

void call_we_chat_or_tap_share() { call_tap_jump_visit(); }

void call_tap_jump_visit() {
    if (is_address_known()) {
        show_task_visit_go_with_check();
        return;
    }
    engine::log("g_task_visit_rep_url need to be request\n");
    show_waiting_panel(INFOBOX_GET_TASK_ADDR_ON_PROCESS);
    // The fetch gives its result directly and so holds up the game while it runs. The half second
    // lets the panel appear first.
    delay_func_on(ALL_SC_DELAY_FUNC_GET_REP_URL, FETCH_DELAY);
}

void do_get_rep_url_proccess() {
    const int result = get_rep_url_from_OSS();
    // Removed before the result is looked at, so that no outcome leaves the panel standing.
    del_infobox_by_kind(INFOBOX_GET_TASK_ADDR_ON_PROCESS);
    if (result == 1) {
        engine::log("success, g_task_visit_rep_url=%s", g_task_visit_rep_url.c_str());
        show_task_visit_go_with_check();
    } else if (result == -1) {
        engine::log("config data format error\n");
        show_scene_box(INFOBOX_MESSAGE, "REP config format error");
    } else {
        engine::log("network error\n");
        show_scene_box(INFOBOX_MESSAGE, g_lang_txt[TXT_TASK_ADDRESS_FAILED]);
    }
}

// Tests the length before the scheme, each with its own message: a text of 3 characters fails the
// first test, and a longer one without http or https fails the second.
void show_task_visit_go_with_check() {
    if (!is_address_known()) {
        engine::log("error, g_task_visit_rep_url is too short\n");
        show_scene_box(INFOBOX_MESSAGE, "URL format ERR");
    } else if (!is_web_address(g_task_visit_rep_url)) {
        engine::log("error, g_task_visit_rep_url need begin with http or https\n");
        show_scene_box(INFOBOX_MESSAGE, "URL format error");
    } else {
        show_scene_box(INFOBOX_TASK_VISIT_GO, g_lang_txt[TXT_VISIT_TASK_INFO]);
    }
}

void do_infobox_button_tap_task_visit_click() {
    // Once the task is done the page still opens, but the visit no longer counts towards a
    // payment.
    if (is_task_open()) g_tap_share_is_clicked = 1;
    goto_web_all_platform(g_task_visit_rep_url.c_str());
}

void try_to_add_tap_gem() {
    engine::log("try_to_add_tap_share_gem\n");
    if (!g_tap_share_is_clicked) {
        engine::log("g_tap_share_is_clicked is zero, just return.\n");
        return;
    }
    // Cleared before paying, so one visit leads to at most one attempt.
    g_tap_share_is_clicked = 0;
    engine::log("try_to_add_tap_gem call try_to_add_wechat_gem\n");
    try_to_add_wechat_gem();
}

void try_to_add_wechat_gem() {
    engine::log("try_to_add_wechat_gem or tap_gem 20\n");
    if (!is_task_open()) {
        engine::log("TASK_ELITE_SHARE is finished before.just skip\n");
        return;
    }
    if (!g_sc_purchase || !g_sc_task) return;

    // Lives to the end of the function, so the gems, the share record and the task are all changed
    // within one transaction.
    const StoreTransaction reward;
    earn_gems(g_reward[REWARD_SHARE]);
    update_wxinfo(g_wxinfo.top_score, 1);
    update_task_info(TASK_ELITE_SHARE, 0);
    PurchaseLayer::store_button_update_later();
    TaskLayer::sc_task_task_update_later();
}
