// The main road of the game, walked by touch. Each step is false when it did not get where it was going.
//
//     harness::Game game;
//     ASSERT_TRUE(game.boot() && harness::start_new_game() && harness::enter_act(3));
//     ASSERT_TRUE(harness::play_round());
#pragma once

#include "data/unit_ids.h"
#include "shell/app/scene_manager.h"
#include "shell/ui/button_types.h"
#include "support/game.h"

class ActNode;

namespace harness {

// From the main menu, collecting the daily gems on the way.
bool open_leader_screen();
// From the main menu or the leader screen to the act map. A leader who has a save continues it.
bool start_new_game(int leader = R_TYPE_HERO1);

// From the act map to the selection of the act's map, scrolled to the act's node, which it returns. An act beyond the
// player's progress is unlocked first.
ActNode* show_act_node(int act);
// From the act map into the battle, waiting for the first order.
bool enter_act(int act);

engine::Vec2 block_on_screen(int row, int col);

// Until the battle waits for the player, or is over.
bool wait_for_orders();
// Presses GO or STAY and waits for the round to end.
bool play_round(int button = BUTTON_GO);
// The drag or the purchase that the tutorial points at, if any.
void follow_tutorial();
// Does what the tutorial asks and otherwise marches on, the leader at the back. True when the result box is up.
bool play_act(int max_rounds = 100);
// End the act at once, from a battle that waits for orders. The first leaves the result box up, the second the revive
// question.
bool force_win();
bool force_loss();

}  // namespace harness
