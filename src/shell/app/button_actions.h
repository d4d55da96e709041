#pragma once

// Runs the action of a ButtonType at once, as the end of a click does.
void run_button_action(int type);

void button_go_func();
void button_stay_func();
void button_goto_policy();
void button_goto_agreement();
