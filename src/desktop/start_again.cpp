#include "desktop/start_again.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace desktop {

std::string start_again(const std::string& program, char* const* arguments) {
    // What is still buffered would be lost with the process.
    std::fflush(nullptr);
    execv(program.c_str(), arguments);
    return std::strerror(errno);
}

std::string this_program() {
    constexpr const char* OWN_FILE = "/proc/self/exe";  // found even when the file has been replaced meanwhile
    std::error_code error;
    const std::filesystem::path named = std::filesystem::read_symlink(OWN_FILE, error);
    return !error && std::filesystem::exists(named, error) ? named.string() : OWN_FILE;
}

}  // namespace desktop
