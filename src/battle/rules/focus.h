#pragma once

class Rock;

// The unit that the info pad shows; may be null.
extern Rock* focus_rock;

// Null clears the focus and hides the pad.
void set_focus(Rock* rock);
void deal_set_focus(Rock* rock, bool show_marker);
