/*
 * Follows g_all_imgbutton_enabled from frame to frame and claims touches while the flag is off.
 * update() acts only when the flag differs from its copy, so blocking starts and ends with the
 * first update after a change.
 */
#include "battle/view/button_blocker.h"

#include "engine/log.h"
#include "shell/ui/button_types.h"
#include "shell/ui/input_gate.h"

ButtonBlocker* ButtonBlocker::buttonblocker_create() {
    auto* blocker = engine::make<ButtonBlocker>();
    blocker->buttonblocker_init();
    return blocker;
}

void ButtonBlocker::buttonblocker_init() {
    gate_copy_ = g_all_imgbutton_enabled;
    schedule_update();
}

void ButtonBlocker::update(float) {
    if (gate_copy_ == g_all_imgbutton_enabled) return;
    gate_copy_ = g_all_imgbutton_enabled;
    blocking_ = !gate_copy_;
}

void ButtonBlocker::onEnter() {
    register_touch(PRIORITY_BUTTON_BLOCKER);
    Node::onEnter();
}

bool ButtonBlocker::onTouchBegan(const engine::Touch&) {
    if (blocking_) engine::log("Top imgButtonBlocker block a touch\n");
    return blocking_;
}
