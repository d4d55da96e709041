/*
 * Shows a picture that reveals explanatory pop-ups while it is held, or serves as the strip that
 * scrolls the battlefield. touchbar_init fixes the role through tb_type_, and the touch handlers
 * branch on it. A press picks the pop-ups by the half touched, and the release hides them. On the
 * strip, a move passes its difference from last_drag_x_ to gravelorx_mov_reset_position.
 */
#include "battle/view/touch_bar.h"

#include "battle/view/stage.h"
#include "engine/log.h"
#include "menus/info_pad.h"
#include "services/storage/stored_values.h"
#include "shell/ui/button_types.h"
#include "shell/ui/label_layout.h"
#include "shell/ui/labels.h"
#include "shell/ui/lang.h"
#include "shell/ui/pointers.h"

namespace {

float popup_text_scale() { return g_lang_num[1] * 0.68f; }

void dismiss_skill_alert() {
    if (!g_card_infopad || !g_card_infopad->skill_alert_bubble || g_has_click_skill_alert_box) return;
    g_card_infopad->skill_alert_bubble->set_visible(false);
    update_has_click_skill_alert_box(1);
}

}  // namespace

void TouchBar::Popup::set_text(const char* text) {
    // A bar made without this text has no label, and the new text is dropped.
    if (!label) return;
    label->set_text(text);
    reset_label_style(label, popup_text_scale());
}

void TouchBar::Popup::move_to(engine::Vec2 position) {
    if (node) node->set_position(position);
}

TouchBar* TouchBar::touchbar_create(int type, const char* frame, const char* text1, const char* text2) {
    // No picture means no bar, so callers have to expect null.
    if (!frame) return nullptr;
    auto* bar = engine::make<TouchBar>();
    bar->touchbar_init(type, frame, text1, text2);
    return bar;
}

void TouchBar::touchbar_init(int type, const char* frame, const char* text1, const char* text2) {
    if (type < 0 || type > TB_TYPE_BATTLE_MV_BG) {
        engine::log("Error, touchbar_init, tb_type out of range\n");
        type = TB_TYPE_TWO_TEXTS;
    }
    tb_type_ = type;
    bar_picture_ = add_sprite(this, frame);
    // The strip gets no pop-ups; its three entries stay null, which the other methods test for.
    if (type == TB_TYPE_BATTLE_MV_BG) return;

    if (text1) popups_[0] = add_popup(text1, {-40, 5}, 2, 21);
    if (text2) popups_[1] = add_popup(text2, {10, 5}, 2.2f, 23.5f);
    // Made for types 1 to 7 even when text2 is null, as its text does not come from the caller.
    if (type != TB_TYPE_TWO_TEXTS) popups_[2] = add_popup(get_longest_font(), {10, 46.8f}, 1.6f, 16);
}

TouchBar::Popup TouchBar::add_popup(const char* text, engine::Vec2 position, float strip_scale_y, float text_y) {
    Popup popup{.node = add_child(engine::Node::create())};
    popup.node->set_position(position);
    popup.node->set_visible(false);
    add_sprite(popup.node, "lifebarmaskboss.png",
               {.anchor = ANCHOR_BOTTOM_LEFT, .color = engine::BLACK, .opacity = 175})
        ->set_scale(1.656f, strip_scale_y);
    popup.label = add_label(
        popup.node, text,
        {.at = {3, text_y}, .anchor = ANCHOR_BOTTOM_LEFT, .scale = popup_text_scale(), .color = engine::GREEN, .z = 1});
    reset_label_style(popup.label, popup_text_scale());
    return popup;
}

engine::Rect TouchBar::rect() const {
    if (!bar_picture_) return {{0, 0}, {1, 1}};
    // The adjustment is spread evenly over both sides: a width of 100 with 20 added reaches from
    // -60 to 60.
    const engine::Size size{width() + adjust_.width, height() + adjust_.height};
    return {{-size.width / 2, -size.height / 2}, size};
}

bool TouchBar::containsTouchLocation(const engine::Touch& touch) const {
    return rect().contains(to_local(touch.location));
}

void TouchBar::reset_txt_visible(int n) {
    for (int i = 0; i < std::ssize(popups_); ++i) {
        // Entry 0 shows for 1, entries 1 and 2 show for 2; a 0 matches neither and hides all
        // three.
        if (popups_[i].node) popups_[i].node->set_visible(n == (i == 0 ? 1 : 2));
    }
}

void TouchBar::set_scale(float scale) {
    if (bar_picture_) bar_picture_->set_scale(scale);
}

void TouchBar::set_opacity(int opacity) {
    Node::set_opacity(opacity);
    if (bar_picture_) bar_picture_->set_opacity(opacity);
}

void TouchBar::set_color(engine::Color color) {
    if (bar_picture_) bar_picture_->set_color(color);
}

engine::Size TouchBar::content_size() const { return bar_picture_ ? bar_picture_->content_size() : engine::Size{}; }

void TouchBar::onEnter() {
    register_touch(tb_type_ == TB_TYPE_BATTLE_MV_BG ? PRIORITY_DRAG_STRIP : PRIORITY_BUTTON);
    reset_txt_visible(0);  // the bar may have left the scene under a finger
    Node::onEnter();
}

bool TouchBar::onTouchBegan(const engine::Touch& touch) {
    const float touch_x = to_local(touch.location).x;
    if (tb_type_ == TB_TYPE_BATTLE_MV_BG) {
        engine::log("TB_TYPE_BATTLE_MV_BG onTouchBegan\n");
        // The place is not tested, so the strip takes whatever touch reaches it. The first move is
        // measured from here, which keeps the field from jumping to the finger.
        last_drag_x_ = touch_x;
        return true;
    }
    // The info pad hides some bars to make room for a button.
    if (!is_visible_with_ancestors() || !containsTouchLocation(touch)) return false;
    // The picture is centred on the origin, so x up to 0 is its left half.
    reset_txt_visible(touch_x <= 0 ? 1 : 2);
    if (skillbar_hero_flag_) dismiss_skill_alert();
    return true;
}

void TouchBar::onTouchMoved(const engine::Touch& touch) {
    if (tb_type_ != TB_TYPE_BATTLE_MV_BG) return;
    const float touch_x = to_local(touch.location).x;
    gravelorx_mov_reset_position(touch_x - last_drag_x_);
    // Stored even when the scroll has hit its limit, so the field follows at once when the finger
    // turns back.
    last_drag_x_ = touch_x;
}

void TouchBar::onTouchEnded(const engine::Touch&) {
    if (tb_type_ == TB_TYPE_BATTLE_MV_BG) engine::log("TB_TYPE_BATTLE_MV_BG onTouchEnded\n");
    reset_txt_visible(0);
}
