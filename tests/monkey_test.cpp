// No dead ends: whatever is tapped, nothing crashes or logs an error, the player gets out, and the saves load.
#include "support/monkey.h"

#include <cstdlib>
#include <filesystem>

#include "battle/rules/unit_kinds.h"
#include "engine/clock.h"
#include "services/settings.h"
#include "services/storage/save_files.h"
#include "services/storage/stored_values.h"
#include "shell/app/scene_manager.h"
#include "support/expect.h"

namespace {

constexpr engine::Size SCREENS[]{{1386, 640}, {1024, 768}, {1280, 720}, {960, 800}};
// Seven hours in seconds, so the four starts of a long run spread over 21 hours of game time.
constexpr std::time_t SECONDS_BETWEEN_STARTS = 7 * 60 * 60;

void play_once(const harness::GameOptions& options, unsigned seed, int moves) {
    harness::Game game(options);
    harness::Monkey monkey(game, seed);
    monkey.play(moves);
    // Being stuck is a failure of its own, and the screenshot keeps the screen on which it
    // happened.
    if (!monkey.find_way_out()) {
        harness::screenshot("dead_end");
        ADD_FAILURE() << "stuck in " << sc_name(sc_manager.cur_sc) << ", see screenshots/dead_end.png";
    }
    EXPECT_GE(g_gem_num, 0);
    EXPECT_GE(g_gold_num, 0);
}

void check_saves(const harness::GameOptions& options) {
    std::filesystem::remove(options.data_dir + "qzrlgout");  // it may have terminated the account
    harness::Game game(options);
    ASSERT_TRUE(game.boot());
    for (int leader = R_TYPE_HERO1; leader <= R_TYPE_HERO5; ++leader) {
        set_current_hero_type(leader);
        // A leader without a save file passes. One with a file needs both sound attributes and a
        // save that loads.
        EXPECT_TRUE(!is_savefile_exist() || (check_saved_attributes() && load_game())) << "leader " << leader;
    }
}

// The seed also chooses the language, the screen and whether the servers answer.
void run_monkey(unsigned seed, int starts, int moves_per_start) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    // Seed 8, for example, gets the first screen (8 % 4 = 0) and servers that answer (8 % 7 = 1),
    // while seeds 3, 10 and 17 play without them.
    const harness::GameOptions options{.lang = static_cast<int>(seed % LANG_COUNT),
                                       .screen = SCREENS[seed % std::size(SCREENS)],
                                       .data_dir = harness::temp_dir() + std::to_string(seed) + "/",
                                       .local_services = seed % 7 != 3};
    g_settings.archive_folder = options.data_dir + "archive";
    std::filesystem::create_directories(options.data_dir);
    harness::write_file(options.data_dir + "device_id", std::to_string(seed));  // rerolls depend on it
    // Kept so that the clock can be put back at the end and the next seed starts from the same
    // time.
    const std::time_t first_start = engine::wall_clock();
    // Stops at the first failure, so no later start plays over the files that led to it.
    for (int start = 0; start < starts && !testing::Test::HasFailure(); ++start) {
        engine::set_wall_clock(first_start + start * SECONDS_BETWEEN_STARTS);
        // Each start gets its own sequence of moves: seed 5 with two starts plays 10 and 11. The
        // data folder stays the same, so the second start continues from the first one's saves.
        harness::run_in_own_process([&] { play_once(options, seed * starts + start, moves_per_start); });
        // A fresh process reads the saves, so nothing left in memory can hide a bad file.
        if (!testing::Test::HasFailure()) harness::run_in_own_process([&] { check_saves(options); });
    }
    engine::set_wall_clock(first_start);
}

// Text that is not a number gives 0, not the fallback, which serves only an unset variable.
unsigned setting(const char* name, unsigned fallback) {
    const char* text = std::getenv(name);
    return text ? std::strtoul(text, nullptr, 10) : fallback;
}

class Monkey : public testing::TestWithParam<unsigned> {};

TEST_P(Monkey, MeetsNoDeadEndAndLeavesSoundSaves) { run_monkey(GetParam(), 2, 1500); }

// One seed for each language, since the seed modulo LANG_COUNT picks it.
INSTANTIATE_TEST_SUITE_P(EachLanguage, Monkey, testing::Range(0U, unsigned{LANG_COUNT}));

// KELVARION_MONKEY_SEED and KELVARION_MONKEY_RUNS choose other seeds, or repeat the one that failed.
TEST(LongRun, DISABLED_MonkeyMeetsNoDeadEnd) {
    const unsigned first = setting("KELVARION_MONKEY_SEED", 100);
    const unsigned runs = setting("KELVARION_MONKEY_RUNS", 15);
    // By default seeds 100 to 114 play, and a single failed seed is repeated by setting the runs
    // to 1.
    for (unsigned seed = first; seed < first + runs; ++seed) run_monkey(seed, 4, 3000);
}

}  // namespace
