// The built program itself, started as a player starts it: in a process of its own, on a data directory of its own,
// with or without a screen. What the tests of the desktop share.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/expect.h"
#include "support/game.h"
#include "support/road.h"

namespace real_program {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

inline constexpr auto TEST_START_LIMIT = 60s;  // to the main menu, on a machine busy with every other test
inline constexpr auto END_LIMIT = 5s;          // after a signal, or after a box is closed
inline constexpr auto POLL = 50ms;

inline const std::string PROGRAM = KELVARION_BUILD_DIR "/kelvarion";

// Whether the condition came true within the limit. It is tested once more at the end, so that a slow machine that
// wakes late is not taken for a fault.
inline bool comes_true(Clock::duration limit, const std::function<bool()>& condition) {
    for (const auto until = Clock::now() + limit; Clock::now() < until; std::this_thread::sleep_for(POLL)) {
        if (condition()) return true;
    }
    return condition();
}

// Beside the data directory, which ends in a separator.
inline std::string log_of(const std::string& data) { return data.substr(0, data.size() - 1) + ".log"; }

// Whole, as the files under /proc, whose size says nothing, must be read. Empty when it cannot be read, as the files
// of a process that ends while they are read.
inline std::string read(const std::string& file) {
    std::ifstream stream(file, std::ios::binary);
    try {
        return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    } catch (const std::ios_base::failure&) {
        return "";
    }
}

// Enough of a log to see how a start ended.
inline std::string tail_of(const std::string& log) {
    constexpr std::size_t SHOWN = 1500;
    return log.size() > SHOWN ? "..." + log.substr(log.size() - SHOWN) : log;
}

// Starts the program with these arguments. The environment is the test's, with these settings put in: "NAME=value"
// sets one, a bare "NAME" takes it away. What the program prints goes to the file. 0 when it could not start.
inline pid_t spawn(std::vector<std::string> arguments, const std::vector<std::string>& settings,
                   const std::string& output) {
    std::vector<std::string> environment;
    for (const std::string& setting : settings) {
        if (setting.find('=') != std::string::npos) environment.push_back(setting);
    }
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view inherited = *variable;
        const std::string_view name = inherited.substr(0, inherited.find('='));
        if (std::ranges::none_of(settings,
                                 [name](const std::string& own) { return own.substr(0, own.find('=')) == name; }))
            environment.emplace_back(inherited);
    }
    const auto pointers = [](std::vector<std::string>& texts) {
        std::vector<char*> all;
        all.reserve(texts.size() + 1);
        for (std::string& text : texts) all.push_back(text.data());
        all.push_back(nullptr);
        return all;
    };

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int fault = posix_spawnp(&child, arguments.front().c_str(), &actions, nullptr, pointers(arguments).data(),
                                   pointers(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    return fault == 0 ? child : 0;
}

// Settings without which the program would talk to a sound card, or complain of a missing runtime directory.
inline std::vector<std::string> quiet_settings() {
    // The graphics driver keeps some memory for good.
    return {"SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0", "XDG_RUNTIME_DIR=" + harness::temp_dir()};
}

struct Exit {
    int status = -1;  // when it ended by itself
    int signal = 0;   // that ended it
};

// Reaps the child if it has ended.
inline std::optional<Exit> exit_of(pid_t child) {
    int status = 0;
    if (waitpid(child, &status, WNOHANG) != child) return std::nullopt;
    Exit exit;
    if (WIFEXITED(status)) exit.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) exit.signal = WTERMSIG(status);
    return exit;
}

// Kills the child when it has not ended within the limit.
inline std::optional<Exit> ends_within(pid_t child, Clock::duration limit) {
    std::optional<Exit> exit;
    if (comes_true(limit, [&] { return (exit = exit_of(child)).has_value(); })) return exit;
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return std::nullopt;
}

// Every process that descends from this one now.
inline std::vector<pid_t> descendants_of(pid_t ancestor) {
    std::multimap<pid_t, pid_t> children;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        if (!std::ranges::all_of(name, [](unsigned char c) { return std::isdigit(c); })) continue;
        const std::string stat = read(entry.path() / "stat");
        // The name in brackets may hold anything; the state and the parent follow the last bracket.
        const std::size_t after_name = stat.rfind(')');
        if (after_name == std::string::npos) continue;
        std::istringstream fields(stat.substr(after_name + 1));
        char state = 0;
        pid_t parent = 0;
        if (fields >> state >> parent) children.emplace(parent, std::stoi(name));
    }
    std::vector<pid_t> found;
    std::vector<pid_t> open{ancestor};
    while (!open.empty()) {
        const pid_t next = open.back();
        open.pop_back();
        for (auto [child, end] = children.equal_range(next); child != end; ++child) {
            found.push_back(child->second);
            open.push_back(child->second);
        }
    }
    return found;
}

// Neither gone nor a zombie that waits to be reaped.
inline bool is_alive(pid_t process) {
    const std::string stat = read("/proc/" + std::to_string(process) + "/stat");
    const std::size_t after_name = stat.rfind(')');
    return after_name != std::string::npos && after_name + 2 < stat.size() && stat[after_name + 2] != 'Z';
}

inline bool has_tool(const char* name) {
    return std::system(("command -v " + std::string(name) + " >/dev/null").c_str()) == 0;
}

// A screen of its own in memory, reached through a local socket only. The server picks a free display number, so
// that tests that run side by side never meet on one.
class VirtualScreen {
public:
    static bool can_be_made() { return has_tool("Xvfb") && has_tool("xdotool"); }

    VirtualScreen() {
        constexpr int NUMBER_TO = 100;  // the server's descriptor that it writes its number to
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], NUMBER_TO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        // An X server resets itself when its last client leaves, and refuses whoever comes meanwhile: a box that
        // opened as one of the test's own queries ended would not be shown. This one never resets.
        std::vector<std::string> arguments{"Xvfb",      "-displayfd", std::to_string(NUMBER_TO),
                                           "-screen",   "0",          "1386x640x24",
                                           "-nolisten", "tcp",        "-noreset"};
        std::vector<char*> pointers;
        pointers.reserve(arguments.size() + 1);
        for (std::string& argument : arguments) pointers.push_back(argument.data());
        pointers.push_back(nullptr);
        if (posix_spawnp(&server_, "Xvfb", &actions, nullptr, pointers.data(), environ) != 0) server_ = 0;
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        // The number comes once the server takes connections.
        std::string number;
        pollfd waiting{.fd = ends[0], .events = POLLIN};
        for (const auto until = Clock::now() + TEST_START_LIMIT;
             server_ != 0 && Clock::now() < until && !number.ends_with('\n');) {
            if (poll(&waiting, 1, static_cast<int>(std::chrono::milliseconds(POLL).count())) <= 0) continue;
            char byte = 0;
            if (::read(ends[0], &byte, 1) != 1) break;
            number += byte;
        }
        close(ends[0]);
        if (number.ends_with('\n')) display_ = ":" + number.substr(0, number.size() - 1);
    }
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;
    ~VirtualScreen() {
        if (server_ == 0) return;
        kill(server_, SIGTERM);
        if (!ends_within(server_, END_LIMIT)) std::fprintf(stderr, "the virtual screen was killed\n");
    }

    // Empty when the server did not come up.
    const std::string& display() const { return display_; }

    // What a program needs to show its windows here, and only here.
    std::vector<std::string> settings() const {
        return {"DISPLAY=" + display_, "SDL_VIDEODRIVER=x11", "WAYLAND_DISPLAY", "XAUTHORITY"};
    }

    // The top windows that bear the name: a game's own and its boxes. A search by name misses the boxes, whose
    // names are of a type that the tool does not read, but a search by class finds every window.
    std::vector<std::string> windows_named(const std::string& name) const {
        std::vector<std::string> named;
        for (const std::string& window : lines_of("search --maxdepth 1 --class ''")) {
            if (lines_of("getwindowname " + window) == std::vector{name}) named.push_back(window);
        }
        return named;
    }

    // Those that the process says are its own; boxes say nothing.
    std::vector<std::string> windows_of(pid_t process) const {
        return lines_of("search --pid " + std::to_string(process));
    }

    // Presses a key in the window.
    void press(const std::string& window, const std::string& key) const {
        lines_of("key --window " + window + " " + key);
    }

private:
    std::vector<std::string> lines_of(const std::string& xdotool_command) const {
        const std::string command = "DISPLAY=" + display_ + " xdotool " + xdotool_command + " 2>/dev/null";
        const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
        std::vector<std::string> lines;
        if (!output) return lines;
        std::string line;
        for (int c = std::fgetc(output.get()); c != EOF; c = std::fgetc(output.get())) {
            if (c != '\n') {
                line += static_cast<char>(c);
            } else if (!line.empty()) {
                lines.push_back(std::exchange(line, ""));
            }
        }
        if (!line.empty()) lines.push_back(line);
        return lines;
    }

    pid_t server_ = 0;
    std::string display_;
};

// What a player's data directory holds after the first GO: the store, the side files and a save; the policy has been
// agreed to, so a start goes on to the main menu. Made once, by the game itself, in this process: a child forked from
// it may find the sanitizers' allocator locked by one of the threads that other tests left running, and hang.
inline const std::string& saved_data() {
    static const std::string directory = [] {
        std::string data = harness::temp_dir() + "saved/";
        harness::Game game({.data_dir = data});
        EXPECT_TRUE(game.boot() && harness::start_new_game() && harness::enter_act(1) && harness::play_round());
        return data;
    }();
    return directory;
}

inline std::map<std::string, std::string> saves_in(const std::string& data) {
    std::map<std::string, std::string> saves;
    for (const auto& entry : fs::directory_iterator(data)) {
        const std::string name = entry.path().filename();
        if (name.starts_with("qzrsa") || name.find(".damaged") != std::string::npos) saves[name] = read(entry.path());
    }
    return saves;
}

// A copy of the saved data directory for one start, and a check that the start left its saves alone.
class DataDirectory {
public:
    explicit DataDirectory(std::string path) : path_(std::move(path)) {
        fs::remove_all(path_);
        fs::copy(saved_data(), path_, fs::copy_options::recursive);
        fs::remove(path_ + "lock");
        before_ = saves_in(path_);
    }
    const std::string& path() const { return path_; }
    bool saves_are_untouched() const { return saves_in(path_) == before_; }

private:
    std::string path_;
    std::map<std::string, std::string> before_;
};

}  // namespace real_program
