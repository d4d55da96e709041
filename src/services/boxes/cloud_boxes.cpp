// The boxes of the cloud archive and their buttons.

#include <algorithm>
#include <string>

#include "services/boxes/scene_box.h"
#include "services/online/cloud_save.h"
#include "services/storage/stored_values.h"
#include "shell/ui/button_types.h"
#include "shell/ui/img_button.h"
#include "shell/ui/infobox.h"
#include "shell/ui/label_layout.h"
#include "shell/ui/labels.h"
#include "shell/ui/lang.h"
#include "shell/ui/text_format.h"

namespace {

// Line lengths as drawn, handed to tighten_english, which turns them into the label's own units
// before it breaks the text.
constexpr float PAD_LINE_WIDTH = 360;
constexpr float STRIP_LINE_WIDTH = 260;

// The English texts of these boxes need one line more than they have room for when their words are kept whole, so they
// are set a little smaller on lines of the same length.
void tighten_english(engine::Label* label, float line_width) {
    // One factor serves twice: the scale is multiplied by it and the line length divided by it. A
    // pad line of 360 is broken at 360 / 0.9 = 400, which at the smaller scale covers the same 360
    // on screen.
    constexpr float SHRINK = 0.9f;
    if (!label || g_cur_lang != LANG_EN) return;
    // Passed as a copy, so that set_text does not read from the string it is replacing.
    label->set_text(std::string(label->text()));
    // The factor applies to whatever scale the label has now, so a second call on the same label
    // would shrink it again, to 0.81 of the first size.
    label->set_scale(label->scale_x() * SHRINK);
    reset_label_style2(label, line_width / SHRINK, 0.68f * g_lang_num[1], LANG_EN, 0);
}

// Writes one numbered line, such as "(2)" and its text, at the height given for the current
// language. The label is returned so that the caller can colour a part of it.
engine::Label* add_pad_line(engine::Node* pad, int number, const std::string& text, const LangChoice<float>& at_y) {
    const float at_x = by_lang<float>({.en = 20, .ch = 25, .jp = 30, .ko = 20});
    engine::Label* line =
        add_label(pad, format_text("(%d)%s", number, text.c_str()),
                  {.at = {at_x, by_lang(at_y)}, .anchor = ANCHOR_TOP_LEFT, .scale = 0.78f * g_lang_num[1]});
    // The general layout runs first and tighten_english corrects it for English. In the other
    // order the general layout would have the last word on the line breaks.
    reset_label_style_long_for_cloudsave_pad(line, 0.68f * g_lang_num[1]);
    tighten_english(line, PAD_LINE_WIDTH);
    return line;
}

// A label that would run under the arrow is moved left of it, and shrunk if need be.
void add_arrow(IMGButton* button, engine::Label* label, float degrees) {
    constexpr float LABEL_END = 15;
    constexpr float LABEL_ROOM = 58;
    // Scaling comes before the move, because the move depends on the scaled width. A label 100
    // wide at scale 0.78 drops to 0.58 and covers 58; half of that is 29, so its centre goes to 15
    // - 29 = -14 and its right end to 15. A label drawn 20 wide would get 5, and the cap at 0
    // keeps it centred.
    label->set_scale(std::min(label->scale_x(), LABEL_ROOM / label->width()));
    label->set_x(std::min(0.0f, LABEL_END - label->bounding_box().size.width / 2));
    add_sprite(button, "arrow_green.png", {.at = {25, 0}, .scale = 1.5f})->set_rotation(degrees);
}

void add_answer_icon(IMGButton* button, engine::Label* label, const char* frame) {
    // Hung by its right edge, the text ends at x 12 however long the word is in the current
    // language, and grows to the left.
    label->set_anchor(ANCHOR_RIGHT);
    label->set_x(12);
    InfoBox::add_button_icon(button, frame);
}

// The old box goes before the step runs. A step may put up a box of its own, and with the order
// reversed del_infobox could take that one away.
void close_box_and(void (*step)()) {
    del_infobox();
    step();
}

}  // namespace

void InfoBox::infobox_init_cloud_mainpad() {
    const std::string id = format_text("%s:%s", g_lang_txt[TXT_CLOUD_ARCHIVE_ID], or_dash(g_usercode_str.c_str()));
    add_pad_line(box_bg, 1, id, {.en = 178, .ch = 178, .jp = 181, .ko = 181});
    engine::Label* limits =
        add_pad_line(box_bg, 2, g_lang_txt[TXT_CLOUD_LIMITS], {.en = 160, .ch = 160, .jp = 164, .ko = 165});
    // The range counts characters of the Chinese sentence, so other languages go without the
    // colour. Rewording that sentence means moving 12 and 26 as well.
    if (lang_is_chinese()) set_label_part_color(limits, 12, 26, COLOR_HIGHLIGHT);
    add_pad_line(box_bg, 3, g_lang_txt[TXT_CLOUD_PURPOSE], {.en = 132, .ch = 142, .jp = 147, .ko = 149});
    add_pad_line(box_bg, 4, g_lang_txt[TXT_CLOUD_DO_NOT_SHARE], {.en = 102, .ch = 102, .jp = 108, .ko = 110});

    add_exit_button();
    add_left_button(BUTTON_BOX_CLOUDSAVE_UPLOAD, g_lang_txt[TXT_UPLOAD]);
    // Needs the button and label that the line above has just made. Both arrows are the same
    // picture, turned by opposite angles.
    add_arrow(button1, button1_txt, -90);
    add_right_button(BUTTON_BOX_CLOUDSAVE_DOWNLOAD, g_lang_txt[TXT_DOWNLOAD]);
    add_arrow(button2, button2_txt, 90);
}

void InfoBox::infobox_init_cloud_confirm_pad(const char* text) {
    add_text_strip(text, g_cur_lang == LANG_JP ? engine::Vec2{6, 73.5f} : STRIP_TEXT_AT);
    // Works on the label that add_text_strip has left in index_txt.
    tighten_english(index_txt, STRIP_LINE_WIDTH);
    add_exit_button();
    add_main_button(BUTTON_BOX_CLOUDSAVE_CONFIRM_CONTINUE, g_lang_txt[TXT_CONTINUE]);
}

void InfoBox::infobox_init_cloud_bind_pad(const char* text) {
    add_text_strip(text);
    add_exit_button();
    add_main_button(BUTTON_BOX_CLOUDSAVE_BIND_CONTINUE, g_lang_txt[TXT_CONTINUE]);
}

void InfoBox::infobox_init_wechat_auth_login_android(const char* text) {
    // The text sits low in the strip, at 32, to leave room for the picture placed at 71.
    tighten_english(add_text_strip(text, {6, 32}), STRIP_LINE_WIDTH);
    // The caller chooses the text, and the range fits the Chinese wording used when a game is
    // being started; in another state the same positions would colour unrelated words.
    if (index_txt && lang_is_chinese() && g_wechat_auth_stat == WECHAT_AUTH_STAT_START_GAME) {
        set_label_part_color(index_txt, 36, 59, COLOR_HIGHLIGHT);
    }
    add_sprite(index_bg, "wechat.png", {.at = {index_bg->width() / 2, 71}});
    add_exit_button();
    add_main_button(BUTTON_BOX_WECHAT_AUTH_CONTINUE, g_lang_txt[TXT_LOGIN]);
}

void InfoBox::infobox_init_auth_on_proccesss() { add_waiting_panel(g_lang_txt[TXT_WECHAT_REQUESTING]); }

void InfoBox::infobox_init_cloud_on_proccesss() {
    add_waiting_panel(g_lang_txt[TXT_CLOUD_IN_PROGRESS], 120);
    add_waiting_line(g_lang_txt[TXT_CLOUD_DO_NOT_EXIT], 90);
}

void InfoBox::infobox_init_cloud_snapshot_yes_or_no_pad(const char* text) {
    // The formatted string is a temporary that lives to the end of this statement, which covers
    // the whole call.
    add_text_strip(format_text("%s:%s", g_lang_txt[TXT_CLOUD_ARCHIVE_LABEL], or_dash(text)).c_str());
    add_long_text(index_bg, g_lang_txt[TXT_CLOUD_ASK_LATEST], {6, 53});
    add_left_button(BUTTON_BOX_CLOUDSAVE_BOTTOM_HALF, g_lang_txt[TXT_YES]);
    add_answer_icon(button1, button1_txt, "yes_normal.png");
    // No is an ordinary exit button, so it needs no handler among the cloud buttons below; Yes has
    // one.
    add_right_button(BUTTON_BOX_EXIT, g_lang_txt[TXT_NO]);
    add_answer_icon(button2, button2_txt, "no_normal.png");
}

// Offers a restart and, unlike the confirm and bind boxes, adds no exit button beside it.
void InfoBox::infobox_init_cloud_download_success_with_restart(const char* text) {
    add_text_strip(text);
    add_main_button(BUTTON_BOX_RESTART_GAME, g_lang_txt[TXT_CLOUD_RESTART]);
}

// The steps take no arguments, so whatever they act on must already be known to the cloud code
// before the box is closed.
void infobox_button_cloudsave_upload_click() { close_box_and(cloud_save_upload_button_clicked); }
void infobox_button_cloudsave_download_click() { close_box_and(cloud_save_download_button_clicked); }
void infobox_button_cloudsave_confirm_continue_click() { close_box_and(cloud_save_confirm_continue_clicked); }
void infobox_button_cloudsave_bind_continue_click() { close_box_and(cloud_save_bind_continue_clicked); }
void infobox_button_wechat_auth_continue_click() { close_box_and(wechat_auth_continue_clicked); }
void infobox_button_cloudsave_bottom_half_click() { close_box_and(cloud_save_bottom_half_clicked); }
