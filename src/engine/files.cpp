/*
 * Turns asset names into paths, reads whole files, and writes files that count as written only
 * once synced. The folders live in process-wide strings without a lock, each empty or ending in a
 * slash, so that paths join by plain concatenation. exists and read resolve names through
 * full_path, while the syncing and writing functions take paths as given. write_and_sync leaves
 * the folder unsynced, so a caller that needs a new name to last calls sync_folder afterwards.
 */
#include "engine/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <utility>

namespace engine::files {
namespace {

std::string g_asset_root;
std::string g_search_path;
std::string g_writable_path = "./";

// Empty stays empty, since a lone slash would name the root; "data" becomes "data/".
std::string as_folder(std::string_view path) {
    return std::string(path) + (path.empty() || path.ends_with('/') ? "" : "/");
}

// Owns one descriptor, negative when none is open. close stores -1 before the system call, so the
// destructor cannot close a number that was since given to another file.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor() { close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    explicit operator bool() const { return descriptor_ >= 0; }
    int get() const { return descriptor_; }
    // A failed close may be the first word of a failed write.
    bool close() { return descriptor_ < 0 || ::close(std::exchange(descriptor_, -1)) == 0; }

private:
    int descriptor_;
};

// The one rule of every sync.
bool synced(int descriptor) { return fsync(descriptor) == 0 || errno == EINVAL; }

bool open_and_sync(const std::string& path, int flags) {
    const Descriptor opened(::open(path.c_str(), O_RDONLY | O_CLOEXEC | flags));
    return opened && synced(opened.get());
}

bool write_all(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = ::write(file, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return false;
        // A count of 0 sets no errno, so the caller's reason is supplied here.
        if (count == 0) {
            errno = ENOSPC;
            return false;
        }
        // A write may take only part: if 4 of 10 bytes went, the next turn offers the other 6.
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

}  // namespace

void set_asset_root(std::string_view folder) { g_asset_root = as_folder(folder); }
void set_search_path(std::string_view folder) { g_search_path = as_folder(folder); }

std::string full_path(std::string_view name) {
    return name.starts_with('/') ? std::string(name) : g_asset_root + g_search_path + std::string(name);
}

bool exists(std::string_view name) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(full_path(name), ignored);
}

std::optional<std::string> read(std::string_view name) {
    const std::string path = full_path(name);
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // A short read fails, while an empty file gives an empty string, not nullopt.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

const std::string& writable_path() { return g_writable_path; }
void set_writable_path(std::string_view folder) {
    // Made absolute now, so that a later change of working directory does not move it.
    g_writable_path = as_folder(std::filesystem::absolute(folder).string());
}

bool sync_file(const std::string& path) { return open_and_sync(path, 0); }
bool sync_folder(const std::string& folder) { return open_and_sync(folder, O_DIRECTORY); }

WriteResult write_and_sync(const std::string& path, std::string_view bytes, bool replace) {
    const int mode = O_WRONLY | O_CREAT | O_CLOEXEC | (replace ? O_TRUNC : O_EXCL);
    Descriptor file(::open(path.c_str(), mode, 0666));
    if (!file) return WriteResult::CannotCreate;
    if (write_all(file.get(), bytes) && synced(file.get()) && file.close()) return WriteResult::Written;
    // Kept aside because close and unlink may overwrite errno.
    const int error = errno;
    file.close();
    ::unlink(path.c_str());
    errno = error;
    return WriteResult::CannotWrite;
}

}  // namespace engine::files
