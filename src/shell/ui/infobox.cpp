// The frame that every kind of box shares, the building blocks, and the plain messages.
#include "shell/ui/infobox.h"

#include "engine/log.h"
#include "shell/ui/img_button.h"
#include "shell/ui/label_layout.h"
#include "shell/ui/labels.h"
#include "shell/ui/lang.h"
#include "shell/ui/screen.h"
#include "shell/ui/text_format.h"

namespace {

constexpr float BUTTON_ROW_Y = 45;
// The two buttons of a pair stand this far to either side of the middle, so their centres are 120
// apart.
constexpr float BUTTON_PAIR_OFFSET = 60;

}  // namespace

InfoBox::InfoBox() { engine::log("new an Infobox\n"); }

InfoBox::~InfoBox() { engine::log("release an Infobox"); }

bool InfoBox::has_policy_look() const {
    return infobox_type == INFOBOX_FIRST_POLICY || infobox_type == INFOBOX_START_REFUSED ||
           infobox_type == INFOBOX_FREQUENTLY_START;
}

// infobox_type and touch_priority must be set before this runs, since they decide the pictures and
// the backdrop's place in the touch order. The other building blocks need box_bg, so this comes
// first.
void InfoBox::build_frame(const char* title) {
    const char* background = has_policy_look() ? "policy/bigmenu_bg2.png" : "bigmenu_bg.png";
    bg_blackblock = add_child(IMGButton::imgbutton_create(BLACKBLOCK, background, background, touch_priority), -1);
    // This is the node's own scale, which a pulse would reset to 1. A BLACKBLOCK never gets that
    // far, because onTouchBegan returns before press().
    bg_blackblock->set_scale(20);
    bg_blackblock->set_color(engine::BLACK);
    bg_blackblock->set_opacity(80);

    box_bg = add_sprite(this, has_policy_look() ? "policy/actinfobox2.png" : "actinfobox.png", {.scale = 0.8f});
    // The box opens with a quick growth from 0.8 to full size.
    box_bg->run_action(engine::act::scale_to(0.06f, 1));
    if (title) {
        title_txt = add_label(box_bg, title,
                              {.at = {box_bg->width() / 2, box_bg->height() - 18}, .scale = 1.2f * g_lang_num[1]});
    }
}

engine::Label* InfoBox::add_long_text(engine::Node* parent, const char* text, engine::Vec2 at) {
    engine::Label* label = add_label(parent, text, {.at = at, .anchor = ANCHOR_BOTTOM_LEFT, .scale = g_lang_num[1]});
    reset_label_style_long(label, 0.68f * g_lang_num[1]);
    return label;
}

engine::Label* InfoBox::add_text_strip(const char* text, engine::Vec2 at) {
    index_bg = add_sprite(box_bg, "txtboxindex.png", {.at = {box_bg->width() / 2, box_bg->height() - 88}});
    // With a null text the strip is still made and index_bg is set, so a price line or other
    // content can be put on it. The result is then null unless an earlier call has set index_txt,
    // which is why callers test it before they set a colour.
    if (text) index_txt = add_long_text(index_bg, text, at);
    return index_txt;
}

// Needs add_text_strip first, because everything here is a child of index_bg. Any currency other
// than COST_GEMS is shown as gold. For gems the word ends at x = 280, the icon is at 290 and the
// amount begins at 301; for gold these are 245, 255 and 266.
void InfoBox::infobox_index_cost_part_init(int currency, int amount) {
    constexpr float LINE_Y = 15;
    const bool gems = currency == COST_GEMS;
    const float icon_x = gems ? 290 : 255;
    add_label(index_bg, format_text("%s:", g_lang_txt[TXT_PRICE]),
              {.at = {icon_x - 10, LINE_Y}, .anchor = ANCHOR_RIGHT, .scale = g_lang_num[1]});
    add_sprite(index_bg, gems ? "gem.png" : "goldpacket.png", {.at = {icon_x, LINE_Y}});
    add_label(index_bg, format_text("x%d", amount),
              {.at = {icon_x + 11, LINE_Y}, .anchor = ANCHOR_LEFT, .font = DIGITS_FONT});
}

IMGButton* InfoBox::add_button(int type, const char* frame, engine::Vec2 at) {
    IMGButton* button = add_imgbutton(box_bg, type, frame, at, touch_priority);
    // The boxes with the policy look appear before the sounds are loaded, so their buttons must
    // stay silent.
    button->set_play_effect_sound(!has_policy_look());
    return button;
}

IMGButton* InfoBox::add_labelled_button(int type, const char* label, float from_centre, engine::Label*& label_slot) {
    const char* frame = has_policy_look() ? "policy/actinfobutton2.png" : "actinfobutton.png";
    // In a box 400 wide, an offset of -60 puts the button at x = 140 and one of 60 puts it at x =
    // 260.
    IMGButton* button = add_button(type, frame, {box_bg->width() / 2 + from_centre, BUTTON_ROW_Y});
    // Writes through the reference into the caller's member, so button1_txt or button2_txt is set
    // along with its button.
    label_slot = add_label(button, label, {.scale = 0.6f * static_cast<float>(txt_scale_value)});
    return button;
}

IMGButton* InfoBox::add_main_button(int type, const char* label) {
    return button1 = add_labelled_button(type, label, 0, button1_txt);
}

IMGButton* InfoBox::add_left_button(int type, const char* label) {
    // Uses the same members as add_main_button. A box that calls both keeps pointers to the later
    // one only.
    return button1 = add_labelled_button(type, label, -BUTTON_PAIR_OFFSET, button1_txt);
}

IMGButton* InfoBox::add_right_button(int type, const char* label) {
    return button2 = add_labelled_button(type, label, BUTTON_PAIR_OFFSET, button2_txt);
}

IMGButton* InfoBox::add_exit_button() {
    // Shares button2 with add_right_button but has no label, so button2_txt is left unchanged.
    return button2 = add_button(BUTTON_BOX_EXIT, "actinfoexit.png", {box_bg->width() - 12, box_bg->height() - 19});
}

engine::Sprite* InfoBox::add_button_icon(IMGButton* button, const char* frame, float at_x) {
    return add_sprite(button, frame, {.at = {at_x, 0}, .scale = 0.5f});
}

IMGButton* InfoBox::add_fullscreen_button(int type) {
    box_bg->set_visible(false);
    // Added to the box itself and not to box_bg, which has just been hidden and would hide its
    // children too. The empty position is the box's own centre.
    return add_child(create_dimming_button(type, {}, touch_priority), -1);
}

void InfoBox::add_waiting_panel(const char* text, float at_y) {
    box_bg->set_visible(false);
    // Must be set before add_waiting_line, which puts its label on kind_bg. The backdrop from
    // build_frame stays, so touches remain blocked while the player waits.
    kind_bg = add_sprite(this, "ingame_menu.png");
    add_waiting_line(format_text("%s ...", text), at_y);
}

engine::Label* InfoBox::add_waiting_line(const std::string& text, float at_y) {
    return add_label(kind_bg, text, {.at = {kind_bg->width() / 2, at_y}, .scale = lang_is_jp_or_ko() ? 0.9f : 1});
}

void InfoBox::infobox_init_justshow(const char* text, engine::Color color) {
    if (add_text_strip(text)) index_txt->set_color(color);
    // Black text gets the paler strip. index_bg exists even when the text is null, so this needs
    // no check.
    if (color == engine::BLACK) index_bg->set_frame("txtboxindex_pale.png");
    add_main_button(BUTTON_BOX_EXIT, g_lang_txt[TXT_CONTINUE]);
}

void InfoBox::infobox_init_justshow_exit(const char* text, engine::Color color) {
    if (add_text_strip(text)) index_txt->set_color(color);
    add_main_button(BUTTON_BOX_EXIT, g_lang_txt[TXT_EXIT]);
    // The label now ends at x = 16, to the right of the button's centre, and the icon follows at
    // the default x = 30.
    button1_txt->set_anchor(ANCHOR_RIGHT);
    button1_txt->set_x(16);
    add_button_icon(button1, "no_normal.png");
}

void InfoBox::infobox_init_show_and_exit_game(const char* text) {
    add_text_strip(text);
    // This box gets no corner exit, so its one button leads to the quit action and not to a plain
    // closing of the box.
    add_main_button(BUTTON_BOX_QUIT_GAME, g_lang_txt[TXT_EXIT]);
}
