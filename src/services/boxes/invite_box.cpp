/*
 * Runs the invite box from typing to the server's answer. The free functions create, show and hide
 * a single global X_InputBox, and its status steers the rest: submitting swaps the input panel for
 * the waiting panel, the next update sends the code, and the outcome then replaces the waiting
 * message. invitecode_inputbox_create has to come first, since showing does nothing without a box.
 */
#include "services/boxes/invite_box.h"

#include "engine/log.h"
#include "menus/shop_scene.h"
#include "services/boxes/invite.h"
#include "services/online/game_server.h"
#include "shell/ui/button_types.h"
#include "shell/ui/img_button.h"
#include "shell/ui/labels.h"
#include "shell/ui/lang.h"
#include "shell/ui/screen.h"
#include "shell/ui/text_format.h"

// This reference keeps the box alive while it hangs on no parent, so hiding it does not destroy
// it.
engine::Ref<X_InputBox> g_invitecode_inputbox;

namespace {

constexpr int BOX_Z = 2;

// Sends the code, and gives the words for the outcome.
std::string submit(const std::string& code) {
    // The call returns a status and leaves the details of the answer in g_req2_ret_info. The three
    // cases below need no details; the other results go on to the test after the switch.
    switch (get_req2_response_from_server(code)) {
        case REQUEST_NETWORK_FAILURE: return g_lang_txt[TXT_SUBMIT_FAILED];
        case INVITE_CODE_OLD_VERSION: return g_lang_txt[TXT_CODE_OF_OLD_VERSION];
        case INVITE_CODE_IS_OWN: return g_lang_txt[TXT_CODE_IS_OWN];
        default: break;
    }
    if (!g_req2_ret_info.ok || g_req2_ret_info.code_available != 1) return g_lang_txt[TXT_CODE_UNAVAILABLE];
    // Reached with an accepted code alone, so a refusal leaves the shop's buttons as they were.
    PurchaseLayer::store_button_update_later();
    return format_text("%s x 20", g_lang_txt[TXT_SUBMIT_SUCCESS]);
}

}  // namespace

X_InputBox::X_InputBox()
    : input_panel_(add_sprite(nullptr, "actinfobox.png", {.scale = 0.9f})),
      waiting_panel_(add_sprite(nullptr, "ingame_menu.png")) {
    inputbox_init();
}

void X_InputBox::inputbox_init() {
    // At depth -1 the dimming lies behind whichever panel show_only adds.
    IMGButton* dimming = add_child(
        IMGButton::imgbutton_create(BLACKBLOCK, "bigmenu_bg.png", "bigmenu_bg.png", PRIORITY_INPUTBOX_BACKGROUND), -1);
    dimming->set_scale(20);
    dimming->set_color(engine::BLACK);
    dimming->set_opacity(80);

    inputbox_init_invitecode();
    build_waiting_panel();
    // Without this update is not called, and a submitted code would stay on the waiting panel
    // unsent.
    schedule_update();
}

void X_InputBox::inputbox_init_invitecode() {
    const auto [width, height] = input_panel_->content_size();
    title_ = add_label(input_panel_, get_mid_font(), {.at = {width / 2, height - 18}, .scale = text_scale(0.6f)});
    // The frame shares field_position with the text field that textfield_obj_reset adds later, so
    // the two stay aligned.
    add_sprite(input_panel_, "txtboxindex.png", {.at = field_position()})->set_scale(0.6f, 0.33f);
    add_label(input_panel_, format_text("(%s)", g_lang_txt[TXT_CASE_SENSITIVE]),
              {.at = {width / 2, height / 2 - 10}, .scale = text_scale(0.5f * g_lang_num[1])});

    IMGButton* submit_button =
        add_imgbutton(input_panel_, BUTTON_INPUTBOX_SUBMIT, "actinfobutton.png", {width / 2, 45}, PRIORITY_INPUTBOX);
    add_label(submit_button, g_lang_txt[TXT_SUBMIT], {.scale = text_scale(0.6f)});
    add_imgbutton(input_panel_, BUTTON_INPUTBOX_EXIT, "actinfoexit.png", {width - 12, height - 19}, PRIORITY_INPUTBOX);
}

void X_InputBox::build_waiting_panel() {
    const engine::Vec2 middle = middle_of(waiting_panel_);
    message_ = add_label(waiting_panel_, "", {.at = {middle.x, middle.y + 10}, .scale = text_scale(0.65f)});
    // Has the same type as the cross on the input panel, so both ways out end in the same handler.
    back_button_ = add_imgbutton(waiting_panel_, BUTTON_INPUTBOX_EXIT, "back_normal.png",
                                 {middle.x, input_panel_->height() / 2 - 65}, PRIORITY_INPUTBOX);
    add_label(back_button_, g_lang_txt[TXT_BACK], {.at = {0, -22}});
}

engine::Vec2 X_InputBox::field_position() const { return {input_panel_->width() / 2, input_panel_->height() - 90}; }

// A null title leaves the present one standing.
void X_InputBox::set_title(const char* title) {
    if (title) title_->set_text(title);
}

// Each showing starts with a fresh, empty field. The old one is taken off first and the plain
// pointer is renewed at once, so it does not point to a removed field.
void X_InputBox::textfield_obj_reset() {
    if (text_field_) text_field_->remove_from_parent();
    text_field_ = input_panel_->add_child(InviteTextField::textfield_create(field_position()));
}

std::string X_InputBox::code() const { return text_field_ ? text_field_->get_text_to_upper() : ""; }

void X_InputBox::show_only(engine::Node* panel) {
    // Both panels come off first, whichever was shown, so the one added has no parent. The
    // references held by the box keep them alive meanwhile.
    input_panel_->remove_from_parent(false);
    waiting_panel_->remove_from_parent(false);
    add_child(panel);
}

void X_InputBox::invitecode_box_set_stat(InviteCodeStat stat) {
    // Set before the request goes out, so that update finds the new status on the next frame and
    // does not send the code twice.
    stat_ = stat;
    switch (stat) {
        case INVITECODE_STAT_INPUT: show_only(input_panel_); break;
        case INVITECODE_STAT_SHOW_BLOCK:
            engine::log("INVITECODE_STAT_SHOW_BLOCK is set, show the block box\n");
            show_only(waiting_panel_);
            // There is no way back while the request is pending; the button returns together with
            // the outcome.
            back_button_->set_visible(false);
            message_->set_text(format_text("%s ...", g_lang_txt[TXT_SUBMITTING]));
            break;
        case INVITECODE_STAT_GET_RESPONSE:
            engine::log("INVITECODE_STAT_GET_RESPONSE is set, sending...\n");
            message_->set_text(submit(invitecode_inputbox_get_text()));
            back_button_->set_visible(true);
            break;
    }
}

// The request blocks, so it waits for the frame after the one that drew the waiting panel.
void X_InputBox::update(float) {
    if (stat_ == INVITECODE_STAT_SHOW_BLOCK) invitecode_box_set_stat(INVITECODE_STAT_GET_RESPONSE);
}

void invitecode_inputbox_create() {
    g_invitecode_inputbox = X_InputBox::inputbox_create();
    g_invitecode_inputbox->set_position(screen_centre() + engine::Vec2{0, 65});
    g_invitecode_inputbox->set_title(g_lang_txt[TXT_INPUT_CODE]);
}

void invitecode_inputbox_show(engine::Node* parent) {
    if (!parent || !g_invitecode_inputbox) return;
    // The box may still hang on an earlier parent, and has to leave it before it is added to a new
    // one.
    invitecode_inputbox_hide();
    parent->add_child(g_invitecode_inputbox, BOX_Z);
    g_invitecode_inputbox->textfield_obj_reset();
    g_invitecode_inputbox->invitecode_box_set_stat(INVITECODE_STAT_INPUT);
}

// The text field gives up the keyboard as it leaves the scene.
void invitecode_inputbox_hide() {
    if (g_invitecode_inputbox) g_invitecode_inputbox->remove_from_parent(false);
}

std::string invitecode_inputbox_get_text() { return g_invitecode_inputbox ? g_invitecode_inputbox->code() : ""; }

void inputbox_invitecode_submit_click() {
    engine::log("inputbox_invitecode_submit_click\n");
    // Sends nothing itself: the new status shows the waiting panel, and update does the rest.
    if (g_invitecode_inputbox) g_invitecode_inputbox->invitecode_box_set_stat(INVITECODE_STAT_SHOW_BLOCK);
}

void inputbox_invitecode_exit_click() {
    engine::log("inputbox_invitecode_exit_click\n");
    invitecode_inputbox_hide();
}
