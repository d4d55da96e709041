#pragma once

// The key-value store as text, one "{key#raw text}" line for each key.

#include <map>
#include <optional>
#include <string>
#include <string_view>

inline constexpr const char* STORE_EXPORT_FILE = "qzrdbtof";
inline constexpr int MAX_DB_TO_FILE_DATA_NUM = 512;

using StoreRecords = std::map<std::string, std::string>;

bool db_to_file();
bool is_db_to_file_exist();

// The export as the next load would read it. Nothing unless it holds every key of the store once and nothing more, its
// device's save id parses, and every other value that it holds passes the signature check under that id.
std::optional<StoreRecords> parse_store_export(std::string_view text);

// Replaces every key of the store with the records that parse_store_export gave, and takes on the device identity that
// came with them.
bool file_to_db(const StoreRecords& records);

// The number of exported keys; ends the game when an export could not hold them.
int check_db_to_file_data_num();
