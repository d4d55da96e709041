// Every damaged file, the store, a save or a side file, is kept under one rule: NAME.damagedN, the first N from 1 that
// is free. The store's copies of older versions were named NAME.damaged, and stay as they are.

#include <filesystem>

#include "data/unit_ids.h"
#include "engine/files.h"
#include "shell/ui/text_format.h"
#include "support/expect.h"
#include "support/road.h"

namespace {

void live(const std::string& dir, const std::function<void()>& then) {
    harness::run_in_own_process([&] {
        harness::Game game({.data_dir = dir, .local_services = false});
        ASSERT_TRUE(game.boot());
        ASSERT_TRUE(harness::start_new_game());
        then();
    });
}

TEST(DamagedFiles, TheStoreASaveAndASideFileAreKeptUnderOneRule) {
    const std::string dir = harness::temp_dir() + "data/";
    live(dir, [] {});
    const struct {
        std::string name;
        std::string damaged;
    } files[] = {
        {"qzrvdaf", std::string(5000, 'x')},
        {format_text("qzrsa%d0", R_TYPE_HERO1), "a save cut short"},
        {"qzrstar", "\3\3"},
    };
    for (const auto& [name, damaged] : files) {
        ASSERT_TRUE(std::filesystem::exists(dir + name)) << name;
        harness::write_file(dir + name + ".damaged", "kept by an older version");
        harness::write_file(dir + name, damaged);
    }

    live(dir, [&] {
        EXPECT_ERROR(dir + "qzrvdaf");
        EXPECT_ERROR("start a new game instead");
    });
    for (const auto& [name, damaged] : files) {
        SCOPED_TRACE(name);
        EXPECT_EQ(engine::files::read(dir + name + ".damaged"), "kept by an older version");
        EXPECT_TRUE(engine::files::read(dir + name + ".damaged1") == damaged);
        EXPECT_FALSE(std::filesystem::exists(dir + name + ".damaged2"));
    }
}

}  // namespace
