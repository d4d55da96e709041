#include "engine/local_storage.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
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

Found find_parts() {
    Found found;
    for (std::size_t part = 0; part < PARTS.size(); ++part) found[part] = files::read(g_path + PARTS[part]);
    return found;
}

// Empty when the check passes.
std::string failed_check(const char* sql) {
    const Statement statement = prepare(sql, {});
    const int result = step(statement);
    if (result != SQLITE_ROW) return sqlite3_errstr(result);
    return column(statement, 0) == "ok" ? "" : "it fails its check";
}

// Empty when the store holds its table and nothing else.
std::string failed_schema() {
    const Statement schema = prepare("SELECT type, name, ifnull(sql, '') FROM sqlite_schema ORDER BY type DESC", {});
    int result = SQLITE_OK;
    std::size_t objects = 0;
    while ((result = step(schema)) == SQLITE_ROW) {
        const bool known = objects < SCHEMA.size() && column(schema, 0) == SCHEMA[objects][0] &&
                           column(schema, 1) == SCHEMA[objects][1] && column(schema, 2) == SCHEMA[objects][2];
        if (!known) return "its tables are not those of a store";
        ++objects;
    }
    if (result != SQLITE_DONE) return sqlite3_errstr(result);
    return objects == SCHEMA.size() ? "" : "it holds no table";
}

// Empty when every page of the store reads and its table is whole.
std::string check() {
    if (std::string problem = failed_check("PRAGMA quick_check"); !problem.empty()) return problem;
    if (std::string problem = failed_schema(); !problem.empty()) return problem;
    if (failed_check("PRAGMA integrity_check").empty()) return "";

    // A kill while a commit is copied from the log into the file can leave the index of the keys a write ahead of the
    // table, or behind it. When the log is lost too, the table alone holds the last write or the one before it.
    if (sqlite3_exec(g_database.get(), "REINDEX data", nullptr, nullptr, nullptr) != SQLITE_OK)
        return "it fails its check";
    if (std::string problem = failed_check("PRAGMA integrity_check"); !problem.empty()) return problem;
    log("Warning, the index of the database %s was rebuilt from its table", g_path.c_str());
    return "";
}

// Empty when the store can be used. A store that is found is checked before anything is written to it; the check writes
// only the index that it may rebuild. A log that holds anything was left by a kill inside a write, since a sound
// store's log is empty between writes.
std::string connect(const Found& found) {
    const bool has_log =
        std::ranges::any_of(found.begin() + 1, found.end(), [](const auto& log) { return log && !log->empty(); });
    if (found[0] && found[0]->empty()) return has_log ? "its log has no database" : "it is empty";
    if (!found[0] && has_log) return "its log has no database";

    sqlite3* database = nullptr;
    int result = sqlite3_open_v2(g_path.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    g_database.reset(database);
    if (result != SQLITE_OK) return sqlite3_errstr(result);
    // A store that fails its check is set aside as it was found, so closing it must not copy its log into it.
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    result = sqlite3_exec(database, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) return sqlite3_errstr(result);
    if (found[0]) {
        if (std::string problem = check(); !problem.empty()) return problem;
    }
    sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return "";
}

// Another process holds the store, which is then not damaged but busy, and has to be left as it is.
bool in_use() {
    const int result = g_database ? sqlite3_errcode(g_database.get()) : SQLITE_OK;
    return result == SQLITE_BUSY || result == SQLITE_LOCKED;
}

// Moves every part of the store aside as it was found. What the check made, and was not found, goes.
bool set_aside(const Found& found, const std::string& problem) {
    std::vector<files::Part> parts;
    for (std::size_t part = 0; part < PARTS.size(); ++part) {
        std::error_code error;
        if (found[part]) {
            parts.push_back({.suffix = PARTS[part], .found = *found[part]});
        } else {
            std::filesystem::remove(g_path + PARTS[part], error);
        }
    }
    if (parts.empty()) return true;  // nothing was found, so nothing is lost
    const files::SetAside aside = files::set_aside(g_path, parts);
    if (!aside.failure.empty()) {
        log("Error, the database %s cannot be used (%s), nor set aside as %s: %s", g_path.c_str(), problem.c_str(),
            aside.name.c_str(), aside.failure.c_str());
        return false;
    }
    log("Error, the database %s cannot be used (%s); it was set aside as %s", g_path.c_str(), problem.c_str(),
        aside.name.c_str());
    return true;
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

bool open(const std::string& path) {
    close();
    g_path = path;
    const Found found = find_parts();
    if (const std::string problem = connect(found); !problem.empty()) {
        const bool busy = in_use();
        close();
        if (busy) {
            log("Error, cannot open the database %s: %s", g_path.c_str(), problem.c_str());
            return false;
        }
        if (!set_aside(found, problem)) return false;
        if (const std::string again = connect({}); !again.empty()) {
            close();
            log("Error, cannot open the database %s: %s", g_path.c_str(), again.c_str());
            return false;
        }
    }
    const int result = sqlite3_exec(g_database.get(), SET_UP, nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) {
        close();
        log_failure("open", result);
        return false;
    }
    checkpoint();  // what a killed run left in the log
    return true;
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
