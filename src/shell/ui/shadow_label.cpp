/*
 * Passes each change on to two labels with the same text, so that they move, scale and hide as
 * one. The calls use the labels directly, so a handle must come from create before anything is set
 * on it.
 */
#include "shell/ui/shadow_label.h"

ShadowLabel ShadowLabel::create(const char* text, const char* font) {
    ShadowLabel label;
    label.front_ = engine::Label::create(text, font);
    label.shadow_ = engine::Label::create(text, font);
    return label;
}

void ShadowLabel::setString(const char* text) {
    front_->set_text(text);
    shadow_->set_text(text);
}

void ShadowLabel::setScale(float scale) {
    front_->set_scale(scale);
    shadow_->set_scale(scale);
}

void ShadowLabel::setVisible(bool visible) {
    front_->set_visible(visible);
    shadow_->set_visible(visible);
}

void ShadowLabel::setAnchorPoint(float x, float y) {
    front_->set_anchor(x, y);
    shadow_->set_anchor(x, y);
}

void ShadowLabel::setPosition(float x, float y) {
    front_->set_position(x, y);
    // At (10, 20) the shadow sits at (11, 19). The offset exists only once this has been called,
    // as create does not apply it.
    shadow_->set_position(x + 1, y - 1);
}

void ShadowLabel::setColor(engine::Color color) {
    front_->set_color(color);
    shadow_->set_color(engine::BLACK);
}

void ShadowLabel::runAction(engine::Action front_action, engine::Action shadow_action) {
    front_->run_action(std::move(front_action));
    shadow_->run_action(std::move(shadow_action));
}

void ShadowLabel::stopAllActions() {
    front_->stop_all_actions();
    shadow_->stop_all_actions();
}

void ShadowLabel::BeAdded(engine::Node* parent, int z) {
    if (!parent) return;
    // Both share one z, so only the order of adding sets the shadow apart from the text.
    parent->add_child(shadow_, z);
    parent->add_child(front_, z);
}
