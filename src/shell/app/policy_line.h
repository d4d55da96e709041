#pragma once

#include "engine/node.h"

// "I have read and agree Privacy Policy and User Agreement", at the foot of the title and of the main menu. The scene
// puts its own kind of buttons on the node, at the three places given.
struct PolicyLine {
    engine::Node* node;
    engine::Vec2 tick_box;
    engine::Vec2 policy_link;
    engine::Vec2 agreement_link;
};

PolicyLine add_policy_line(engine::Node* layer);

// Gives or withdraws the agreement and stores it. The mark is shown while it is given.
void toggle_policy_agreement(engine::Node* tick_mark);
