// Every damaged file, the store, a save or a side file, is kept under one rule: NAME.damagedN, the first N from 1 that
// is free. The store's copies of older versions were named NAME.damaged, and stay as they are.

#include <filesystem>

#include "data/unit_ids.h"
#include "engine/files.h"
#include "shell/ui/text_format.h"
#include "support/expect.h"
#include "support/road.h"

namespace {

TEST(DamagedFiles, TheStoreASaveAndASideFileAreKeptUnderOneRule) {
    const std::string dir = harness::temp_dir() + "data/";
    harness::live_a_new_game(dir, [] {});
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

    harness::live_a_new_game(dir, [&] {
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
