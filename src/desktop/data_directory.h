#pragma once

#include <filesystem>
#include <string>

namespace desktop {

// $XDG_DATA_HOME/kelvarion, by default under ~/.local/share; empty when neither is known.
std::filesystem::path default_data_directory();

// Makes the directory, checks that it can be written, and keeps other instances out of it while the object lives.
class DataDirectoryLock {
public:
    explicit DataDirectoryLock(const std::filesystem::path& directory);
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;
    ~DataDirectoryLock();

    // Empty when the directory is ours: why not, and what to do.
    const std::string& fault() const { return fault_; }

private:
    int descriptor_ = -1;
    std::string fault_;
};

}  // namespace desktop
