// The game as a new player meets it, by touch alone.

#include "battle/rules/roster.h"
#include "campaign/regions.h"
#include "services/storage/side_files.h"
#include "support/expect.h"
#include "support/road.h"

namespace {

using namespace harness;

// The parameter is the leader's unit type, so each leader plays the road as a test of its own.
struct MainRoad : testing::TestWithParam<int> {};

TEST_P(MainRoad, ALeaderWinsTheFirstTwoActsAndContinuesAfterARestart) {
    const int leader = GetParam();
    // The first game runs in a process of its own, so none of its globals reach the second game,
    // which can know the progress only from what was stored.
    run_in_own_process([leader] {
        Game game;
        ASSERT_TRUE(game.boot() && start_new_game(leader));
        for (const int act : {0, 1}) {
            // Holds from the second act on only if winning the one before moved the frontier.
            ASSERT_EQ(g_reachable_act, act);
            ASSERT_TRUE(enter_act(act));
            ASSERT_TRUE(play_act()) << "act " << act << ", round " << e_a_data.turn_num;
            press(BUTTON_PASSRESULT_YES);
        }
    });

    Game game;
    ASSERT_TRUE(game.boot() && start_new_game(leader));
    EXPECT_EQ(g_cur_act, 2);
    EXPECT_GE(g_act_star[1], 1);
    EXPECT_NE(get_rock_by_type_from_slot(leader), nullptr);
    EXPECT_EQ(count_card_number_in_slot(), 7);  // with the unit bought in the tutorial
}

// Range leaves out its end, hence the + 1.
INSTANTIATE_TEST_SUITE_P(Leaders, MainRoad, testing::Range<int>(R_TYPE_HERO1, R_TYPE_HERO5 + 1));

}  // namespace
