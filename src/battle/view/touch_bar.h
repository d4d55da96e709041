#pragma once

#include <array>

#include "engine/label.h"
#include "engine/sprite.h"

// The types below TB_TYPE_BATTLE_MV_BG are the bars of the unit info pad; those above 0 have a third text.
inline constexpr int TB_TYPE_TWO_TEXTS = 0;
inline constexpr int TB_TYPE_BATTLE_MV_BG = 8;

// A picture, centred on the bar's origin, that explains itself while it is held: its left half shows text 1, its
// right half texts 2 and 3. TB_TYPE_BATTLE_MV_BG instead takes any touch left over and scrolls the battlefield.
class TouchBar : public engine::Node {
public:
    // A null text leaves its pop-up out.
    static TouchBar* touchbar_create(int type, const char* frame, const char* text1, const char* text2);
    void touchbar_init(int type, const char* frame, const char* text1, const char* text2);

    void set_adjust_rect_size(float w, float h) { adjust_ = {w, h}; }
    engine::Rect rect() const;
    bool containsTouchLocation(const engine::Touch& touch) const;

    // 0 shows nothing, 1 text 1, 2 texts 2 and 3.
    void reset_txt_visible(int n);
    void reset_txt1(const char* text) { popups_[0].set_text(text); }
    void reset_txt2(const char* text) { popups_[1].set_text(text); }
    void reset_txt3(const char* text) { popups_[2].set_text(text); }
    void reset_txt1_pos(float at_x, float at_y) { popups_[0].move_to({at_x, at_y}); }
    void reset_txt2_pos(float at_x, float at_y) { popups_[1].move_to({at_x, at_y}); }
    // The first touch of a hero's skill bar dismisses the info pad's skill hint for good.
    void reset_skillbar_hero_flag(int flag) { skillbar_hero_flag_ = flag; }

    // The look is the picture's alone, so that the pop-ups keep theirs.
    engine::Sprite* picture() const { return bar_picture_; }
    void set_scale(float scale);
    void set_opacity(int opacity) override;
    void set_color(engine::Color color) override;
    engine::Size content_size() const override;

    void onEnter() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    struct Popup {
        void set_text(const char* text);
        void move_to(engine::Vec2 position);

        engine::Node* node = nullptr;
        engine::Label* label = nullptr;
    };

    Popup add_popup(const char* text, engine::Vec2 position, float strip_scale_y, float text_y);

    int tb_type_ = 0;
    int skillbar_hero_flag_ = 0;
    engine::Sprite* bar_picture_ = nullptr;
    std::array<Popup, 3> popups_;
    engine::Size adjust_;
    float last_drag_x_ = 0;
};
