#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::files {

// The host names the folder that holds the assets, and the game the folder inside it that is searched.
void set_asset_root(std::string_view folder);
void set_search_path(std::string_view folder);

// An absolute name bypasses the search path, here and below.
std::string full_path(std::string_view name);
bool exists(std::string_view name);
std::optional<std::string> read(std::string_view name);

// Ends in a separator.
const std::string& writable_path();
void set_writable_path(std::string_view folder);

}  // namespace engine::files
