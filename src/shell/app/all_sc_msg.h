#pragma once

#include <array>

// The two ways in which work is handed to the frame loop of whichever scene is current.

enum AllScMsg : int {
    ALL_SC_MSG_PRINT,
    ALL_SC_MSG_SHOW_UPDATE_FROM_JAVA,
    ALL_SC_MSG_SHOW_TOAST_REG_FINISH,
    ALL_SC_MSG_WECHAT_AUTH_RET,
    ALL_SC_MSG_CLOUDSAVE_OP_RET,
    ALL_SC_MSG_COUNT
};

enum AllScDelayFunc : int {
    ALL_SC_DELAY_FUNC_PRINT,
    ALL_SC_DELAY_FUNC_CLOUD_SAVE,
    ALL_SC_DELAY_FUNC_CLOUD_SAVE_BOTTOM_HALF,
    ALL_SC_DELAY_FUNC_WECHAT_AUTH,
    ALL_SC_DELAY_FUNC_GET_REP_URL,
    ALL_SC_DELAY_FUNC_COUNT
};

struct AllSceneMessages {
    bool pending = false;
    bool delay_latch = false;  // Set by the first frame that sees a new message; the frame after handles it.
    std::array<bool, ALL_SC_MSG_COUNT> raised{};
};

struct DelayedFunction {
    bool pending = false;
    float elapsed = 0;
    float due = 0;
    int delay_func_id = ALL_SC_DELAY_FUNC_PRINT;
};

extern AllSceneMessages g_all_sc_msg;
extern DelayedFunction g_all_sc_delay_func;

void init_all_sc_msg();
// Store whatever the handler needs first.
void send_all_sc_msg(int id);
void do_all_sc_msg();

void init_all_sc_delay_func();
// There is one slot: this replaces whatever was pending.
void delay_func_on(int id, float seconds);
void do_all_sc_delay(float dt);
