#pragma once

// The signed key-value store. A key's stored text is "value|signature"; the signature covers the value, the key and
// the device's identity, and a value that fails it counts as missing.

#include <map>
#include <optional>
#include <string>

void init_db();

void xdb_set_item(const char* key, const char* value);
std::optional<std::string> xdb_get_item(const char* key);
std::optional<std::string> xdb_get_item_without_check(const char* key);

// The raw stored text, signature included, for the cloud package. An empty text counts as missing.
std::optional<std::string> xdb_get_index_with_key(const char* key);
void xdb_set_index_with_key(const char* key, const char* raw);

// Raw texts by key: all of them are stored, or none.
bool xdb_set_all_indexes(const std::map<std::string, std::string>& raw_texts);
