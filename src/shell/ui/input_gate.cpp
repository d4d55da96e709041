/*
 * Reports the shared gate flag without changing it, logging each refusal.
 */
#include "shell/ui/input_gate.h"

#include "engine/log.h"

bool gate_is_open(const char* callback_name) {
    if (!g_all_imgbutton_enabled) engine::log("%s g_all_imgbutton_enabled == false\n", callback_name);
    return g_all_imgbutton_enabled;
}
