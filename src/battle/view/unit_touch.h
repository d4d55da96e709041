// Dragging and tapping units. The touch callbacks themselves are members of Rock.
#pragma once

#include "engine/geometry.h"

// The last drag.
struct DragRecord {
    engine::Vec2 touch_down;  // in the unit's own coordinates
    int src_row = 0;
    int src_col = 0;
    int dst_row = 0;
    int dst_col = 0;
};
extern DragRecord g_drag;

extern bool g_touch_while_inbattle_stat;  // a player unit is held while units act
extern bool g_focus_on_touch_down;        // the focused unit holds an unfinished touch
extern float g_press_time;                // since the drag began
extern int g_rock_moved;                  // the last drag moved or swapped a unit
extern float g_inbattle_touch_idle;       // since the last hint that dragging must wait

// Units are acting.
bool in_battle_stat();

// Both finish a drag whose touch end was lost, as happens when the app is paused.
void correct_rocks_drag_stat();
void correct_touch_stat();
