#include "desktop/start_again.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace desktop {

std::string start_again(const std::string& program, char* const* arguments) {
    // What is still buffered would be lost with the process.
    std::fflush(nullptr);
    execv(program.c_str(), arguments);
    return std::strerror(errno);
}

}  // namespace desktop
