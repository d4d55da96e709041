// What the tests that stand in for the system's file calls need to know of a file.
#pragma once

#include <unistd.h>

#include <array>
#include <climits>
#include <fstream>
#include <sstream>
#include <string>

namespace harness {

// The path that an open descriptor was opened at, or nothing.
inline std::string path_of(int descriptor) {
    std::array<char, PATH_MAX> path;
    const ssize_t size = readlink(("/proc/self/fd/" + std::to_string(descriptor)).c_str(), path.data(), path.size());
    return size > 0 ? std::string(path.data(), static_cast<std::size_t>(size)) : "";
}

// Without the game's own reader, which the tests' stand-ins may be watching.
inline std::string read_bytes(const std::string& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

}  // namespace harness
