/*
 * Holds back the start of a game until the player is known to be an adult or the platform's login
 * flag allows it. fcm_check_before_start looks at the stored results first, then asks for one of
 * two checks: the native form, whose identity number is judged here, or the platform's, opened
 * through the bridge. The button handlers carry the player from box to box, and what they store is
 * what the next start reads.
 */
#include "services/boxes/real_name.h"

#include "engine/log.h"
#include "engine/text_input.h"
#include "services/boxes/identity_number.h"
#include "services/boxes/scene_box.h"
#include "services/bridge/bridge.h"
#include "services/online/remote_config.h"
#include "services/storage/stored_values.h"
#include "shell/app/main_menu_scene.h"
#include "shell/ui/text_format.h"
#include "shell/ui/toast.h"

namespace {

void show_real_name_box(InfoBoxType kind, TextId title, const char* text) {
    // Without a current scene there is nothing to hang the box on, and the request is dropped.
    if (SceneLayer* scene = get_cur_sc()) fcm_infobox_show(kind, scene, g_lang_txt[title], text);
}

void ask_to_register() { show_real_name_box(INFOBOX_NATIVE_FCM_USR_REG, TXT_FCM_TITLE, g_lang_txt[TXT_FCM_REQUEST]); }

void show_opening_toast() { sc_show_toast_single_txt(format_text("%s...", g_lang_txt[TXT_FCM_OPENING]).c_str()); }

void ask_for_platform_check() {
    // A check that was begun and never finished has used up its user id.
    if (get_value_of_g_tap_new_fcm_is_in_process() == 1) reset_tap_new_fcm_user_id_and_agerange();
    // Set after the test above, so the mark speaks of this check the next time round. If it is
    // still 1 then, the check did not finish.
    update_tap_new_fcm_in_process(1);
    const std::string text = std::string(g_lang_txt[TXT_FCM_REQUEST]) + g_lang_txt[TXT_FCM_PLATFORM_REQUEST];
    show_scene_box(INFOBOX_TAP_FCM_USR_REG_ANDROID, text.c_str(), g_lang_txt[TXT_FCM_TITLE]);
}

bool platform_allows_start() {
    engine::log("##use tap fcm\n");
    // Adults have been let through by the caller, so a known age range here means a minor. A
    // negative value means that no age is known yet.
    if (g_tap_new_fcm_user_agerange >= 0) {
        engine::log("###show an alter to exit or swith_user\n");
        C_J_func(JFUNC_MINOR_BLOCKED, 0, nullptr);
    } else if (C_get_fcm_login_flag_in_callback() == 1) {
        return true;
    } else {
        ask_for_platform_check();
    }
    engine::log("button_new_game_callback, fcm_block_start is TRUE\n");
    return false;
}

void ask_for_correction(TextId fault) { show_scene_box(INFOBOX_MESSAGE, g_lang_txt[fault]); }

void admit_adult() {
    // Either of these two values is enough for fcm_check_before_start, so storing both lets the
    // next start through whichever it meets first.
    update_native_fcm_user_type(FCM_USER_TYPE_ADULT);
    update_tap_new_fcm_user_agerange_info(FCM_ADULT_AGE);
    sc_show_toast_reg_finish();
    del_infobox_by_kind(INFOBOX_NATIVE_FCM_INPUTBOX);
}

void turn_minor_away() {
    // The form is removed by its kind before the refusal appears, so the two do not stand on top
    // of each other.
    del_infobox_by_kind(INFOBOX_NATIVE_FCM_INPUTBOX);
    show_real_name_box(INFOBOX_NATIVE_FCM_DO_NOT_SERVE, TXT_FCM_MINOR_TITLE, g_lang_txt[TXT_FCM_MINORS_NOT_SERVED]);
}

}  // namespace

bool fcm_check_before_start() {
    if (!check_tap_new_fcm_is_enabled()) {
        engine::log("not LANG_CH, do not show fcm\n");
        return true;
    }
    if (g_native_fcm_user_type == FCM_USER_TYPE_ADULT || g_tap_new_fcm_user_agerange >= FCM_ADULT_AGE) {
        engine::log("##user has passed fcm check before.\n");
        return true;
    }
    // A value of 1 selects the native form, which always refuses this start; the player presses
    // the button again once admitted. The platform's way may allow it at once.
    if (g_skip_realname != 1) return platform_allows_start();
    engine::log("##use native fcm instead of tap fcm\n");
    ask_to_register();
    return false;
}

void infobox_button_login_openrealname_click() {
    del_infobox();
    show_real_name_box(INFOBOX_NATIVE_FCM_INPUTBOX, TXT_FCM_TITLE, nullptr);
    show_opening_toast();
}

void infobox_button_tap_openrealname_ios_click() {
    del_infobox();
    show_opening_toast();
}

void infobox_button_tap_openrealname_android_click(bool via_login) {
    // Any one of these answers makes another check needless. The box closes either way, but the
    // platform is called just when all three are lacking.
    const bool settled = C_get_fcm_login_flag_in_callback() == 1 || g_tap_new_fcm_user_agerange >= 0 ||
                         g_native_fcm_user_type == FCM_USER_TYPE_ADULT;
    if (!settled) {
        if (g_tap_new_fcm_user_id.empty()) engine::log("Warning, the anti-addiction user id is empty\n");
        C_J_func(JFUNC_OPEN_REAL_NAME, via_login, get_str_tap_new_fcm_user_id());
    }
    del_infobox();
}

void infobox_button_switch_user_click() { show_scene_box(INFOBOX_MESSAGE, g_lang_txt[TXT_FCM_SWITCH_USER]); }

void infobox_button_back_to_userreg_click() {
    del_infobox();
    ask_to_register();
}

// Neither the name nor the number is kept or logged.
void infobox_button_submit_person_id_click() {
    // The fields exist while the form is shown, so both are tested before their text is read.
    const engine::EditBox* name = get_person_name_edit_box();
    const engine::EditBox* number = get_person_id_edit_box();
    if (!name || !number) {
        engine::log("Error, infobox_button_submit_person_id_click, the form is not shown\n");
        return;
    }
    if (name->text().empty() || number->text().empty()) {
        ask_for_correction(TXT_FCM_FIELD_EMPTY);
        return;
    }
    switch (judge_identity_number(number->text(), local_now())) {
        // Spaces alone are not an empty text, so they pass the test above and are caught here. The
        // form stays as it is.
        case IdentityVerdict::Blank: engine::log("the identity number holds only blanks\n"); break;
        case IdentityVerdict::BadLength: ask_for_correction(TXT_FCM_ID_BAD_LENGTH); break;
        case IdentityVerdict::BadCharacter: ask_for_correction(TXT_FCM_ID_BAD_CHARACTER); break;
        case IdentityVerdict::BadBirthDate: ask_for_correction(TXT_FCM_ID_BAD_BIRTH_DATE); break;
        case IdentityVerdict::Minor: turn_minor_away(); break;
        case IdentityVerdict::Adult: admit_adult(); break;
    }
}
