// Text keys and values in one database file. Failures are logged.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine::local_storage {

// A damaged file is set aside and an empty one takes its place. One that cannot be set aside stays as it is, and then
// there is no store.
bool open(const std::string& path);
void close();

std::optional<std::string> get(std::string_view key);
// A value that was set survives a killed process.
bool set(std::string_view key, std::string_view value);
// Stores all of them or none.
bool set_all(const std::map<std::string, std::string>& values);

}  // namespace engine::local_storage
