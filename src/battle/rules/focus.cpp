/*
 * Records the focused unit, hiding the pad for null and showing the marker only on request.
 */
#include "battle/rules/focus.h"

#include "battle/view/battle_cues.h"

Rock* focus_rock = nullptr;

void set_focus(Rock* rock) { deal_set_focus(rock, true); }

void deal_set_focus(Rock* rock, bool show_marker) {
    focus_rock = rock;
    if (!rock) {
        hide_info_pad();
    } else if (show_marker) {
        set_focus_marker_visible(true);
    }
}
