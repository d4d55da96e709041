#pragma once

#include <functional>

#include "engine/menu.h"

// A menu item from frame names, of which `selected` and `disabled` may be null. Null, and logged, without a normal
// frame name; a normal frame missing from the sheets is logged and gives an item that shows nothing.
engine::MenuItem* create_button(const char* normal, const char* selected, const char* disabled,
                                std::function<void()> callback);
inline engine::MenuItem* create_button(const char* frame, std::function<void()> callback) {
    return create_button(frame, nullptr, nullptr, std::move(callback));
}

// A menu of one dimming item that covers the screen, and so takes every touch that reaches it.
engine::Menu* create_dimming_menu(std::function<void()> callback);
