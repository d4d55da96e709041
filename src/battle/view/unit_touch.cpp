/*
 * Turns touches on a unit into either a drag that rearranges the formation or, while units act, a
 * tap or slide that moves nothing. onTouchBegan picks the case and records it in the battle state
 * or in g_touch_while_inbattle_stat, and onTouchEnded reads that flag to choose touch_end2 or
 * touch_end. A drag moves only the sprite until drop asks rock_move whether the rules allow it.
 * The correct_ functions end a touch whose end never arrived, using the same touch_end.
 */
#include "battle/view/unit_touch.h"

#include <algorithm>
#include <cmath>

#include "battle/rules/battle_state.h"
#include "battle/rules/focus.h"
#include "battle/rules/grid.h"
#include "battle/rules/movement.h"
#include "battle/rules/rock.h"
#include "battle/rules/stats.h"
#include "battle/rules/turns.h"
#include "battle/view/info_text.h"
#include "battle/view/static_labels.h"
#include "campaign/regions.h"
#include "data/unit_ids.h"
#include "engine/log.h"
#include "menus/info_pad.h"
#include "shell/ui/button_types.h"
#include "shell/ui/input_gate.h"
#include "shell/ui/lang.h"
#include "shell/ui/sound.h"
#include "units/behaviours/archers.h"

DragRecord g_drag;
bool g_touch_while_inbattle_stat = false;
bool g_focus_on_touch_down = false;
float g_press_time = 0;
int g_rock_moved = 0;
float g_inbattle_touch_idle = 0;

namespace {

// Measured on each axis by itself: a slide of (14, 14) still counts as a tap, one of (16, 0) does
// not.
constexpr float SLIDE_DISTANCE = 15;
constexpr float SECONDS_BETWEEN_HINTS = 1.5f;

engine::Vec2 inbattle_touch_down;

void start_drag(Rock& rock, engine::Vec2 touch_down) {
    // The source block is noted before the unit moves, since a refused drop has to put it back
    // there.
    g_drag = {.touch_down = touch_down, .src_row = rock_blk_y(&rock), .src_col = rock_blk_x(&rock)};
    rock.set_z(get_r_top_order());
    g_stat_go(G_STAT_QUEUEING, G_STAT_DRAGGING, "start dragging");
    g_press_time = 0;
    g_focus_on_touch_down = true;
    g_rock_moved = 0;
}

void start_inbattle_touch(engine::Vec2 touch_down) {
    engine::log("touch rock IN BATTLE,x=%f, y=%f\n", touch_down.x, touch_down.y);
    g_touch_while_inbattle_stat = true;
    g_focus_on_touch_down = true;
    inbattle_touch_down = touch_down;
}

// The block under the unit counts, not the one under the finger.
void drop(Rock& rock) {
    g_drag.dst_row = pos2block_y(rock.pos_y);
    g_drag.dst_col = pos2block_x(rock.pos_x);
    const MoveResult result = rock_move(g_drag.src_row, g_drag.src_col, g_drag.dst_row, g_drag.dst_col);
    // A refused move is neither queued nor counted, and g_rock_moved keeps the 0 that start_drag
    // gave it.
    if (result == MOVE_REFUSED) return rock.stand_at(g_drag.src_row, g_drag.src_col);

    rock.stand_at(g_drag.dst_row, g_drag.dst_col);
    // After a swap the grid already holds the other unit at the source block, so only its sprite
    // still has to be placed there.
    if (result == MOVE_SWAPPED) getrock(g_drag.src_row, g_drag.src_col)->stand_at(g_drag.src_row, g_drag.src_col);
    queue_change(g_drag.src_row, g_drag.src_col, g_drag.dst_row, g_drag.dst_col);
    ++e_a_data.player_moves;
    g_rock_moved = 1;
}

void open_infopad() { battlesc_check_infopad(false, 0, 0); }

}  // namespace

bool in_battle_stat() { return get_stat() == G_STAT_ROCK_ATTACKING || get_stat() == G_STAT_AI_ROCK_MOVING; }

void Rock::onEnter() {
    register_touch(PRIORITY_UNIT);
    Sprite::onEnter();
}

// Returns true only when a drag or an in-battle touch has begun, the two cases that onTouchEnded
// must finish.
bool Rock::onTouchBegan(const engine::Touch& touch) {
    if (!containsTouchLocation(touch) || g_block_rock_touch) return false;
    engine::log("touched rock.id=%d,blkx=%d,blky=%d, isboss=%d, life/str=%d/%d\n", id, rock_blk_x(this),
                rock_blk_y(this), is_boss, life, count_str(this));
    engine::log("touched rock.lucky=%d, rock.turn=%d\n", lucky, turn);
    engine::log("stat=%d\n", get_stat());

    // A new touch during a drag means the old one never ended. This touch is spent on finishing it
    // and starts nothing itself.
    if (get_stat() == G_STAT_DRAGGING) {
        engine::log("Warning,A TouchEnd seems lost.\n");
        correct_touch_stat();
        return false;
    }
    // Left set, the flag would make onTouchMoved ignore the coming drag and send its end to
    // touch_end2, which never leaves G_STAT_DRAGGING.
    if (g_touch_while_inbattle_stat) {
        engine::log("Warning, a touch_end2 seems lost.\n");
        g_touch_while_inbattle_stat = false;
    }
    set_focus(this);
    play_effect(SOUND_ROCKTOUCHBEGIN);

    const engine::Vec2 touch_down = to_local_from_anchor(touch.location);
    if (is_player() && get_stat() == G_STAT_QUEUEING) {
        start_drag(*this, touch_down);
        return true;
    }
    if (is_player() && in_battle_stat()) {
        start_inbattle_touch(touch_down);
        return true;
    }
    open_infopad();
    return false;
}

void Rock::onTouchMoved(const engine::Touch& touch) {
    if (is_computer() || g_touch_while_inbattle_stat || get_stat() != G_STAT_DRAGGING) return;
    dragging = true;
    // Keeps the grabbed point of the unit under the finger. With touch_down (4, 6), the finger now
    // at (14, 6) in the unit's coordinates and the unit at (100, 200), wanted is (110, 200).
    const engine::Vec2 wanted = position() + to_local_from_anchor(touch.location) - g_drag.touch_down;
    // The clamp keeps the unit inside the formation's columns and the grid's rows, so drop works
    // out its block from a position within them.
    pos_x = std::clamp(wanted.x, block2pos_x(FORMATION_FIRST_COL), block2pos_x(FORMATION_LAST_COL));
    pos_y = std::clamp(wanted.y, block2pos_y(0), block2pos_y(GRID_ROWS - 1));
    set_position(pos_x, pos_y);
    rockmove_show_line(true);
}

void Rock::onTouchEnded(const engine::Touch& touch) {
    if (g_touch_while_inbattle_stat) {
        const engine::Vec2 at = to_local_from_anchor(touch.location);
        engine::log("goto touch_end2, g_touch_while_inbattle_stat is true, x=%f, y=%f\n", at.x, at.y);
        return touch_end2(at.x, at.y);
    }
    engine::log("goto touch_end\n");
    touch_end();
    battlesc_check_infopad(true, g_press_time, g_rock_moved);
}

void Rock::touch_end() {
    if (is_computer()) return;
    if (g_touch_while_inbattle_stat) return engine::log("Error,touch_end, g_touch_while_inbattle_stat == true\n");
    if (get_stat() != G_STAT_DRAGGING) return engine::log("Error.touch_end is called from stat not G_STAT_DRAGGING\n");

    // The flag is set by the first movement, so a touch that never moved is dropped without the
    // sound.
    if (dragging) play_effect(SOUND_ROCKTOUCHEND);
    dragging = false;
    g_focus_on_touch_down = false;
    drop(*this);
    rockmove_show_line(false);
    // Has to follow drop, which fills in dst_col.
    if (type == R_TYPE_BOWMASTER) show_bowmaster_luck_change(this, g_drag.src_col, g_drag.dst_col);
    g_stat_go(G_STAT_DRAGGING, G_STAT_QUEUEING, "end dragging");
}

void Rock::touch_end2(float touch_x, float touch_y) {
    if (!g_touch_while_inbattle_stat) return engine::log("Error,touch_end2, g_touch_while_inbattle_stat == false\n");

    const engine::Vec2 slide = engine::Vec2{touch_x, touch_y} - inbattle_touch_down;
    if (std::abs(slide.x) <= SLIDE_DISTANCE && std::abs(slide.y) <= SLIDE_DISTANCE) {
        open_infopad();
    } else if (g_inbattle_touch_idle > SECONDS_BETWEEN_HINTS) {
        g_inbattle_touch_idle = 0;
        ingame_infomation_show(g_lang_txt[TXT_DRAG_AFTER_TURN]);
    }
    g_touch_while_inbattle_stat = false;
    g_focus_on_touch_down = false;
}

// touch_end may move a unit to a block the loop has yet to reach, but it has cleared the dragging
// flag by then, so the unit isn't dropped twice.
void correct_rocks_drag_stat() {
    for (int block = GRID_BLOCKS - 1; block >= 0; --block) {
        Rock* rock = screen_block[block].rock;
        if (!rock || !rock->dragging) continue;
        rock->touch_end();
        engine::log("######Warning,correct a wrong drag stat\n");
    }
}

void correct_touch_stat() {
    if (!focus_rock || !focus_rock->is_player() || !g_focus_on_touch_down) return;
    if (get_stat() == G_STAT_DRAGGING) {
        focus_rock->touch_end();
    } else {
        // A touch made while the units acted has nothing to drop.
        g_touch_while_inbattle_stat = g_focus_on_touch_down = false;
    }
    engine::log("######Warning,correct a wrong focus_rock touch_down stat\n");
}
