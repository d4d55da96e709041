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

// Puts on the disk what was written to the file. One rule holds for every sync, here and below: a file system that
// cannot sync a file of its kind says so (EINVAL), and then there is nothing more that could be done, which counts as
// synced. Any other failure is one, and leaves errno to say why.
bool sync_file(const std::string& path);
// A name that was made, changed or removed outlasts a power cut only once its folder is synced.
bool sync_folder(const std::string& folder);

enum class WriteResult { Written, CannotCreate, CannotWrite };

// Writes the bytes to the file and syncs it. `replace` writes over a file of that name; without it, a name in use is
// never touched, and the result is CannotCreate with errno EEXIST. A file that cannot be written whole is removed.
// On failure errno says why.
WriteResult write_and_sync(const std::string& path, std::string_view bytes, bool replace);

}  // namespace engine::files
