#pragma once

class Rock;

enum BattleState : int {
    G_STAT_GAMESTOP = 0,    // No battle is running.
    G_STAT_QUEUEING,        // Waiting for GO, STAY or a drag.
    G_STAT_ROCK_ATTACKING,  // An attack is under way.
    G_STAT_QUEUE_GO,        // The army advances.
    G_STAT_DRAGGING,        // The player drags a unit.
    G_STAT_AI_SELECT_ROCK,  // The next unit to act is chosen.
    G_STAT_AI_ROCK_MOVING,  // A computer unit walks.
    G_STAT_QUEUE_BLOCK,     // The army could not advance.
    G_STAT_ALPHY,           // Spawned units fade in.
    G_STAT_COUNT
};

int get_stat();
// The only way to change the state. Refused, and logged with `note`, unless `src_stat` is the current state.
// Entering a state may chain into further ones before this returns. `rock` is the walker of G_STAT_AI_ROCK_MOVING.
bool g_stat_go(int src_stat, int dst_stat, const char* note, Rock* rock = nullptr);
void g_stat_update(float dt);
// Takes the snapshot of shields, rebirth areas and cure cuts that holds for the next action.
void rebuild_auras();

enum ControlSignal : int { SIGNAL_NONE = -1, SIGNAL_MAINMENU = 0, SIGNAL_RESTART = 1 };

extern int cur_signal;
// Keeps the signal until the units have finished their action. A stopped battle has no next action, so there the
// signal is carried out at once.
void send_signalx(int signal);
void do_signalx(int signal);
// Carries out the pending signal and returns it, or SIGNAL_NONE.
int deal_with_signal();

extern int has_shown_txt_not_attack_after_drag;
