#include "engine/local_storage.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/set_aside.h"

namespace engine::local_storage {
namespace {

using Database = std::unique_ptr<sqlite3, decltype([](sqlite3* db) { sqlite3_close_v2(db); })>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype([](sqlite3_stmt* s) { sqlite3_finalize(s); })>;

// Each commit is written to the write-ahead log, then copied into the main file at once and the log emptied. Between
// writes the log is empty and the main file holds every write: only a kill inside a write leaves anything in the log,
// and a lost log costs that write and no more. Exclusive locking keeps the log's index in memory, so that the store can
// still be read on a full disk.
constexpr const char* SET_UP =
    "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS data (key TEXT PRIMARY KEY, value TEXT NOT NULL)";

// What a store holds: the table, as SQLite keeps the statement that made it, and the index of its key.
constexpr std::array<std::array<const char*, 3>, 2> SCHEMA{{
    {"table", "data", "CREATE TABLE data (key TEXT PRIMARY KEY, value TEXT NOT NULL)"},
    {"index", "sqlite_autoindex_data_1", ""},
}};

// The main file, its write-ahead log and its rollback journal: a store is all of them.
constexpr std::array<const char*, 3> PARTS{"", "-wal", "-journal"};

using Found = std::array<std::optional<std::string>, PARTS.size()>;

Database g_database;
std::string g_path;

Statement prepare(const char* sql, std::initializer_list<std::string_view> parameters) {
    sqlite3_stmt* statement = nullptr;
    if (g_database) sqlite3_prepare_v2(g_database.get(), sql, -1, &statement, nullptr);
    int index = 0;
    for (const std::string_view text : parameters) {
        if (!statement) break;
        sqlite3_bind_text64(statement, ++index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                            SQLITE_UTF8);
    }
    return Statement(statement);
}

int step(const Statement& statement) {
    if (statement) return sqlite3_step(statement.get());
    return g_database ? sqlite3_errcode(g_database.get()) : SQLITE_MISUSE;
}

std::string column(const Statement& statement, int index) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), index));
    return text ? std::string(text, sqlite3_column_bytes(statement.get(), index)) : std::string();
}

void log_failure(const char* what, int result) {
    log("Error, cannot %s the database %s: %s", what, g_path.c_str(), sqlite3_errstr(result));
}

// Why a store cannot be used; no text when it can. Only a store that was read and found damaged goes aside: one that
// cannot be opened, read or written, or that another process holds, may be sound, and is left as it is.
struct Problem {
    std::string text;
    bool damaged = false;
    bool disk_full = false;
};

Problem damage(std::string text) { return {.text = std::move(text), .damaged = true}; }

// What a failed call of SQLite says of the store. The results that tell of the store's file, its folder, its disk, a
// lock or memory say that the store could not be reached; every other that a read of it gives says that it was read
// and found damaged.
Problem problem_of(int result) {
    constexpr std::array UNREACHED{SQLITE_CANTOPEN, SQLITE_PERM,   SQLITE_READONLY, SQLITE_IOERR, SQLITE_FULL,
                                   SQLITE_BUSY,     SQLITE_LOCKED, SQLITE_NOMEM,    SQLITE_AUTH,  SQLITE_NOLFS};
    const int primary = result & 0xff;
    return {.text = sqlite3_errstr(result),
            .damaged = std::ranges::find(UNREACHED, primary) == UNREACHED.end(),
            .disk_full = primary == SQLITE_FULL};
}

// How a problem names a part: the store itself, or another of its files.
std::string subject(std::size_t part) { return part == 0 ? "it" : "its file " + g_path + PARTS[part]; }

// What each part holds; nothing for a part that is not there. A part that is there and is no file, or that cannot be
// read and written, is a problem.
Problem find_parts(Found& found) {
    namespace fs = std::filesystem;
    for (std::size_t part = 0; part < PARTS.size(); ++part) {
        const std::string name = g_path + PARTS[part];
        std::error_code error;
        const fs::file_type type = fs::status(name, error).type();
        if (type == fs::file_type::not_found) continue;
        if (error) return {.text = subject(part) + " cannot be looked at (" + error.message() + ")"};
        if (type == fs::file_type::directory) return {.text = subject(part) + " is a directory, not a file"};
        if (type != fs::file_type::regular) return {.text = subject(part) + " is not a file"};
        if (access(name.c_str(), R_OK | W_OK) != 0) {
            return {.text = subject(part) + " cannot be read and written (" + std::strerror(errno) + ")"};
        }
        found[part] = files::read(name);
        if (!found[part]) return {.text = subject(part) + " cannot be read"};
    }
    return {};
}

// No text when the check passes.
Problem failed_check(const char* sql) {
    const Statement statement = prepare(sql, {});
    const int result = step(statement);
    if (result != SQLITE_ROW) return problem_of(result);
    return column(statement, 0) == "ok" ? Problem{} : damage("it fails its check");
}

// No text when the store holds its table and nothing else.
Problem failed_schema() {
    const Statement schema = prepare("SELECT type, name, ifnull(sql, '') FROM sqlite_schema ORDER BY type DESC", {});
    int result = SQLITE_OK;
    std::size_t objects = 0;
    while ((result = step(schema)) == SQLITE_ROW) {
        const bool known = objects < SCHEMA.size() && column(schema, 0) == SCHEMA[objects][0] &&
                           column(schema, 1) == SCHEMA[objects][1] && column(schema, 2) == SCHEMA[objects][2];
        if (!known) return damage("its tables are not those of a store");
        ++objects;
    }
    if (result != SQLITE_DONE) return problem_of(result);
    return objects == SCHEMA.size() ? Problem{} : damage("it holds no table");
}

// No text when every page of the store reads and its table is whole.
Problem check() {
    if (Problem problem = failed_check("PRAGMA quick_check"); !problem.text.empty()) return problem;
    if (Problem problem = failed_schema(); !problem.text.empty()) return problem;
    if (failed_check("PRAGMA integrity_check").text.empty()) return {};

    // A kill while a commit is copied from the log into the file can leave the index of the keys a write ahead of the
    // table, or behind it. When the log is lost too, the table alone holds the last write or the one before it.
    if (const int result = sqlite3_exec(g_database.get(), "REINDEX data", nullptr, nullptr, nullptr);
        result != SQLITE_OK) {
        Problem problem = problem_of(result);
        if (problem.damaged) problem.text = "it fails its check";
        return problem;
    }
    if (Problem problem = failed_check("PRAGMA integrity_check"); !problem.text.empty()) return problem;
    log("Warning, the index of the database %s was rebuilt from its table", g_path.c_str());
    return {};
}

// No text when the store can be used. A store that is found is checked before anything is written to it; the check
// writes only the index that it may rebuild. A log that holds anything was left by a kill inside a write, since a
// sound store's log is empty between writes.
Problem connect(const Found& found) {
    const bool has_log =
        std::ranges::any_of(found.begin() + 1, found.end(), [](const auto& log) { return log && !log->empty(); });
    if (found[0] && found[0]->empty()) return damage(has_log ? "its log has no database" : "it is empty");
    if (!found[0] && has_log) return damage("its log has no database");

    sqlite3* database = nullptr;
    int result = sqlite3_open_v2(g_path.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    g_database.reset(database);
    if (result != SQLITE_OK) return problem_of(result);
    // A store that fails its check is set aside as it was found, so closing it must not copy its log into it.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    result = sqlite3_exec(database, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) return problem_of(result);
    if (found[0]) {
        if (Problem problem = check(); !problem.text.empty()) return problem;
    }
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return {};
}

// Makes a store of a sound or an empty file. Nothing here reads what was found, so a failure is never damage.
Problem set_up() {
    if (const int result = sqlite3_exec(g_database.get(), SET_UP, nullptr, nullptr, nullptr); result != SQLITE_OK) {
        return {.text = sqlite3_errstr(result), .disk_full = (result & 0xff) == SQLITE_FULL};
    }
    if (sqlite3_db_readonly(g_database.get(), "main") == 1) return {.text = "it cannot be written"};
    return {};
}

// What the attempt to open made of the parts that were not found. Only files go: a name that was not found and is now
// a directory was not made here.
void remove_made(const Found& found) {
    for (std::size_t part = 0; part < PARTS.size(); ++part) {
        if (!found[part]) unlink((g_path + PARTS[part]).c_str());
    }
}

// Moves every part of the store aside as it was found. What the check made, and was not found, goes. No text when the
// store went aside.
std::string set_aside(const Found& found, const std::string& problem) {
    std::vector<files::Part> parts;
    for (std::size_t part = 0; part < PARTS.size(); ++part) {
        if (found[part]) parts.push_back({.suffix = PARTS[part], .found = *found[part]});
    }
    remove_made(found);
    if (parts.empty()) return "";  // nothing was found, so nothing is lost
    const files::SetAside aside = files::set_aside(g_path, parts);
    if (!aside.failure.empty()) {
        log("Error, the database %s cannot be used (%s), nor set aside as %s: %s", g_path.c_str(), problem.c_str(),
            aside.name.c_str(), aside.failure.c_str());
        return "it is damaged (" + problem + ") and cannot be set aside: " + aside.failure;
    }
    log("Error, the database %s cannot be used (%s); it was set aside as %s", g_path.c_str(), problem.c_str(),
        aside.name.c_str());
    return "";
}

// Copies what the log holds into the main file, and empties the log. Until it succeeds, the log keeps it.
void checkpoint() {
    const int result =
        sqlite3_wal_checkpoint_v2(g_database.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (result != SQLITE_OK) {
        log("Warning, the log of the database %s keeps its last writes: %s", g_path.c_str(), sqlite3_errstr(result));
    }
}

bool write(std::string_view key, std::string_view value) {
    const int result = step(prepare("REPLACE INTO data VALUES (?, ?)", {key, value}));
    if (result != SQLITE_DONE) log_failure("write", result);
    return result == SQLITE_DONE;
}

bool run(const char* sql) {
    const int result = step(prepare(sql, {}));
    if (result != SQLITE_DONE) log_failure("write", result);
    return result == SQLITE_DONE;
}

}  // namespace

Opened open(const std::string& path) {
    close();
    g_path = path;
    const auto refuse = [](const Problem& problem) {
        log("Error, cannot open the database %s: %s", g_path.c_str(), problem.text.c_str());
        return Opened{.path = g_path, .fault = problem.text, .disk_full = problem.disk_full};
    };
    Found found;
    if (const Problem problem = find_parts(found); !problem.text.empty()) return refuse(problem);

    Problem problem = connect(found);
    if (problem.damaged) {
        close();
        if (std::string kept = set_aside(found, problem.text); !kept.empty()) {
            return {.path = g_path, .fault = std::move(kept)};
        }
        found = {};
        problem = connect(found);
    }
    if (problem.text.empty()) problem = set_up();
    if (!problem.text.empty()) {
        close();
        // A new store that could not be made leaves nothing that the next start would take for a damaged one. A
        // store that was found stays with its files as they are.
        if (!found[0]) remove_made(found);
        return refuse(problem);
    }
    checkpoint();  // what a killed run left in the log
    return {.path = g_path};
}

void close() { g_database.reset(); }

std::optional<std::string> get(std::string_view key) {
    const Statement statement = prepare("SELECT value FROM data WHERE key = ?", {key});
    const int result = step(statement);
    if (result == SQLITE_ROW) return column(statement, 0);
    if (result != SQLITE_DONE) log_failure("read", result);
    return std::nullopt;
}

bool set(std::string_view key, std::string_view value) {
    if (!write(key, value)) return false;
    checkpoint();
    return true;
}

bool set_all(const std::map<std::string, std::string>& values) {
    if (!run("BEGIN")) return false;
    const auto store = [](const auto& entry) { return write(entry.first, entry.second); };
    if (std::ranges::all_of(values, store) && run("COMMIT")) {
        checkpoint();
        return true;
    }
    step(prepare("ROLLBACK", {}));
    return false;
}

}  // namespace engine::local_storage
