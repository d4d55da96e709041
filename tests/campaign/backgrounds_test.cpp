/*
 * Checks which picture each map uses as its background, and how the strips of tiles stand when an
 * act begins. The first test calls the lookup alone, while the second enters acts in a booted game
 * and reads the children of cur_map and cur_sky.
 */
#include "campaign/backgrounds.h"

#include <algorithm>
#include <vector>

#include "battle/rules/grid.h"
#include "campaign/regions.h"
#include "engine/node.h"
#include "shell/ui/screen.h"
#include "support/expect.h"
#include "support/road.h"

namespace {

using namespace harness;

// Map 6 shares the art of map 5, and maps 7 to 12 start again from map 0, so 11 gives 11 - 7 = 4.
// A kind of 3 or a map outside the table yields null and an error.
TEST(Backgrounds, TheTowerAndTheLaterRegionsBorrowTheChaptersArt) {
    const struct {
        int map, kind;
        const char* frame;
    } cases[]{{0, 0, "act0_bg0.png"}, {5, 2, "act5_bg2.png"},  {6, 1, "act5_bg1.png"},
              {7, 0, "act0_bg0.png"}, {11, 2, "act4_bg2.png"}, {12, 1, "act5_bg1.png"}};
    for (const auto& c : cases) EXPECT_STREQ(get_act_bg(c.map, c.kind), c.frame) << c.map << ", " << c.kind;
    for (const auto& [map, kind] : {std::pair{4, 3}, {15, 0}, {-1, 0}}) {
        EXPECT_EQ(get_act_bg(map, kind), nullptr);
        EXPECT_ERROR("get_act_bg fail to get bg file");
    }
}

TEST(Backgrounds, AnActStartsOnItsMapsStripsRewoundAndOnlyTheForestHasTrees) {
    Game game;
    ASSERT_TRUE(game.boot() && start_new_game() && enter_act(1));
    // Tile by tile from one block left of the screen, whatever order they are drawn in.
    const auto tiles_x = [] {
        std::vector<float> xs;
        for (const auto& tile : cur_map->children()) xs.push_back(tile->x());
        std::ranges::sort(xs);
        return xs;
    };
    std::vector<float> xs = tiles_x();
    ASSERT_EQ(std::ssize(xs), MAP_TILE_NUM);
    EXPECT_FLOAT_EQ(xs.front(), g_origin.x - BLOCK_SIZE);
    EXPECT_FLOAT_EQ(xs[MAP_TILE_NUM - 1] - xs[1], 16 * BLOCK_SIZE);
    const auto trees = [] {
        int sprites = 0;
        for (const auto& tile : cur_sky->children()) sprites += tile->child_count();
        return sprites;
    };
    EXPECT_EQ(trees(), MAP_TILE_NUM * 4);

    // A round is played before leaving, so that the comparison with xs also covers strips that
    // have been in use.
    ASSERT_TRUE(play_round());
    force_loss();
    press(BUTTON_MSGBOX_NO);
    press(BUTTON_GAMEOVER_YES);
    ASSERT_TRUE(enter_act(FIRST_TOWER_ACT));
    EXPECT_EQ(trees(), 0);
    EXPECT_EQ(tiles_x(), xs);
}

}  // namespace
