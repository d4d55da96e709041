// A damaged store goes aside whole: its copy is on the disk before the original goes, and when no copy can be made, the
// original stays.

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/files.h"
#include "engine/local_storage.h"
#include "engine/set_aside.h"
#include "support/expect.h"
#include "support/open_files.h"

namespace {

namespace fs = std::filesystem;
namespace local_storage = engine::local_storage;

// The disk as a power cut would leave it: a file holds what it held when it was last synced, and a folder the names
// that it held when it was last synced. The calls below stand in for the system's in the whole test program, and do
// nothing more than the system's until a test sets a view.
struct DurableView {
    std::map<ino_t, std::string> contents;
    std::map<std::string, std::map<std::string, ino_t>> folders;
    // The bytes that must outlive the removal of each file.
    std::map<std::string, std::string> watched;
    // Each watched file that was removed, and whether its bytes were then on the disk under another name.
    std::vector<std::pair<std::string, bool>> removals;
    std::string failing_sync;     // a file whose every sync fails
    std::string failing_removal;  // a file that cannot be removed
    bool without_links = false;   // as on a file system that gives no file a second name
};

DurableView* g_view = nullptr;

using harness::path_of;
using harness::read_bytes;

bool note_sync(int descriptor) {
    if (!g_view) return true;
    const std::string path = path_of(descriptor);
    if (path == g_view->failing_sync) {
        errno = EIO;
        return false;
    }
    struct stat status {};
    if (fstat(descriptor, &status) != 0) return true;
    if (S_ISREG(status.st_mode)) g_view->contents[status.st_ino] = read_bytes(path);
    if (S_ISDIR(status.st_mode)) {
        auto& names = g_view->folders[path];
        names.clear();
        for (const fs::directory_entry& entry : fs::directory_iterator(path)) {
            struct stat file {};
            if (lstat(entry.path().c_str(), &file) == 0) names[entry.path().filename()] = file.st_ino;
        }
    }
    return true;
}

void note_removal(const char* path) {
    if (!g_view) return;
    std::error_code error;
    const fs::path full = fs::weakly_canonical(path, error);
    const auto watched = g_view->watched.find(full.string());
    if (watched == g_view->watched.end()) return;
    bool kept = false;
    for (const auto& [name, file] : g_view->folders[full.parent_path().string()]) {
        const auto content = g_view->contents.find(file);
        if (name != full.filename() && content != g_view->contents.end())
            kept = kept || content->second == watched->second;
    }
    g_view->removals.emplace_back(full.string(), kept);
}

}  // namespace

extern "C" int fsync(int descriptor) {
    return note_sync(descriptor) ? static_cast<int>(syscall(SYS_fsync, descriptor)) : -1;
}

extern "C" int fdatasync(int descriptor) {
    return note_sync(descriptor) ? static_cast<int>(syscall(SYS_fdatasync, descriptor)) : -1;
}

extern "C" int link(const char* from, const char* to) noexcept {
    if (g_view && g_view->without_links) {
        errno = EPERM;
        return -1;
    }
    return static_cast<int>(syscall(SYS_linkat, AT_FDCWD, from, AT_FDCWD, to, 0));
}

extern "C" int unlink(const char* path) noexcept {
    if (g_view && fs::weakly_canonical(path) == g_view->failing_removal) {
        errno = EBUSY;
        return -1;
    }
    note_removal(path);
    return static_cast<int>(syscall(SYS_unlinkat, AT_FDCWD, path, 0));
}

extern "C" int remove(const char* path) noexcept {
    note_removal(path);
    if (syscall(SYS_unlinkat, AT_FDCWD, path, 0) == 0) return 0;
    return errno == EISDIR ? static_cast<int>(syscall(SYS_unlinkat, AT_FDCWD, path, AT_REMOVEDIR)) : -1;
}

namespace {

class Watching {
public:
    explicit Watching(DurableView& view) { g_view = &view; }
    ~Watching() { g_view = nullptr; }
    Watching(const Watching&) = delete;
    Watching& operator=(const Watching&) = delete;
};

void run(sqlite3* database, const char* sql) {
    ASSERT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
}

struct Interrupted {
    std::string file;
    std::string journal;
};

// A database that is no store, caught in the middle of a write: its file holds pages that its rollback journal has yet
// to undo. The first read puts the file back as it was before the write, so what was found is then only in memory.
Interrupted interrupted_database(const std::string& path) {
    const std::string scratch = harness::temp_dir() + "scratch";
    sqlite3* database = nullptr;
    sqlite3_open(scratch.c_str(), &database);
    run(database,
        "PRAGMA journal_mode = DELETE; PRAGMA cache_size = 2; CREATE TABLE other (text TEXT);"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400)"
        "INSERT INTO other SELECT printf('%0100d', i) FROM n");
    run(database, "BEGIN; UPDATE other SET text = replace(text, '0', '1')");
    Interrupted found{*engine::files::read(scratch), *engine::files::read(scratch + "-journal")};
    run(database, "ROLLBACK");
    sqlite3_close(database);
    harness::write_file(path, found.file);
    harness::write_file(path + "-journal", found.journal);
    return found;
}

// Every original that goes must be on the disk under another name first: a power cut just after the removal must not
// leave the bytes only in memory.
TEST(SetAside, TheCopyIsOnTheDiskBeforeTheOriginalGoes) {
    const std::string store = harness::temp_dir() + "store";
    const Interrupted found = interrupted_database(store);
    DurableView view;
    view.watched[fs::weakly_canonical(store)] = found.file;
    {
        const Watching watching(view);
        EXPECT_TRUE(local_storage::open(store));
    }
    EXPECT_ERROR("cannot be used (its tables are not those of a store); it was set aside as " + store + ".damaged1");
    ASSERT_EQ(view.removals.size(), 1U);
    EXPECT_TRUE(view.removals[0].second) << "the bytes of " << view.removals[0].first << " were only in memory";
    EXPECT_TRUE(engine::files::read(store + ".damaged1") == found.file);
    EXPECT_TRUE(engine::files::read(store + ".damaged1-journal") == found.journal);
    EXPECT_TRUE(local_storage::set("key", "value"));
}

// Where no file has a second name, the bytes are copied, and the copy is on the disk before the original goes.
TEST(SetAside, WithoutHardLinksTheBytesAreCopied) {
    const std::string store = harness::temp_dir() + "store";
    const std::string garbage(5000, 'x');
    harness::write_file(store, garbage);
    DurableView view;
    view.without_links = true;
    view.watched[fs::weakly_canonical(store)] = garbage;
    {
        const Watching watching(view);
        EXPECT_TRUE(local_storage::open(store));
    }
    EXPECT_ERROR("cannot be used (file is not a database); it was set aside as " + store + ".damaged1");
    ASSERT_EQ(view.removals.size(), 1U);
    EXPECT_TRUE(view.removals[0].second) << "the bytes of " << view.removals[0].first << " were only in memory";
    EXPECT_TRUE(engine::files::read(store + ".damaged1") == garbage);
    EXPECT_TRUE(local_storage::set("key", "value"));
}

// Once every copy is on the disk, the originals go in turn. One that cannot be removed stops them: it and those after
// it stay, and the copies of all of them are kept.
TEST(SetAside, AnOriginalThatCannotBeRemovedStaysWithThoseAfterIt) {
    const std::string base = harness::temp_dir() + "file";
    const std::array<std::string, 3> suffixes{"", "-wal", "-journal"};
    std::vector<engine::files::Part> parts;
    for (const std::string& suffix : suffixes) {
        harness::write_file(base + suffix, "damaged" + suffix);
        parts.push_back({.suffix = suffix});
    }
    DurableView view;
    view.failing_removal = fs::weakly_canonical(base + "-wal");
    engine::files::SetAside aside;
    {
        const Watching watching(view);
        aside = engine::files::set_aside(base, parts);
    }
    EXPECT_EQ(aside.failure, "cannot remove " + base + "-wal (Device or resource busy)");
    EXPECT_EQ(aside.name, base + ".damaged1");
    EXPECT_FALSE(fs::exists(base));
    EXPECT_EQ(engine::files::read(base + "-wal"), "damaged-wal");
    EXPECT_EQ(engine::files::read(base + "-journal"), "damaged-journal");
    for (const std::string& suffix : suffixes) EXPECT_EQ(engine::files::read(aside.name + suffix), "damaged" + suffix);
}

// A copy that cannot be synced is not trusted, and the original stays as it was found.
TEST(SetAside, ACopyThatCannotBeSyncedLeavesTheOriginal) {
    const std::string store = harness::temp_dir() + "store";
    const std::string garbage(5000, 'x');
    harness::write_file(store, garbage);
    DurableView view;
    view.failing_sync = fs::weakly_canonical(store).string() + ".damaged1";
    {
        const Watching watching(view);
        EXPECT_FALSE(local_storage::open(store));
    }
    EXPECT_ERROR("cannot be used (file is not a database), nor set aside as " + store + ".damaged1: cannot sync " +
                 store + ".damaged1 (Input/output error)");
    EXPECT_TRUE(engine::files::read(store) == garbage);
    EXPECT_FALSE(fs::exists(store + ".damaged1"));
}

// The file size limit stands for a full disk, which stops root too: the file's copy fits, the journal's does not.
TEST(SetAside, WhenOnePartCannotBeWrittenNoOriginalGoes) {
    const std::string store = harness::temp_dir() + "store";
    const Interrupted found = interrupted_database(store);
    ASSERT_LT(found.file.size(), found.journal.size());
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit full_disk{.rlim_cur = (found.file.size() + found.journal.size()) / 2, .rlim_max = limit.rlim_max};
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full_disk);
    const bool opened = static_cast<bool>(local_storage::open(store));
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, signal);

    EXPECT_FALSE(opened);
    EXPECT_ERROR("nor set aside as " + store + ".damaged1: cannot write " + store +
                 ".damaged1-journal (File too large)");
    EXPECT_TRUE(fs::exists(store));
    EXPECT_FALSE(fs::exists(store + ".damaged1"));
    EXPECT_FALSE(fs::exists(store + ".damaged1-journal"));
}

// The parts of a file go under one number, the first at which none of their names is in use.
TEST(SetAside, NoNameInUseIsTaken) {
    const std::string base = harness::temp_dir() + "file";
    const struct {
        std::vector<std::string> suffixes;
        std::vector<std::string> in_use;
        std::string taken;
    } cases[] = {
        {{""}, {".damaged"}, ".damaged1"},
        {{""}, {".damaged1", ".damaged3"}, ".damaged2"},
        {{"", "-wal"}, {".damaged", ".damaged1-wal"}, ".damaged2"},
    };
    for (const auto& [suffixes, in_use, taken] : cases) {
        SCOPED_TRACE(taken);
        for (const fs::directory_entry& entry : fs::directory_iterator(harness::temp_dir())) fs::remove(entry);
        for (const std::string& name : in_use) harness::write_file(base + name, "kept before");
        std::vector<engine::files::Part> parts;
        for (const std::string& suffix : suffixes) {
            harness::write_file(base + suffix, "damaged" + suffix);
            parts.push_back({.suffix = suffix});
        }
        const engine::files::SetAside aside = engine::files::set_aside(base, parts);
        EXPECT_EQ(aside.failure, "");
        EXPECT_EQ(aside.name, base + taken);
        for (const std::string& name : in_use) EXPECT_EQ(engine::files::read(base + name), "kept before");
        for (const std::string& suffix : suffixes) {
            EXPECT_EQ(engine::files::read(base + taken += suffix), "damaged" + suffix);
            EXPECT_FALSE(fs::exists(base + suffix));
        }
    }
}

}  // namespace
