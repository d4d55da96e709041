#pragma once

// One action at a time: a press on any image button closes the gate until that button's action runs.
inline bool g_all_imgbutton_enabled = true;
// 1 for the same span, so that units on the grid ignore touches.
inline int g_block_rock_touch = 0;

// The first test of every menu item's callback. Logs the callback's name when the gate is closed.
[[nodiscard]] bool gate_is_open(const char* callback_name);
