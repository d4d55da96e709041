/*
 * Takes the game from its first screen to the act map, into an act and through its rounds, mostly
 * by taps, drags and button presses. Each leg checks the resulting scene or state and returns
 * false, or null, if it did not get there. A round ends in wait_for_orders, so the next press
 * meets a battle that is ready for it. Unlocking an act and forcing a win or loss write to the
 * game's state directly.
 */
#include "support/road.h"

#include <algorithm>
#include <vector>

#include "battle/rules/battle_state.h"
#include "battle/rules/grid.h"
#include "battle/rules/rock.h"
#include "battle/view/battle_layer.h"
#include "battle/view/controls.h"
#include "battle/view/guide.h"
#include "battle/view/stage.h"
#include "campaign/act_node.h"
#include "engine/menu.h"
#include "menus/act_select_scene.h"
#include "shell/ui/battle_msgbox.h"
#include "shell/ui/img_button.h"
#include "shell/ui/pointers.h"

namespace harness {

namespace {

bool press_if_shown(int type) {
    const bool shown = find_button(type) != nullptr;
    if (shown) press(type);
    return shown;
}

bool tap_sprite(std::string_view frame) {
    const engine::Node* sprite = find_sprite(frame);
    if (!sprite) return false;
    tap(sprite);
    settle();
    return true;
}

// Places nobody has to reach by playing.
void unlock(int act) {
    // The region is changed first, because g_reachable_act belongs to the current one.
    goto_region(act >= FIRST_TOWER_ACT ? ACT_REGION_TOWER : ACT_REGION_NORMAL);
    set_act(act, g_reachable_act);
    g_cur_map = get_act_xmap(act);
}

// An act is lost with its leader, who starts out ahead of the army.
void shelter_leader() {
    const Rock* hero = get_hero();
    // The tutorial directs the leader itself, so he is left alone while it runs.
    if (if_in_guide() || rock_blk_x(hero) == FORMATION_FIRST_COL) return;
    drag(block_on_screen(rock_blk_y(hero), rock_blk_x(hero)), block_on_screen(2, FORMATION_FIRST_COL), 45);
}

}  // namespace

bool open_leader_screen() {
    press_if_shown(BUTTON_BOX_EXIT);  // the notice that the servers do not answer
    if (sc_manager.cur_sc == SC_FIRST) tap_sprite(g_lang_txt[TXT_START_BUTTON_FRAME]);
    run_for(0.2f);
    press_if_shown(BUTTON_BOX_GETDAILYGEM);
    press_if_shown(BUTTON_BOX_EXIT);
    return sc_manager.cur_sc == SC_CHOOSEHERO;
}

bool start_new_game(int leader) {
    if (!open_leader_screen()) return false;
    // The scene's items are the start button and then the leaders' cards. The first leader is chosen on entry.
    const std::vector<engine::MenuItem*> items = find_all<engine::MenuItem>();
    // The leader after R_TYPE_HERO1 is item 2: one for the start button, one for the first card.
    if (leader != R_TYPE_HERO1) tap(items.at(1 + leader - R_TYPE_HERO1));
    return tap_sprite("start.png") && sc_manager.cur_sc == SC_ACT_SHOW;
}

ActNode* show_act_node(int act) {
    if (sc_manager.cur_sc != SC_ACT_SHOW) return nullptr;
    unlock(act);
    press(BUTTON_SCMAP_NEXT);

    // Counted from 0 within a tower or map. With 5 acts a row, number 7 is in row 1, cell 2.
    const int number = (get_actid_in_stage(act) - 1) % TOWER_FLOOR_NUM;
    const int per_row = get_act_num_inline(g_cur_map);
    for (engine::TableView* row : g_tableView_actselect) {
        const float cell_width = row->height();
        // The width that does not fit, and so the furthest a row can scroll. With five cells of
        // 100 in a row 300 wide it is 200, so cell 4 asks for 400 and gets 200.
        const float overflow = cell_width * static_cast<float>(per_row) - row->width();
        if (overflow > 0)
            row->set_content_offset({-std::min(cell_width * static_cast<float>(number % per_row), overflow), 0});
    }
    // The scrolled rows get a step to update before the cell is looked up.
    step();
    engine::TableCell* cell = g_tableView_actselect[number / per_row]->cell_at(number % per_row);
    return cell ? find_all<ActNode>(cell).front() : nullptr;
}

bool enter_act(int act) {
    const ActNode* node = show_act_node(act);
    if (!node) return false;
    tap(node->to_world({30, 30}));
    settle();
    press_if_shown(BUTTON_BOX_TIP_CONFIRM_CONTINUE);
    // In the tower the box may show the act at another difficulty. The tabs' button numbers follow
    // one another, so the level is added to the first.
    if (g_cur_act != act && g_cur_region == ACT_REGION_TOWER)
        press(static_cast<int>(BUTTON_ACTINFOBOX_TAB_NORMAL) + get_tower_hard_level(act));
    return press_if_shown(BUTTON_ACTINFOBOX_YES) && sc_manager.cur_sc == SC_BATTLE && g_cur_act == act &&
           wait_for_orders();
}

engine::Vec2 block_on_screen(int row, int col) { return stage_rock->to_world({block2pos_x(col), block2pos_y(row)}); }

bool wait_for_orders() {
    return run_until([] { return get_stat() == G_STAT_QUEUEING || get_stat() == G_STAT_GAMESTOP; }, 600);
}

bool play_round(int button) {
    // Read before the press. If the button has no effect, the battle still waits for orders, but
    // the turn has not advanced, and the result is false.
    const int round = e_a_data.turn_num;
    press(button);
    return wait_for_orders() && (e_a_data.turn_num > round || get_stat() == G_STAT_GAMESTOP);
}

void follow_tutorial() {
    if (g_game->guide_finger->is_visible()) {
        const Rock* hero = get_hero();
        // The target column differs from the leader's own, so the drag always moves him.
        drag(block_on_screen(rock_blk_y(hero), rock_blk_x(hero)), block_on_screen(2, rock_blk_x(hero) == 4 ? 5 : 4));
    }
    if (g_game->guide_buy_pointer->is_visible()) {
        tap(block_on_screen(0, ckp_enemies(0, 7, OWNER_PLAYER) ? 7 : 8));
        run_for(0.2f);
        press(BUTTON_INFOPAD_BUYROCK);
        press_if_shown(BUTTON_INFOPAD_EXIT);
    }
}

bool play_act(int max_rounds) {
    // Ends early when the battle stops or the leader falls. Running out of rounds is no win: only
    // the result box counts.
    for (int round = 0; round < max_rounds && get_stat() == G_STAT_QUEUEING && get_hero(); ++round) {
        follow_tutorial();
        shelter_leader();
        if (!play_round(button_go->isEnabled() ? BUTTON_GO : BUTTON_STAY)) return false;
    }
    return find_button(BUTTON_PASSRESULT_YES) != nullptr;
}

bool force_win() {
    del_all_computer_rocks();
    e_a_data.not_won = 0;
    // The win is left to the game, which needs a round played to notice the empty field.
    play_round(button_stay->isEnabled() ? BUTTON_STAY : BUTTON_GO);
    return find_button(BUTTON_PASSRESULT_YES) != nullptr;
}

bool force_loss() {
    // Without a leader on the field there is nothing to remove, and the round is simply played.
    if (Rock* hero = get_hero()) {
        hero->life = 0;
        hero->card_stat = CARD_STAT_WOUD;
        hero->remove_from_battle();
    }
    play_round(button_stay->isEnabled() ? BUTTON_STAY : BUTTON_GO);
    return sc_battle_msgbox_node->parent() && get_cur_msgbox() == MSGBOX_REVIVE;
}

}  // namespace harness
