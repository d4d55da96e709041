/*
 * Checks the bookkeeping of acts, chapters and regions without booting a game. The fixture resets
 * the regions before each test. The tests then move through set_act and goto_region, and compare
 * the globals of the current region with the records kept in act_regions.
 */
#include "campaign/regions.h"

#include "support/expect.h"

namespace {

struct Regions : testing::Test {
    Regions() { init_regions(); }
};

TEST_F(Regions, EnteringAnActBeyondTheFrontierMovesIt) {
    set_act(12, 10);
    EXPECT_EQ(g_reachable_act, 12);
    set_act(3, 12);
    EXPECT_EQ(g_cur_act, 3);
    EXPECT_EQ(act_regions[ACT_REGION_NORMAL].reachable_act, 12);
}

TEST_F(Regions, AnActOutsideTheCurrentRegionIsRefused) {
    goto_region(ACT_REGION_TOWER);
    // The tower holds acts 450 to 719. Each pair breaks the range with its act or its frontier,
    // 720 being one too far, and neither value may change.
    for (const auto& [act, reachable] : {std::pair{-1, 450}, {450, 1040}, {10, 450}, {450, 720}}) {
        set_act(act, reachable);
        EXPECT_ERROR("set_act");
        EXPECT_EQ(g_cur_act, 450);
        EXPECT_EQ(g_reachable_act, 450);
    }
}

TEST_F(Regions, EachRegionKeepsItsOwnProgress) {
    set_act(95, 100);
    goto_region(ACT_REGION_TOWER);
    EXPECT_EQ(g_cur_map, MAP_TOWER);
    set_act(455, 460);

    goto_region(ACT_REGION_NORMAL);
    EXPECT_EQ(std::tuple(g_cur_act, g_reachable_act, g_cur_map), std::tuple(95, 100, 2));
    goto_region(ACT_REGION_TOWER);
    EXPECT_EQ(std::tuple(g_cur_act, g_reachable_act), std::tuple(455, 460));
}

TEST_F(Regions, ChaptersBeginAndEndWhereTheirRowsOfNodesDo) {
    int act = 0;
    for (int chapter = 0; chapter < CHAPTER_NUM; ++chapter) {
        // The first chapter has 30 acts, so act 29 is its number 30 and its boss stage, and act 30
        // is number 1 of the next.
        const int length = 3 * get_act_num_inline(chapter);
        for (int number = 1; number <= length; ++number, ++act) {
            ASSERT_EQ(get_act_xmap(act), chapter) << act;
            ASSERT_EQ(get_actid_in_stage(act), number) << act;
            ASSERT_EQ(is_boss_stage(act), number == length) << act;
        }
    }
    EXPECT_EQ(act - 1, cur_region_end_act());
    EXPECT_FALSE(check_act_range_in_all_region(act));
}

TEST_F(Regions, ProgressThatDoesNotFitItsRegionsIsRefusedWhole) {
    RegionActs acts = region_acts(&_act_region::begin_act);
    acts[ACT_REGION_NORMAL] = 40;
    acts[ACT_REGION_TOWER] = 720;
    restore_reachable_act_in_all_region(acts);
    EXPECT_ERROR("restore_reachable_act_in_all_region, reachable_act_tower out of range");
    // The 40 for the normal region was valid, yet it isn't applied, because the tower's 720 spoils
    // the whole set.
    EXPECT_EQ(act_regions[ACT_REGION_NORMAL].reachable_act, 0);

    acts[ACT_REGION_TOWER] = 719;
    restore_reachable_act_in_all_region(acts);
    EXPECT_EQ(g_reachable_act, 40);
    EXPECT_EQ(region_acts(&_act_region::reachable_act), acts);
}

}  // namespace
