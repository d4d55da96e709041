#include <sys/wait.h>

#include <algorithm>
#include <filesystem>

#include "desktop/data_directory.h"
#include "engine/files.h"
#include "support/expect.h"

using harness::temp_dir;
using testing::HasSubstr;

namespace {

struct Outcome {
    int status;
    std::string output;
};

Outcome run_without_display(const std::string& arguments,
                            const std::string& program = KELVARION_BUILD_DIR "/kelvarion") {
    const std::string output = temp_dir() + "output";
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=" + temp_dir() +
                                " XDG_DATA_HOME=" + temp_dir() + " '" + program + "' " + arguments + " >" + output +
                                " 2>&1";
    const int status = std::system(command.c_str());
    return {WEXITSTATUS(status), engine::files::read(output).value_or("")};
}

void expect_refusal(const Outcome& outcome, const char* reason) {
    EXPECT_NE(outcome.status, 0) << reason;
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
