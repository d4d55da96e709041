/*
 * Runs the tutorial's pointers and a few hints for early acts. guide_event picks the step from the
 * queue position and shows its pointer. Apart from that, check_idle counts the time since the last
 * reset_idle and shows a blinking pointer when it grows too long.
 */
#include "battle/view/guide.h"

#include <algorithm>

#include "battle/rules/grid.h"
#include "battle/rules/roster.h"
#include "battle/rules/round.h"
#include "battle/rules/unit_state.h"
#include "battle/view/battle_layer.h"
#include "battle/view/effects.h"
#include "battle/view/float_labels.h"
#include "battle/view/info_text.h"
#include "campaign/regions.h"
#include "data/unit_ids.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "services/storage/stored_values.h"
#include "shell/ui/lang.h"
#include "shell/ui/pointers.h"
#include "shell/ui/screen.h"
#include "shell/ui/sound.h"

namespace act = engine::act;

// Raised by the go step. The drag and buy steps show nothing until it is set.
int g_guide_event_on = 0;

namespace {

constexpr float IDLE_SECONDS = 15;
constexpr int LAST_ACT_WITH_IDLE_POINTER = 4;
constexpr int LAST_ACT_WITH_PLACEMENT_HINT = 14;

// What the tutorial asks of a player before it offers a unit to buy.
constexpr int GUIDE_BUY_GOLD = 1000;
constexpr int GUIDE_BUY_ROSTER_LIMIT = 20;

float idle_time = 0;

void show_go_step() {
    g_guide_event_on = 1;
    g_game->guide_go_pointer->set_visible(true);
    ingame_infomation_show(g_lang_txt[TXT_GUIDE_STAGE]);
}

void show_drag_step() {
    g_game->guide_drag_pointer->set_visible(true);
    const Rock* hero = get_hero();
    if (!hero) return;

    const int row = rock_blk_y(hero);
    const int col = rock_blk_x(hero);
    const engine::Vec2 from{block2pos_x(col), block2pos_y(row)};
    // The target is row 2, column 4. A hero already standing there is sent to column 5 instead, so
    // that the finger always has a way to go.
    const engine::Vec2 to{block2pos_x(row == 2 && col == 4 ? 5 : 4), block2pos_y(2)};
    g_game->guide_drag_pointer->set_position(to + engine::Vec2{100, 30});

    engine::Sprite* finger = g_game->guide_finger;
    finger->set_visible(true);
    // The finger's loop never ends by itself, so the old one must be stopped before a repeated
    // call adds another.
    finger->stop_all_actions();
    finger->set_position(from);
    finger->run_action(act::forever(act::sequence({act::move_to(0.8f, to), act::wait(1), act::place(from)})));
}

void show_buy_step() {
    // Column 7 is tried before 8, and the first one that passes gets the pointer. If neither does,
    // the pointer is left as it was.
    for (const int col : {7, 8}) {
        if (!ckp_enemies(0, col, OWNER_PLAYER)) continue;
        g_game->guide_buy_pointer->set_position(block2pos_x(col) - 100, g_origin.y + 80);
        return g_game->guide_buy_pointer->set_visible(true);
    }
}

}  // namespace

bool if_in_guide() { return g_cur_act == TUTORIAL_ACT; }

bool check_in_guide_step(int step) { return if_in_guide() && e_a_data.queue_position == step; }

bool if_can_buy_guide_rock() {
    // The roster limit is exclusive and the gold limit inclusive: 19 cards and 1000 gold pass, 20
    // cards do not.
    return count_card_number_in_slot() < GUIDE_BUY_ROSTER_LIMIT && g_gold_num >= GUIDE_BUY_GOLD;
}

void guide_event() {
    if (!if_in_guide()) return;
    const int step = e_a_data.queue_position;
    engine::log("pos=%d, turn_num=%d\n", step, e_a_data.turn_num);
    if (step == GUIDE_STEP_GO) show_go_step();
    if (step == GUIDE_STEP_DRAG && g_guide_event_on) show_drag_step();
    if (step == GUIDE_STEP_BUY && g_guide_event_on && if_can_buy_guide_rock()) show_buy_step();
}

// During the tutorial, a priest becomes a soldier when the roster already holds a priest. Any
// other type, and any type outside the tutorial, comes back unchanged.
int deal_with_guide_event_priest(int type) {
    const bool second_priest = if_in_guide() && type == R_TYPE_PRIEST && get_rock_by_type_from_slot(R_TYPE_PRIEST);
    return second_priest ? R_TYPE_SOLDIER : type;
}

void check_idle(float dt) {
    idle_time += dt;
    if (idle_time <= IDLE_SECONDS) return;
    // The clock restarts before the conditions are checked, so a pointer that is held back now
    // gets its next chance only after more than another 15 s.
    idle_time = 0;

    const bool has_own_pointer = check_in_guide_step(GUIDE_STEP_GO) || check_in_guide_step(GUIDE_STEP_DRAG) ||
                                 check_in_guide_step(GUIDE_STEP_BUY);
    // if_win_check comes last, so it is called only when the act and the step would allow the
    // pointer.
    if (g_cur_act > LAST_ACT_WITH_IDLE_POINTER || has_own_pointer || if_win_check()) return;
    engine::log("Show IDLE_POINTER\n");
    FloatLabels::show(LABEL_TYPE_SPRITE_3S, g_origin.x + 82, 75, 0, 0, "guiderpointer1.png");
    play_effect(SOUND_IDLEPOINTER);
}

void reset_idle() { idle_time = 0; }

void key_rock_coming_guide() { show_headline(g_lang_txt[TXT_STRONG_ENEMY_1], g_lang_txt[TXT_STRONG_ENEMY_2], 5); }

void guide_show_ranged_show_put_in_back(int type) {
    static constexpr std::array<int, 6> RANGED{R_TYPE_MAGIC_FIRE,  R_TYPE_ARCHER,      R_TYPE_MAGIC_ICE,
                                               R_TYPE_MAGIC_BLACK, R_TYPE_MAGIC_LIGHT, R_TYPE_BOWMASTER};
    // The hint still appears in act 14 itself, and only for the types listed above.
    if (g_cur_act <= LAST_ACT_WITH_PLACEMENT_HINT && std::ranges::count(RANGED, type) > 0)
        ingame_infomation_bottomscreen_show(g_lang_txt[TXT_LONG_RANGE_IN_BACK_ROW], 4);
}
