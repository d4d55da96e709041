#pragma once

#include <string>

#include "engine/label.h"

// A text and its shadow, one point right and down. A handle: keep it by value, and copies share the two labels.
class ShadowLabel {
public:
    static ShadowLabel create(const char* text, const char* font);

    // False for a handle that was never given labels.
    explicit operator bool() const { return front_ != nullptr; }
    engine::Label* front() const { return front_; }
    engine::Label* shadow() const { return shadow_; }

    void setString(const char* text);
    void setString(const std::string& text) { setString(text.c_str()); }
    void setScale(float scale);
    void setVisible(bool visible);
    void setAnchorPoint(float x, float y);
    void setPosition(float x, float y);
    // The shadow turns black.
    void setColor(engine::Color color);

    float getPositionX() const { return front_->x(); }
    float getPositionY() const { return front_->y(); }
    engine::Size getContentSize() const { return front_->content_size(); }

    void runAction(engine::Action front_action, engine::Action shadow_action);
    void stopAllActions();

    void BeAdded(engine::Node* parent, int z = 0);

private:
    engine::Ref<engine::Label> front_;
    engine::Ref<engine::Label> shadow_;
};
