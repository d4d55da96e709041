/*
 * Drives the main menu after its nodes have been built. Each entry enables the main buttons, fades
 * the menu in and shows the start notices. A press on the start button goes through b_fn, a chain
 * of gates that can each end the press, and then start_game, which leaves for the choice of a
 * leader. The sound buttons change a setting and then redraw from it, so the picture follows the
 * setting and not the press.
 */
#include "shell/app/main_menu_scene.h"

#include "campaign/regions.h"
#include "engine/log.h"
#include "services/boxes/real_name.h"
#include "services/bridge/bridge.h"
#include "services/bridge/web_pages.h"
#include "services/online/cloud_save.h"
#include "services/storage/side_files.h"
#include "services/storage/stored_values.h"
#include "shell/app/all_sc_msg.h"
#include "shell/app/policy_line.h"
#include "shell/app/review_box.h"
#include "shell/app/start_notices.h"
#include "shell/ui/infobox.h"
#include "shell/ui/input_gate.h"
#include "shell/ui/lang.h"
#include "shell/ui/screen.h"
#include "shell/ui/sound.h"
#include "shell/ui/text_format.h"

FirstLayer* g_sc_first = nullptr;

namespace {

// Login counts of 3, 6 and 9 bring up the box on entry, if the review button is visible.
constexpr int STARTS_PER_REVIEW_REQUEST = 3;
constexpr float ENTRY_FADE_SECONDS = 1.6f;

// The notice that was shown on entering has already said why.
bool start_is_barred() {
    // An offered update bars the start only when it is forced; either of the other two flags is
    // enough alone.
    return (is_update_offered() && g_is_force_update == 1) || g_bangameflg == 1 || g_bandevflg == 1;
}

bool start_needs_authorisation() {
    return !g_wechat_auth_for_start_game_has_finish && !g_local_cloud_account.empty() && g_start_need_auth == 1;
}

}  // namespace

engine::Scene* FirstLayer::scene() { return make_scene(engine::make<FirstLayer>()); }

FirstLayer::FirstLayer() : SceneLayer(SC_FIRST, "FirstLayer") {}

void FirstLayer::onEnter() {
    // start_game disables the start button, so a return to the menu has to enable it again.
    for (engine::MenuItem* button : {start_button_, settings_button_, age_notice_button_}) button->set_enabled(true);
    update_music_effect_button_stat();
    tick_mark_->set_visible(g_policyinfo == 1);
    if (review_button_->is_visible() && get_login_times() % STARTS_PER_REVIEW_REQUEST == 0) {
        sc_firstbox_show(this, SC_FIRST_BOX_REVIEW);
    }

    do_sc_first_fade();
    show_start_notices();
    // Only a return from battle changes the music here; after other scenes, what is playing is
    // left alone.
    if (sc_manager.pre_sc == SC_BATTLE) change_music(SOUND_GRAVELOR_BG);
    // sc_first_start_new_game expects the normal region and logs an error in another.
    goto_region(ACT_REGION_NORMAL);
    SceneLayer::onEnter();
}

void FirstLayer::do_sc_first_fade() {
    for (engine::Node* node : fading_in_) {
        // Back to nothing, and without the last entry's fade, which could otherwise still run
        // beside the new one.
        node->set_opacity(0);
        node->stop_all_actions();
        node->run_action(engine::act::fade_in(ENTRY_FADE_SECONDS));
    }
}

void FirstLayer::b_fn() {
    if (!g_all_imgbutton_enabled) return;
    play_button_effect();
    // The order decides what the player is asked: a barred start ends here, before the policy or a
    // login comes up.
    if (!fcm_check_before_start() || start_is_barred()) return;
    if (g_policyinfo == 0) {
        infobox_show_message(INFOBOX_MESSAGE, this, g_lang_txt[TXT_MUST_AGREE_POLICY]);
        return;
    }
    if (start_needs_authorisation()) {
        g_wechat_auth_stat = WECHAT_AUTH_STAT_START_GAME;
        infobox_show(INFOBOX_WECHAT_AUTH_LOGIN, get_cur_sc(), g_lang_txt[TXT_AUTHORIZATION],
                     g_lang_txt[TXT_WECHAT_LOGIN_NEEDED]);
        return;
    }
    start_game();
}

void FirstLayer::start_game() {
    // Set even when no login was needed; while it stays set, start_needs_authorisation is false.
    g_wechat_auth_for_start_game_has_finish = 1;
    // Keeps a second press from starting the switch again while it is under way.
    start_button_->set_enabled(false);
    goto_sc(SC_FIRST, SC_CHOOSEHERO);
}

void FirstLayer::check_policy_clicked() {
    engine::log("check_policy_clicked\n");
    toggle_policy_agreement(tick_mark_);
}

// The button that is shown tells the state; pressing it switches to the other.
void FirstLayer::update_music_effect_button_stat() {
    if (!music_on_button_ || !music_off_button_ || !effect_on_button_ || !effect_off_button_) {
        engine::log("update_sound_button_stat error.button not inited\n");
        return;
    }
    music_on_button_->set_visible(get_music_enabled());
    music_off_button_->set_visible(!get_music_enabled());
    effect_on_button_->set_visible(get_effect_enabled());
    effect_off_button_->set_visible(!get_effect_enabled());
}

void FirstLayer::button_productor_callback() {
    if (!gate_is_open(__func__)) return;
    play_button_effect();
    infobox_show(INFOBOX_ABOUT, this, nullptr, nullptr);
}

void FirstLayer::button_music_yes_callback() {
    if (!gate_is_open(__func__)) return;
    engine::log("button_music_yes_callback\n");
    // This button is seen while music is on, so a press turns it off.
    set_music_enable(false);
    update_music_effect_button_stat();
}

void FirstLayer::button_music_no_callback() {
    if (!gate_is_open(__func__)) return;
    engine::log("button_music_no_callback\n");
    set_music_enable(true);
    update_music_effect_button_stat();
}

void FirstLayer::button_effect_yes_callback() {
    if (!gate_is_open(__func__)) return;
    engine::log("button_effect_yes_callback\n");
    set_effect_enable(false);
    update_music_effect_button_stat();
}

void FirstLayer::button_effect_no_callback() {
    if (!gate_is_open(__func__)) return;
    engine::log("button_effect_no_callback\n");
    // Before the click sound, which would otherwise be asked for while effects are still off. The
    // opposite button plays none.
    set_effect_enable(true);
    play_button_effect();
    update_music_effect_button_stat();
}

void FirstLayer::button_cloud_callback() {
    if (!gate_is_open(__func__)) return;
    engine::log("button_cloud_callback\n");
    play_button_effect();
    cloud_button_click();
}

void FirstLayer::button_review_callback() {
    if (!gate_is_open(__func__)) return;
    play_button_effect();
    engine::log("button_review_callback\n");
    sc_firstbox_show(this, SC_FIRST_BOX_REVIEW);
}

void FirstLayer::button_gamecenter_callback() {
    if (!gate_is_open(__func__)) return;
    engine::log("button_gamecenter_callback\n");
    play_button_effect();
}

void FirstLayer::button_slts_callback() {
    if (!gate_is_open(__func__)) return;
    engine::log("button_slts_callback, open slts.html\n");
    if (g_cur_lang == LANG_CH) open_web_page(WebPage::AgeRating);
}

void FirstLayer::show_new_game_tips() {
    // Taken off first, as it may still be on the layer or moving from an earlier call. It then
    // rises 43 points, from 40 below the origin to 3 above, where the layout placed it.
    clear_new_game_tips();
    add_child(new_game_tips_);
    new_game_tips_->set_y(g_origin.y - 40);
    new_game_tips_->run_action(engine::act::move_to(1.2f, {new_game_tips_->x(), g_origin.y + 3}));
    play_effect(SOUND_TIPS);
}

void FirstLayer::clear_new_game_tips() {
    new_game_tips_->stop_all_actions();
    new_game_tips_->remove_from_parent();
}

void FirstLayer::new_game_tips_clicked() {
    engine::log(lang_is_chinese() ? "android open the qvx web Chinese\n" : "android open the qvx web English\n");
    C_J_func(JFUNC_OPEN_MAKER_WEB, lang_is_chinese() ? PLATFORM_CHINESE : PLATFORM_NOT_CHINESE, nullptr);
}

void sc_show_toast_reg_finish() { send_all_sc_msg(ALL_SC_MSG_SHOW_TOAST_REG_FINISH); }

void do_sc_show_toast_reg_finish() {
    // The formatted second text is a temporary that lives until this call returns.
    sc_show_toast_double_txt(g_lang_txt[TXT_FCM_REGISTERED_1],
                             format_text("%s...", g_lang_txt[TXT_FCM_REGISTERED_2]).c_str());
}
