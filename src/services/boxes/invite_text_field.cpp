/*
 * Handles the typing of an invite code. A touch that ends near its start counts as a tap, which
 * opens the keyboard on the field and closes it elsewhere. Typed characters pass through the
 * delegate method, which limits their number, while capitals are made when the code is read.
 */
#include "services/boxes/invite_text_field.h"

#include <cstdlib>

#include "engine/log.h"
#include "shell/ui/button_types.h"
#include "shell/ui/labels.h"
#include "shell/ui/lang.h"
#include "shell/ui/text_format.h"

namespace {

constexpr int MAX_CODE_CHARACTERS = 12;
constexpr float FONT_SIZE = 26;
constexpr int TAP_SLACK = 5;

}  // namespace

void KeyboardNotificationLayer::registerWithTouchDispatcher() { register_touch(PRIORITY_INPUTBOX_BACKGROUND, false); }

bool KeyboardNotificationLayer::onTouchBegan(const engine::Touch&) { return true; }

void KeyboardNotificationLayer::onTouchEnded(const engine::Touch& touch) {
    const engine::Vec2 moved = touch.location - touch.start;
    // The cast drops fractions: a move of 5.9 still counts as a tap, one of 6 does not.
    if (std::abs(static_cast<int>(moved.x)) > TAP_SLACK || std::abs(static_cast<int>(moved.y)) > TAP_SLACK) return;
    if (tracked_node_) onClickTrackNode(tracked_node_->contains_world_point(touch.location));
}

InviteTextField::InviteTextField(engine::Vec2 at)
    : field_(add_child(engine::TextField::create(format_text("  %s  ", g_lang_txt[TXT_CODE_PLACEHOLDER]), FONT_SIZE))) {
    field_->set_position(at);
    field_->set_color(COLOR_HIGHLIGHT);
    field_->set_delegate(this);
    tracked_node_ = field_;
}

std::string InviteTextField::get_text_to_upper() const {
    std::string code = field_->text();
    for (char& c : code) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return code;
}

void InviteTextField::onClickTrackNode(bool clicked) {
    if (clicked) {
        field_->attach_keyboard();
    } else {
        field_->detach_keyboard();
    }
}

bool InviteTextField::onTextFieldInsertText(engine::TextField* field, std::string_view character) {
    // Returning true refuses the character. The line break is let through before the count, so it
    // still works in a full field.
    if (character == "\n") return false;
    if (field->character_count() >= MAX_CODE_CHARACTERS) return true;
    engine::log("##text is:%s, len=%d", std::string(character).c_str(), static_cast<int>(character.size()));
    return false;
}
