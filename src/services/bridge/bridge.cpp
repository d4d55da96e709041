/*
 * Sends the game's numbered operations to the installed Platform. C_J_func checks the number, then
 * that a platform is installed, and logs and returns 0 if either check fails. The helpers that
 * talk to the platform go through it, while fcm_exit_game ends the director directly.
 */
#include "services/bridge/bridge.h"

#include <utility>

#include "engine/director.h"
#include "engine/log.h"
#include "services/storage/stored_values.h"
#include "shell/ui/lang.h"

namespace {

constexpr int FIRST_OPERATION = 1;
// Equal to JFUNC_RESTART, the highest operation. A new one above it is refused until this is
// raised.
constexpr int LAST_OPERATION = 35;

std::shared_ptr<Platform> g_platform;

}  // namespace

std::shared_ptr<Platform> install_platform(std::shared_ptr<Platform> platform) {
    return std::exchange(g_platform, std::move(platform));
}

int C_J_func(int operation, int argument, const char* text) {
    if (operation < FIRST_OPERATION || operation > LAST_OPERATION) {
        engine::log("Error,C_J_func func_id out of range\n");
        return 0;
    }
    if (!g_platform) {
        engine::log("Jni:function C_J_func do not exist in java\n");
        return 0;
    }
    return g_platform->call(operation, argument, text);
}

int C_get_fcm_login_flag_in_callback() {
    const int flag = C_J_func(JFUNC_GET_FCM_LOGIN_FLAG, 0, nullptr);
    engine::log("## C_get_fcm_login_flag_in_callback flg = %d\n", flag);
    return flag;
}

void send_toast_msg_to_android(int kind) {
    // Other kinds are dropped without a log line.
    if (kind == 1 || kind == 2) C_J_func(JFUNC_TOAST, kind, "");
}

void set_java_user_code() {
    // The platform gets the word "nocode" instead of an empty text.
    C_J_func(JFUNC_SET_USER_CODE, 0, g_usercode_str.empty() ? "nocode" : g_usercode_str.c_str());
}

bool check_tap_new_fcm_is_enabled() { return g_cur_lang == LANG_CH; }

void fcm_exit_game() { engine::director().end(); }

void umeng_stage_action_stat(int, int) {}
