// What each type of image button does.
#include "shell/app/button_actions.h"

#include <algorithm>

#include "battle/rules/battle_state.h"
#include "battle/view/battle_layer.h"
#include "battle/view/battle_menu.h"
#include "battle/view/controls.h"
#include "battle/view/guide.h"
#include "campaign/regions.h"
#include "engine/log.h"
#include "menus/act_map_scene.h"
#include "menus/act_select_scene.h"
#include "menus/card_actions.h"
#include "menus/card_slot_scene.h"
#include "menus/daily_tasks.h"
#include "menus/info_pad.h"
#include "menus/saved_change.h"
#include "menus/shop_scene.h"
#include "menus/task_scene.h"
#include "services/boxes/account_boxes.h"
#include "services/boxes/invite.h"
#include "services/boxes/real_name.h"
#include "services/bridge/visit_task.h"
#include "services/bridge/web_pages.h"
#include "services/online/cloud_save.h"
#include "services/storage/save_files.h"
#include "shell/app/main_menu_scene.h"
#include "shell/ui/gem_banner.h"
#include "shell/ui/img_button.h"
#include "shell/ui/infobox.h"
#include "shell/ui/pointers.h"
#include "shell/ui/sound.h"
#include "units/upgrade_pad.h"

namespace {

// goto_sc takes the scene being left, then the scene to enter. The buttons in this group belong to
// the map scene, so they name SC_ACT_SHOW as the first argument; a button reused on another scene
// would need its own function or sc_manager.cur_sc.
void button_scmap_next_func() { goto_sc(SC_ACT_SHOW, SC_ACTSELECT); }
void button_scmap_hero_func() { goto_sc(SC_ACT_SHOW, SC_THECARDSLOT); }
// The map button on the map scene has nowhere to go. It keeps a function and a row all the same,
// because a type without a row is logged as unknown.
void button_scmap_map_func() { engine::log("button_scmap_map_func, do nothing\n"); }
void button_scmap_shop_func() { goto_sc(SC_ACT_SHOW, SC_PURCHASE); }
void button_scmap_back_func() { goto_sc(SC_ACT_SHOW, SC_CHOOSEHERO); }
void button_scmap_task_func() {
    // Set before the scene changes, so the task scene is entered with the flag already up. Further
    // visits write the same 1 again.
    g_player_has_checked_task = 1;
    goto_sc(SC_ACT_SHOW, SC_TASK);
}

void button_schero_hero_func() { engine::log("button_schero_hero_func, do nothing\n"); }
void button_schero_map_func() { goto_sc(SC_THECARDSLOT, SC_ACT_SHOW); }
void button_schero_shop_func() { goto_sc(SC_THECARDSLOT, SC_PURCHASE); }
// Forwards to the live scene object. The pointer is not tested here, so the scene must exist
// before its button can be pressed.
void button_schero_cureall_func() { g_sc_cardslot->button_cureall_clicked(); }
void button_schero_back_func() {
    // Cleared ahead of goto_sc, so whatever runs during the change already sees back_style as
    // false.
    g_sc_cardslot->back_style = false;
    goto_sc(SC_THECARDSLOT, SC_BATTLE);
}

void button_scshop_hero_func() { goto_sc(SC_PURCHASE, SC_THECARDSLOT); }
void button_scshop_map_func() { goto_sc(SC_PURCHASE, SC_ACT_SHOW); }
void button_scshop_shop_func() { engine::log("button_scshop_shop_func,do nothing\n"); }
// The shop can be entered from the map, the card slots, the battle or, through the gem button,
// whichever scene is current. The way back is therefore read from pre_sc at the click, whereas the
// shop's hero and map buttons have fixed targets.
void button_scshop_back_func() { goto_sc(SC_PURCHASE, sc_manager.pre_sc); }

// Uses pre_sc like the shop does, so the target depends on what the scene manager holds when the
// button is pressed.
void button_sctask_back_func() { goto_sc(SC_TASK, sc_manager.pre_sc); }
void button_sctask_get_pass_all_acts_rewards_func() { g_sc_task->task_get_pass_all_acts_rewards_clicked(); }

// Only raises a flag and leaves the reaction to the code that reads it. Two clicks before it is
// read count as one.
void button_scany_mf_func() { g_mf_ico_clicked = 1; }
// Works on any scene. In the shop it only switches to the gem tab, since entering the scene that
// is already current would be pointless; elsewhere it opens the shop in gem style. From the
// battle, for example, it becomes goto_sc(SC_BATTLE, SC_PURCHASE).
void button_scany_addgem_func() {
    if (sc_manager.cur_sc == SC_PURCHASE) {
        shoptab_gem_click();
        return;
    }
    // Must come before goto_sc, so that the shop finds the style already chosen when it is
    // entered.
    g_shop_style = SHOP_STYLE_GEM;
    goto_sc(sc_manager.cur_sc, SC_PURCHASE);
}

// The act selection buttons hold no logic of their own. Each passes the click to g_sc_actselect,
// which knows the act being shown, so changes in behaviour belong in that class.
void button_scactselect_back_func() { g_sc_actselect->button_back_clicked(); }
void button_scactselect_actinfobox_yes_func() { g_sc_actselect->actinfo_box_button_yes_clicked(); }
void button_scactselect_actinfobox_exit_func() { g_sc_actselect->actinfo_box_button_exit_clicked(); }
void button_scactselect_actinfobox_tab_normal_func() { g_sc_actselect->actinfo_box_button_tab_normal_clicked(); }
void button_scactselect_actinfobox_tab_hard_func() { g_sc_actselect->actinfo_box_button_tab_hard_clicked(); }
void button_scactselect_actinfobox_tab_hell_func() { g_sc_actselect->actinfo_box_button_tab_hell_clicked(); }

// The battle's own controls call reset_idle before they act: this one, the gold box, the menu
// button, and also button_go_func and button_stay_func. A new control of this sort should do the
// same.
void button_slot_func() {
    reset_idle();
    goto_sc(SC_BATTLE, SC_THECARDSLOT);
}

void button_goldbox_func() {
    reset_idle();
    goto_sc(SC_BATTLE, SC_PURCHASE);
}

void button_callmenu_func() {
    reset_idle();
    open_bigmenu();
}

// The boxes shown over the battle pass their clicks straight to g_sc_battle. Unlike the controls
// above, these functions do not call reset_idle themselves.
void button_scbattle_actinfobox_gameover_yes_func() { g_sc_battle->actgameover_box_button_yes_clicked(); }
void button_scbattle_actinfobox_gameover_extra_func() { g_sc_battle->actgameover_box_button_extra_clicked(); }
void button_scbattle_actinfobox_passresult_yes_func() { g_sc_battle->actresult_box_button_yes_clicked(); }
void button_scbattle_msgbox_yes_func() { g_sc_battle->msgbox_yes_func_clicked(); }
void button_scbattle_msgbox_no_func() { g_sc_battle->msgbox_no_func_clicked(); }
void button_scbattle_msgbox_hide_exit_func() { g_sc_battle->msgbox_hiden_exit_clicked(); }
void button_scbattle_tobuygem_yes_func() { g_sc_battle->tobuygem_yes_clicked(); }
void button_scbattle_tobuygem_no_func() { g_sc_battle->tobuygem_no_clicked(); }
void button_scbattle_strategy_tips() { g_sc_battle->strategy_tips_clicked(); }
void button_scbattle_goto_taptap_BBS() { g_sc_battle->goto_taptap_BBS(); }

void button_check_policy() { g_sc_first->check_policy_clicked(); }

// Common path for the policy, agreement and filing pages. Callers name a WebPage value and the
// bridge turns it into a page to open, so no address is kept here.
void open_page(WebPage page) {
    engine::log("android open the web\n");
    open_web_page(page);
}

void button_goto_icpweb() {
    engine::log("button_goto_icpweb\n");
    open_page(WebPage::Filing);
}

// One row of the table that joins a button type to its action. run takes no arguments and is a
// plain function pointer, so an action that needs a value is wrapped in a lambda without captures,
// as the two BUTTON_BOX_TAP_OPENREALNAME rows for login and direct do with true and false. run is
// called without a null test, so each row has to name a function.
struct ButtonAction {
    ButtonType type;
    void (*run)();
    // Optional: null means that nothing is logged before the action. The text carries its own line
    // end.
    const char* log_line = nullptr;
};

// Where a button only calls a free function of the module that owns it, its row names that function.
constexpr ButtonAction BUTTON_ACTIONS[]{
    {BUTTON_SCMAP_NEXT, button_scmap_next_func},
    {BUTTON_SCMAP_HERO, button_scmap_hero_func},
    {BUTTON_SCMAP_MAP, button_scmap_map_func},
    {BUTTON_SCMAP_SHOP, button_scmap_shop_func},
    {BUTTON_SCMAP_TASK, button_scmap_task_func},
    {BUTTON_SCMAP_BACK, button_scmap_back_func},

    {BUTTON_SCHERO_HERO, button_schero_hero_func},
    {BUTTON_SCHERO_MAP, button_schero_map_func},
    {BUTTON_SCHERO_SHOP, button_schero_shop_func},
    {BUTTON_SCHERO_BACK, button_schero_back_func},
    {BUTTON_SCHERO_CUREALL, button_schero_cureall_func},

    {BUTTON_SCSHOP_HERO, button_scshop_hero_func},
    {BUTTON_SCSHOP_MAP, button_scshop_map_func},
    {BUTTON_SCSHOP_SHOP, button_scshop_shop_func},
    {BUTTON_SCSHOP_BACK, button_scshop_back_func},
    {BUTTON_SCSHOP_TAB_ITEM, shoptab_item_click},
    {BUTTON_SCSHOP_TAB_EQ, shoptab_eq_click},
    {BUTTON_SCSHOP_TAB_GEM, shoptab_gem_click},

    {BUTTON_SCTASK_BACK, button_sctask_back_func},
    {BUTTON_SCTASK_SHARE, call_we_chat_or_tap_share},
    {BUTTON_SCTASK_PASS_ALL_ACTS_REWARD, button_sctask_get_pass_all_acts_rewards_func},

    {BUTTON_ADDGEM, button_scany_addgem_func},
    {BUTTON_MAGIC_FIND, button_scany_mf_func},

    {BUTTON_SCACTSELECT_BACK, button_scactselect_back_func},
    {BUTTON_ACTINFOBOX_YES, button_scactselect_actinfobox_yes_func, "actinfobox_yes_func\n"},
    {BUTTON_ACTINFOBOX_EXIT, button_scactselect_actinfobox_exit_func, "actinfobox_exit_func\n"},
    {BUTTON_ACTINFOBOX_TAB_NORMAL, button_scactselect_actinfobox_tab_normal_func},
    {BUTTON_ACTINFOBOX_TAB_HARD, button_scactselect_actinfobox_tab_hard_func},
    {BUTTON_ACTINFOBOX_TAB_HELL, button_scactselect_actinfobox_tab_hell_func},

    {BUTTON_GO, button_go_func},
    {BUTTON_STAY, button_stay_func},
    {BUTTON_SLOT, button_slot_func, "img_button_slot pressed\n"},
    {BUTTON_GOLDBOX, button_goldbox_func, "img_button_goldbox_callback is called\n"},
    {BUTTON_CALLMENU, button_callmenu_func, "img_button_callmenu_callback is called\n"},
    {BUTTON_GAMEOVER_YES, button_scbattle_actinfobox_gameover_yes_func,
     "button_scbattle_actinfobox_gameover_yes_func\n"},
    {BUTTON_GAMEOVER_EXTRA, button_scbattle_actinfobox_gameover_extra_func,
     "button_scbattle_actinfobox_gameover_extra_func\n"},
    {BUTTON_PASSRESULT_YES, button_scbattle_actinfobox_passresult_yes_func,
     "button_scbattle_actinfobox_passresult_yes_func\n"},
    {BUTTON_MSGBOX_YES, button_scbattle_msgbox_yes_func},
    {BUTTON_MSGBOX_NO, button_scbattle_msgbox_no_func},
    {BUTTON_MSGBOX_HIDE_EXIT, button_scbattle_msgbox_hide_exit_func},
    {BUTTON_TOBUYGEM_YES, button_scbattle_tobuygem_yes_func},
    {BUTTON_TOBUYGEM_NO, button_scbattle_tobuygem_no_func},
    {BUTTON_STRATEGY_TIPS, button_scbattle_strategy_tips},
    {BUTTON_GOTO_BBS, button_scbattle_goto_taptap_BBS},

    {BUTTON_NEW_GAME_TIPS, FirstLayer::new_game_tips_clicked},
    {BUTTON_GOTO_POLICY, button_goto_policy},
    {BUTTON_GOTO_AGREEMENT, button_goto_agreement},
    {BUTTON_CHECK_POLICY, button_check_policy},
    {BUTTON_GOTO_ICPWEB, button_goto_icpweb},

    {BUTTON_INFOPAD_EXIT, r_infopad_hide},
    {BUTTON_INFOPAD_BUYLEVEL, r_infopad_button_buylevel_click},
    {BUTTON_INFOPAD_REFRESH_ATTRIBUTE, r_infopad_button_refresh_attribute_click},
    {BUTTON_INFOPAD_DELHERO, r_infopad_button_delhero_click},
    {BUTTON_INFOPAD_UPGRADEHERO, r_infopad_button_upgradehero_click},
    {BUTTON_INFOPAD_CHANGESKILL, r_infopad_button_changeskill_click},
    {BUTTON_INFOPAD_CHANGECARDSTAT, r_infopad_button_changecardstat_click},
    {BUTTON_INFOPAD_CHANGEEQ, r_infopad_button_changeeq_click},
    {BUTTON_INFOPAD_BUYORLEVELUPEQ, r_infopad_button_buyorlevelupeq_click},
    {BUTTON_INFOPAD_BUYROCK, r_infopad_button_buyrock_click},

    {BUTTON_BOX_EXIT, infobox_button_exit_click},
    {BUTTON_BOX_DO_NOT_SHOW, infobox_button_do_not_show_click},
    {BUTTON_BOX_DELHERO, infobox_button_delhero_click},
    {BUTTON_BOX_PASS_ALL_ACTS_REWARD, infobox_button_get_pass_all_acts_reward_click},
    {BUTTON_BOX_CONTINUE_TO_BUY_EQ, infobox_button_continue_to_buy_eq_click},
    {BUTTON_BOX_UPLEVELHERO, infobox_button_uplevelhero_click},
    {BUTTON_BOX_CHANGESKILL, infobox_button_changeskill_click},
    {BUTTON_BOX_REFRESHATTRIBUTE, infobox_button_refreshattribute_click},
    {BUTTON_BOX_CUREALL, infobox_button_continue_cureall_click},
    {BUTTON_BOX_BUYEQSUCCESS, infobox_button_buyeqsuccess_click},
    {BUTTON_BOX_GETDAILYGEM, infobox_button_getdailygem_click},
    {BUTTON_BOX_SUMMONSHOWN, infobox_button_summonshown_click},
    {BUTTON_BOX_LOGIN_OPENREALNAME, infobox_button_login_openrealname_click},
    {BUTTON_BOX_TAP_OPENREALNAME_IOS, infobox_button_tap_openrealname_ios_click},
    {BUTTON_BOX_TAP_OPENREALNAME_LOGIN, [] { infobox_button_tap_openrealname_android_click(true); }},
    {BUTTON_BOX_TAP_OPENREALNAME_DIRECT, [] { infobox_button_tap_openrealname_android_click(false); }},
    {BUTTON_BOX_AGREEPOLICY, infobox_button_agreepolicy_click},
    {BUTTON_BOX_QUIT_GAME, infobox_button_quit_game_click},
    {BUTTON_BOX_RESTART_GAME, infobox_button_restart_game_click},
    {BUTTON_BOX_GOTO_UPDATE_WEB, infobox_button_goto_update_web_click},
    {BUTTON_BOX_SWITCH_USER, infobox_button_switch_user_click},
    {BUTTON_BOX_BACK_TO_USERREG, infobox_button_back_to_userreg_click},
    {BUTTON_BOX_SUBMIT_PERSON_ID, infobox_button_submit_person_id_click},
    {BUTTON_BOX_CLOUDSAVE_UPLOAD, infobox_button_cloudsave_upload_click},
    {BUTTON_BOX_CLOUDSAVE_DOWNLOAD, infobox_button_cloudsave_download_click},
    {BUTTON_BOX_CLOUDSAVE_CONFIRM_CONTINUE, infobox_button_cloudsave_confirm_continue_click},
    {BUTTON_BOX_CLOUDSAVE_BIND_CONTINUE, infobox_button_cloudsave_bind_continue_click},
    {BUTTON_BOX_WECHAT_AUTH_CONTINUE, infobox_button_wechat_auth_continue_click},
    {BUTTON_BOX_CLOUDSAVE_BOTTOM_HALF, infobox_button_cloudsave_bottom_half_click},
    {BUTTON_BOX_TAP_SHARE, infobox_button_tap_share_click},
    {BUTTON_BOX_TAP_TASK_VISIT, infobox_button_tap_task_visit_click},
    {BUTTON_BOX_GOTO_BBS, infobox_button_goto_bbs_in_any_lang_click},
    {BUTTON_BOX_TIP_CONFIRM_CONTINUE, infobox_button_tip_confirm_continue_click},
    {BUTTON_BOX_FREQUENTLY_START_CONTINUE, infobox_button_frequently_start_continue_click},
    {BUTTON_BOX_LOGOUT, infobox_button_logout_click},
    {BUTTON_BOX_LOGOUT_STEP1, infobox_button_logout_step1_click},
    {BUTTON_BOX_LOGOUT_STEP2, infobox_button_logout_step2_click},
    {BUTTON_BOX_END_PROGRAM, infobox_button_quit_game_click},
    {BUTTON_BOX_UPDATE, infobox_button_update_click},

    {BUTTON_INPUTBOX_EXIT, inputbox_invitecode_exit_click},
    {BUTTON_INPUTBOX_SUBMIT, inputbox_invitecode_submit_click},

    {BUTTON_UPGRADEPAD_EXIT, upgrade_pad_hide},
    {BUTTON_UPGRADEPAD_A, upgrade_A_click},
    {BUTTON_UPGRADEPAD_B, upgrade_B_click},
    {BUTTON_UPGRADEPAD_REFRESH_ATTRIBUTE, upgradepad_button_refresh_attribute_click},
};

}  // namespace

// Handles a finished click in three steps: open the gate, play the closing sound if one is due,
// then run the action. The action comes last and no member is read after it, so it may hide the
// pad or leave the scene that holds this button.
void IMGButton::imgbutton_func() {
    open_gate();
    // The silent exits are the unseen ones around a pad: a tap beside it closes it with a sound of its own.
    const bool closes_pad = button_type == BUTTON_INFOPAD_EXIT || button_type == BUTTON_UPGRADEPAD_EXIT;
    // Applies only to a button that makes no sound itself. An info pad exit with
    // play_effect_sound_ false plays SOUND_TABCLOSE here; with it true, nothing is added, which
    // avoids two sounds for one tap.
    if (closes_pad && !play_effect_sound_) play_effect(SOUND_TABCLOSE);
    run_button_action(button_type);
}

// Can be called without any button, and then neither the gate nor the closing sound is involved.
// The type is a plain int, so a value that matches no row is possible; it is logged and nothing
// else happens.
void run_button_action(int type) {
    // Searches the rows from the top by their type field. The order of rows is therefore free, but
    // if a type were listed twice only the first row would ever run.
    const ButtonAction* action = std::ranges::find(BUTTON_ACTIONS, type, &ButtonAction::type);
    // A failed search gives the end of the table and not null, and that pointer must not be read.
    if (action == std::end(BUTTON_ACTIONS)) {
        engine::log("unknow button_type!\n");
        return;
    }
    // Passed as an argument and not as the format, so a percent sign in a row's text is printed as
    // it is.
    if (action->log_line) engine::log("%s", action->log_line);
    action->run();
}

// Sends the queueing party on its way: saves on the first press, clears the guide's group from the
// battle, and then asks for the change from G_STAT_QUEUEING to G_STAT_QUEUE_GO.
void button_go_func() {
    engine::log("img_button_go pressed\n");
    // The count is tested before it is raised. On the first press it is 0, so the game is saved
    // and the count becomes 1; on the second it is 1, so save_game is skipped. A failed save is
    // reported to the player but does not stop the departure, and later presses do not try again
    // while the count stays above 0.
    if (e_a_data.go_presses++ == 0 && !save_game()) tell_game_not_saved();
    reset_idle();
    g_sc_battle->set_guide_group_visible(false);
    guide_show_note_txt();
    g_stat_go(G_STAT_QUEUEING, G_STAT_QUEUE_GO, "BUTTON_GO click");
}

// The counterpart of button_go_func: it leaves the same G_STAT_QUEUEING state but asks for
// G_STAT_AI_SELECT_ROCK, and it does not save.
void button_stay_func() {
    engine::log("img_button_stay pressed\n");
    reset_idle();
    // Both conditions are needed: the guide must be at its buying step and its event must still be
    // open. In ordinary play this block is skipped and only the state change below takes place.
    if (check_in_guide_step(GUIDE_STEP_BUY) && g_guide_event_on == 1) {
        // The guide moves its hint from the stay button to the finish pointer, and button group 1
        // is switched on for the player to carry on with.
        g_sc_battle->guide_stay_pointer->set_visible(false);
        g_sc_battle->guide_finish_pointer->set_visible(true);
        set_button_group1(true);
        // Closes the event, so a second press during the same step does not swap the pointers
        // again.
        g_guide_event_on = 0;
    }
    g_stat_go(G_STAT_QUEUEING, G_STAT_AI_SELECT_ROCK, "BUTTON_STAY click");
}

void button_goto_policy() {
    engine::log("button_goto_policy\n");
    open_page(WebPage::PrivacyPolicy);
}

void button_goto_agreement() {
    engine::log("goto_agreement_clicked\n");
    open_page(WebPage::UserAgreement);
}
