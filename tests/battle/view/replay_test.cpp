// The picture must never feed back into the rules: not through a random draw, a shared sprite or the passing of time.

#include <fstream>
#include <sstream>

#include "battle/rules/battle_state.h"
#include "battle/rules/grid.h"
#include "battle/rules/rock.h"
#include "engine/canvas.h"
#include "services/storage/stored_values.h"
#include "shell/ui/random.h"
#include "support/expect.h"
#include "support/road.h"

namespace {

using namespace harness;

constexpr int ROUNDS = 10;

// A line for every frame: the state, and who stands where with how much life.
std::string record_battle(bool drawn) {
    Game game({.data_dir = temp_dir() + (drawn ? "drawn/" : "unseen/"), .local_services = false});
    std::ostringstream record;
    EXPECT_TRUE(game.boot());
    script_random({});
    EXPECT_TRUE(start_new_game(R_TYPE_HERO2) && enter_act(2));

    engine::Canvas canvas;
    for (int round = 0; round < ROUNDS && get_hero(); ++round) {
        press(BUTTON_GO);
        run_until(
            [&] {
                if (drawn) engine::director().draw(canvas);
                record << get_stat();
                for (int block = 0; block < GRID_BLOCKS; ++block) {
                    if (const Rock* rock = screen_block[block].rock) record << ' ' << block << ':' << rock->life;
                }
                record << '\n';
                return get_stat() == G_STAT_QUEUEING || get_stat() == G_STAT_GAMESTOP;
            },
            600);
    }
    EXPECT_EQ(canvas.batches().empty(), !drawn);
    record << "gold " << g_gold_num << ", next draw " << RANDOMX(0, 1'000'000);
    return record.str();
}

TEST(Replay, TheSameSeedGivesTheSameBattleWithAndWithoutDrawing) {
    const std::string file = temp_dir() + "record";
    run_in_own_process([&] { write_file(file, record_battle(true)); });
    std::ostringstream drawn;
    drawn << std::ifstream(file).rdbuf();

    const std::string unseen = record_battle(false);
    EXPECT_THAT(unseen, testing::HasSubstr("\n" + std::to_string(G_STAT_ROCK_ATTACKING) + " ")) << "nobody fought";
    EXPECT_TRUE(unseen == drawn.str());
}

}  // namespace
