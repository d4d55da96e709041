// The about box, the termination of the account that begins there, and the ban notices.
#include "services/boxes/account_boxes.h"

#include "engine/log.h"
#include "services/boxes/scene_box.h"
#include "services/bridge/web_pages.h"
#include "services/settings.h"
#include "services/storage/side_files.h"
#include "services/storage/stored_values.h"
#include "shell/ui/img_button.h"
#include "shell/ui/infobox.h"
#include "shell/ui/label_layout.h"
#include "shell/ui/labels.h"
#include "shell/ui/lang.h"
#include "shell/ui/screen.h"
#include "shell/ui/text_format.h"
#include "shell/ui/warning_text.h"

namespace {

engine::Label* add_about_line(InfoBox& box, const std::string& text, float at_y, float at_x = -150) {
    return add_label(&box, text, {.at = {at_x, at_y}, .anchor = ANCHOR_LEFT, .font = get_main_font()});
}

// A contact that the installation does not set is left out, caption and all.
void add_contact_line(InfoBox& box, const std::string& caption, const std::string& contact, float at_y) {
    if (!contact.empty()) add_about_line(box, caption + ":" + contact, at_y);
}

// Keeps the lines apart from the game's name behind them. The topmost two are there only when their contacts are set.
void add_about_panel(InfoBox& box) {
    // Has to match init_email_info, which puts the community groups at 90, in Chinese only, and
    // the service mail at 70. A line added up there needs the tall panel too.
    const bool tall =
        !g_settings.service_mail.empty() || (g_cur_lang == LANG_CH && !g_settings.community_groups.empty());
    box.kind_bg =
        add_sprite(&box, tall ? "aboutbox_tall.png" : "aboutbox.png", {.at = {0, -138}, .anchor = ANCHOR_BOTTOM});
}

void add_producer_line(InfoBox& box, float at_y) {
    constexpr float GAP = 2;
    std::string text = format_text("%s%s  (", g_lang_txt[TXT_PRODUCER], g_lang_txt[TXT_PRODUCER_NICKNAME]);
    if (g_cur_lang == LANG_CH) text += format_text("%s:", g_lang_txt[TXT_PUBLIC_ACCOUNT]);

    // The line is built from left to right, each part starting 2 points after the measured end of
    // the one before. A text that ends at 40 puts the photo at 42, so no width is fixed for any
    // language. The parenthesis opened before the photo is closed by the last part.
    const float photo_x = add_about_line(box, text, at_y)->bounding_box().right() + GAP;
    const engine::Sprite* photo = add_sprite(&box, "producer.png", {.at = {photo_x, at_y}, .anchor = ANCHOR_LEFT});
    add_about_line(box, format_text("%s)", g_lang_txt[TXT_PUBLIC_ACCOUNT_NAME]), at_y,
                   photo->bounding_box().right() + GAP);
}

void add_termination_entry(InfoBox& box) {
    engine::Label* entry =
        add_about_line(box, format_text("%s(%s)", g_lang_txt[TXT_TERMINATE], g_lang_txt[TXT_IRREVERSIBLE]), -115, -110);
    entry->set_scale(0.75f);
    // The parenthesis follows the two red characters closely, and the plate stops halfway to it.
    mark_as_warning(entry, 0, 1, {.right = 0.1f});
    // Squeezed to a tenth of its width scale in height and set just below the text, the picture
    // serves as an underline.
    add_sprite(&box, "gotopolicy.png", {.at = {-110, -121}, .anchor = ANCHOR_LEFT, .color = COLOR_WARNING})
        ->set_scale(0.3f, 0.03f);

    // Added after the full-screen button, and so asked before it.
    IMGButton* button = add_imgbutton(&box, BUTTON_BOX_LOGOUT, "actinfoexit.png", {-98, -115}, box.touch_priority);
    button->set_scale_value(0.52f);
    // Only the entry's text and its underline are seen; the button under them just takes the
    // touch.
    button->set_opacity(0);
}

// Both questions share this layout and differ in their text, in the button that confirms and in
// its label. The exit button leaves the sequence at either step.
void build_termination_question(InfoBox& box, const char* text, ButtonType confirm, TextId confirm_label) {
    box.add_text_strip(text);
    mark_as_warning(add_label(box.box_bg, g_lang_txt[TXT_IRREVERSIBLE],
                              {.at = {box.box_bg->width() / 2, 20}, .scale = text_scale(0.36f)}));
    box.add_exit_button();
    box.add_main_button(confirm, g_lang_txt[confirm_label]);
}

// One line each, under the notice: a wrapped address would run out of the strip, so a long one is set smaller.
void add_ban_detail(InfoBox& box, TextId name, const std::string& value, float at_y) {
    constexpr float LEFT = 6;
    constexpr float ONE_LINE_WIDENING = 100;
    engine::Label* line = add_label(box.index_bg, format_text("%s:%s", g_lang_txt[name], value.c_str()),
                                    {.at = {LEFT, at_y}, .anchor = ANCHOR_BOTTOM_LEFT, .scale = g_lang_num[1]});
    // The very large widening keeps the text from wrapping, so its whole length can be measured
    // below.
    reset_label_style(line, 0.68f * g_lang_num[1], ONE_LINE_WIDENING);
    reset_label_scale_with_lang(line, LANG_KO, 0.9f * g_lang_num[1]);
    const float room = box.index_bg->width() - 2 * LEFT;
    // Measured only after the style and the Korean scale are set, as both affect the width. With a
    // strip 300 wide the room is 288, and a line of 360 is scaled by 288 / 360 = 0.8.
    const float width = laid_out_right(line) - LEFT;
    if (width > room) line->set_scale(line->scale_x() * room / width);
}

}  // namespace

void InfoBox::infobox_init_email_show() {
    add_fullscreen_button(BUTTON_BOX_EXIT);
    // The panel goes in before the lines that init_email_info writes over it.
    add_about_panel(*this);
    init_email_info();
}

void InfoBox::init_email_info() {
    if (g_cur_lang == LANG_CH) {
        add_contact_line(*this,
                         format_text("%sQQ%s", g_lang_txt[TXT_COMMUNITY_PREFIX], g_lang_txt[TXT_COMMUNITY_SUFFIX]),
                         g_settings.community_groups, 90);
    }
    add_contact_line(*this, g_lang_txt[TXT_SERVICE_MAIL], g_settings.service_mail, 70);
    add_about_line(*this, g_lang_txt[TXT_STUDIO_NAME], 30);
    add_contact_line(*this, g_lang_txt[TXT_WEB_SITE], maker_web_site(lang_is_chinese()), 10);
    add_producer_line(*this, -25);
    add_about_line(*this, format_text("%s%s", g_lang_txt[TXT_PROGRAMMER], g_lang_txt[TXT_PROGRAMMER_NICKNAME]), -55);
    add_about_line(*this,
                   format_text("%s: %s %s", g_lang_txt[TXT_ARTIST], g_lang_txt[TXT_FIRST_ARTIST_NICKNAME],
                               g_lang_txt[TXT_SECOND_ARTIST_NICKNAME]),
                   -85);
    if (g_cur_lang == LANG_CH) add_termination_entry(*this);
}

// The first of three steps: this warning, a second confirmation, then the notice of success.
// Nothing is written until the second confirmation is accepted.
void infobox_button_logout_click() { show_scene_box(INFOBOX_LOGOUT_STEP1, g_lang_txt[TXT_TERMINATE_WARNING]); }

void InfoBox::infobox_init_logout_step1(const char* text) {
    build_termination_question(*this, text, BUTTON_BOX_LOGOUT_STEP1, TXT_CONTINUE);
}

// Closes the first question before the next is opened, so that the two do not stack.
void infobox_button_logout_step1_click() {
    del_infobox();
    // Puts the words for a second confirmation in front of the same warning, so the player can
    // tell the two questions apart.
    const std::string text =
        format_text("%s,%s", g_lang_txt[TXT_SECOND_CONFIRMATION], g_lang_txt[TXT_TERMINATE_WARNING]);
    show_scene_box(INFOBOX_LOGOUT_STEP2, text.c_str());
}

void InfoBox::infobox_init_logout_step2(const char* text) {
    build_termination_question(*this, text, BUTTON_BOX_LOGOUT_STEP2, TXT_TERMINATE);
}

void infobox_button_logout_step2_click() {
    del_infobox();
    // The file is the only record that this handler makes of the request. If it cannot be created,
    // the box is already closed and the success notice is not shown.
    if (!create_logout_file()) {
        engine::log("create logout file fail, just return\n");
        return;
    }
    show_scene_box(INFOBOX_LOGOUT_STEP3, g_lang_txt[TXT_TERMINATE_SUCCESS]);
}

// The last step offers no way back into the game: it shows the text and leads to the exit.
void InfoBox::infobox_init_logout_step3(const char* text) { infobox_init_show_and_exit_game(text); }

void InfoBox::infobox_init_ban_cloud_account(const char* text) {
    add_text_strip(text, {6, 76});
    // Without a service address the notice stands alone, with no empty caption under it.
    if (!g_settings.service_mail.empty()) add_ban_detail(*this, TXT_APPEAL_EMAIL, g_settings.service_mail, 2);
    add_main_button(BUTTON_BOX_QUIT_GAME, g_lang_txt[TXT_EXIT]);
}

void InfoBox::infobox_init_ban_game_with_restart(const char* text) {
    // Builds the plain ban notice first and then adds the user id to it. The id stands at 16,
    // above the mail line at 2, so both fit under the notice, and a change to either height has to
    // respect the other.
    infobox_init_ban_cloud_account(text);
    add_ban_detail(*this, TXT_USER_ID, or_dash(g_usercode_str.c_str()), 16);
}
