#pragma once

#include "engine/sprite.h"
#include "shell/ui/button_types.h"
#include "shell/ui/input_gate.h"

// The game's tappable button. It carries no callback: its type selects a row of the action table. The node has no size
// of its own, so its frames, and any child at (0, 0), are centred on its position.
class IMGButton : public engine::Sprite {
public:
    // Null for a type out of range or a missing frame.
    static IMGButton* imgbutton_create(int type, const char* normal_frame, const char* highlight_frame,
                                       int priority = PRIORITY_BUTTON);

    int button_type = BLACKBLOCK;

    // A disabled button ignores touches and looks the same.
    bool isEnabled() const { return enabled_; }
    void set_enable(bool enabled) { enabled_ = enabled; }
    // Its own flag: a button under a hidden parent still takes touches.
    bool getVisible() const { return is_visible(); }
    // A button stays highlighted after its action, until its owner says otherwise.
    void set_highlight(bool on);
    bool is_highlighted() const { return highlight_frame_->is_visible(); }

    // Scales the frames and the touch area. The node's own scale belongs to the pulse.
    void set_scale_value(float scale);
    float get_scale_value() const { return scale_value_; }
    // Enlarges the touch area.
    void set_adjust_rect_size(float extra_width, float extra_height) { adjust_ = {extra_width, extra_height}; }

    void set_play_effect_sound(bool on) { play_effect_sound_ = on; }
    // Off: the action runs on the next frame, without the pulse.
    void set_delay_effect(bool on) { delay_effect_ = on; }
    // On: the action runs after a moment, without the pulse.
    void set_use_short_delay(bool on) { use_short_delay_ = on; }

    // The touch area, in the button's coordinates.
    engine::Rect rect() const;
    bool containsTouchLocation(const engine::Touch& touch) const;

    // Cancels a pending click. The gate stays closed until the caller opens it or the button leaves the scene.
    void stop_action_and_func();

    engine::Size content_size() const override { return normal_frame_->content_size(); }
    void set_opacity(int opacity) override;
    void set_color(engine::Color color) override;
    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    // A box's backdrop keeps the wheel from the lists beneath it, as it keeps their touches.
    bool onScrollWheel(engine::Vec2 world, engine::Vec2 drag) override;

private:
    bool imgbutton_init(int type, const char* normal_frame, const char* highlight_frame);
    bool pulses() const { return delay_effect_ && !use_short_delay_; }
    void press();
    void drop_pending_click();
    static void open_gate();
    void imgbutton_func();  // In shell/app/button_actions.cpp, beside the action table.

    bool enabled_ = true;
    bool play_effect_sound_ = true;
    bool delay_effect_ = true;
    bool use_short_delay_ = false;
    int priority_ = PRIORITY_BUTTON;
    float scale_value_ = 1;
    engine::Size adjust_;
    engine::Ref<engine::Sprite> normal_frame_;
    engine::Ref<engine::Sprite> highlight_frame_;
};

// The pulse of a pressed button.
engine::Action imgbutton_pulse();
void imgbutton_jump(IMGButton* button);

// Makes a button that shows one frame, highlighted or not, and puts it on the parent.
IMGButton* add_imgbutton(engine::Node* parent, int type, const char* frame, engine::Vec2 at,
                         int priority = PRIORITY_BUTTON);
// A button that dims the whole screen around `centre`. As a BLACKBLOCK it is the background of a modal box.
IMGButton* create_dimming_button(int type, engine::Vec2 centre, int priority);
