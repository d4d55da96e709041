/*
 * Turns a touch into one delayed click. A press closes a gate shared by all buttons, highlights
 * the button and starts a timer; the timer calls imgbutton_func, which runs the action for the
 * button's type. While the gate is closed other buttons refuse presses, but a BLACKBLOCK goes on
 * swallowing touches. gate_holder remembers who closed the gate, so that a button which leaves the
 * scene before its click can open it again.
 */
#include "shell/ui/img_button.h"

#include "engine/log.h"
#include "shell/ui/labels.h"
#include "shell/ui/sound.h"

namespace act = engine::act;

namespace {

constexpr int CLICK_TIMER = 1;
constexpr float CLICK_DELAY = 0.22f;  // The pulse ends just before it.
constexpr float SHORT_CLICK_DELAY = 0.04f;
constexpr float PULSE_SCALE = 1.12f;
// Growing and shrinking take 2 * 0.096 = 0.192 s, which must stay below the 0.22 s of CLICK_DELAY.
constexpr float PULSE_HALF_SECONDS = 0.096f;
constexpr int FRAME_Z = -1;

// The button whose press closed the gate.
const IMGButton* gate_holder = nullptr;

}  // namespace

IMGButton* IMGButton::imgbutton_create(int type, const char* normal_frame, const char* highlight_frame, int priority) {
    if (type < 0 || type >= BUTTON_TYPE_COUNT) {
        engine::log("Error,imgbutton_create, type out of range\n");
        return nullptr;
    }
    if (!normal_frame || !highlight_frame) return nullptr;

    auto* button = engine::make<IMGButton>();
    // Only stored here. onEnter hands it to the touch registration, so it must be set before the
    // button enters a scene.
    button->priority_ = priority;
    return button->imgbutton_init(type, normal_frame, highlight_frame) ? button : nullptr;
}

bool IMGButton::imgbutton_init(int type, const char* normal_frame, const char* highlight_frame) {
    button_type = type;
    normal_frame_ = create_sprite(normal_frame);
    highlight_frame_ = create_sprite(highlight_frame);

    // Below zero, so that labels and icons added to the button at z 0 are drawn over its frames.
    add_child(normal_frame_, FRAME_Z);
    add_child(highlight_frame_, FRAME_Z);
    set_highlight(false);
    return true;
}

void IMGButton::set_highlight(bool on) {
    normal_frame_->set_visible(!on);
    highlight_frame_->set_visible(on);
}

void IMGButton::set_scale_value(float scale) {
    scale_value_ = scale;
    normal_frame_->set_scale(scale);
    highlight_frame_->set_scale(scale);
}

void IMGButton::set_opacity(int opacity) {
    Sprite::set_opacity(opacity);
    // The visible pictures are the two child frames. Both get the value, so that a later switch of
    // the highlight does not change the look.
    normal_frame_->set_opacity(opacity);
    highlight_frame_->set_opacity(opacity);
}

void IMGButton::set_color(engine::Color color) {
    Sprite::set_color(color);
    normal_frame_->set_color(color);
    highlight_frame_->set_color(color);
}

engine::Rect IMGButton::rect() const {
    // The extra size is scaled too. A 100 by 40 button with an adjustment of 20 by 4 gives 120 by
    // 44 at scale 1, starting at (-60, -22), and 240 by 88 at scale 2.
    const engine::Size area{(width() + adjust_.width) * scale_value_, (height() + adjust_.height) * scale_value_};
    return {{-area.width / 2, -area.height / 2}, area};
}

bool IMGButton::containsTouchLocation(const engine::Touch& touch) const {
    return rect().contains(to_local(touch.location));
}

void IMGButton::onEnter() {
    register_touch(priority_);
    Sprite::onEnter();
}

void IMGButton::onExit() {
    drop_pending_click();
    Sprite::onExit();
}

void IMGButton::cleanup() {
    // After onExit has done the same, gate_holder is no longer this button, so the second call
    // merely unschedules again.
    drop_pending_click();
    Sprite::cleanup();
}

bool IMGButton::onTouchBegan(const engine::Touch& touch) {
    if (!containsTouchLocation(touch)) return false;
    // Tested before the gate and the enabled flag, so a modal backdrop holds back touches even
    // while another button's click is pending.
    if (button_type == BLACKBLOCK) {
        engine::log("button BLACKBLOCK is touched,do nothing\n");
        return true;
    }
    if (!g_all_imgbutton_enabled) {
        engine::log("g_all_imgbutton_enabled is false\n");
        return false;
    }
    if (!getVisible() || !enabled_) {
        engine::log("IMGButton is disabled or not visible\n");
        return false;
    }
    press();
    return true;
}

bool IMGButton::onScrollWheel(engine::Vec2 world, engine::Vec2) {
    return button_type == BLACKBLOCK && rect().contains(to_local(world));
}

void IMGButton::press() {
    engine::log("IMGButton touch down, type=%d\n", button_type);
    if (play_effect_sound_) play_button_effect();
    // Closed before the timer starts, so a second tap during the delay cannot queue another click
    // on this or any other button.
    g_all_imgbutton_enabled = false;
    g_block_rock_touch = 1;
    gate_holder = this;
    set_highlight(true);

    if (pulses()) imgbutton_jump(this);
    // The normal delay is 0.22 s with the pulse, and the short one is 0.04 s without it. With
    // delay_effect_ off the delay is 0, whatever use_short_delay_ says.
    const float delay = pulses() ? CLICK_DELAY : delay_effect_ ? SHORT_CLICK_DELAY : 0;
    const auto click = [this](float) { imgbutton_func(); };
    schedule(CLICK_TIMER, click, 0, 0, delay);
}

void IMGButton::open_gate() {
    g_all_imgbutton_enabled = true;
    g_block_rock_touch = 0;
    gate_holder = nullptr;
}

// The timer of a button outside the scene never fires, so nothing else would ever open the gate again.
void IMGButton::drop_pending_click() {
    unschedule(CLICK_TIMER);
    // A different button may be waiting for its own click; opening its gate here would let further
    // presses in too early.
    if (gate_holder != this) return;
    open_gate();
    set_highlight(false);
    if (pulses()) {
        stop_all_actions();
        // A pulse cut off midway would leave the node at some scale up to 1.12, and the button
        // would come back enlarged.
        set_scale(1);
    }
}

void IMGButton::stop_action_and_func() {
    engine::log("call stop_action_and_func\n");
    // gate_holder is left as it is, so that drop_pending_click can still open the gate when the
    // button leaves the scene.
    stop_all_actions();
    unschedule_timers();
    set_scale(1);
}

engine::Action imgbutton_pulse() {
    return act::sequence({act::scale_to(PULSE_HALF_SECONDS, PULSE_SCALE), act::scale_to(PULSE_HALF_SECONDS, 1)});
}

void imgbutton_jump(IMGButton* button) {
    button->stop_all_actions();
    // A pulse that interrupts another one starts from the normal size again.
    button->set_scale(1);
    button->run_action(imgbutton_pulse());
}

IMGButton* add_imgbutton(engine::Node* parent, int type, const char* frame, engine::Vec2 at, int priority) {
    IMGButton* button = IMGButton::imgbutton_create(type, frame, frame, priority);
    if (!button) return nullptr;
    button->set_position(at);
    return parent ? parent->add_child(button) : button;
}

IMGButton* create_dimming_button(int type, engine::Vec2 centre, int priority) {
    IMGButton* button = add_imgbutton(nullptr, type, "bigmenu_bg.png", centre, priority);
    // Scales the frames and the touch area together, so the button takes touches wherever it dims.
    button->set_scale_value(16);
    button->set_color(engine::BLACK);
    button->set_opacity(80);
    return button;
}
