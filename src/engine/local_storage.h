// Text keys and values in one database file. Failures are logged.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine::local_storage {

struct Opened {
    std::string path;
    std::string fault;       // why there is no store; empty when there is one
    bool disk_full = false;  // the fault is a disk without room for what a store must write
    explicit operator bool() const { return fault.empty(); }
};

// A store that was read and found damaged is set aside and an empty one takes its place. One that cannot be set aside,
// or that cannot be opened, read or written, or that another process holds, stays as it is, and then there is no
// store. A new store that cannot be made leaves nothing behind.
Opened open(const std::string& path);
void close();

std::optional<std::string> get(std::string_view key);
// A value that was set survives a killed process.
bool set(std::string_view key, std::string_view value);
// Stores all of them or none.
bool set_all(const std::map<std::string, std::string>& values);

}  // namespace engine::local_storage
