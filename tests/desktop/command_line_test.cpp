/*
 * Runs the built program as a child process and checks how it answers its arguments and
 * environment before any window opens. Most tests go through run_without_display, which collects
 * the exit status and the output, and expect_refusal then judges a start that must fail. The
 * restart test forks by itself instead, because start_again replaces the process that calls it.
 * Data and output stay under temp_dir(), so the last test can list exactly what the refused starts
 * left behind.
 */
#include <algorithm>
#include <filesystem>
#include <sstream>

#include "data/version.h"
#include "desktop/data_directory.h"
#include "desktop/real_program.h"
#include "desktop/start_again.h"
#include "engine/files.h"

using harness::temp_dir;
using testing::HasSubstr;

namespace {

struct Outcome {
    int status;  // -1 when it hung or a signal ended it
    std::string output;
};

// None of these runs opens a window, so a run that hangs is a fault, which fails the test and leaves the rest to run.
Outcome run_without_display(const std::string& arguments, const std::string& program = real_program::PROGRAM) {
    const std::string output = temp_dir() + "output";
    std::vector<std::string> words{program};
    std::istringstream split(arguments);
    // Splits at white space, so an argument cannot hold a space itself, and an empty string adds
    // no argument at all.
    for (std::string word; split >> word;) words.push_back(word);
    const pid_t child = real_program::spawn(words,
                                            {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER",
                                             "XDG_RUNTIME_DIR=" + temp_dir(), "XDG_DATA_HOME=" + temp_dir()},
                                            output);
    const auto exit = real_program::ends_within(child, real_program::TEST_START_LIMIT);
    return {exit && exit->signal == 0 ? exit->status : -1, real_program::read(output)};
}

// A status above 0 rules out both a success and the -1 of a run that hung or was ended by a
// signal. Exactly one newline means that the reason is the whole output, with no second message
// after it.
void expect_refusal(const Outcome& outcome, const char* reason) {
    EXPECT_GT(outcome.status, 0) << reason;
    EXPECT_THAT(outcome.output, HasSubstr(reason));
    EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
}

}  // namespace

// The version is the one that the main menu shows.
TEST(CommandLine, HelpAndVersionNeedNoDisplay) {
    const std::string version = std::string("Kelvarion ") + GAME_VERSION + DISTRIBUTION_TAG + "\n";
    for (const auto& [flag, answer] :
         {std::pair<std::string, std::string>{"--help", "--data-dir"}, {"--version", version}}) {
        const Outcome outcome = run_without_display(flag);
        EXPECT_EQ(outcome.status, 0);
        EXPECT_THAT(outcome.output, HasSubstr(answer));
    }
}

// A restart puts the program in place of the process that asks for it, with the arguments that it is given.
TEST(CommandLine, AStartAgainTakesTheSameArguments) {
    const std::string output = temp_dir() + "again";
    std::vector<std::string> words{"kelvarion", "--lang", "ja", "--size", "10x10"};
    std::vector<char*> arguments;
    // The pointers lead into the strings of words, which must therefore stay unchanged while
    // arguments is in use. The null pointer added after them marks the end of the list.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    // Made before the fork: the child only puts its output in place and starts the program.
    const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(file, 0);
    const pid_t child = fork();
    if (child == 0) {
        // The copies that dup2 makes do not inherit O_CLOEXEC, so they stay open in the program
        // that is started, while file itself closes there.
        dup2(file, STDOUT_FILENO);
        dup2(file, STDERR_FILENO);
        desktop::start_again(real_program::PROGRAM, arguments.data());
        // Reached only when start_again returns, that is, when it failed. Without it the child
        // would run on through the rest of the test as a second copy; 127 also differs from the 2
        // expected below.
        _exit(127);
    }
    close(file);
    ASSERT_GT(child, 0);
    const auto exit = real_program::ends_within(child, real_program::TEST_START_LIMIT);
    ASSERT_TRUE(exit && exit->signal == 0);
    // The refusal of 10x10 shows that the arguments arrived: without them the output would not
    // name --size.
    EXPECT_EQ(exit->status, 2);
    EXPECT_THAT(real_program::read(output), HasSubstr("--size"));

    // Called in the test's own process, which goes on because a start that fails returns the
    // reason as text.
    EXPECT_THAT(desktop::start_again(temp_dir() + "no such program", arguments.data()), HasSubstr("No such file"));
}

TEST(CommandLine, WhatStopsTheStartIsSaidInOneLineAndTouchesNoSave) {
    const std::string saves = temp_dir() + "kelvarion/";
    std::filesystem::create_directories(saves);
    harness::write_file(saves + "qzrvdaf", "kept as it was");
    // The first four are refused for the argument itself. Nothing can be created below /dev/null,
    // as it is no directory, and the run without arguments gets as far as the window.
    for (const auto& [arguments, reason] : {std::pair{"--lang fr", "--lang"},
                                            {"--size 10x10", "--size"},
                                            {"--size 800x600x", "--size"},
                                            {"--speed", "--speed"},
                                            {"--data-dir /dev/null/saves", "cannot write"},
                                            {"", "cannot open a window"}}) {
        expect_refusal(run_without_display(arguments), reason);
    }

    for (const auto& [variable, value, reason] : {std::tuple{"KELVARION_SCHEME", "ftp", "KELVARION_SCHEME must be"},
                                                  {"KELVARION_SERVER", "game.test", "KELVARION_CIPHER_KEY must be"}}) {
        setenv(variable, value, 1);
        expect_refusal(run_without_display(""), reason);
        // Unset again, or the runs that follow would be refused for this variable instead of their
        // own reason.
        unsetenv(variable);
    }

    // Held to the end of the test, so the copy without assets below also starts while the
    // directory is locked, and still names the assets as its reason.
    const desktop::DataDirectoryLock first_instance(temp_dir() + "kelvarion");
    expect_refusal(run_without_display(""), "already running");

    std::filesystem::copy(KELVARION_BUILD_DIR "/kelvarion", temp_dir() + "lonely");
    expect_refusal(run_without_display("", temp_dir() + "lonely"), "assets are missing");

    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(saves)) left.push_back(entry.path().filename());
    // A directory is listed in no particular order, so the names are sorted before they are
    // compared.
    std::ranges::sort(left);
    EXPECT_THAT(left, testing::ElementsAre("lock", "qzrvdaf"));
    EXPECT_EQ(engine::files::read(saves + "qzrvdaf"), "kept as it was");
}
