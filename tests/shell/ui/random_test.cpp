/*
 * Checks the plain random range and the pool of stored random values: its file is written, damaged
 * in several ways and read back, then units draw from it. Each draw is an index computed from the
 * unit's values and a counter, so the tests can predict it.
 */
#include "shell/ui/random.h"

#include <climits>
#include <filesystem>
#include <set>

#include "battle/rules/rock.h"
#include "battle/rules/unit_kinds.h"
#include "engine/files.h"
#include "engine/log.h"
#include "services/storage/device_identity.h"
#include "shell/ui/random_pool.h"
#include "support/expect.h"
#include "support/game.h"

TEST(Random, CoversItsRangeAndSurvivesAReversedOne) {
    std::set<int> seen;
    // Both ends are included. With four possible values, 200 even draws practically cannot miss
    // one.
    for (int draw = 0; draw < 200; ++draw) seen.insert(RANDOMX(-1, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1, 2));
    EXPECT_EQ(RANDOMX(5, 5), 5);
    // A reversed range yields its first argument and logs the error.
    EXPECT_EQ(RANDOMX(7, 3), 7);
    EXPECT_ERROR("RANDOMX div 0");
}

TEST(RandomPool, AWrittenFilePassesAndADamagedOneDoesNot) {
    write_rnd_pool_datafile(1);
    // The pool is written to the writable folder but read as an asset, so the bytes are kept here
    // and put under assets/fonts by the lambda below.
    const std::string good = engine::files::read(harness::temp_dir() + "qzrrddata").value();
    std::filesystem::create_directories(harness::temp_dir() + "assets/fonts");
    engine::files::set_asset_root(harness::temp_dir());
    engine::files::set_search_path("assets");

    const auto read = [](const std::string& file) {
        harness::write_file(harness::temp_dir() + "assets/fonts/qzrrddata", file);
        return read_rnd_pool_datafile();
    };
    // Works on a copy, so good stays intact for the later cases.
    const auto with_byte = [&good](std::size_t at, int value) { return std::string(good).replace(at, 1, 1, value); };
    const std::pair<std::string, const char*> damaged[]{
        {"", "load file fail"},
        {good.substr(1), "nSize != sizeof"},
        {good + '\0', "nSize != sizeof"},
        {with_byte(0, 0x41), "head_flg or tail_flg"},
        {with_byte(good.size() - 1, 1), "head_flg or tail_flg"},
        {with_byte(100, 11), "data out of range"},
        {with_byte(100, (good[100] + 1) % 11), "data number error"},
    };
    // The damaged files must come before the good one, because after one successful read the file
    // is not looked at again and even an empty one returns 1. Byte 100 is tried twice: 11 is just
    // above the range 0 to 10, while adding 1 modulo 11 stays within it (3 becomes 4, 10 becomes
    // 0) and is caught only by the count of each value.
    for (const auto& [file, error] : damaged) {
        EXPECT_EQ(read(file), 0) << error;
        EXPECT_ERROR(error);
    }
    EXPECT_EQ(read(good), 1);
    EXPECT_EQ(read(""), 1) << "it is read once";
}

TEST(RandomPool, AFailedWriteEndsTheProgramAsAFailure) {
    engine::files::set_writable_path(harness::temp_dir() + "gone/");
    std::filesystem::remove_all(harness::temp_dir() + "gone");
    engine::set_log_sink([](std::string_view line) { std::cerr << line << std::endl; });
    EXPECT_EXIT(write_rnd_pool_datafile(0), testing::ExitedWithCode(EXIT_FAILURE), "fail to open\\(create\\) file");
}

TEST(RandomPool, ADrawFollowsFromTheUnitAndItsCounter) {
    harness::Game game;
    ASSERT_TRUE(game.boot());
    Rock* unit = Rock::spawn(-R_TYPE_WOLF, 1, MOV_POLICY_NONE, 0, 0, CARD_STAT_SLOT);
    ASSERT_NE(unit, nullptr);
    const std::int64_t base = magic_number_for_read() + 2000 * get_current_hero_type() + 83 * unit->id +
                              7 * unit->type + unit->str_ev + unit->att_ev + unit->def_ev + unit->int_ev +
                              unit->speed_ev + unit->crit_ev;

    unit->sp_rnd_times = 0;
    // The counter is advanced before the lookup, so the first draw after a reset to 0 uses base +
    // 1.
    for (int count = 1; count <= 20; ++count) {
        EXPECT_EQ(RANDOM_SP_0_10_FROM_POOL(unit), g_rnd_pool.data[(base + count) % RNDPOOL::SIZE]);
    }

    // A counter at the top of its range wraps around, and the negative sum is sign-extended.
    unit->sp_rnd_times = INT_MAX;
    // The cast makes the remainder unsigned, as -1 becomes 2^64 - 1, so the index stays within the
    // pool.
    EXPECT_EQ(RANDOM_SP_0_10_FROM_POOL(unit),
              g_rnd_pool.data[static_cast<std::uint64_t>(base + INT_MIN) % RNDPOOL::SIZE]);

    unit->extra_attr_rnd_times = 0;
    for (int draw = 0; draw < 50; ++draw) {
        // Pool values run from 0 to 10, so 0, 9 and 10 are skipped here. Entries 9, 0, 4 would
        // return 4 and advance the counter by 3, which is why the expected index uses the counter
        // as it stands after the draw.
        const int value = RANDOM_EXTRA_ATTR_FROM_POOL(unit, 1, 8);
        EXPECT_TRUE(value >= 1 && value <= 8);
        EXPECT_EQ(value, g_rnd_pool.data[(base + 10000 + unit->extra_attr_rnd_times) % RNDPOOL::SIZE]);
    }
    EXPECT_GT(unit->extra_attr_rnd_times, 50) << "rejected values advance the counter too";
}
