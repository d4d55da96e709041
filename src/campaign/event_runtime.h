// Runs the current act's spawn events against the army's position.
#pragma once

struct X_Evt;

// Called at the start of every round. A positive result means that new units may be fading in.
int xevts_run();

// Runs one event; n is its index in the group, for the log.
int deal_with_xevt(X_Evt& evt, int n);

// Spawns one of the event's units at column x, row y.
void xevt_create_rock(const X_Evt& evt, int x, int y);

int get_evt_random_type(const X_Evt& evt);
int get_xevt_lv(const X_Evt& evt);
// 1 when a spawn in column x can be seen.
int get_xevt_ret(int x);
