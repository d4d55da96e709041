/*
 * Runs a piece of a test in a forked child and turns its exit status, and the errors the game
 * logged, into test failures.
 */
#include "support/expect.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "support/game.h"
#include "support/road.h"

namespace harness {

void run_in_own_process(const std::function<void()>& life) {
    // Output still buffered here would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        life();
        expect_no_errors();
        std::fflush(nullptr);
        // Leaves without destructors or exit handlers, which belong to the parent; hence the flush
        // by hand above.
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    // Stays at -1 when waiting fails, so that counts as a failure too, as does a child killed by a
    // signal.
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0) << "the child process failed";
}

void live_a_new_game(const std::string& dir, const std::function<void()>& then) {
    run_in_own_process([&] {
        Game game({.data_dir = dir, .local_services = false});
        ASSERT_TRUE(game.boot());
        ASSERT_TRUE(start_new_game());
        then();
    });
}

void expect_no_errors() {
    constexpr std::size_t MOST_SHOWN = 20;
    const std::vector<std::string>& errors = untaken_errors();
    for (std::size_t i = 0; i < std::min(errors.size(), MOST_SHOWN); ++i) ADD_FAILURE() << "logged: " << errors[i];
}

}  // namespace harness
