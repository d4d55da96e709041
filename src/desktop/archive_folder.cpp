/*
 * Works out where an account's package lies: a root folder, then the storage folder, then the
 * account id.
 */
#include "desktop/archive_folder.h"

#include <algorithm>
#include <cstdlib>

#include "services/settings.h"
#include "services/storage/device_identity.h"

namespace desktop {

namespace {

constexpr const char* DEFAULT_NAME = "kelvarion-archive";

// The setting wins; XDG_DATA_HOME comes next, but only as an absolute path, and HOME last.
std::optional<std::filesystem::path> archive_root() {
    if (!g_settings.archive_folder.empty()) return g_settings.archive_folder;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') {
        return std::filesystem::path(data) / DEFAULT_NAME;
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local/share" / DEFAULT_NAME;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> archived_package(const std::string& storage_folder, const std::string& account) {
    const auto root = archive_root();
    // all_of is true for an empty text, so that case needs its own test.
    if (!root || account.empty() || !std::ranges::all_of(account, check_is_number)) return std::nullopt;
    return *root / storage_folder / account;
}

}  // namespace desktop
