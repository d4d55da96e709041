// Starts the program itself from a copy of its install in which a file is damaged, as a disk or a download may damage
// it. The game must name the file and end, or play on without it: it never crashes, and never leaves a window that
// cannot be closed. The sweep, a release check, does this to every file of the assets in turn:
//
//     build-sanitize/kelvarion_tests --gtest_also_run_disabled_tests --gtest_filter='DamageSweep.*'

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>

#include <httplib.h>

#include "engine/files.h"
#include "engine/log.h"
#include "support/expect.h"
#include "support/game.h"
#include "support/road.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using testing::HasSubstr;

constexpr auto SWEEP_START_LIMIT = 10s;  // to the main menu, or to the end
constexpr auto TEST_START_LIMIT = 60s;   // the same, on a machine busy with every other test
constexpr auto MENU_SHOWN_FOR = 1s;      // pictures are decoded when they are first drawn
constexpr auto END_LIMIT = 5s;           // after SIGTERM
constexpr auto POLL = 50ms;
constexpr int FLIPPED_BITS = 3;

enum class Damage { Empty, Half, FlippedBits };
constexpr std::array DAMAGES{Damage::Empty, Damage::Half, Damage::FlippedBits};

const char* name_of(Damage damage) {
    constexpr std::array NAMES{"empty", "half", "three flipped bits"};
    return NAMES.at(static_cast<std::size_t>(damage));
}

// The same bits for the same file on every run, so that a failure can be repeated.
std::string damaged(const std::string& bytes, Damage damage, std::string_view name) {
    switch (damage) {
        case Damage::Empty: return "";
        case Damage::Half: return bytes.substr(0, bytes.size() / 2);
        case Damage::FlippedBits: break;
    }
    std::string flipped = bytes;
    std::seed_seq seed(name.begin(), name.end());
    std::mt19937 draw(seed);
    for (int i = 0; i < FLIPPED_BITS && !flipped.empty(); ++i) {
        const std::size_t bit = draw() % (flipped.size() * 8);
        flipped[bit / 8] = static_cast<char>(flipped[bit / 8] ^ (1 << (bit % 8)));
    }
    return flipped;
}

const std::string ASSETS = KELVARION_BUILD_DIR "/assets/";

std::string original(const std::string& file) { return engine::files::read(ASSETS + file).value_or(""); }

// The built program and a copy of its assets beside it, made of hard links where the disk allows. A damaged file is
// written anew, never through a link.
class Install {
public:
    explicit Install(std::string root) : root_(std::move(root)) {
        fs::create_directories(root_);
        link_or_copy(KELVARION_BUILD_DIR "/kelvarion", root_ + "kelvarion", fs::copy_options::none);
        link_or_copy(KELVARION_BUILD_DIR "/assets", root_ + "assets", fs::copy_options::recursive);
    }

    const std::string& root() const { return root_; }
    std::string asset_root() const { return root_ + "assets"; }

    void replace(const std::string& file, const std::string& bytes) const {
        fs::remove(path_of(file));
        harness::write_file(path_of(file), bytes);
    }

    void restore(const std::string& file) const {
        fs::remove(path_of(file));
        link_or_copy(ASSETS + file, path_of(file), fs::copy_options::none);
    }

private:
    std::string path_of(const std::string& file) const { return root_ + "assets/" + file; }

    static void link_or_copy(const fs::path& from, const fs::path& to, fs::copy_options options) {
        std::error_code cross_device;
        fs::copy(from, to, options | fs::copy_options::create_hard_links, cross_device);
        if (cross_device) fs::copy(from, to, options | fs::copy_options::overwrite_existing);
    }

    std::string root_;
};

// What a player's data directory holds after the first GO: the store, the side files and a save. Made once, by the
// game itself, in this process: a child forked from it may find the sanitizers' allocator locked by one of the threads
// that other tests left running, and hang.
const std::string& saved_data() {
    static const std::string directory = [] {
        const std::string data = harness::temp_dir() + "saved/";
        harness::Game game({.data_dir = data});
        EXPECT_TRUE(game.boot() && harness::start_new_game() && harness::enter_act(1) && harness::play_round());
        return data;
    }();
    return directory;
}

std::map<std::string, std::string> saves_in(const std::string& data) {
    std::map<std::string, std::string> saves;
    for (const auto& entry : fs::directory_iterator(data)) {
        const std::string name = entry.path().filename();
        if (name.starts_with("qzrsa") || name.find(".damaged") != std::string::npos) {
            saves[name] = engine::files::read(entry.path().string()).value_or("");
        }
    }
    return saves;
}

// The language that loads the file, so that its damage shows; English for the files that every language loads.
const char* lang_to_load(const std::string& file) {
    const std::string name = fs::path(file).filename();
    const std::string stem = name.substr(0, name.find('.'));
    for (const auto& [prefix, lang] : {std::pair{"cht", "zh-hant"}, {"ch", "zh"}, {"jp", "ja"}, {"ko", "ko"}}) {
        if (stem == prefix || stem == std::string(prefix) + "4444") return lang;
    }
    return "en";
}

// Beside the data directory, which ends in a separator.
std::string log_of(const std::string& data) { return data.substr(0, data.size() - 1) + ".log"; }

struct Start {
    bool reached_menu = false;
    bool hung = false;
    int status = -1;  // when it ended by itself
    int signal = 0;   // that ended it
    std::string log;

    bool ended_by_itself() const { return status >= 0 && !reached_menu; }
};

struct StartOptions {
    const char* lang = "en";
    Clock::duration limit = TEST_START_LIMIT;
    std::vector<std::string> environment;
};

bool ended(pid_t child, Start& start) {
    int status = 0;
    if (waitpid(child, &status, WNOHANG) != child) return false;
    if (WIFEXITED(status)) start.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) start.signal = WTERMSIG(status);
    return true;
}

bool ends_within(pid_t child, Start& start, Clock::duration limit) {
    for (const auto until = Clock::now() + limit; Clock::now() < until; std::this_thread::sleep_for(POLL)) {
        if (ended(child, start)) return true;
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return false;
}

// Without a window, with the whole log. A game that reaches the main menu is shown it for a while and then sent
// SIGTERM, as a desktop ends it.
Start start_game(const std::string& program, const std::string& data, const StartOptions& options = {}) {
    const std::string log_file = log_of(data);
    std::vector<std::string> arguments{program, "--lang", options.lang, "--verbose", "--data-dir", data};
    std::vector<std::string> environment{"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                         // The graphics driver keeps some memory for good.
                                         "ASAN_OPTIONS=detect_leaks=0", "XDG_RUNTIME_DIR=" + harness::temp_dir()};
    environment.insert(environment.end(), options.environment.begin(), options.environment.end());
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view setting = *variable;
        const std::string_view name = setting.substr(0, setting.find('=') + 1);
        if (std::ranges::none_of(environment, [name](const std::string& own) { return own.starts_with(name); }))
            environment.emplace_back(setting);
    }
    const auto pointers = [](std::vector<std::string>& texts) {
        std::vector<char*> all;
        for (std::string& text : texts) all.push_back(text.data());
        all.push_back(nullptr);
        return all;
    };

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int fault = posix_spawn(&child, program.c_str(), &actions, nullptr, pointers(arguments).data(),
                                  pointers(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    Start start;
    if (fault != 0) {
        start.log = "cannot start " + program;
        return start;
    }

    const auto read_log = [&log_file] { return engine::files::read(log_file).value_or(""); };
    for (const auto until = Clock::now() + options.limit; !ended(child, start); std::this_thread::sleep_for(POLL)) {
        if (read_log().find("to SC_FIRST") != std::string::npos) {
            start.reached_menu = true;
            std::this_thread::sleep_for(MENU_SHOWN_FOR);
            if (!ended(child, start)) {
                kill(child, SIGTERM);
                start.hung = !ends_within(child, start, END_LIMIT);
            }
            break;
        }
        if (Clock::now() >= until) {
            start.hung = !ends_within(child, start, 0s);
            break;
        }
    }
    start.log = read_log();
    return start;
}

// The lines that a player is shown.
std::vector<std::string> errors_in(const std::string& log) {
    std::vector<std::string> errors;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        if (engine::severity_of(line) == engine::Severity::Error) errors.push_back(line);
    }
    return errors;
}

// Empty when the start did what a damaged install allows; else what went wrong.
std::string fault_of(const Start& start, std::string_view file) {
    for (const char* crash : {"runtime error:", "AddressSanitizer", "Assertion"}) {
        if (start.log.find(crash) != std::string::npos) return std::string("the sanitizers report: ") + crash;
    }
    if (start.hung) return start.reached_menu ? "it did not end on SIGTERM" : "it hung";
    if (start.signal != 0) return std::string("it ended on ") + strsignal(start.signal);
    if (start.reached_menu) return start.status == 0 ? "" : "it ended on SIGTERM with " + std::to_string(start.status);
    if (start.status == 0) return "it ended by itself and said that all was well";
    const std::string name(file.substr(file.rfind('/') + 1));
    for (const std::string& line : errors_in(start.log)) {
        if (line.find(name) != std::string::npos) return "";
    }
    return "it ended without naming " + name;
}

std::string tail_of(const std::string& log) {
    constexpr std::size_t SHOWN = 1500;
    return log.size() > SHOWN ? "..." + log.substr(log.size() - SHOWN) : log;
}

// A data directory for one start, and a check that the start left its saves alone.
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

}  // namespace

TEST(DamagedInstall, AFileThatCannotBeReadEndsTheStartWithItsNameAndTouchesNoSave) {
    const Install install(harness::temp_dir() + "install/");
    ASSERT_FALSE(saved_data().empty());
    ASSERT_FALSE(saves_in(saved_data()).empty());
    for (const auto& [file, damage, lang] : {std::tuple{"iphonehd/global/rgba8888/rgba8888.plist", Damage::Empty, "en"},
                                             {"iphonehd/global/firstsc565/firstsc565.png", Damage::Empty, "en"},
                                             {"iphonehd/fonts/qzrrddata", Damage::Half, "en"},
                                             {"iphonehd/fonts/ko.txt", Damage::Half, "ko"}}) {
        install.replace(file, damaged(original(file), damage, file));
        const DataDirectory data(harness::temp_dir() + "data/");
        const Start start = start_game(install.root() + "kelvarion", data.path(), {.lang = lang});
        EXPECT_TRUE(start.ended_by_itself()) << file;
        EXPECT_NE(start.status, 0) << file;
        EXPECT_EQ(fault_of(start, file), "") << file << ":\n" << tail_of(start.log);
        EXPECT_TRUE(data.saves_are_untouched()) << file;
        install.restore(file);
    }
}

// A sheet whose frame names were damaged still loads, but lacks those frames.
TEST(DamagedInstall, APictureMissingFromItsSheetIsNamedAndLeftOut) {
    const Install install(harness::temp_dir() + "install/");
    const std::map<std::string, std::vector<std::string>> renamed{
        {"iphonehd/global/rgba8888/rgba8888.plist", {"strategybg.png"}},
        {"iphonehd/global/en4444/en4444.plist", {"startgame.png"}},
        {"iphonehd/global/rgba44442/rgba44442.plist", {"shopbgup.png", "movingbg.png"}},
    };
    for (const auto& [sheet, frames] : renamed) {
        std::string text = original(sheet);
        for (const std::string& frame : frames) {
            const std::size_t at = text.find("<key>" + frame + "</key>");
            ASSERT_NE(at, std::string::npos) << frame;
            text.replace(at, 5, "<key>_");
        }
        install.replace(sheet, text);
    }
    harness::run_in_own_process([&install] {
        engine::files::set_asset_root(install.asset_root());
        harness::Game game;
        ASSERT_TRUE(game.boot());
        EXPECT_TRUE(harness::screenshot("damaged/main_menu_without_four_pictures"));
        EXPECT_ERROR("no frame named strategybg.png");
        EXPECT_ERROR("no frame named startgame.png");
        EXPECT_ERROR("no frame named shopbgup.png");
        EXPECT_ERROR("no frame named movingbg.png");
        harness::take_errors("create_button with file(startgame.png)");
    });

    const DataDirectory data(harness::temp_dir() + "data/");
    const Start start = start_game(install.root() + "kelvarion", data.path());
    EXPECT_TRUE(start.reached_menu);
    EXPECT_EQ(fault_of(start, ""), "") << tail_of(start.log);
    EXPECT_TRUE(data.saves_are_untouched());
}

// The desktop's notice box runs its own event loop, which SDL's handler of SIGTERM cannot reach.
TEST(DamagedInstall, SigtermEndsTheGameWhileTheNoticeBoxIsOpen) {
    if (std::system("command -v xvfb-run >/dev/null") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    httplib::Server config;
    config.Get("/qzrconf_guanfang", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"server":"127.0.0.1","notice_on":1,"notice":"The servers rest tonight.","skip_rn":1})",
                             "application/json");
    });
    const int port = config.bind_to_any_port("127.0.0.1");
    std::thread serving([&config] { config.listen_after_bind(); });

    const DataDirectory data(harness::temp_dir() + "data/");
    const std::string pid_file = harness::temp_dir() + "pid";
    const std::string script = harness::temp_dir() + "in_x";
    // The game leads a process group of its own, so that the process that SDL forks to show the box goes with it.
    harness::write_file(script, "#!/bin/sh\necho $$ >" + pid_file + "\nexec setsid \"$@\"\n");
    fs::permissions(script, fs::perms::owner_all);
    const std::string command = "xvfb-run -a -s '-screen 0 1386x640x24' " + script +
                                " " KELVARION_BUILD_DIR "/kelvarion --lang en --verbose --data-dir " + data.path() +
                                " >" + log_of(data.path()) + " 2>&1";
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
    setenv("KELVARION_CONFIG_URL", ("http://127.0.0.1:" + std::to_string(port) + "/").c_str(), 1);
    setenv("KELVARION_CIPHER_KEY", "000102030405060708090a0b0c0d0e0f", 1);
    setenv("KELVARION_CIPHER_IV", "0f0e0d0c0b0a09080706050403020100", 1);
    setenv("KELVARION_CHECKSUM", "7", 1);
    std::atomic<int> status = -1;
    std::thread game([&] { status = std::system(command.c_str()); });

    const auto log = [&data] { return engine::files::read(log_of(data.path())).value_or(""); };
    const auto until = Clock::now() + TEST_START_LIMIT;
    while (log().find("A notice is shown") == std::string::npos && status == -1 && Clock::now() < until)
        std::this_thread::sleep_for(POLL);
    // Long enough for the box to be up and waiting.
    std::this_thread::sleep_for(MENU_SHOWN_FOR);
    const pid_t pid = std::stoi(engine::files::read(pid_file).value_or("0"));
    EXPECT_GT(pid, 0);
    if (pid > 0) kill(pid, SIGTERM);

    const auto ending = Clock::now() + END_LIMIT;
    while (status == -1 && Clock::now() < ending) std::this_thread::sleep_for(POLL);
    const bool ended = status != -1;
    if (!ended && pid > 0) kill(pid, SIGKILL);
    if (pid > 0) kill(-pid, SIGKILL);
    game.join();
    config.stop();
    serving.join();
    EXPECT_TRUE(ended) << tail_of(log());
    EXPECT_THAT(log(), HasSubstr("A notice is shown"));
    EXPECT_TRUE(data.saves_are_untouched());
}

// Every file of the assets in turn, empty, cut in half and with three flipped bits, under the sanitizers when this is
// their build: no crash, no hang, no save touched. Prints how each start went.
TEST(DamageSweep, DISABLED_EveryFileOfTheAssetsDamagedInTurn) {
    struct Case {
        std::string file;
        Damage damage;
    };
    std::vector<Case> cases;
    for (const auto& entry : fs::recursive_directory_iterator(ASSETS)) {
        if (!entry.is_regular_file()) continue;
        for (const Damage damage : DAMAGES) cases.push_back({fs::relative(entry.path(), ASSETS), damage});
    }
    ASSERT_FALSE(saves_in(saved_data()).empty());
    {
        const Install install(harness::temp_dir() + "whole/");
        const DataDirectory data(harness::temp_dir() + "whole_data/");
        const Start start = start_game(install.root() + "kelvarion", data.path(), {.limit = SWEEP_START_LIMIT});
        ASSERT_TRUE(start.reached_menu && fault_of(start, "").empty()) << "an undamaged install:\n"
                                                                       << tail_of(start.log);
    }

    const char* setting = std::getenv("KELVARION_TEST_JOBS");
    const unsigned long jobs = std::max(setting ? std::stoul(setting) : std::thread::hardware_concurrency() / 2UL, 1UL);
    std::atomic<std::size_t> next = 0;
    std::mutex report;
    int menus = 0;
    int ends = 0;
    std::vector<std::string> faults;
    const auto began = Clock::now();
    const auto work = [&](unsigned long worker) {
        const Install install(harness::temp_dir() + "install" + std::to_string(worker) + "/");
        for (std::size_t index = next++; index < cases.size(); index = next++) {
            const Case& one = cases[index];
            install.replace(one.file, damaged(original(one.file), one.damage, one.file));
            const DataDirectory data(harness::temp_dir() + "data" + std::to_string(worker) + "/");
            const Start start = start_game(install.root() + "kelvarion", data.path(),
                                           {.lang = lang_to_load(one.file), .limit = SWEEP_START_LIMIT});
            install.restore(one.file);
            std::string fault = fault_of(start, one.file);
            if (fault.empty() && !data.saves_are_untouched()) fault = "a save was changed";

            const std::scoped_lock lock(report);
            (start.reached_menu ? menus : ends) += fault.empty();
            if (!fault.empty()) {
                faults.push_back(one.file + " (" + name_of(one.damage) + "): " + fault);
                std::printf("FAULT %s\n%s\n\n", faults.back().c_str(), tail_of(start.log).c_str());
                std::fflush(stdout);
            }
        }
    };
    std::vector<std::thread> workers;
    for (unsigned long worker = 0; worker < jobs; ++worker) workers.emplace_back(work, worker);
    for (std::thread& worker : workers) worker.join();

    std::printf("%zu damaged starts in %.0f s: %d played on to the main menu, %d ended naming the file, %zu faults\n",
                cases.size(), std::chrono::duration<double>(Clock::now() - began).count(), menus, ends, faults.size());
    EXPECT_THAT(faults, testing::IsEmpty());
}
