// The boxes that guard the start of the game, and the update offer.
#include <string>

#include "engine/director.h"
#include "engine/log.h"
#include "engine/utf8.h"
#include "services/boxes/account_boxes.h"
#include "services/bridge/bridge.h"
#include "services/bridge/web_pages.h"
#include "services/storage/local_date.h"
#include "services/storage/side_files.h"
#include "services/storage/stored_values.h"
#include "shell/app/title_scene.h"
#include "shell/ui/img_button.h"
#include "shell/ui/infobox.h"
#include "shell/ui/label_layout.h"
#include "shell/ui/labels.h"
#include "shell/ui/lang.h"
#include "shell/ui/screen.h"
#include "shell/ui/text_format.h"

namespace {

// Both the start-times box and the too-frequent-start box place their text here, so a change moves
// the two together.
constexpr engine::Vec2 GATE_TEXT_AT{30, 155};
constexpr std::size_t MAX_UPDATE_PAGE_BYTES = 510;

// Anchored at the bottom left with x fixed at 30, so lines of different scale keep the same left
// edge. The Korean reset gets the same scale again.
void add_policy_text(InfoBox& box, const std::string& text, float at_y, float scale, engine::Color color) {
    engine::Label* label =
        add_label(box.box_bg, text, {.at = {30, at_y}, .anchor = ANCHOR_BOTTOM_LEFT, .scale = scale, .color = color});
    reset_label_style_one_line_KO(label, scale);
}

// The visible words are a label and the touch target is a separate button at zero opacity. text_y
// and link_at place them independently, so a line that moves needs both changed.
IMGButton* add_policy_link(InfoBox& box, TextId name, float text_y, ButtonType type, engine::Vec2 link_at) {
    add_policy_text(box, format_text("<<%s>>", g_lang_txt[name]), text_y, 0.85f, COLOR_HIGHLIGHT);
    IMGButton* link = box.add_button(type, "policy/gotopolicy2.png", link_at);
    link->set_opacity(0);
    return link;
}

// The label moves to x -5 to leave room for the icon. Its current scale is read back and handed to
// the Korean reset, so a scale set earlier is the one used.
void add_answer_icon(IMGButton* button, engine::Label* label, const char* frame, float at_x) {
    label->set_x(-5);
    reset_label_style_one_line_KO(label, label->scale_x());
    InfoBox::add_button_icon(button, frame, at_x);
}

}  // namespace

// Agreeing goes on to infobox_button_agreepolicy_click, while refusing ends the program. Each of
// the two documents gets its own hidden link over its name, placed by language because the
// translated names differ in width.
void InfoBox::infobox_init_first_policy() {
    add_left_button(BUTTON_BOX_AGREEPOLICY, g_lang_txt[TXT_AGREE]);
    add_right_button(BUTTON_BOX_END_PROGRAM, g_lang_txt[TXT_REFUSE]);
    if (g_cur_lang != LANG_CH) {
        add_answer_icon(button1, button1_txt, "policy/yes_normal2.png", 27);
        add_answer_icon(button2, button2_txt, "policy/no_normal2.png", 30);
    }

    add_policy_text(*this, format_text("%s:", g_lang_txt[TXT_AGREEMENT_REQUEST]), 165,
                    g_cur_lang == LANG_JP ? 0.7f : 0.85f, engine::WHITE);
    IMGButton* policy =
        add_policy_link(*this, TXT_PRIVACY_POLICY, 137, BUTTON_GOTO_POLICY, {lang_is_jp_or_ko() ? 90 : 72, 146});
    if (lang_is_jp_or_ko()) policy->set_adjust_rect_size(46, 0);
    add_policy_link(*this, TXT_USER_AGREEMENT, 118, BUTTON_GOTO_AGREEMENT, {g_cur_lang == LANG_KO ? 68 : 72, 126});
}

// The box is removed before the title scene goes on. When g_policyinfo is already 1, the click
// only closes the box and the title scene is not called again.
void infobox_button_agreepolicy_click() {
    del_infobox();
    if (g_policyinfo != 1) g_sc_title->check_first_policy_clicked();
}

// The one button added here ends the program, so the box offers no way on into the game.
void InfoBox::infobox_init_start_times_limit(const char* text) {
    index_txt = add_long_text(box_bg, text, GATE_TEXT_AT);
    add_main_button(BUTTON_BOX_END_PROGRAM, g_lang_txt[TXT_EXIT]);
}

void infobox_button_quit_game_click() { engine::director().end(); }

// The platform gets the restart request before the director is told to end, because a desktop side
// has to start the game again itself.
void infobox_button_restart_game_click() {
    C_J_func(JFUNC_RESTART, 0, nullptr);
    engine::director().end();
}

void InfoBox::infobox_init_frequently_start_with_rnd_pos_y(const char* text) {
    index_txt = add_long_text(box_bg, text, GATE_TEXT_AT);
    add_main_button(BUTTON_BOX_FREQUENTLY_START_CONTINUE, g_lang_txt[TXT_CONTINUE]);

    // The clock stands in for the random generator, which is not seeded this early.
    const int second = local_now().sec;
    // Only the height varies, in three steps by the second: 0 to 20 gives -5, 21 to 40 gives 20,
    // and 41 or later gives 45. A start at second 30 therefore puts the box 20 from the centre.
    set_position(screen_centre() + engine::Vec2{0, second < 21 ? -5 : second < 41 ? 20 : 45});
}

// Entering the game is not done here: the click closes the box and leaves 1 in the flag for the
// code that waits on it.
void infobox_button_frequently_start_continue_click() {
    del_infobox();
    g_game_frequently_start_msgbox_confirm_clicked = 1;
}

void InfoBox::infobox_init_old_version_savefile_found(const char* text) {
    // English and Chinese use the usual strip position, while Japanese and Korean start at x 25
    // and 6 to fit their text.
    add_text_strip(text,
                   by_lang<engine::Vec2>({.en = STRIP_TEXT_AT, .ch = STRIP_TEXT_AT, .jp = {25, 76}, .ko = {6, 76}}));
    reset_label_scale_with_lang(index_txt, LANG_JP, 0.86f);
    if (g_cur_lang == LANG_KO && index_txt) {
        index_txt->set_text(text);
        index_txt->set_scale(0.82f);
        reset_label_style2_KO(index_txt, 376, 0.68f * g_lang_num[1], 0);
    }

    add_left_button(BUTTON_BOX_EXIT, g_lang_txt[TXT_CONTINUE]);
    add_right_button(BUTTON_BOX_DO_NOT_SHOW, g_lang_txt[TXT_CLOSE_TIPS]);
    if (lang_is_jp_or_ko()) {
        button1_txt->set_scale(0.9f);
        button2_txt->set_scale(0.9f);
    }
}

// Setting the flag to 1 is what sets this button apart from the plain exit on the left, which
// leaves the notice enabled.
void infobox_button_do_not_show_click() {
    del_infobox();
    update_disable_old_version_save_notice_flg(1);
}

// No exit button is added, so the update page is the only choice. infobox_init_update_show builds
// on this and adds the exit, so a layout change here reaches both boxes.
void InfoBox::infobox_init_update_force_show(const char* text) {
    add_text_strip(text);
    add_main_button(BUTTON_BOX_GOTO_UPDATE_WEB, g_lang_txt[TXT_GOTO_UPDATE]);
}

void InfoBox::infobox_init_update_show(const char* text) {
    infobox_init_update_force_show(text);
    add_exit_button();
}

void InfoBox::infobox_init_update() {
    // The stretch of the link sentence to colour, and the x of the hidden button that lies over
    // it.
    struct LinkWords {
        int first;
        int last;
        float centre_x;
    };
    // These positions belong to the exact wording of TXT_UPDATE_LINK. In English, 13 to 24 are
    // coloured and the button sits at x 142; a reworded translation needs new numbers.
    const auto words =
        by_lang<LinkWords>({.en = {13, 24, 142}, .ch = {8, 12, 160}, .jp = {9, 16, 188}, .ko = {15, 17, 192}});

    add_text_strip(g_lang_txt[TXT_NEW_VERSION]);
    set_label_part_color(add_long_text(index_bg, g_lang_txt[TXT_UPDATE_LINK], {6, 40}), words.first, words.last,
                         COLOR_HIGHLIGHT);
    add_imgbutton(index_bg, BUTTON_BOX_GOTO_UPDATE_WEB, "gotopolicy.png", {words.centre_x, 50}, touch_priority)
        ->set_opacity(0);

    // The exit button is made in either case and only hidden when the update is forced.
    add_exit_button()->set_visible(g_is_force_update == 0);
    // Without a package address the main button can only lead to the web page. With one, it asks
    // the platform to update.
    if (g_update_apk.empty()) {
        add_main_button(BUTTON_BOX_GOTO_UPDATE_WEB, g_lang_txt[TXT_GOTO_UPDATE]);
        reset_label_scale_with_lang(button1_txt, LANG_JP, 0.5f * static_cast<float>(txt_scale_value));
    } else {
        add_main_button(BUTTON_BOX_UPDATE, g_lang_txt[TXT_UPDATE]);
    }
}

// The box stays open after the click, as it does for infobox_button_update_click. With no address
// set, the click is only logged.
void infobox_button_goto_update_web_click() {
    if (g_update_web.empty()) {
        engine::log("Error, infobox_button_goto_update_web_click, g_update_web len is 0\n");
        return;
    }
    const std::string address =
        is_web_address(g_update_web) ? g_update_web : format_text("http://%s", g_update_web.c_str());
    C_J_func(JFUNC_OPEN_URL, 0, std::string(engine::utf8::cut(address, MAX_UPDATE_PAGE_BYTES)).c_str());
}

void infobox_button_update_click() {
    // g_update_apk is a global that can change while the box is up, so it is tested again at the
    // click.
    if (!g_update_apk.empty()) C_J_func(JFUNC_UPDATE, 0, g_update_apk.c_str());
}
