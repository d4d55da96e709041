// The boxes of the real-name check. They share a plain, light look of their own.

#include "engine/text_input.h"
#include "shell/app/scene_manager.h"
#include "shell/ui/button_types.h"
#include "shell/ui/img_button.h"
#include "shell/ui/infobox.h"
#include "shell/ui/label_layout.h"
#include "shell/ui/labels.h"
#include "shell/ui/lang.h"

namespace {

// One plain picture, stretched and tinted, serves as text background, input field and thin line.
constexpr const char* PLAIN_FRAME = "bigmenu_bg.png";
constexpr const char* BUTTON_FRAME = "fcm_button1.png";
constexpr const char* PAPER_FONT = "fonts/paper.fnt";
constexpr engine::Color PAPER{255, 255, 240};
constexpr engine::Color FIELD{250, 250, 250};
constexpr engine::Color RULE{240, 240, 240};
constexpr engine::Color GREY_TEXT{153, 153, 153};
constexpr engine::Color ACCENT{2, 192, 214};
constexpr float UPPER_BUTTON_Y = 48;
constexpr float LOWER_BUTTON_Y = 18;
constexpr int MAX_INPUT_CHARACTERS = 128;

// Gives a point on the panel's middle line. The panel must exist, so add_panel has to run before
// this or below_top is used.
engine::Vec2 above_bottom(const InfoBox& box, float distance) { return {box.kind_bg->width() / 2, distance}; }

// Heights count from the bottom edge: on a panel 160 high, 17 below the top is y 143.
engine::Vec2 below_top(const InfoBox& box, float distance) {
    return above_bottom(box, box.kind_bg->height() - distance);
}

void add_panel(InfoBox& box, const char* title) {
    // The usual background is hidden rather than removed, and kind_bg takes its place as the
    // parent of what follows.
    box.box_bg->set_visible(false);
    box.kind_bg = add_sprite(&box, "fcm_bg.png", {.scale = 0.8f, .color = PAPER});
    // The panel is created at 0.8 and grows to full size, a short pop as the box opens.
    box.kind_bg->run_action(engine::act::scale_to(0.06f, 1));
    box.kind_title_txt = add_label(
        box.kind_bg, title, {.at = below_top(box, 17), .scale = 0.8f, .color = engine::BLACK, .font = PAPER_FONT});
}

void add_panel_with_text(InfoBox& box, const char* title, const char* text) {
    add_panel(box, title);
    add_sprite(box.kind_bg, PLAIN_FRAME, {.at = below_top(box, 29), .anchor = ANCHOR_TOP, .color = FIELD})
        ->set_scale(4.1f, 3.15f);
    box.index_txt = add_label(box.kind_bg, text,
                              {.at = {19.5f, below_top(box, 53).y},
                               .anchor = ANCHOR_BOTTOM_LEFT,
                               .scale = 0.68f,
                               .color = GREY_TEXT,
                               .font = PAPER_FONT});
    // Runs after the label exists and breaks its text into lines of 240.
    reset_label_style_with_linelen_CH(box.index_txt, 0.68f * g_lang_num[1], 240);
}

// Gives the button the touch priority of its box, so that the two rank alike when touches are
// handed out.
IMGButton* add_silent_button(InfoBox& box, int type, const char* frame, engine::Vec2 at) {
    IMGButton* button = add_imgbutton(box.kind_bg, type, frame, at, box.touch_priority);
    button->set_play_effect_sound(false);
    return button;
}

// The tint falls on the button's own picture, so another frame can be passed in and still match;
// the input form does so.
IMGButton* add_filled_button(InfoBox& box, int type, TextId label, float at_y, const char* frame = BUTTON_FRAME) {
    IMGButton* button = add_silent_button(box, type, frame, above_bottom(box, at_y));
    button->set_color(ACCENT);
    add_label(button, g_lang_txt[label], {.scale = 0.7f, .font = PAPER_FONT});
    return button;
}

// A lighter face leaves only a rim of the accent colour.
IMGButton* add_outlined_button(InfoBox& box, int type, TextId label, float at_y) {
    IMGButton* button = add_silent_button(box, type, BUTTON_FRAME, above_bottom(box, at_y));
    button->set_color(ACCENT);
    // The face goes in before the label, or it would cover the words. It leaves 1.5 parts in 100
    // of the width and 8 in 100 of the height for the rim.
    add_sprite(button, BUTTON_FRAME, {.color = PAPER})->set_scale(0.985f, 0.92f);
    add_label(button, g_lang_txt[label], {.scale = 0.7f, .color = ACCENT, .font = PAPER_FONT});
    return button;
}

engine::EditBox* add_input(InfoBox& box, TextId placeholder, float at_y) {
    engine::EditBox* input = box.kind_bg->add_child(
        engine::EditBox::create({170, 23}, PLAIN_FRAME, g_lang_txt[placeholder], box.touch_priority));
    input->set_position(above_bottom(box, at_y));
    input->set_color(PAPER);
    input->set_text_color(GREY_TEXT);
    // Well above the 54 characters that judge_identity_number accepts, so a number that is
    // somewhat too long arrives whole and gets its own message instead of being cut to fit.
    input->set_max_length(MAX_INPUT_CHARACTERS);
    add_sprite(box.kind_bg, PLAIN_FRAME, {.at = above_bottom(box, at_y - 10), .color = RULE})->set_scale(3.3f, 0.04f);
    return input;
}

}  // namespace

void InfoBox::infobox_init_native_fcm_msg_usr_reg(const char* title, const char* text) {
    add_panel_with_text(*this, title, text);
    button1 = add_filled_button(*this, BUTTON_BOX_LOGIN_OPENREALNAME, TXT_FCM_REGISTER, UPPER_BUTTON_Y);
    button2 = add_outlined_button(*this, BUTTON_BOX_EXIT, TXT_FCM_EXIT, LOWER_BUTTON_Y);
    button2->set_visible(false);
}

// The second text has no name because the form shows none; its caller passes null.
void InfoBox::infobox_init_native_fcm_inputbox(const char* title, const char*) {
    add_panel(*this, title);
    // Both fields are kept in members, because their text is read later, when the form is
    // submitted. The rows lie 30 apart, at 130, 100 and 70, which leaves room for the line under
    // each input.
    editbox_person_name = add_input(*this, TXT_FCM_NAME_PLACEHOLDER, 130);
    editbox_person_id = add_input(*this, TXT_FCM_ID_PLACEHOLDER, 100);
    button1 = add_filled_button(*this, BUTTON_BOX_SUBMIT_PERSON_ID, TXT_FCM_SUBMIT, 70, "fcm_button2.png");

    const float corner_y = kind_bg->height() - 15;
    // On the first scene the corner button leads back to the request to register and sits at the
    // left. Elsewhere it closes the box and sits at the right.
    button2 = sc_manager.cur_sc == SC_FIRST
                  ? add_silent_button(*this, BUTTON_BOX_BACK_TO_USERREG, "fcm_back.png", {16, corner_y})
                  : add_silent_button(*this, BUTTON_BOX_EXIT, "fcm_close.png", {kind_bg->width() - 16, corner_y});
    button2->set_scale_value(1.15f);
    button2->set_adjust_rect_size(20, 10);
}

void InfoBox::infobox_init_native_fcm_msg_do_not_serve(const char* title, const char* text) {
    add_panel_with_text(*this, title, text);
    // Both buttons of this box have the same type, so the link and the Back button lead to the
    // same place.
    button1 = add_silent_button(*this, BUTTON_BOX_BACK_TO_USERREG, BUTTON_FRAME, below_top(*this, 120));
    button1->set_scale_value(0.85f);
    // Hides the button's picture while it still takes touches. The words and the thin line added
    // below make it look like a link.
    button1->set_opacity(0);
    add_label(button1, g_lang_txt[TXT_FCM_MINOR_LINK], {.scale = 0.65f, .color = engine::BLACK, .font = PAPER_FONT});
    add_sprite(button1, PLAIN_FRAME, {.at = {0, -5}, .color = engine::BLACK})->set_scale(0.8f, 0.04f);
    button2 = add_outlined_button(*this, BUTTON_BOX_BACK_TO_USERREG, TXT_BACK, 33);
}

void InfoBox::infobox_init_tap_fcm_msg_usr_reg_ios(const char* title, const char* text) {
    add_panel_with_text(*this, title, text);
    // A single button here, while the Android box offers two ways to be verified.
    button1 = add_filled_button(*this, BUTTON_BOX_TAP_OPENREALNAME_IOS, TXT_FCM_REGISTER, UPPER_BUTTON_Y);
}

void InfoBox::infobox_init_tap_fcm_msg_usr_reg_android(const char* title, const char* text) {
    add_panel_with_text(*this, title, text);
    // The two buttons need separate types because the click handler is told by its via_login flag
    // which way the player chose.
    button1 = add_filled_button(*this, BUTTON_BOX_TAP_OPENREALNAME_LOGIN, TXT_FCM_VERIFY_BY_PLATFORM, UPPER_BUTTON_Y);
    button2 = add_outlined_button(*this, BUTTON_BOX_TAP_OPENREALNAME_DIRECT, TXT_FCM_VERIFY_DIRECTLY, LOWER_BUTTON_Y);
}
