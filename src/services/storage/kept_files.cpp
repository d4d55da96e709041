/*
 * Lists the files that must survive a start and finds the first that exists but can't be read.
 * Each path is first judged by its type and then read to the end, because a file may open and
 * still fail halfway.
 */
#include "services/storage/kept_files.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iterator>

#include "services/storage/files.h"
#include "services/storage/save_files.h"
#include "services/storage/side_files.h"
#include "services/storage/start_limits.h"
#include "services/storage/stored_values.h"
#include "services/storage/user_behavior.h"

namespace {

// Nothing when the file is missing or can be read whole.
std::optional<std::string> why_unreadable(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_type type = fs::status(path, error).type();
    // Tested before error, which may be set for a missing file too, and a missing file is no
    // fault.
    if (type == fs::file_type::not_found) return std::nullopt;
    if (error) return "it cannot be looked at (" + error.message() + ")";
    if (type == fs::file_type::directory) return "it is a directory, not a file";
    if (type != fs::file_type::regular) return "it is not a file";
    // Cleared so that an older failure isn't reported as this one's. When the read fails without
    // setting errno, EIO stands in.
    errno = 0;
    if (read_whole_file(path)) return std::nullopt;
    return std::string("it cannot be read (") + std::strerror(errno != 0 ? errno : EIO) + ")";
}

}  // namespace

std::vector<std::string> kept_files() {
    std::vector<std::string> paths;
    for (const char* name : {POLICY_FILE, STAR_FILE, WECHAT_SHARE_FILE, SECOND_SHARE_FILE, LOGIN_TIMES_FILE,
                             LOGOUT_FILE, BOOT_FILE, BEHAVIOR_FILE}) {
        paths.push_back(writable_file(name));
    }
    std::ranges::copy(all_save_file_paths(), std::back_inserter(paths));
    return paths;
}

std::optional<UnreadableFile> find_unreadable_file(std::span<const std::string> paths) {
    for (const std::string& path : paths) {
        if (auto reason = why_unreadable(path)) return UnreadableFile{.path = path, .reason = std::move(*reason)};
    }
    return std::nullopt;
}
