#pragma once

#include "engine/label.h"

// Two arrows at the screen's edges that tell that a list scrolls. Place it at the screen's horizontal centre.
class LeftRightPointer : public engine::Node {
public:
    static LeftRightPointer* leftrightpointer_create();

    void set_pointer(bool left, bool right);

private:
    void leftrightpointer_init();
    engine::Sprite* add_arrow(float direction);

    engine::Sprite* left_arrow_ = nullptr;
    engine::Sprite* right_arrow_ = nullptr;
};

enum GuidePointerKind : int { POINTERBOX = 0, POINTERBOX2 = 1 };

// A text bubble.
class GuidePointer : public engine::Node {
public:
    // Null for an unknown kind or a null text.
    static GuidePointer* guidepointer_create(int kind, const char* text, float text_scale = 1);

    void reset_txt(const char* text);
    // A false argument leaves that flip as it is.
    void set_flip(bool flip_x, bool flip_y);
    void set_bg_scale(float scale) { picture_->set_scale(scale); }
    void set_txt_scale(float scale) { text_->set_scale(scale); }
    void set_txt_pos(float at_x, float at_y) { text_->set_position(at_x, at_y); }
    void set_opacity(int opacity) override;
    // Shows the bubble at full strength; unless `keep` is set it fades after a while.
    void do_action(int keep);

    engine::Label* label() const { return text_; }

private:
    void guidepointer_init(int kind, const char* text, float text_scale);
    void lay_out_text(float jp_ko_scale);

    engine::Label* text_ = nullptr;
    engine::Sprite* picture_ = nullptr;
};
