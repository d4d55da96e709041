#pragma once

// The signed key-value store. A key's stored text is "value|signature"; the signature covers the value, the key and
// the device's identity, and a value that fails it counts as missing.

#include <map>
#include <optional>
#include <string>

namespace engine::local_storage {
struct Opened;
}

// Opens the store at the first call of a run; every call gives what that one found.
const engine::local_storage::Opened& init_db();

void xdb_set_item(const char* key, const char* value);
std::optional<std::string> xdb_get_item(const char* key);
std::optional<std::string> xdb_get_item_without_check(const char* key);

// What the two reads make of a raw stored text, the second on a device of the given uuid and tag, without asking the
// store: nothing where they would give nothing, with the same log lines. An empty text counts as missing.
std::optional<std::string> xdb_unchecked_value(const std::string& raw, const char* caller);
std::optional<std::string> xdb_verified_value(const char* key, const std::string& raw, const std::string& dev_uuid,
                                              int device_tag);

// The raw stored text, signature included, for the cloud package. An empty text counts as missing.
std::optional<std::string> xdb_get_index_with_key(const char* key);
void xdb_set_index_with_key(const char* key, const char* raw);

// Raw texts by key: all of them are stored, or none. What was kept back is dropped for them.
bool xdb_set_all_indexes(const std::map<std::string, std::string>& raw_texts);

// Ties what is paid to what it buys. While one lives, writes are kept back; they reach the disk together, with the
// next save or else at the transaction's end. Reads see them at once.
class StoreTransaction {
public:
    StoreTransaction();
    ~StoreTransaction();
    StoreTransaction(const StoreTransaction&) = delete;
    StoreTransaction& operator=(const StoreTransaction&) = delete;
};

// Stores all that is kept back. After a failure it stays kept back, and the next write tries again.
bool xdb_commit();
// For a save that failed: a price must not be stored without its goods, so when anything is kept back, the disk
// stays as it is until the next xdb_commit.
void xdb_wait_for_commit();

// The writes kept back so far, and a return to them: for an action that is undone because its save failed.
const std::map<std::string, std::string>& xdb_kept_back();
void xdb_keep_back_only(const std::map<std::string, std::string>& kept_back);
