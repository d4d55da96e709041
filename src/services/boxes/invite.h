#pragma once

// The box in which the player enters the code of whoever invited them. There is one for the whole run.

#include <string>

namespace engine {
class Node;
}

void invitecode_inputbox_create();
void invitecode_inputbox_show(engine::Node* parent);
void invitecode_inputbox_hide();
std::string invitecode_inputbox_get_text();  // empty without a box

void inputbox_invitecode_submit_click();
void inputbox_invitecode_exit_click();
