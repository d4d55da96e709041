#include "engine/local_storage.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "engine/log.h"

namespace engine::local_storage {
namespace {

using Database = std::unique_ptr<sqlite3, decltype([](sqlite3* db) { sqlite3_close_v2(db); })>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype([](sqlite3_stmt* s) { sqlite3_finalize(s); })>;

// The write-ahead log makes a set cost one write and no sync. Exclusive locking keeps its index in memory, so the
// store can still be read on a full disk.
constexpr const char* SET_UP =
    "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
    "CREATE TABLE IF NOT EXISTS data (key TEXT PRIMARY KEY, value TEXT NOT NULL)";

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

std::string first_column(const Statement& statement) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
    return text ? std::string(text, sqlite3_column_bytes(statement.get(), 0)) : std::string();
}

int connect() {
    sqlite3* database = nullptr;
    int result = sqlite3_open(g_path.c_str(), &database);
    g_database.reset(database);
    if (result == SQLITE_OK) result = sqlite3_exec(database, SET_UP, nullptr, nullptr, nullptr);
    if (result != SQLITE_OK) return result;

    const Statement check = prepare("PRAGMA quick_check", {});
    result = step(check);
    if (result != SQLITE_ROW) return result;
    return first_column(check) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
}

void set_aside() {
    std::error_code error;
    std::string aside = g_path + ".damaged";
    for (int n = 2; std::filesystem::exists(aside, error); ++n) aside = g_path + ".damaged" + std::to_string(n);
    for (const char* suffix : {"", "-wal"}) std::filesystem::rename(g_path + suffix, aside + suffix, error);
    log("Error, the database %s is damaged; it was set aside as %s", g_path.c_str(), aside.c_str());
}

void log_failure(const char* what, int result) {
    log("Error, cannot %s the database %s: %s", what, g_path.c_str(), sqlite3_errstr(result));
}

}  // namespace

bool open(const std::string& path) {
    close();
    g_path = path;
    int result = connect();
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) {
        close();
        set_aside();
        result = connect();
    }
    if (result == SQLITE_OK) return true;
    close();
    log_failure("open", result);
    return false;
}

void close() { g_database.reset(); }

std::optional<std::string> get(std::string_view key) {
    const Statement statement = prepare("SELECT value FROM data WHERE key = ?", {key});
    const int result = step(statement);
    if (result == SQLITE_ROW) return first_column(statement);
    if (result != SQLITE_DONE) log_failure("read", result);
    return std::nullopt;
}

bool set(std::string_view key, std::string_view value) {
    const int result = step(prepare("REPLACE INTO data VALUES (?, ?)", {key, value}));
    if (result != SQLITE_DONE) log_failure("write", result);
    return result == SQLITE_DONE;
}

bool set_all(const std::map<std::string, std::string>& values) {
    const auto run = [](const char* sql) {
        const int result = step(prepare(sql, {}));
        if (result != SQLITE_DONE) log_failure("write", result);
        return result == SQLITE_DONE;
    };
    if (!run("BEGIN")) return false;
    const auto store = [](const auto& entry) { return set(entry.first, entry.second); };
    if (std::ranges::all_of(values, store) && run("COMMIT")) return true;
    step(prepare("ROLLBACK", {}));
    return false;
}

}  // namespace engine::local_storage
