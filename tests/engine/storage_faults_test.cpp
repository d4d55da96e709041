// What the disk and the file system do to the game's files: a write that is interrupted or cut short goes on until it
// is whole, and a store that could not be reached is told from one that was read and found damaged.

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/files.h"
#include "engine/local_storage.h"
#include "support/expect.h"
#include "support/open_files.h"

namespace {

namespace fs = std::filesystem;

// What each next write to the watched file does: a negative number fails with that errno, any other writes at most
// that many bytes.
struct WriteScript {
    std::string path;
    std::deque<int> steps;
};

WriteScript* g_script = nullptr;

using harness::path_of;
using harness::read_bytes;

}  // namespace

// Stands in for the system's in the whole test program, and does nothing more than the system's until a test sets a
// script.
extern "C" ssize_t write(int descriptor, const void* bytes, std::size_t count) {
    if (g_script && !g_script->steps.empty() && path_of(descriptor) == g_script->path) {
        const int step = g_script->steps.front();
        g_script->steps.pop_front();
        if (step < 0) {
            errno = -step;
            return -1;
        }
        count = std::min(count, static_cast<std::size_t>(step));
    }
    return syscall(SYS_write, descriptor, bytes, count);
}

namespace {

TEST(FileWrites, GoOnAfterAnInterruptionOrAShortWriteAndFailOnlyForGood) {
    const std::string bytes = "the whole record, every byte of it";
    const struct {
        const char* name;
        std::deque<int> steps;
        engine::files::WriteResult result;
        int error;
    } cases[] = {
        {"interrupted before the first byte", {-EINTR}, engine::files::WriteResult::Written, 0},
        {"interrupted between short writes", {3, -EINTR, -EINTR, 5, -EINTR}, engine::files::WriteResult::Written, 0},
        {"a write that fails", {4, -EIO}, engine::files::WriteResult::CannotWrite, EIO},
        {"a write that writes nothing", {0}, engine::files::WriteResult::CannotWrite, ENOSPC},
    };
    for (const auto& [name, steps, result, error] : cases) {
        SCOPED_TRACE(name);
        const std::string path = harness::temp_dir() + "record";
        WriteScript script{.path = path, .steps = steps};
        g_script = &script;
        errno = 0;
        const engine::files::WriteResult written = engine::files::write_and_sync(path, bytes, true);
        const int written_errno = errno;
        g_script = nullptr;
        EXPECT_EQ(written, result);
        EXPECT_TRUE(script.steps.empty());
        if (result == engine::files::WriteResult::Written) {
            EXPECT_EQ(read_bytes(path), bytes);
        } else {
            EXPECT_EQ(written_errno, error);
            EXPECT_FALSE(fs::exists(path));  // a file that cannot be written whole is removed
        }
    }
}

// The store's calls of the system, one of which fails for the length of an open.
class FailingCall {
public:
    FailingCall(const char* name, sqlite3_syscall_ptr replacement) : name_(name) {
        vfs_ = sqlite3_vfs_find(nullptr);
        EXPECT_EQ(vfs_->xSetSystemCall(vfs_, name_, replacement), SQLITE_OK) << name_;
    }
    ~FailingCall() { vfs_->xSetSystemCall(vfs_, name_, nullptr); }
    FailingCall(const FailingCall&) = delete;
    FailingCall& operator=(const FailingCall&) = delete;

private:
    sqlite3_vfs* vfs_;
    const char* name_;
};

ssize_t failing_pread(int, void*, std::size_t, off_t) {
    errno = EIO;
    return -1;
}

ssize_t failing_pwrite(int, const void*, std::size_t, off_t) {
    errno = ENOSPC;
    return -1;
}

int failing_open(const char*, int, mode_t) {
    errno = EACCES;
    return -1;
}

// Every lock is held by another.
int refusing_fcntl(int descriptor, int operation, struct flock* lock) {
    if (operation == F_SETLK && lock->l_type != F_UNLCK) {
        errno = EAGAIN;
        return -1;
    }
    return fcntl(descriptor, operation, lock);
}

void store(const std::string& path, const char* key, const char* value) {
    namespace local_storage = engine::local_storage;
    EXPECT_TRUE(local_storage::open(path) && local_storage::set(key, value));
    local_storage::close();
}

void write_bytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The index of the keys a write behind the table, as a kill in the middle of a commit may leave it: the store is
// sound once the index is made again from the table.
void put_index_behind(const std::string& path) {
    constexpr std::size_t PAGE = 4096;
    constexpr std::size_t INDEX_PAGE = 2;  // from 0: the index comes after the table
    const std::string before = read_bytes(path);
    store(path, "gold", "7");
    std::string after = read_bytes(path);
    ASSERT_EQ(after.size(), before.size());
    write_bytes(path, after.replace(INDEX_PAGE * PAGE, PAGE, before.substr(INDEX_PAGE * PAGE, PAGE)));
}

// A store that could not be reached may be sound, and stays as it is; one that was read and found damaged goes aside
// for a new one.
TEST(StoreFaults, OnlyAStoreThatWasReadAndFoundDamagedGoesAside) {
    namespace local_storage = engine::local_storage;
    const auto as_call = [](auto* function) { return reinterpret_cast<sqlite3_syscall_ptr>(function); };
    const struct {
        const char* name;
        const char* call;  // the call that fails, if any
        sqlite3_syscall_ptr replacement;
        std::function<void(const std::string&)> damage;  // what becomes of a sound store
        std::string fault;                               // empty for a store that goes aside
        bool disk_full = false;
    } cases[] = {
        {"a read that fails", "pread64", as_call(&failing_pread), {}, "disk I/O error"},
        {"a file that cannot be opened", "open", as_call(&failing_open), {}, "unable to open database file"},
        {"a lock that another holds", "fcntl", as_call(&refusing_fcntl), {}, "database is locked"},
        {"a disk too full to mend the index", "pwrite64", as_call(&failing_pwrite), put_index_behind,
         "database or disk is full", true},
        {"a file that is no database", nullptr, nullptr,
         [](const std::string& path) { write_bytes(path, std::string(5000, 'x')); }, ""},
        {"the head of its first page overwritten", nullptr, nullptr,
         [](const std::string& path) { write_bytes(path, read_bytes(path).replace(100, 64, 64, '\xee')); }, ""},
    };
    for (const auto& [name, call, replacement, damage, fault, disk_full] : cases) {
        SCOPED_TRACE(name);
        const std::string path = harness::temp_dir() + "store";
        for (const char* part : {"", "-wal", "-journal", ".damaged1", ".damaged1-wal"}) fs::remove(path + part);
        store(path, "gem", "5");
        if (damage) damage(path);
        const std::string found = read_bytes(path);
        local_storage::Opened opened;
        {
            std::optional<FailingCall> failing;
            if (call) failing.emplace(call, replacement);
            opened = local_storage::open(path);
        }
        EXPECT_EQ(opened.fault, fault);
        EXPECT_EQ(opened.disk_full, disk_full);
        if (fault.empty()) {
            EXPECT_EQ(read_bytes(path + ".damaged1"), found);
            EXPECT_EQ(local_storage::get("gem"), std::nullopt);
            EXPECT_ERROR("it was set aside");
        } else {
            EXPECT_EQ(read_bytes(path), found);
            EXPECT_FALSE(fs::exists(path + ".damaged1"));
            EXPECT_ERROR("cannot open the database");
        }
        local_storage::close();
    }
}

}  // namespace
