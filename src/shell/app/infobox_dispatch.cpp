// Which builder fills a box of each kind, and where the box stands.
#include "services/storage/economy.h"
#include "shell/ui/infobox.h"
#include "shell/ui/label_layout.h"
#include "shell/ui/lang.h"
#include "shell/ui/screen.h"

// Builds a box in a fixed order. The kind is stored first because build_kind and place_by_kind
// both switch on infobox_type, the frame must exist before its title can be shrunk, and placing
// comes last so that it can leave alone a position which a builder has chosen.
void InfoBox::infobox_init(int kind, const char* title, const char* text, int priority) {
    infobox_type = kind;
    touch_priority = priority;
    build_frame(title);
    // A frame may have no title label, so the pointer is tested before the shrink, which uses it
    // unchecked.
    if (kind == INFOBOX_CLOUD_MAINPAD && title_txt) shrink_cloud_title();
    build_kind(title, text);
    place_by_kind();
}

void InfoBox::shrink_cloud_title() {
    // The language's own factor is applied on top. If g_lang_num[1] were 1.5, Korean would get 0.8
    // x 1.5 = 1.2 and the others 0.9 x 1.5 = 1.35.
    const float scale = (g_cur_lang == LANG_KO ? 0.8f : 0.9f) * g_lang_num[1];
    title_txt->set_scale(scale);
    if (g_cur_lang == LANG_KO) title_txt->set_x(title_txt->x() + 5);
    // Receives the same scale as the label was just given; keep the two equal when changing
    // either.
    reset_label_style_one_line_KO(title_txt, scale);
}

// Picks the builder for the kind. Each case returns at once, so none runs into the next. A kind
// without a case, such as INFOBOX_RESERVED_35, gets the frame and nothing more. Most builders take
// only the text; the title goes on to the real-name kinds alone, because build_frame has already
// received it.
void InfoBox::build_kind(const char* title, const char* text) {
    switch (infobox_type) {
        case INFOBOX_JUSTSHOW:
        case INFOBOX_JUSTSHOW_WHITE:
        // Filled exactly like the two kinds above but placed differently: place_by_kind puts
        // INFOBOX_MESSAGE at the screen centre, while the JUSTSHOW kinds keep their position on a
        // pad.
        case INFOBOX_MESSAGE: return infobox_init_justshow(text, engine::WHITE);
        case INFOBOX_JUSTSHOW_BLACK: return infobox_init_justshow(text, engine::BLACK);
        case INFOBOX_MESSAGE_EXIT: return infobox_init_justshow_exit(text, engine::WHITE);
        case INFOBOX_SHOW_AND_EXIT_GAME: return infobox_init_show_and_exit_game(text);

        case INFOBOX_DELHERO: return infobox_init_delhero(text);
        case INFOBOX_PASS_ALL_ACTS_REWARD: return infobox_init_task_pass_all_acts_reward();
        case INFOBOX_ALREADY_HAVE_EQ: return infobox_init_already_have_eq(text);
        case INFOBOX_UPLEVELHERO: return infobox_init_uplevelhero(text);
        case INFOBOX_CHANGESKILL: return infobox_init_changeskill(text);
        case INFOBOX_REFRESHATTRIBUTE_HIGH:
            // The high and low kinds share a builder and differ only in the price handed to it.
            // The price is read while the box is being built, so a later change to g_price does
            // not alter the value passed.
            return infobox_init_refreshattribute(text, g_price[PRICE_EXTRA_ATTR_FROM_GRADE_A]);
        case INFOBOX_REFRESHATTRIBUTE_LOW:
            return infobox_init_refreshattribute(text, g_price[PRICE_EXTRA_ATTR_BELOW_GRADE_A]);
        case INFOBOX_CUREALL: return infobox_init_cureall(text);
        case INFOBOX_BUYEQSUCCESS: return infobox_init_buyeqsuccess(text);
        case INFOBOX_GETDAILYGEM: return infobox_init_getdailygem(text);
        case INFOBOX_SUMMON_SHOW: return infobox_init_summon_show();

        case INFOBOX_ABOUT: return infobox_init_email_show();
        case INFOBOX_UPDATE_SHOW: return infobox_init_update_show(text);
        case INFOBOX_UPDATE_FORCE_SHOW: return infobox_init_update_force_show(text);
        case INFOBOX_UPDATE: return infobox_init_update();
        case INFOBOX_FIRST_POLICY: return infobox_init_first_policy();
        case INFOBOX_START_REFUSED: return infobox_init_start_times_limit(text);
        case INFOBOX_OLD_VERSION_SAVEFILE: return infobox_init_old_version_savefile_found(text);
        case INFOBOX_BAN_GAME: return infobox_init_ban_game_with_restart(text);
        case INFOBOX_BAN_CLOUD_ACCOUNT: return infobox_init_ban_cloud_account(text);
        case INFOBOX_TAP_SHARE: return infobox_init_tap_share_infomation_android(text);
        case INFOBOX_FREQUENTLY_START: return infobox_init_frequently_start_with_rnd_pos_y(text);
        case INFOBOX_STRATEGY_TIP: return infobox_init_tip_for_guard_script(text);
        case INFOBOX_LOGOUT_STEP1: return infobox_init_logout_step1(text);
        case INFOBOX_LOGOUT_STEP2: return infobox_init_logout_step2(text);
        case INFOBOX_LOGOUT_STEP3: return infobox_init_logout_step3(text);
        case INFOBOX_TASK_VISIT_GO: return infobox_init_task_visit_go(text);
        case INFOBOX_GET_TASK_ADDR_ON_PROCESS: return infobox_init_get_task_addr_on_proccesss();

        case INFOBOX_NATIVE_FCM_USR_REG: return infobox_init_native_fcm_msg_usr_reg(title, text);
        case INFOBOX_NATIVE_FCM_INPUTBOX: return infobox_init_native_fcm_inputbox(title, text);
        case INFOBOX_NATIVE_FCM_DO_NOT_SERVE: return infobox_init_native_fcm_msg_do_not_serve(title, text);
        case INFOBOX_TAP_FCM_USR_REG_IOS: return infobox_init_tap_fcm_msg_usr_reg_ios(title, text);
        case INFOBOX_TAP_FCM_USR_REG_ANDROID: return infobox_init_tap_fcm_msg_usr_reg_android(title, text);

        case INFOBOX_CLOUD_ON_PROCESS: return infobox_init_cloud_on_proccesss();
        case INFOBOX_CLOUD_DOWNLOAD_SUCCESS: return infobox_init_cloud_download_success_with_restart(text);
        case INFOBOX_CLOUD_MAINPAD: return infobox_init_cloud_mainpad();
        case INFOBOX_CLOUD_CONFIRM: return infobox_init_cloud_confirm_pad(text);
        case INFOBOX_CLOUD_BIND: return infobox_init_cloud_bind_pad(text);
        case INFOBOX_CLOUD_SNAPSHOT: return infobox_init_cloud_snapshot_yes_or_no_pad(text);
        case INFOBOX_WECHAT_AUTH_LOGIN: return infobox_init_wechat_auth_login_android(text);
        case INFOBOX_AUTH_ON_PROCESS: return infobox_init_auth_on_proccesss();
    }
}

// Sorts the kinds into three groups: those left where they are, those with a height of their own,
// and the rest at the screen centre. A new kind falls into the last group unless it is listed
// here, so one that its builder places, or that sits on a pad, must be added to the first list or
// it will be moved.
void InfoBox::place_by_kind() {
    const auto above_centre = [this](float height) { set_position(screen_centre() + engine::Vec2{0, height}); };
    switch (infobox_type) {
        // Shown on a pad, which is centred on its own origin.
        case INFOBOX_JUSTSHOW:
        case INFOBOX_JUSTSHOW_BLACK:
        case INFOBOX_JUSTSHOW_WHITE:
        case INFOBOX_DELHERO:
        case INFOBOX_UPLEVELHERO:
        case INFOBOX_CHANGESKILL:
        case INFOBOX_REFRESHATTRIBUTE_HIGH:
        case INFOBOX_REFRESHATTRIBUTE_LOW:
        // Placed by their builders.
        case INFOBOX_CUREALL:
        case INFOBOX_FREQUENTLY_START:
        case INFOBOX_STRATEGY_TIP:
        case INFOBOX_RESERVED_35: return;

        // Clear of the on-screen keyboard.
        case INFOBOX_NATIVE_FCM_INPUTBOX: return above_centre(55);
        // Apart, so that a double tap cannot confirm both.
        case INFOBOX_LOGOUT_STEP1: return above_centre(-10);
        // The two steps stand 40 units apart. With the centre at y 160, step 1 is at 150 and step
        // 2 at 190. Step 3 has no case and goes to the centre.
        case INFOBOX_LOGOUT_STEP2: return above_centre(30);
    }
    // Reached by kinds without a case above. A value outside the known range is not moved at all.
    if (infobox_type >= 0 && infobox_type < INFOBOX_TYPE_COUNT) above_centre(0);
}
