/*
 * Decides which boxes and platform notices the player gets. show_start_notices runs the checks in
 * turn; each reads global state and returns quietly when its condition does not hold, so one entry
 * can bring several notices. The boxes hang on g_sc_first, except the update offer, which goes on
 * the current scene, and the remote notice, which goes through the platform bridge.
 */
#include "shell/app/start_notices.h"

#include "engine/log.h"
#include "services/bridge/bridge.h"
#include "services/online/calendar.h"
#include "services/online/remote_config.h"
#include "services/settings.h"
#include "services/storage/files.h"
#include "services/storage/stored_values.h"
#include "shell/app/main_menu_scene.h"
#include "shell/ui/infobox.h"
#include "shell/ui/lang.h"
#include "shell/ui/screen.h"

namespace {

constexpr int THIS_VERSION = 2;

void show_notice(InfoBoxType kind, TextId text) { infobox_show_message(kind, g_sc_first, g_lang_txt[text]); }

// More wealth than the progress explains has to be seen by the server.
bool may_play_offline() {
    constexpr int MAX_GEMS = 4899;
    // The cap rises at 30 and at 100. With g_pass_act_num at 50 it is 80, so a rate of 80 still
    // passes and 81 does not.
    const int max_magic_find = g_pass_act_num >= 100 ? 200 : g_pass_act_num >= 30 ? 80 : 45;
    return g_gem_num <= MAX_GEMS && g_mf_rate <= max_magic_find;
}

void try_to_show_offline_notice() {
    if (g_get_url_date_ok) return;
    if (may_play_offline()) {
        show_notice(INFOBOX_MESSAGE, TXT_SERVER_SYNC_FAILED);
    } else {
        // Beyond the limits the box is of the kind that ends the game, not a plain message.
        show_notice(INFOBOX_SHOW_AND_EXIT_GAME, TXT_UPDATE_INFO_FAILED);
    }
}

void try_to_show_ban_notice() {
    // The device ban is tested first and hides the game ban, so at most one ban box appears.
    if (g_bandevflg == 1) {
        show_notice(INFOBOX_BAN_GAME, TXT_DEVICE_BANNED);
    } else if (g_bangameflg == 1) {
        show_notice(INFOBOX_BAN_GAME, TXT_GAME_BANNED);
    }
}

void try_to_show_remote_notice() {
    const oss_instructions& remote = g_oss_instructions;
    // The notice needs all three: a text was given, it is switched on, and it is not empty.
    if (!remote.has_notice_txt || !remote.is_notice_on || remote.notice_txt.empty()) return;
    C_J_func(JFUNC_SHOW_NOTICE, lang_is_chinese() ? PLATFORM_CHINESE : PLATFORM_NOT_CHINESE, remote.notice_txt.c_str());
}

}  // namespace

void show_start_notices() {
    try_to_show_resolution_not_fixed();
    try_to_show_old_version_savefile_notice();
    try_to_show_infobox_update();
    try_to_show_offline_notice();
    try_to_show_ban_notice();
    try_to_show_remote_notice();
}

void try_to_show_resolution_not_fixed() {
    if (g_fold_mix_inner_screen == 1) show_notice(INFOBOX_MESSAGE, TXT_RESOLUTION_WARNING);
}

void try_to_show_old_version_savefile_notice() {
    if (g_disable_old_version_save_notice_flg == 1) return;
    if (!is_file_exist(writable_file("savestar"))) {
        engine::log("old save file NOT exist\n");
        return;
    }
    engine::log("old save file exist\n");
    if (g_settings.service_mail.empty())
        engine::log("Warning, the notice names no mail address: KELVARION_MAIL is not set\n");
    const std::string text = g_lang_txt[TXT_OLD_SAVE_FOUND] + g_settings.service_mail;
    infobox_show_message(INFOBOX_OLD_VERSION_SAVEFILE, g_sc_first, text.c_str());
}

// One of the two addresses is enough. With THIS_VERSION at 2, a minimum of 2 offers nothing, while
// 3 does.
bool is_update_offered() { return g_min_version > THIS_VERSION && (!g_update_web.empty() || !g_update_apk.empty()); }

void try_to_show_infobox_update() {
    if (!is_update_offered()) return;
    if (SceneLayer* layer = get_cur_sc()) infobox_show(INFOBOX_UPDATE, layer, g_lang_txt[TXT_GAME_UPDATE], "");
}
