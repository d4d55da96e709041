/*
 * Runs the battle as a state machine: g_stat_go checks a change and enters the new state, and
 * g_stat_update moves the timed states on. The hub is G_STAT_AI_SELECT_ROCK, which picks a unit,
 * lets it attack or walk, and is entered again after each action until no unit is left to act and
 * the player's turn comes. Entering a state may itself call g_stat_go, so a whole chain of changes
 * can be over before the first call returns. A request to restart or leave a running battle waits
 * in cur_signal until the player's turn or the next choice of a unit.
 */
#include "battle/rules/battle_state.h"

#include <utility>

#include "battle/rules/grid.h"
#include "battle/rules/movement.h"
#include "battle/rules/rock.h"
#include "battle/rules/round.h"
#include "battle/rules/targeting.h"
#include "battle/rules/turns.h"
#include "battle/rules/ufo.h"
#include "battle/view/battle_cues.h"
#include "battle/view/controls.h"
#include "battle/view/ground_scroll.h"
#include "battle/view/guide.h"
#include "battle/view/info_text.h"
#include "campaign/act_result.h"
#include "campaign/regions.h"
#include "engine/log.h"
#include "shell/app/scene_manager.h"
#include "shell/ui/lang.h"
#include "shell/ui/sound.h"
#include "units/behaviours/auras.h"

// Room for one waiting signal: a later one replaces it.
int cur_signal = SIGNAL_NONE;
int has_shown_txt_not_attack_after_drag = 0;

namespace {

// Each is a little longer than the animation that it waits for.
constexpr float ATTACK_SECONDS = 0.34f;
constexpr float ADVANCE_SECONDS = 0.45f;
constexpr float WALK_SECONDS = 0.45f;
constexpr float FADE_IN_SECONDS = 0.35f;

int current_state = G_STAT_GAMESTOP;

// The seconds spent in each timed state since it was last entered.
float rock_attacking_cost = 0;
float queue_go_cost = 0;
float ai_rock_moving_cost = 0;
float rock_alpha_cost = 0;

bool is_state(int state) { return state >= 0 && state < G_STAT_COUNT; }
bool is_signal(int signal) { return signal == SIGNAL_MAINMENU || signal == SIGNAL_RESTART; }

// In the drag lesson the main buttons stay off until the player has come back from a drag. STAY
// remains off even then, and the hint is shown only while its flag is still 0.
void set_drag_lesson_buttons(int src_stat) {
    if (src_stat != G_STAT_DRAGGING) {
        set_button_group1(false);
        return;
    }
    set_button_group1(true);
    set_button_stay(false);
    show_drag_lesson_done();
    if (!has_shown_txt_not_attack_after_drag) {
        has_shown_txt_not_attack_after_drag = 1;
        ingame_infomation_show(g_lang_txt[TXT_NO_ATTACK_AFTER_DRAG]);
    }
}

void set_recruit_lesson_buttons() {
    const bool recruit_in_sight = ckp_enemies(0, 7, OWNER_PLAYER) || ckp_enemies(0, 8, OWNER_PLAYER);
    if (if_can_buy_guide_rock() && recruit_in_sight) {
        set_button_group1(false);
        enable_recruit_button();
    } else if (recruit_in_sight) {
        // The recruit is in sight and the guide's unit can no longer be bought, so the lesson is
        // over. Clearing the flag sends later turns to the plain branch of
        // set_player_turn_buttons.
        set_button_group1(true);
        g_guide_event_on = 0;
    } else {
        set_button_group1_enable_with_except_button_go();
    }
}

// The tutorial leaves only the buttons that its current step is about.
void set_player_turn_buttons(int src_stat) {
    if (g_guide_event_on && check_in_guide_step(GUIDE_STEP_DRAG)) {
        set_drag_lesson_buttons(src_stat);
    } else if (g_guide_event_on && check_in_guide_step(GUIDE_STEP_BUY)) {
        set_recruit_lesson_buttons();
    } else {
        set_button_group1(true);
    }
}

// While the units have the field, only the menu stays within reach.
void set_buttons(int src_stat, int dst_stat) {
    if (dst_stat == G_STAT_QUEUEING) {
        set_player_turn_buttons(src_stat);
    } else {
        set_button_group1(false);
    }
    set_button_group2(dst_stat != G_STAT_GAMESTOP && dst_stat != G_STAT_DRAGGING);
}

void begin_player_turn(int src_stat) {
    // By the time this test is true the signal has already been carried out, so all that is left
    // is to stop the battle without starting a turn.
    if (deal_with_signal() != SIGNAL_NONE) {
        g_stat_go(G_STAT_QUEUEING, G_STAT_GAMESTOP, "g_stat_go queueing->gamestop");
        return;
    }
    correct_rocks_position();
    // A new turn begins only when all units have acted. Coming back from a drag or a fade-in
    // continues the turn that is already open, so it must not be started a second time.
    if (src_stat == G_STAT_AI_SELECT_ROCK) {
        start_a_turn();
        win_lost_check();
    }
}

void begin_advance() {
    if (!queue_can_forward()) {
        // The blocked state lasts until the next g_stat_update, which goes on to
        // G_STAT_AI_SELECT_ROCK: the units get their actions even when the army stays where it is.
        g_stat_go(G_STAT_QUEUE_GO, G_STAT_QUEUE_BLOCK, "g_stat_go,the queue can't forward, queue go-> ai select rock");
        return;
    }
    queue_go_cost = 0;
    cam_move();
    queue_go_forward();
    play_effect(SOUND_WALK);
}

void begin_next_action() {
    // The last action may have moved or felled units, so positions and auras are brought up to
    // date before a unit and its target are chosen.
    correct_map_positon();
    rebuild_auras();
    if (deal_with_signal() != SIGNAL_NONE) {
        g_stat_go(G_STAT_AI_SELECT_ROCK, G_STAT_GAMESTOP, "g_stat_go ai select rock->gamestop");
        return;
    }
    Rock* rock = get_fastest_rock();
    if (!rock) {
        g_stat_go(G_STAT_AI_SELECT_ROCK, G_STAT_QUEUEING, "g_stat_go ai select rock->queueing");
    } else if (Rock* target = choose_target_with_special_callback(rock)) {
        // The turn is paid before the attack begins, so that the unit does not come up again for
        // the same turn when the choice is made anew.
        cost_turn(rock);
        rock->rock_stat_go(ROCK_STAT_IDLE, ROCK_STAT_ATTACK, "g_stat_go", target);
        g_stat_go(G_STAT_AI_SELECT_ROCK, G_STAT_ROCK_ATTACKING, "g_stat_go ai select rock->rock_attacking");
    } else if (rock->is_computer() && rock->mov_policy != MOV_POLICY_NONE && !rock->ai_moved) {
        // Marked before the walk starts. After it the unit is chosen again and may attack from its
        // new place; if it still has no target, the mark sends it to the last branch instead of
        // into another walk.
        rock->ai_moved = true;
        g_stat_go(G_STAT_AI_SELECT_ROCK, G_STAT_AI_ROCK_MOVING, "g_stat_go ai select rock->ai rock moving", rock);
    } else {
        // The unit gives up its turn before the state enters itself again. Otherwise the same unit
        // could be chosen over and over, each time one call deeper.
        clear_turn(rock);
        g_stat_go(G_STAT_AI_SELECT_ROCK, G_STAT_AI_SELECT_ROCK, "g_stat_go ai select rock->ai select rock");
    }
}

void begin_walk(Rock* rock) {
    ai_rock_moving_cost = 0;
    // When the unit does walk, the timer in g_stat_update ends the state. When it cannot, or there
    // is no unit, the next choice follows at once.
    if (rock && mov_by_policy(rock)) return;
    g_stat_go(G_STAT_AI_ROCK_MOVING, G_STAT_AI_SELECT_ROCK, "g_stat_go, ai_rock_moving->ai select rock");
}

void enter_state(int src_stat, int dst_stat, Rock* rock) {
    // Has to come first: the handlers below call g_stat_go with the new state as their source, and
    // it would refuse them while the old one still stood.
    current_state = dst_stat;
    set_buttons(src_stat, dst_stat);
    switch (dst_stat) {
        case G_STAT_QUEUEING: begin_player_turn(src_stat); break;
        case G_STAT_ROCK_ATTACKING: rock_attacking_cost = 0; break;
        case G_STAT_QUEUE_GO: begin_advance(); break;
        case G_STAT_AI_SELECT_ROCK: begin_next_action(); break;
        case G_STAT_AI_ROCK_MOVING: begin_walk(rock); break;
        case G_STAT_ALPHY: rock_alpha_cost = 0; break;
        default: break;
    }
}

// Straightens the units' positions before the change, because that call already chooses the next
// unit and its target.
void finish_action(const char* note) {
    correct_rocks_position();
    g_stat_go(current_state, G_STAT_AI_SELECT_ROCK, note);
}

}  // namespace

void rebuild_auras() {
    reset_athena_shield_array();
    reset_seraphim_shield_array();
    reset_warrior_shield_array();
    reset_athena_reborn_array();
    reset_hero5_shield_array();
    reset_reduce_cure_units_num();
}

int get_stat() { return current_state; }

bool g_stat_go(int src_stat, int dst_stat, const char* note, Rock* rock) {
    if (!is_state(dst_stat)) {
        engine::log("g_stat_go fail,unknow dst_stat, note is:%s\n", note);
        return false;
    }
    if (!is_state(src_stat)) {
        engine::log("g_stat_go fail,unknow src_stat, note is:%s\n", note);
        return false;
    }
    if (src_stat != current_state) {
        engine::log("g_stat_go err, expect src_stat is %d, but current stat is %d,note:%s\n", src_stat, current_state,
                    note);
        return false;
    }
    // Choosing a unit is the one state that may follow itself, which is how a unit that passes
    // hands over to the next. Any other repeat is refused without a log line, and its timer runs
    // on untouched.
    if (dst_stat == current_state && dst_stat != G_STAT_AI_SELECT_ROCK) return false;
    enter_state(src_stat, dst_stat, rock);
    return true;
}

void g_stat_update(float dt) {
    switch (current_state) {
        case G_STAT_QUEUEING:
            if (!is_ground_at(e_a_data.cam_offset)) correct_map_positon();
            break;
        case G_STAT_ROCK_ATTACKING:
            rock_attacking_cost += dt;
            // The time is only a lower bound: while uforoot is set the attack goes on, however
            // long that takes.
            if (rock_attacking_cost < ATTACK_SECONDS || uforoot) break;
            // A unit that is still attacking holds the battle here, and the check is made again on
            // the next update.
            if (check_rocks_stat(ROCK_STAT_ATTACK) != 0) {
                engine::log("Warning check_rocks_stat(ATTACK) != 0\n");
                break;
            }
            finish_action("g_stat_update, rock_attacking->ai select rock");
            break;
        case G_STAT_QUEUE_GO:
            queue_go_cost += dt;
            if (queue_go_cost <= ADVANCE_SECONDS) break;
            // The shift comes after the advance has had its time but before finish_action, so that
            // the next unit is chosen on the grid as it stands after the advance.
            shift_computer_rocks_left();
            finish_action("g_stat_update, queue go-> ai select rock");
            break;
        case G_STAT_AI_ROCK_MOVING:
            ai_rock_moving_cost += dt;
            if (ai_rock_moving_cost < WALK_SECONDS) break;
            finish_action("g_stat_update, ai_rock_moving->ai select rock");
            break;
        case G_STAT_QUEUE_BLOCK:
            g_stat_go(G_STAT_QUEUE_BLOCK, G_STAT_AI_SELECT_ROCK,
                      "g_stat_update,the queue can't forward, queue block-> ai select rock");
            break;
        case G_STAT_ALPHY:
            rock_alpha_cost += dt;
            if (rock_alpha_cost < FADE_IN_SECONDS) break;
            g_stat_go(G_STAT_ALPHY, G_STAT_QUEUEING, "g_stat_update,rock alpha finish, rock alpha-> queueing");
            break;
        default: break;
    }
}

void send_signalx(int signal) {
    if (!is_signal(signal)) {
        engine::log("Error,send_signalx, sig out of range\n");
    } else if (current_state == G_STAT_GAMESTOP) {
        do_signalx(signal);
    } else {
        cur_signal = signal;
    }
}

void do_signalx(int signal) {
    if (!is_signal(signal)) {
        engine::log("Error,do_signalx, sig out of range\n");
    } else if (signal == SIGNAL_RESTART) {
        engine::log("do_signal:SIGNAL_RESTART at stat:%d\n", current_state);
        restart_cur_act(SC_BATTLE);
    } else {
        engine::log("do_signal:SIGNAL_MAINMENU at stat:%d\n", current_state);
        goto_sc(SC_BATTLE, SC_FIRST, 0.5f);
    }
}

int deal_with_signal() {
    // The signal is cleared before it is carried out, so a state entered on the way that asks for
    // signals does not find the same one again.
    const int signal = std::exchange(cur_signal, SIGNAL_NONE);
    if (signal != SIGNAL_NONE) do_signalx(signal);
    return signal;
}
