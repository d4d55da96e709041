/*
 * Hands work to the frame loop in two ways: flags raised by id, and a single timed slot.
 * send_all_sc_msg raises a flag, and do_all_sc_msg runs the handlers in id order on its second
 * call after the latest send. delay_func_on fills the slot, and do_all_sc_delay adds up frame time
 * until the function is due. Both find the function in a table indexed by the enum value, so the
 * rows must stay in enum order.
 */
#include "shell/app/all_sc_msg.h"

#include <utility>

#include "engine/log.h"
#include "services/bridge/visit_task.h"
#include "services/online/cloud_save.h"
#include "services/online/remote_config.h"
#include "shell/app/main_menu_scene.h"

AllSceneMessages g_all_sc_msg;
DelayedFunction g_all_sc_delay_func;

namespace {

struct Handler {
    const char* name;
    void (*run)();
};

void only_log() {}

constexpr std::array<Handler, ALL_SC_MSG_COUNT> MESSAGE_HANDLERS{{
    {"ALL_SC_MSG_PRINT", only_log},
    {"ALL_SC_MSG_SHOW_UPDATE_FROM_JAVA", try_to_show_update_from_java_begin},
    {"ALL_SC_MSG_SHOW_TOAST_REG_FINISH", do_sc_show_toast_reg_finish},
    {"ALL_SC_MSG_WECHAT_AUTH_RET", do_wechat_auth_ret_from_java},
    {"ALL_SC_MSG_CLOUDSAVE_OP_RET", do_cloudsave_op_ret_from_java},
}};

constexpr std::array<Handler, ALL_SC_DELAY_FUNC_COUNT> DELAYED_FUNCTIONS{{
    {"ALL_SC_DELAY_FUNC_PRINT", only_log},
    {"ALL_SC_DELAY_FUNC_CLOUD_SAVE", do_cloud_proccess},
    {"ALL_SC_DELAY_FUNC_CLOUD_SAVE_BOTTOM_HALF", do_cloud_proccess_bottom_half},
    {"ALL_SC_DELAY_FUNC_WECHAT_AUTH", do_wechat_auth_process},
    {"ALL_SC_DELAY_FUNC_GET_REP_URL", do_get_rep_url_proccess},
}};

}  // namespace

void init_all_sc_msg() {
    g_all_sc_msg.pending = false;
    g_all_sc_msg.raised = {};
}

void send_all_sc_msg(int id) {
    if (id < 0 || id >= ALL_SC_MSG_COUNT) {
        engine::log("Error, send_all_sc_msg, msg_type out of range\n");
        return;
    }
    g_all_sc_msg.raised[id] = true;
    g_all_sc_msg.pending = true;
    // Each send restarts the wait for all raised flags, so one that arrives between the two calls
    // holds back the earlier ones too.
    g_all_sc_msg.delay_latch = false;
}

void do_all_sc_msg() {
    engine::log("## do_all_sc_msg\n");
    if (!std::exchange(g_all_sc_msg.delay_latch, true)) {
        engine::log("## delay one time, next time will the work.\n");
        return;
    }
    g_all_sc_msg.pending = false;
    for (int id = 0; id < ALL_SC_MSG_COUNT; ++id) {
        // Lowered before the handler runs, so a handler that sends its own id again is served by a
        // later pass.
        if (!std::exchange(g_all_sc_msg.raised[id], false)) continue;
        engine::log("## do_all_sc_msg_func -- %s\n", MESSAGE_HANDLERS[id].name);
        MESSAGE_HANDLERS[id].run();
    }
}

void init_all_sc_delay_func() { g_all_sc_delay_func = {}; }

void delay_func_on(int id, float seconds) {
    g_all_sc_delay_func.delay_func_id = id;
    g_all_sc_delay_func.pending = true;
    g_all_sc_delay_func.due = g_all_sc_delay_func.elapsed + seconds;
}

void do_all_sc_delay(float dt) {
    DelayedFunction& delayed = g_all_sc_delay_func;
    delayed.elapsed += dt;
    // With 2 seconds asked for at elapsed 10, due is 12: a frame that lands on exactly 12 still
    // waits and the next one runs the function.
    if (delayed.elapsed <= delayed.due) return;

    // Cleared first: the function may schedule the next one.
    delayed.pending = false;
    delayed.due = 0;
    // The id is checked here and not in delay_func_on, so a bad one uses up the slot and runs
    // nothing.
    if (delayed.delay_func_id < 0 || delayed.delay_func_id >= ALL_SC_DELAY_FUNC_COUNT) return;
    const Handler& handler = DELAYED_FUNCTIONS[delayed.delay_func_id];
    engine::log("do_all_sc_delay_func--%s\n", handler.name);
    handler.run();
}
