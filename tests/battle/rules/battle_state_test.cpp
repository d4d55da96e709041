/*
 * Drives a battle through its state machine from outside: a test places units, requests a
 * transition with g_stat_go and lets frames run until the machine is back in G_STAT_QUEUEING or
 * has stopped. Results are then read from the globals that the battle shares, such as e_a_data,
 * sc_manager and cur_map. The Rounds tests bypass the machine and call the turn and round
 * functions directly. Where rolls matter they are scripted after the units are placed, because the
 * birth of a unit draws random numbers as well.
 */
#include "battle/rules/battle_state.h"

#include "battle/rules/fixture.h"
#include "battle/rules/round.h"
#include "battle/rules/turns.h"
#include "battle/rules/unit_kinds.h"
#include "battle/view/battle_layer.h"
#include "campaign/backgrounds.h"
#include "campaign/regions.h"
#include "services/storage/stored_values.h"
#include "shell/app/scene_manager.h"
#include "support/road.h"
#include "units/equipment.h"
#include "units/extra_attributes.h"

namespace {

using BattleFlow = RulesTest;
using Rounds = RulesTest;

// Gives false when the state has not come up within the limit of 30, so a machine that hangs fails
// the test instead of blocking it.
bool reaches(int state) {
    return harness::run_until([=] { return get_stat() == state; }, 30);
}

TEST_F(BattleFlow, UnitsActFastestFirstAndThenARoundBegins) {
    const Rock* arthur = player(R_TYPE_HERO1, 2, 4);
    const Rock* slow = harness::place_dummy(2, 5);
    Rock* walker = enemy(R_TYPE_WOLF, 5, 12);
    walker->mov_policy = MOV_POLICY_LEFT;
    harness::script_random({}, harness::NO_LUCK);

    // A transition names the state it expects to leave. The first call moves the machine from
    // state 1 to 2, so the same call repeated is refused, logged with its note, and changes
    // nothing.
    ASSERT_TRUE(g_stat_go(G_STAT_QUEUEING, G_STAT_AI_SELECT_ROCK, "stay"));
    EXPECT_EQ(arthur->rock_stat, ROCK_STAT_ATTACK);
    EXPECT_FALSE(g_stat_go(G_STAT_QUEUEING, G_STAT_AI_SELECT_ROCK, "stay again"));
    EXPECT_TRUE(harness::logged("expect src_stat is 1, but current stat is 2,note:stay again"));

    // Once the machine gets to the wolf's move, the slow dummy has been hit while Arthur is still
    // whole, which proves that Arthur acted before both.
    ASSERT_TRUE(reaches(G_STAT_AI_ROCK_MOVING));
    EXPECT_LT(slow->life, 10000);
    EXPECT_EQ(arthur->life, 200);
    ASSERT_TRUE(reaches(G_STAT_QUEUEING));
    // Arthur loses 49 to the fighting and gets back 20, a tenth of his 200, so he stands at 171
    // when the next round begins.
    EXPECT_EQ(arthur->life, 200 - 49 + 20);
    EXPECT_EQ(where(walker), Range(5, 11));
    EXPECT_EQ(walker->position(), engine::Vec2(block2pos_x(11), block2pos_y(5)));
    // The counter starts from zero while the display starts from one, so a counter of 1 reads as
    // Round 2.
    EXPECT_EQ(e_a_data.turn_num, 1);
    EXPECT_TRUE(harness::shows_text("Round 2"));
}

TEST_F(BattleFlow, AdvancingSlidesTheGroundAndTheEnemiesLeft) {
    player(R_TYPE_HERO1, 2, 4);
    enemy(R_TYPE_SLIME, 0, 0);
    const Rock* follower = enemy(R_TYPE_SLIME, 0, 1);
    const Rock* boss = enemy(R_TYPE_BOSS1, 1, 12);
    for (int step = 0; step < 2; ++step) {
        if (step == 1) {
            // The first step pushes the slime in column 0 off the grid, and its follower takes the
            // block. The second step pushes out the follower too, which leaves no enemy but the
            // boss.
            EXPECT_EQ(getrock(0, 0), follower);
        }
        g_stat_go(G_STAT_QUEUEING, G_STAT_QUEUE_GO, "go");
        ASSERT_TRUE(reaches(G_STAT_QUEUEING));
    }
    EXPECT_EQ(get_computer_battle_rock_num_exceptboss(), 0);
    EXPECT_EQ(where(boss), Range(1, 10));
    EXPECT_EQ(e_a_data.queue_position, FIRST_QUEUE_POSITION + 2);
    // Each step moves the ground by the 50 points of one column, so two steps give -100, and the
    // boss goes from column 12 to 10.
    EXPECT_EQ(cur_map->x(), -100);
    for (const engine::Node* tile : cur_map->children()) {
        if (tile->tag() != GROUND_TILE_TAG) continue;
        // The tiles are children of the moving map, so the map's own offset has to be added. No
        // tile may lag further left than about two columns outside the grid.
        EXPECT_GT(cur_map->x() + tile->x(), block2pos_x(-2) - 26);
    }

    // A dummy right in front of the hero blocks the way. The machine enters G_STAT_QUEUE_BLOCK
    // within the call itself, then returns to queueing with the boss and the ground where they
    // were.
    harness::place_dummy(2, 5);
    g_stat_go(G_STAT_QUEUEING, G_STAT_QUEUE_GO, "go");
    EXPECT_EQ(get_stat(), G_STAT_QUEUE_BLOCK);
    ASSERT_TRUE(reaches(G_STAT_QUEUEING));
    EXPECT_EQ(where(boss), Range(1, 10));
    EXPECT_EQ(cur_map->x(), -100);
}

TEST_F(BattleFlow, ASignalWaitsForTheAttackUnderWay) {
    player(R_TYPE_HERO1, 2, 4);
    const Rock* target = harness::place_dummy(2, 5);
    g_stat_go(G_STAT_QUEUEING, G_STAT_AI_SELECT_ROCK, "stay");
    send_signalx(SIGNAL_MAINMENU);
    // The signal is only stored while the attack runs. The scene changes once the target has been
    // hit and the machine has stopped, and the signal is then cleared so that it can't act twice.
    EXPECT_EQ(sc_manager.cur_sc, SC_BATTLE);
    ASSERT_TRUE(reaches(G_STAT_GAMESTOP));
    EXPECT_LT(target->life, 10000);
    EXPECT_EQ(sc_manager.cur_sc, SC_FIRST);
    EXPECT_EQ(cur_signal, SIGNAL_NONE);
}

TEST_F(BattleFlow, AStoppedBattleCanBeLeftAtOnce) {
    // With the battle already stopped there is nothing to wait for, so send_signalx handles the
    // signal before it returns and no frame has to run.
    g_stat_go(G_STAT_QUEUEING, G_STAT_GAMESTOP, "stop");
    send_signalx(SIGNAL_MAINMENU);
    EXPECT_EQ(sc_manager.cur_sc, SC_FIRST);
    EXPECT_EQ(cur_signal, SIGNAL_NONE);
}

TEST_F(BattleFlow, ALossOutranksAWin) {
    // With not_won at 0 and no player unit on the field, both outcomes apply, and the loss must be
    // reported. Adding the hero removes the loss and lets the win through, which also stops the
    // battle.
    e_a_data.not_won = 0;
    EXPECT_EQ(win_lost_check(), OUTCOME_LOST);
    EXPECT_EQ(get_stat(), G_STAT_QUEUEING);
    player(R_TYPE_HERO1, 2, 4);
    EXPECT_EQ(win_lost_check(), OUTCOME_WON);
    EXPECT_EQ(get_stat(), G_STAT_GAMESTOP);
    EXPECT_TRUE(harness::shows_text("1-2 Done"));
}

TEST_F(BattleFlow, AWinWhileSpawnsFadeInStillLeadsToTheNextAct) {
    player(R_TYPE_HERO1, 2, 4);
    e_a_data.not_won = 0;
    // In G_STAT_ALPHY the machine still has spawns to finish, so it goes on to G_STAT_QUEUEING
    // after the win, yet the result box must appear all the same.
    g_stat_go(G_STAT_QUEUEING, G_STAT_ALPHY, "spawns");
    EXPECT_EQ(win_lost_check(), OUTCOME_WON);
    ASSERT_TRUE(reaches(G_STAT_QUEUEING));
    EXPECT_TRUE(harness::shows_text("1-2 Done"));

    // The confirmed box has to settle before the next act is entered. One full round there shows
    // that the new act is playable and that its round counter reads 1.
    g_sc_battle->actresult_box_button_yes_clicked();
    harness::settle();
    ASSERT_TRUE(harness::enter_act(g_reachable_act));
    EXPECT_EQ(get_stat(), G_STAT_QUEUEING);
    ASSERT_TRUE(harness::play_round());
    EXPECT_EQ(e_a_data.turn_num, 1);
}

TEST_F(BattleFlow, TheTowerAllowsAHundredRounds) {
    player(R_TYPE_HERO1, 2, 4);
    goto_region(ACT_REGION_TOWER);
    // The counter begins at 98. The first round takes it to 99, shown as Round 100/100 and still
    // playable, and the second uses up the limit and stops the battle.
    e_a_data.turn_num = TOWER_MAX_ROUNDS - 2;
    ASSERT_TRUE(harness::stay_one_round());
    EXPECT_TRUE(harness::shows_text("Round 100/100"));
    EXPECT_EQ(get_stat(), G_STAT_QUEUEING);
    ASSERT_TRUE(harness::stay_one_round());
    EXPECT_EQ(get_stat(), G_STAT_GAMESTOP);
}

// The units are placed in the reverse of the expected order and on both sides, so neither age nor
// owner can explain the result: row 0 comes before row 1, and column 6 before 7. Once every action
// is spent there is no fastest unit.
TEST_F(Rounds, EqualSpeedsGoByGridOrder) {
    Rock* upper = enemy(R_TYPE_SLIME, 1, 2);
    Rock* right = player(R_TYPE_SLIME, 0, 7);
    Rock* left = enemy(R_TYPE_SLIME, 0, 6);
    for (Rock* expected : {left, right, upper}) {
        EXPECT_EQ(get_fastest_rock(), expected);
        cost_turn(expected);
    }
    EXPECT_EQ(get_fastest_rock(), nullptr);
}

TEST_F(Rounds, ExtraActionsComeFromAuraVariantAndEquipment) {
    // Rolls not in the list fall back to NO_LUCK, so an extra action comes from a listed roll or
    // from a rule that needs no roll.
    const auto actions = [](Rock* rock, std::vector<int> rolls) {
        harness::script_random(std::move(rolls), harness::NO_LUCK);
        reset_turn(rock);
        return rock->turn;
    };
    set_current_hero_type(R_TYPE_HERO3);
    Rock* priest = player(R_TYPE_PRIEST, 0, 2, SUB_TYPE_PRIEST_A);
    EXPECT_EQ(actions(priest, {34}), 1);
    EXPECT_EQ(actions(priest, {33}), 2);
    harness::equip(player(R_TYPE_HERO3, 1, 2), EQ_HERO3_CUP);
    harness::equip(priest, EQ_DIVINE_BOOTS);
    // 80, 22 and 45 are the highest rolls that still win, and each win adds one action to the
    // basic one, which makes four. One point more on each roll loses all three.
    EXPECT_EQ(actions(priest, {80, 22, 45}), 4);
    EXPECT_EQ(actions(priest, {81, 23, 46}), 1);
    // The empty list shows that this variant gets its second action without any luck.
    EXPECT_EQ(actions(enemy(R_TYPE_SERAPHIM, 0, 9, SUB_TYPE_SERAPHIM_B), {}), 2);
    EXPECT_EQ(actions(enemy(R_TYPE_BOREAS, 1, 9, SUB_TYPE_BOREAS_A), {30}), 2);
}

TEST_F(Rounds, ADragCostsTheActionsOfAllButTheFreeMovers) {
    const Rock* plain = player(R_TYPE_KNIGHT, 0, 2);
    const Rock* free_mover = player(R_TYPE_KNIGHT, 0, 3, SUB_TYPE_KNIGHT_A);
    // The drag swaps the two knights, so both have moved, but only the plain one pays with its
    // action.
    queue_change(0, 2, 0, 3);
    EXPECT_EQ(Range(plain->turn, free_mover->turn), Range(0, 1));

    Rock* thor = player(R_TYPE_THOR, 1, 2, SUB_TYPE_THOR_A);
    // This variant moves free only while the speed buff is on it. With the buff removed, the same
    // drag takes the action.
    add_buff_incspeed(thor, 1, 1);
    queue_change(1, 2, 1, 3);
    EXPECT_EQ(thor->turn, 1);
    rock_rm_all_buffs(thor);
    queue_change(1, 2, 1, 3);
    EXPECT_EQ(thor->turn, 0);
}

TEST_F(Rounds, RegenerationGoesByTypeSideAndVariant) {
    set_current_hero_type(R_TYPE_HERO5);
    // A life of 1 out of 1000 leaves room for the largest gain, 760 for the ghoul, so full life
    // never cuts a result short.
    const auto hurt = [](Rock* rock) {
        rock->str = 1000;
        rock->life = 1;
        return rock;
    };
    Rock* gifted = hurt(player(R_TYPE_KNIGHT, 0, 2));
    gifted->sp_type = SP_RECOVER;
    Rock* undivided = hurt(player(R_TYPE_KNIGHT, 0, 4));
    // A recover_div of 0 turns off regeneration as a whole: this knight doesn't even get the 25 of
    // its extra attribute.
    undivided->recover_div = 0;
    for (Rock* rock : {gifted, undivided}) {
        rock->extra_attribute_id = EXTRA_ATTR_RECOVER;
        rock->extra_attribute_value = 25;
    }
    const Rock* ghoul = hurt(player(R_TYPE_GHOUL, 0, 6, SUB_TYPE_GHOUL_A));
    const Rock* slime = hurt(enemy(R_TYPE_SLIME, 0, 8));
    const Rock* warrior = hurt(enemy(R_TYPE_WARRIOR, 0, 10));
    Rock* elf_king = hurt(enemy(R_TYPE_BOSS2, 2, 12));
    add_buff_inclight(elf_king);
    new_turn_start();

    // Player units start from a tenth of full life, here 100, and the other gains are added to it.
    // The enemy slime gets nothing, while the enemy warrior gets a third of its life.
    EXPECT_EQ(gifted->life, 1 + 100 + 300 + 25);
    EXPECT_EQ(undivided->life, 1);
    EXPECT_EQ(ghoul->life, 1 + 100 + 160 + 500);
    EXPECT_EQ(slime->life, 1);
    EXPECT_EQ(warrior->life, 1 + 333);
    EXPECT_EQ(elf_king->life, 1 + 100);
    EXPECT_EQ(elf_king->bufs_cur_num, 1);
}

}  // namespace
