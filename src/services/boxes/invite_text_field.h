#pragma once

#include <string>

#include "engine/scene.h"
#include "engine/text_input.h"

// Watches every touch without taking it, and tells whether a tap fell on the tracked node.
class KeyboardNotificationLayer : public engine::Layer {
public:
    KeyboardNotificationLayer() { set_touch_enabled(true); }

    void registerWithTouchDispatcher() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

protected:
    virtual void onClickTrackNode(bool clicked) = 0;

    engine::Node* tracked_node_ = nullptr;
};

// The line in which an invite code is typed. The field's own text is the only copy, so what is sent is what is shown.
class InviteTextField : public KeyboardNotificationLayer, private engine::TextFieldDelegate {
public:
    static InviteTextField* textfield_create(engine::Vec2 at) { return engine::make<InviteTextField>(at); }
    explicit InviteTextField(engine::Vec2 at);

    std::string get_text_to_upper() const;

private:
    void onClickTrackNode(bool clicked) override;
    bool onTextFieldInsertText(engine::TextField* field, std::string_view character) override;

    engine::TextField* field_;
};
