// The game lives in globals, so every test gets a process of its own; they run side by side. A filter that matches
// one test runs it in this process, where a debugger can follow it. KELVARION_TEST_JOBS limits the processes.

#include <fnmatch.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>

#include "support/expect.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr unsigned TIME_LIMIT_SECONDS = 900;
constexpr double SLOW_SECONDS = 10;

// googletest calls OnTestStart before it constructs the fixture and OnTestEnd after it has
// destroyed it, so the sandbox outlives the fixture's members and errors logged during their
// teardown still count.
class SandboxListener : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { sandbox_.emplace(); }
    void OnTestEnd(const testing::TestInfo&) override {
        harness::expect_no_errors();
        sandbox_.reset();
    }

    std::optional<harness::Sandbox> sandbox_;
};

// Patterns are separated by colons. An empty one matches no test name, and without flags a * also
// crosses the slash in the names of parameterised tests.
bool matches_any(const std::string& patterns, const std::string& name) {
    std::istringstream list(patterns);
    for (std::string pattern; std::getline(list, pattern, ':');) {
        if (fnmatch(pattern.c_str(), name.c_str(), 0) == 0) return true;
    }
    return false;
}

std::vector<std::string> selected_tests() {
    const std::string filter = GTEST_FLAG_GET(filter);
    // Splits the filter as googletest does, at the first dash: "A.*-A.slow" wants "A.*" and
    // rejects "A.slow:*DISABLED_*", while "-A.slow" wants "*". Without a dash the whole filter is
    // wanted.
    const std::size_t dash = filter.find('-');
    const std::string wanted = dash == 0 ? "*" : filter.substr(0, dash);
    const std::string unwanted = (dash == std::string::npos ? "" : filter.substr(dash + 1)) +
                                 (GTEST_FLAG_GET(also_run_disabled_tests) ? "" : ":*DISABLED_*");
    std::vector<std::string> names;
    const testing::UnitTest& all = *testing::UnitTest::GetInstance();
    for (int i = 0; i < all.total_test_suite_count(); ++i) {
        const testing::TestSuite& suite = *all.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j) {
            const std::string name = std::string(suite.name()) + "." + suite.GetTestInfo(j)->name();
            if (matches_any(wanted, name) && !matches_any(unwanted, name)) names.push_back(name);
        }
    }
    return names;
}

struct Run {
    std::string name;
    // Unnamed and deleted on closing, so a test's output needs no cleaning up.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> output{std::tmpfile(), std::fclose};
    Clock::time_point start = Clock::now();
};

// Waits for one test to end, and prints its output unless it passed.
bool finish_one(std::map<pid_t, Run>& running) {
    int status = 0;
    // Whichever child ends first is taken, not the oldest; its pid finds its Run, which leaves the
    // map and frees a place.
    const Run run = std::move(running.extract(wait(&status)).mapped());
    const double seconds = std::chrono::duration<double>(Clock::now() - run.start).count();
    if (status == 0) {
        if (seconds >= SLOW_SECONDS) std::printf("ok   %s (%.0f s)\n", run.name.c_str(), seconds);
        return true;
    }
    // The child wrote through the same open file, so the shared position stands at the end of its
    // output.
    std::rewind(run.output.get());
    for (int byte = 0; (byte = std::fgetc(run.output.get())) != EOF;) std::putchar(byte);
    std::printf("FAIL %s %s\n\n", run.name.c_str(), WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "");
    return false;
}

}  // namespace

// The graphics driver keeps some memory for good.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the leak checker asks for it by this name.
extern "C" const char* __lsan_default_suppressions() { return "leak:libGLdispatch\nleak:_dri.so\n"; }

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new SandboxListener);
    const std::vector<std::string> names = selected_tests();
    // Also the way out when nothing matches or the tests are only listed. No alarm is set here, so
    // a debugger can take its time.
    if (names.size() <= 1 || GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

    const char* setting = std::getenv("KELVARION_TEST_JOBS");
    // The floor of 1 covers a setting that is 0 or not a number, and a hardware_concurrency that
    // is unknown and returns 0.
    const std::size_t jobs =
        std::max<std::size_t>(setting ? std::strtoul(setting, nullptr, 10) : std::thread::hardware_concurrency(), 1);
    std::map<pid_t, Run> running;
    std::size_t passed = 0;
    for (const std::string& name : names) {
        if (running.size() == jobs) passed += finish_one(running);
        Run run{name};
        // Text still buffered at the fork would be copied into the child and printed a second
        // time.
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) dup2(fileno(run.output.get()), stream);
            // Nothing here handles SIGALRM, so a test that hangs is killed after 900 seconds and
            // finish_one reports it by the signal's name.
            alarm(TIME_LIMIT_SECONDS);
            GTEST_FLAG_SET(filter, name);
            // The child leaves main here with its one test's result as exit status, which
            // finish_one reads; it never goes on with the loop.
            return RUN_ALL_TESTS();
        }
        // A test whose fork failed is not recorded as running, so it never counts as passed and
        // the subtraction below makes it a failure.
        if (child > 0) running.emplace(child, std::move(run));
    }
    while (!running.empty()) passed += finish_one(running);
    std::printf("%zu passed, %zu failed\n", passed, names.size() - passed);
    return passed == names.size() ? EXIT_SUCCESS : EXIT_FAILURE;
}
