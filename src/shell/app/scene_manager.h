#pragma once

class SceneLayer;

enum SceneId : int {
    SC_TITLE,
    SC_FIRST,
    SC_ACT_SHOW,
    SC_BATTLE,
    SC_PURCHASE,
    SC_CHOOSEHERO,
    SC_THECARDSLOT,
    SC_TASK,
    SC_ACTSELECT,
    SC_COUNT
};

struct SceneManager {
    int pre_sc = SC_TITLE;  // The scene left by the last switch.
    int cur_sc = SC_TITLE;
};

extern SceneManager sc_manager;

// 1 once the loader has finished.
extern int g_init_finish;
// Set by every scene switch: floating labels and effects remove themselves on seeing it. The battle clears it.
extern int g_labelclear;
// False while the app is in the background.
extern bool g_mask_enabled;

// Every scene is built once and kept for the whole run.
void create_first_sc();
// False when there is no first scene to run: the game then has nothing to show, and must end.
bool run_first_sc();
void create_all_other_sc();
void add_imgbutton_blocker_for_all_other_sc();

// The layer of the current scene, the parent of dialogs and toasts.
SceneLayer* get_cur_sc();
const char* sc_name(int id);
// Callers pass their own id as `from`. The switch fades through white.
void goto_sc(int from, int to, float seconds = 0);
