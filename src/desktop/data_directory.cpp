/*
 * Chooses the default data directory, and holds a lock on a directory for as long as a
 * DataDirectoryLock lives, so that a second game on it is noticed. Failures are recorded as text
 * in fault_.
 */
#include "desktop/data_directory.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace desktop {

std::filesystem::path default_data_directory() {
    const char* data_home = std::getenv("XDG_DATA_HOME");
    if (data_home && *data_home == '/') return std::filesystem::path(data_home) / "kelvarion";
    const char* home = std::getenv("HOME");
    return home && *home ? std::filesystem::path(home) / ".local/share/kelvarion" : std::filesystem::path();
}

DataDirectoryLock::DataDirectoryLock(const std::filesystem::path& directory) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (!error && access(directory.c_str(), W_OK) == 0) {
        // O_CLOEXEC stops a program started by exec from inheriting the descriptor and keeping the
        // lock held.
        descriptor_ = open((directory / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    }
    if (descriptor_ < 0) {
        // If error is still clear, access or open failed, and errno holds the reason.
        if (!error) error.assign(errno, std::generic_category());
        fault_ = "cannot write to the data directory " + directory.string() + ": " + error.message() +
                 "; make it writable, or name another with --data-dir";
    } else if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        fault_ = "the game is already running on the data directory " + directory.string();
    }
}

DataDirectoryLock::~DataDirectoryLock() {
    // Closing drops the lock. The file stays, but a leftover file does not block the next start.
    if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace desktop
