// The boxes that lead to a web page: the strategy tip before an act, the share notice and the visit task.
#include "campaign/act_node.h"
#include "services/boxes/account_boxes.h"
#include "services/boxes/scene_box.h"
#include "services/bridge/visit_task.h"
#include "services/bridge/web_pages.h"
#include "services/storage/stored_values.h"
#include "services/storage/user_behavior.h"
#include "shell/app/scene_layer.h"
#include "shell/ui/img_button.h"
#include "shell/ui/infobox.h"
#include "shell/ui/label_layout.h"
#include "shell/ui/labels.h"
#include "shell/ui/lang.h"
#include "shell/ui/random.h"
#include "shell/ui/screen.h"
#include "shell/ui/text_format.h"

namespace act = engine::act;

namespace {

// Used by both the share notice and the visit task.
constexpr engine::Vec2 TASK_TEXT_AT{8, 68};
// Continuing from this tip of an hour opens the forum unasked.
constexpr int TIP_THAT_OPENS_FORUM = 2;

float small_text_scale() { return 0.4f * static_cast<float>(txt_scale_value); }

// Three pieces lie on one spot: the highlighted words, a line under them, and a hidden button that
// takes the touch.
void add_forum_link(InfoBox& box) {
    const float centre = box.box_bg->width() / 2;
    add_label(box.box_bg, g_lang_txt[TXT_GO_TO_BBS],
              {.at = {centre, 23}, .scale = small_text_scale(), .color = COLOR_HIGHLIGHT, .font = get_main_font()});
    // The link image, squashed to 0.06 of its height, serves as the underline. Its width is set by
    // language to match the length of the words.
    add_sprite(box.box_bg, "gotopolicy.png", {.at = {centre, 16}, .color = COLOR_HIGHLIGHT})
        ->set_scale(by_lang<float>({.en = 0.76f, .ch = 0.96f, .jp = 0.6f, .ko = 0.7f}), 0.06f);

    IMGButton* link = box.add_button(BUTTON_BOX_GOTO_BBS, "gotopolicy.png", {centre, 20});
    link->set_scale_value(1.2f);
    link->set_opacity(0);
}

// Never the same twice, so that a tapping script cannot find the button.
int draw_tip_height() {
    // With the visible area from 0 to 480, the range is 125 to 370. With a top of 200 it would be
    // 125 to 90, which is empty, so the upper value 90 is used without a draw.
    const int lowest = static_cast<int>(visible_rect().bottom() + 125);
    const int highest = static_cast<int>(visible_rect().top() - 110);
    return lowest < highest ? RANDOMX(lowest, highest) : highest;
}

// Shared by both buttons of the tip. The act is entered only if act selection is still the current
// scene, but the behaviour record is updated in either case.
void close_tip_and_enter_act() {
    del_infobox();
    if (sc_manager.cur_sc == SC_ACTSELECT && get_cur_sc()) _act_node_do_func(g_act_do_func_tmp_act_num_in_map);
    update_user_behavior_in_savefile();
}

}  // namespace

void InfoBox::infobox_init_tip_for_guard_script(const char* text) {
    add_text_strip(text);
    add_main_button(BUTTON_BOX_TIP_CONFIRM_CONTINUE, g_lang_txt[TXT_CONTINUE]);
    button1_txt->set_scale(0.5f * static_cast<float>(txt_scale_value));
    button1->set_scale_value(0.75f);
    button1->set_delay_effect(false);
    // Each round waits 0.4 seconds, pulses twice and waits 0.5 seconds, for as long as the button
    // exists.
    button1->run_action(
        act::forever(act::sequence({act::wait(0.4f), imgbutton_pulse(), imgbutton_pulse(), act::wait(0.5f)})));
    add_forum_link(*this);
    set_position({screen_centre().x, draw_tip_height()});
}

void goto_tap_bbs_strategy_in_any_lang() { open_web_page(WebPage::StrategyForum); }

// The act is entered first, so the player comes back from the forum to the act and not to the tip.
void infobox_button_goto_bbs_in_any_lang_click() {
    close_tip_and_enter_act();
    goto_tap_bbs_strategy_in_any_lang();
}

void infobox_button_tip_confirm_continue_click() {
    close_tip_and_enter_act();
    // The forum opens only at a total of exactly 2, not from 2 on. The total is read after
    // close_tip_and_enter_act has updated the behaviour record.
    if (user_behavior_get_show_msgbox_total_times() == TIP_THAT_OPENS_FORUM) goto_tap_bbs_strategy_in_any_lang();
}

void InfoBox::infobox_init_tap_share_infomation_android(const char* text) {
    add_text_strip(text, TASK_TEXT_AT);
    // The positions fit the Chinese wording only, so the other languages stay uncoloured.
    if (lang_is_chinese()) set_label_part_color(index_txt, 36, 83, COLOR_HIGHLIGHT);
    add_exit_button();
    add_main_button(BUTTON_BOX_TAP_SHARE, g_lang_txt[TXT_GO]);
}

// This closes the notice and does nothing more: no page is opened and no gem is paid.
void infobox_button_tap_share_click() { del_infobox(); }

void InfoBox::infobox_init_task_visit_go(const char* text) {
    add_text_strip(text, TASK_TEXT_AT);
    if (lang_is_chinese()) {
        set_label_part_color(index_txt, 5, 19, COLOR_HIGHLIGHT);
        // This range lies inside 5 to 19, so it has to be coloured after it; the other way round,
        // the wider highlight would cover it.
        set_label_part_color(index_txt, 10, 17, {21, 197, 206});
        set_label_part_color(index_txt, 37, 58, COLOR_HIGHLIGHT);
    }
    // Shows "-" while the player has no code yet.
    add_label(box_bg, format_text("%s:%s", g_lang_txt[TXT_OWN_INVITE_CODE], or_dash(g_usercode_str.c_str())),
              {.at = {box_bg->width() / 2, 19}, .scale = small_text_scale()});
    add_exit_button();
    add_main_button(BUTTON_BOX_TAP_TASK_VISIT, g_lang_txt[TXT_CONTINUE]);
}

// The box goes first; visit_task.cpp then notes the click and opens the page.
void infobox_button_tap_task_visit_click() {
    del_infobox();
    do_infobox_button_tap_task_visit_click();
}

// Has no button of its own: do_get_rep_url_proccess takes it down by kind when the request is
// over.
void InfoBox::infobox_init_get_task_addr_on_proccesss() { add_waiting_panel(g_lang_txt[TXT_REQUESTING_TASK_ADDRESS]); }
