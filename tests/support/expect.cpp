#include "support/expect.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ranges>

namespace harness {

void run_in_own_process(const std::function<void()>& life) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        life();
        expect_no_errors();
        std::fflush(nullptr);
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0) << "the child process failed";
}

void expect_no_errors() {
    constexpr int MOST_SHOWN = 20;
    for (const std::string& line : untaken_errors() | std::views::take(MOST_SHOWN)) ADD_FAILURE() << "logged: " << line;
}

}  // namespace harness
