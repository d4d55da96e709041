// A file that the game keeps and that cannot be read is named before anything would take it for a missing one. The
// tests run as root, whom a file's mode does not stop, so a failing fopen stands for a file that the player may not
// read.

#include "services/storage/kept_files.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <set>

#include "services/storage/files.h"
#include "support/expect.h"
#include "support/road.h"
#include "support/sandbox.h"

namespace {

namespace fs = std::filesystem;

std::set<std::string> g_unreadable;

}  // namespace

extern "C" std::FILE* fopen(const char* path, const char* mode) {
    using Open = std::FILE* (*)(const char*, const char*);
    static const auto real_fopen = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "fopen"));
    if (path && g_unreadable.contains(path)) {
        errno = EACCES;
        return nullptr;
    }
    return real_fopen(path, mode);
}

namespace {

// Every file that a game leaves in its data directory is checked, but the store, which checks its own, the lock and
// the device id, which the desktop adds.
TEST(KeptFiles, EveryFileThatAGameKeepsIsChecked) {
    const std::string dir = harness::temp_dir() + "data/";
    harness::live_a_new_game(dir, [] {});
    std::set<std::string> kept;
    for (const std::string& path : kept_files()) kept.insert(fs::path(path).filename());
    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename();
        if (!name.starts_with("qzrvdaf") && name != "lock" && name != "device_id") left.insert(name);
    }
    EXPECT_GE(left.size(), 8U);
    EXPECT_TRUE(std::ranges::includes(kept, left)) << testing::PrintToString(left);
    EXPECT_TRUE(kept.contains("qzrsa101"));
}

TEST(KeptFiles, OneThatIsThereAndCannotBeReadIsNamedAndAMissingOneIsNot) {
    const std::string dir = harness::temp_dir() + "data/";
    fs::create_directories(dir);
    const std::vector<std::string> paths{dir + "qzrstar", dir + "qzrlt", dir + "qzrsa60"};
    EXPECT_EQ(find_unreadable_file(paths), std::nullopt) << "all missing";
    for (const std::string& path : paths) harness::write_file(path, "kept");
    EXPECT_EQ(find_unreadable_file(paths), std::nullopt) << "all read";

    const struct {
        const char* name;
        std::function<void(const std::string&)> spoil;
        std::function<void(const std::string&)> mend;
        std::string reason;
    } cases[] = {
        {"a file that may not be read", [](const std::string& path) { g_unreadable.insert(path); },
         [](const std::string&) { g_unreadable.clear(); }, "it cannot be read (Permission denied)"},
        {"a folder in its place",
         [](const std::string& path) {
             fs::rename(path, path + ".moved");
             fs::create_directory(path);
         },
         [](const std::string& path) {
             fs::remove(path);
             fs::rename(path + ".moved", path);
         },
         "it is a directory, not a file"},
    };
    for (const auto& [name, spoil, mend, reason] : cases) {
        for (const std::string& path : paths) {
            SCOPED_TRACE(std::string(name) + ": " + path);
            spoil(path);
            const auto found = find_unreadable_file(paths);
            mend(path);
            ASSERT_TRUE(found);
            EXPECT_EQ(found->path, path);
            EXPECT_EQ(found->reason, reason);
            EXPECT_EQ(read_whole_file(path), "kept");
        }
    }

    // Where a file's mode counts, it stops the reader as the failing fopen did.
    if (geteuid() != 0) {
        chmod(paths[1].c_str(), 0);
        const auto found = find_unreadable_file(paths);
        chmod(paths[1].c_str(), 0644);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->path, paths[1]);
        EXPECT_EQ(found->reason, "it cannot be read (Permission denied)");
    }
}

}  // namespace
