/*
 * Keeps the state of a set of files and of the stored keys so that a restore can be undone.
 * take_journal reads that state, journal_bytes and parse_journal turn it into one byte string and
 * back, and put_back writes it out again. The byte form is positional: parsing needs the same base
 * names and the same stored_keys() in the same order as writing, or it gives nothing.
 */
#include "services/online/restore_journal.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/log.h"
#include "services/storage/device_identity.h"
#include "services/storage/files.h"
#include "services/storage/stored_values.h"
#include "services/storage/xdb.h"

namespace {

// Each file and then each key of the store, in their order: this head, the name (a file's without its folder, so that
// a data directory that moves keeps its journal), and the bytes.
struct JournalEntry {
    std::int32_t kind;
    std::int32_t name_size;
    std::int32_t bytes_size;  // NO_FILE where no file lay
};

enum JournalKind : std::int32_t { JOURNAL_FILE = 1, JOURNAL_KEY = 2 };
constexpr std::int32_t NO_FILE = -1;

// What lies at a path: a file's bytes, or nothing where no file lies (a folder in its place is none of ours).
struct Found {
    // False only for a file that is there but could not be read, which must not pass for an absent
    // one.
    bool readable = true;
    std::optional<std::string> bytes;
};

Found found_at(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return {};
    auto bytes = read_whole_file(path);
    return {bytes.has_value(), std::move(bytes)};
}

std::optional<std::string> raw_text(const std::string& key) { return xdb_get_index_with_key(key.c_str()); }

// A file a.db of 5 bytes gets the head {1, 4, 5}, an empty one {1, 4, 0}, and an absent one {1, 4,
// -1} with nothing after the name.
void add_entry(std::string& bytes, JournalKind kind, const std::string& name, const std::optional<std::string>& text) {
    const JournalEntry entry{kind, static_cast<std::int32_t>(name.size()),
                             text ? static_cast<std::int32_t>(text->size()) : NO_FILE};
    bytes.append(bytes_of(entry)).append(name).append(text.value_or(""));
}

// The next entry, when it is of that kind and name.
std::optional<std::optional<std::string>> take_entry(std::string_view& bytes, JournalKind kind,
                                                     const std::string& name) {
    JournalEntry entry{};
    if (!take_record(bytes, entry) || entry.kind != kind || std::cmp_not_equal(entry.name_size, name.size()) ||
        !bytes.starts_with(name)) {
        return std::nullopt;
    }
    bytes.remove_prefix(name.size());
    // An empty inner optional means that no file lay there, an empty outer one that the entry does
    // not fit. NO_FILE on a key falls through to the size test and is refused.
    if (entry.bytes_size == NO_FILE && kind == JOURNAL_FILE) return std::optional<std::string>();
    if (entry.bytes_size < 0 || std::cmp_greater(entry.bytes_size, bytes.size())) return std::nullopt;
    std::string text(bytes.substr(0, entry.bytes_size));
    bytes.remove_prefix(entry.bytes_size);
    return std::optional(std::move(text));
}

bool put_file_back(const std::string& path, const std::optional<std::string>& bytes) {
    const Found now = found_at(path);
    // Content already in place is left alone, so a second attempt after a partial failure rewrites
    // only what still differs.
    if (now.readable && now.bytes == bytes) return true;
    if (bytes) {
        if (write_whole_file(path, *bytes) == WriteResult::Written) return true;
        engine::log("Error, the restore cannot put back the file %s\n", path.c_str());
        return false;
    }
    // The folder is synced so that the removal itself reaches the disk; a failed sync counts as a
    // failure.
    if (unlink(path.c_str()) == 0 && engine::files::sync_folder(std::filesystem::path(path).parent_path())) return true;
    engine::log("Error, the restore cannot remove the file %s, which it made\n", path.c_str());
    return false;
}

bool put_store_back(const StoreRecords& store) {
    // A key the store lacks equals an empty text, just as take_journal records it.
    const bool same = std::ranges::all_of(
        store, [](const auto& record) { return raw_text(record.first).value_or("") == record.second; });
    if (same) return true;
    if (!xdb_set_all_indexes(store)) {
        engine::log("Error, the restore cannot put back the values of the store\n");
        return false;
    }
    // Needed only once the values have been rewritten, which is why the early return above skips
    // it.
    reload_device_identity();
    return true;
}

}  // namespace

std::optional<RestoreJournal> take_journal(const std::vector<std::string>& paths) {
    RestoreJournal journal;
    for (const std::string& path : paths) {
        Found found = found_at(path);
        // Going on would record the file as absent, and put_back would then delete it.
        if (!found.readable) {
            engine::log("Error, the restore cannot keep the file %s, which cannot be read\n", path.c_str());
            return std::nullopt;
        }
        journal.files.emplace_back(path, std::move(found.bytes));
    }
    for (const std::string& key : stored_keys()) journal.store[key] = raw_text(key).value_or("");
    return journal;
}

std::string journal_bytes(const RestoreJournal& journal) {
    std::string bytes;
    for (const auto& [path, content] : journal.files) add_entry(bytes, JOURNAL_FILE, base_name(path), content);
    for (const std::string& key : stored_keys()) add_entry(bytes, JOURNAL_KEY, key, journal.store.at(key));
    return bytes;
}

std::optional<RestoreJournal> parse_journal(std::string_view bytes, const std::vector<std::string>& paths) {
    RestoreJournal journal;
    for (const std::string& path : paths) {
        auto content = take_entry(bytes, JOURNAL_FILE, base_name(path));
        if (!content) return std::nullopt;
        journal.files.emplace_back(path, std::move(*content));
    }
    for (const std::string& key : stored_keys()) {
        auto text = take_entry(bytes, JOURNAL_KEY, key);
        if (!text || !*text) return std::nullopt;
        journal.store[key] = std::move(**text);
    }
    // Bytes left over mean that the journal holds more than these paths and keys, so none of it is
    // used.
    if (!bytes.empty()) return std::nullopt;
    return journal;
}

bool put_back(const RestoreJournal& journal) {
    bool whole = put_store_back(journal.store);
    // The call stands left of && so that each file is tried even after an earlier failure.
    for (const auto& [path, bytes] : journal.files) whole = put_file_back(path, bytes) && whole;
    return whole;
}
