// Starts the program itself from a copy of its install in which a file is damaged, as a disk or a download may damage
// it. The game must name the file and end, or play on without it: it never crashes, and never leaves a window that
// cannot be closed. The sweep, a release check, does this to every file of the assets in turn:
//
//     build-sanitize/kelvarion_tests --gtest_also_run_disabled_tests --gtest_filter='DamageSweep.*'

#include <array>
#include <atomic>
#include <mutex>
#include <random>

#include "desktop/real_program.h"
#include "engine/files.h"
#include "engine/log.h"

namespace {

using namespace real_program;

constexpr auto SWEEP_START_LIMIT = 10s;  // to the main menu, or to the end
constexpr auto MENU_SHOWN_FOR = 1s;      // pictures are decoded when they are first drawn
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

std::string original(const std::string& file) { return read(ASSETS + file); }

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

// The language that loads the file, so that its damage shows; English for the files that every language loads.
const char* lang_to_load(const std::string& file) {
    const std::string name = fs::path(file).filename();
    const std::string stem = name.substr(0, name.find('.'));
    for (const auto& [prefix, lang] : {std::pair{"cht", "zh-hant"}, {"ch", "zh"}, {"jp", "ja"}, {"ko", "ko"}}) {
        if (stem == prefix || stem == std::string(prefix) + "4444") return lang;
    }
    return "en";
}

struct Start {
    bool reached_menu = false;
    bool hung = false;
    Exit exit;
    std::string log;

    bool ended_by_itself() const { return exit.status >= 0 && !reached_menu; }
};

struct StartOptions {
    const char* lang = "en";
    Clock::duration limit = TEST_START_LIMIT;
    std::vector<std::string> environment;
};

// Without a window, with the whole log. A game that reaches the main menu is shown it for a while and then sent
// SIGTERM, as a desktop ends it.
Start start_game(const std::string& program, const std::string& data, const StartOptions& options = {}) {
    const std::string log_file = log_of(data);
    std::vector<std::string> settings = quiet_settings();
    settings.emplace_back("SDL_VIDEODRIVER=offscreen");
    settings.insert(settings.end(), options.environment.begin(), options.environment.end());
    const pid_t child = spawn({program, "--lang", options.lang, "--verbose", "--data-dir", data}, settings, log_file);
    Start start;
    if (child == 0) {
        start.log = "cannot start " + program;
        return start;
    }

    const auto ended = [child, &start] {
        const std::optional<Exit> exit = exit_of(child);
        if (exit) start.exit = *exit;
        return exit.has_value();
    };
    const auto end_within = [child, &start](Clock::duration limit) {
        const std::optional<Exit> exit = ends_within(child, limit);
        start.hung = !exit;
        if (exit) start.exit = *exit;
    };
    for (const auto until = Clock::now() + options.limit; !ended(); std::this_thread::sleep_for(POLL)) {
        if (read(log_file).find("to SC_FIRST") != std::string::npos) {
            start.reached_menu = true;
            std::this_thread::sleep_for(MENU_SHOWN_FOR);
            if (!ended()) {
                kill(child, SIGTERM);
                end_within(END_LIMIT);
            }
            break;
        }
        if (Clock::now() >= until) {
            end_within(0s);
            break;
        }
    }
    start.log = read(log_file);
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
    if (start.exit.signal != 0) return std::string("it ended on ") + strsignal(start.exit.signal);
    if (start.reached_menu) {
        return start.exit.status == 0 ? "" : "it ended on SIGTERM with " + std::to_string(start.exit.status);
    }
    if (start.exit.status == 0) return "it ended by itself and said that all was well";
    const std::string name(file.substr(file.rfind('/') + 1));
    for (const std::string& line : errors_in(start.log)) {
        if (line.find(name) != std::string::npos) return "";
    }
    return "it ended without naming " + name;
}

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
        EXPECT_NE(start.exit.status, 0) << file;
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
