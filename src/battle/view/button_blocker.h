#pragma once

#include "engine/node.h"

// Swallows every touch on its scene while an image button's action is pending.
class ButtonBlocker : public engine::Node {
public:
    static ButtonBlocker* buttonblocker_create();
    void buttonblocker_init();

    void update(float dt) override;
    void onEnter() override;
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    bool blocking_ = false;
    bool gate_copy_ = true;
};
