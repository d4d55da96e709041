#include <algorithm>
#include <filesystem>
#include <sstream>

#include "desktop/data_directory.h"
#include "desktop/real_program.h"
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
    for (std::string word; split >> word;) words.push_back(word);
    const pid_t child = real_program::spawn(words,
                                            {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER",
                                             "XDG_RUNTIME_DIR=" + temp_dir(), "XDG_DATA_HOME=" + temp_dir()},
                                            output);
    const auto exit = real_program::ends_within(child, real_program::TEST_START_LIMIT);
    return {exit && exit->signal == 0 ? exit->status : -1, real_program::read(output)};
}

void expect_refusal(const Outcome& outcome, const char* reason) {
    EXPECT_GT(outcome.status, 0) << reason;
    EXPECT_THAT(outcome.output, HasSubstr(reason));
    EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
}

}  // namespace

TEST(CommandLine, HelpAndVersionNeedNoDisplay) {
    for (const auto& [flag, answer] : {std::pair{"--help", "--data-dir"}, {"--version", "Kelvarion 1."}}) {
        const Outcome outcome = run_without_display(flag);
        EXPECT_EQ(outcome.status, 0);
        EXPECT_THAT(outcome.output, HasSubstr(answer));
    }
}

TEST(CommandLine, WhatStopsTheStartIsSaidInOneLineAndTouchesNoSave) {
    const std::string saves = temp_dir() + "kelvarion/";
    std::filesystem::create_directories(saves);
    harness::write_file(saves + "qzrvdaf", "kept as it was");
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
        unsetenv(variable);
    }

    const desktop::DataDirectoryLock first_instance(temp_dir() + "kelvarion");
    expect_refusal(run_without_display(""), "already running");

    std::filesystem::copy(KELVARION_BUILD_DIR "/kelvarion", temp_dir() + "lonely");
    expect_refusal(run_without_display("", temp_dir() + "lonely"), "assets are missing");

    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(saves)) left.push_back(entry.path().filename());
    std::ranges::sort(left);
    EXPECT_THAT(left, testing::ElementsAre("lock", "qzrvdaf"));
    EXPECT_EQ(engine::files::read(saves + "qzrvdaf"), "kept as it was");
}
