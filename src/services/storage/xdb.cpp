/*
 * Reads and writes the signed texts of the store and holds back writes that must reach the disk
 * together. A write is signed and put in g_kept_back, then stored at once unless a transaction is
 * open or a failed save waits for its commit. A read looks in g_kept_back first, then in the
 * store, splits the value from its signature and, in xdb_get_item, compares that signature with a
 * fresh one.
 */
#include "services/storage/xdb.h"

#include "engine/local_storage.h"
#include "engine/log.h"
#include "services/storage/device_identity.h"
#include "services/storage/files.h"
#include "services/storage/md5.h"

namespace {

constexpr const char* STORE_FILE = "qzrvdaf";

// Part of every signature. Stored progress depends on it: it must never change.
constexpr int SIGNATURE_INTEGER = 1'739'204'851;

constexpr std::size_t MAX_SIGNED_LENGTH = 510;
constexpr std::size_t MAX_STORED_LENGTH = 4095;
constexpr std::size_t MIN_SIGNATURE_LENGTH = 15;

std::optional<engine::local_storage::Opened> g_opened;

// Raw texts by key, signature included, that are not on the disk yet. A later write to the same
// key replaces the earlier one.
std::map<std::string, std::string> g_kept_back;
// A count rather than a flag, so that with nested transactions only the end of the outermost one
// commits.
int g_open_transactions = 0;
bool g_waits_for_commit = false;

void commit_when_free() {
    if (g_open_transactions == 0 && !g_waits_for_commit) xdb_commit();
}

struct Entry {
    std::string value;
    std::string signature;
};

// The order of the parts and the cut belong to the stored format: a change to either makes
// signatures already stored fail.
std::string sign(const std::string& value, const char* key, const std::string& dev_uuid, int device_tag) {
    const std::string text = std::to_string(SIGNATURE_INTEGER) + value + key + dev_uuid + std::to_string(device_tag);
    return count_md5(text.substr(0, MAX_SIGNED_LENGTH));
}

std::optional<Entry> parse_entry(const std::string& raw, const char* caller) {
    const std::string text = raw.substr(0, MAX_STORED_LENGTH);
    // The first bar splits the text, so a value must not contain one: "a|b" would come back as "a"
    // with a wrong signature.
    const auto bar = text.find('|');
    if (bar == std::string::npos) {
        engine::log("Error, %s, tmp_str format error, no | found\n", caller);
        return std::nullopt;
    }
    Entry entry{text.substr(0, bar), text.substr(bar + 1)};
    if (entry.signature.size() < MIN_SIGNATURE_LENGTH) {
        engine::log("Error, %s, tmp_str format error,len wrong\n", caller);
        return std::nullopt;
    }
    return entry;
}

std::optional<Entry> read_entry(const char* key, const char* caller) {
    init_db();
    if (!key) {
        engine::log("Error, %s key is null\n", caller);
        return std::nullopt;
    }
    const auto raw = xdb_get_index_with_key(key);
    return raw ? parse_entry(*raw, caller) : std::nullopt;
}

std::optional<std::string> verified(const char* key, const Entry& entry, const std::string& dev_uuid, int device_tag) {
    if (entry.signature == sign(entry.value, key, dev_uuid, device_tag)) return entry.value;
    engine::log("Warning. the data in db is changed. return 0\n");
    return std::nullopt;
}

}  // namespace

const engine::local_storage::Opened& init_db() {
    // The result of the first attempt is kept for the run; the store is not opened again.
    if (!g_opened) g_opened = engine::local_storage::open(writable_file(STORE_FILE));
    return *g_opened;
}

void xdb_set_item(const char* key, const char* value) {
    init_db();
    if (!key || !value) {
        engine::log("Error, xdb_set_item key or value is null\n");
        return;
    }
    const std::string text = std::string(value) + '|' + sign(value, key, get_dev_uuid(), magic_number_for_write());
    xdb_set_index_with_key(key, text.substr(0, MAX_STORED_LENGTH).c_str());
}

std::optional<std::string> xdb_get_item(const char* key) {
    const auto entry = read_entry(key, "xdb_get_item");
    return entry ? verified(key, *entry, get_dev_uuid(), magic_number_for_read()) : std::nullopt;
}

std::optional<std::string> xdb_unchecked_value(const std::string& raw, const char* caller) {
    if (raw.empty()) return std::nullopt;
    const auto entry = parse_entry(raw, caller);
    return entry ? std::optional(entry->value) : std::nullopt;
}

std::optional<std::string> xdb_verified_value(const char* key, const std::string& raw, const std::string& dev_uuid,
                                              int device_tag) {
    if (raw.empty()) return std::nullopt;
    const auto entry = parse_entry(raw, "xdb_get_item");
    return entry ? verified(key, *entry, dev_uuid, device_tag) : std::nullopt;
}

std::optional<std::string> xdb_get_item_without_check(const char* key) {
    const auto entry = read_entry(key, "xdb_get_item_without_check");
    return entry ? std::optional(entry->value) : std::nullopt;
}

std::optional<std::string> xdb_get_index_with_key(const char* key) {
    init_db();
    const auto kept = g_kept_back.find(key);
    // A kept-back text hides the stored one, even when it is empty and so counts as missing.
    auto raw = kept != g_kept_back.end() ? kept->second : engine::local_storage::get(key);
    if (raw && raw->empty()) return std::nullopt;
    return raw;
}

void xdb_set_index_with_key(const char* key, const char* raw) {
    g_kept_back[key] = raw;
    commit_when_free();
}

bool xdb_set_all_indexes(const std::map<std::string, std::string>& raw_texts) {
    init_db();
    if (!engine::local_storage::set_all(raw_texts)) return false;
    // Clear only after the store has succeeded: xdb_commit passes this very map as raw_texts, so
    // the argument is empty from here on.
    g_kept_back.clear();
    g_waits_for_commit = false;
    return true;
}

StoreTransaction::StoreTransaction() { ++g_open_transactions; }

StoreTransaction::~StoreTransaction() {
    // Must come before the commit, which does nothing while the count is above zero.
    --g_open_transactions;
    commit_when_free();
}

// Does not look at open transactions, so a save can store their writes before they end. With
// nothing kept back it succeeds without touching the store.
bool xdb_commit() { return g_kept_back.empty() || xdb_set_all_indexes(g_kept_back); }

void xdb_wait_for_commit() { g_waits_for_commit = !g_kept_back.empty(); }

// This is the live map, so a caller that wants to return to this state later needs a copy.
const std::map<std::string, std::string>& xdb_kept_back() { return g_kept_back; }

// Stores nothing itself: what remains goes out with the next write, transaction end or commit.
void xdb_keep_back_only(const std::map<std::string, std::string>& kept_back) {
    g_kept_back = kept_back;
    g_waits_for_commit = false;
}
