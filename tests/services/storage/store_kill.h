#pragma once

// Kills this process in the middle of a commit, while the store's log holds some of it: just before the chosen write,
// truncation or sync that SQLite makes, so that the files are left as a kill at that moment leaves them. The same
// steps make the same calls in the same order, so a count picks out one moment of a commit for good.

#include <sqlite3.h>

#include <array>
#include <csignal>
#include <cstddef>

namespace store_kill {

namespace detail {

// The calls of one kind of file, and the copy of them that counts first. Each file keeps its real calls after the
// real file, where SQLite has made room for them.
struct Counted {
    const sqlite3_io_methods* real = nullptr;
    sqlite3_io_methods counting{};
};

inline sqlite3_vfs* g_real = nullptr;
inline sqlite3_vfs g_counting{};
inline std::array<Counted, 4> g_methods{};  // the main file, its log and its journal may each have their own
inline sqlite3_file* g_log = nullptr;
inline long g_calls = 0;
inline long g_kill_at = 0;

inline std::size_t real_size() {
    constexpr std::size_t ALIGN = alignof(std::max_align_t);
    return (static_cast<std::size_t>(g_real->szOsFile) + ALIGN - 1) / ALIGN * ALIGN;
}

inline const sqlite3_io_methods* real(sqlite3_file* file) {
    return *reinterpret_cast<const sqlite3_io_methods**>(reinterpret_cast<char*>(file) + real_size());
}

// Only the calls made while the log holds something count.
inline void count() {
    sqlite3_int64 size = 0;
    if (!g_log || real(g_log)->xFileSize(g_log, &size) != SQLITE_OK || size == 0) return;
    if (++g_calls == g_kill_at) std::raise(SIGKILL);
}

inline int close(sqlite3_file* file) {
    if (file == g_log) g_log = nullptr;
    return real(file)->xClose(file);
}

inline int write(sqlite3_file* file, const void* data, int size, sqlite3_int64 offset) {
    count();
    return real(file)->xWrite(file, data, size, offset);
}

inline int truncate(sqlite3_file* file, sqlite3_int64 size) {
    count();
    return real(file)->xTruncate(file, size);
}

inline int sync(sqlite3_file* file, int flags) {
    count();
    return real(file)->xSync(file, flags);
}

// The file is the real one, and only the calls that change the disk go through the count first.
inline int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* out_flags) {
    const int result = g_real->xOpen(g_real, name, file, flags, out_flags);
    if (result != SQLITE_OK || !file->pMethods) return result;
    for (Counted& methods : g_methods) {
        if (!methods.real) {
            methods.real = file->pMethods;
            methods.counting = *file->pMethods;
            methods.counting.xWrite = write;
            methods.counting.xTruncate = truncate;
            methods.counting.xSync = sync;
            methods.counting.xClose = close;
        }
        if (methods.real == file->pMethods) {
            *reinterpret_cast<const sqlite3_io_methods**>(reinterpret_cast<char*>(file) + real_size()) = methods.real;
            file->pMethods = &methods.counting;
            if (flags & SQLITE_OPEN_WAL) g_log = file;
            break;
        }
    }
    return result;
}

}  // namespace detail

// From now on, a store that is opened counts the calls that it makes while its log holds something.
inline void start_counting() {
    using namespace detail;
    if (g_real) return;
    g_real = sqlite3_vfs_find(nullptr);
    g_counting = *g_real;
    g_counting.szOsFile = static_cast<int>(real_size() + sizeof(const sqlite3_io_methods*));
    g_counting.zName = "counting";
    g_counting.xOpen = open;
    sqlite3_vfs_register(&g_counting, 1);
}

// The calls counted so far.
inline long calls() { return detail::g_calls; }

// The process dies just before the call that makes `calls()` reach `call`.
inline void kill_at(long call) { detail::g_kill_at = call; }

}  // namespace store_kill
