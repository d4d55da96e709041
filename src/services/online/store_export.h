#pragma once

// The key-value store as text, one "{key#raw text}" line for each key.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

inline constexpr const char* STORE_EXPORT_FILE = "qzrdbtof";
inline constexpr int MAX_DB_TO_FILE_DATA_NUM = 512;

using StoreRecords = std::map<std::string, std::string>;

// `left_blank`: keys whose line carries no value, whatever the store holds.
bool db_to_file(const std::set<std::string>& left_blank = {});
bool is_db_to_file_exist();

// The store's key of a leader's current save slot.
std::string save_slot_key(int hero_type);

// The export of a package of `package_version` as the next load would read it, with every key of the store. Nothing
// unless it holds the device's save id, which parses, every key that its version exported, and no key twice and none
// that the store lacks; a blank value only for a key that a store holds no text for until it is first written; and
// every other value passes the signature check under that id. A key that was added after its version comes back blank:
// its next load takes a new game's default.
std::optional<StoreRecords> parse_store_export(std::string_view text, int package_version);

// Replaces every key of the store with the records that parse_store_export gave, and takes on the device identity that
// came with them.
bool file_to_db(const StoreRecords& records);

// The number of exported keys; ends the game when an export could not hold them.
int check_db_to_file_data_num();
