#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>

#include "data/version.h"
#include "desktop/data_directory.h"
#include "desktop/desktop_platform.h"
#include "desktop/local_services.h"
#include "desktop/start_again.h"
#include "desktop/window.h"
#include "engine/audio.h"
#include "engine/display.h"
#include "engine/files.h"
#include "engine/local_storage.h"
#include "engine/log.h"
#include "engine/text_input.h"
#include "services/online/cloud_package.h"
#include "services/settings.h"
#include "services/storage/files.h"
#include "services/storage/kept_files.h"
#include "services/storage/xdb.h"
#include "shell/app/game_app.h"
#include "shell/ui/lang.h"

namespace {

constexpr int USAGE_ERROR = 2;
constexpr engine::Size DEFAULT_SIZE{1386, 640};
constexpr int SMALLEST_SIDE = 320;
constexpr int LARGEST_SIDE = 8192;

struct Options {
    std::string lang;
    std::filesystem::path data_directory = desktop::default_data_directory();
    std::string size;
    bool fullscreen = false;
    bool verbose = false;
};

const std::map<std::string, Language>& languages() {
    static const std::map<std::string, Language> by_flag{
        {"en", LANG_EN}, {"zh", LANG_CH}, {"ja", LANG_JP}, {"zh-hant", LANG_CHT}, {"ko", LANG_KO}};
    return by_flag;
}

int fail(const std::string& reason, int status = EXIT_FAILURE) {
    std::fprintf(stderr, "kelvarion: %s\n", reason.c_str());
    return status;
}

// For what the player can mend: said on the terminal, and in a box. A box does not wrap its text, so there each part
// after a semicolon, such as what to do, begins a line of its own.
int refuse(const std::string& reason) {
    const int status = fail(reason);
    std::string boxed = reason;
    for (std::size_t at = boxed.find("; "); at != std::string::npos; at = boxed.find("; ", at)) boxed[++at] = '\n';
    desktop::show_refusal(boxed);
    return status;
}

// Nothing is played that could not be kept.
std::string store_fault(const engine::local_storage::Opened& store) {
    if (store.disk_full) {
        return "the disk is full, so the game cannot keep its progress in " + store.path +
               "; free some space on it and start the game again";
    }
    return "the game cannot keep its progress in " + store.path + ": " + store.fault +
           "; move it away or let the game read and write it, or name another data directory with --data-dir";
}

// A file that is there and cannot be read would be taken for a missing one, made anew, and what it held lost.
std::optional<std::string> unreadable_file_fault() {
    std::vector<std::string> paths = kept_files();
    paths.push_back(writable_file(desktop::DEVICE_ID_FILE));
    const auto file = find_unreadable_file(paths);
    if (!file) return std::nullopt;
    return "the game cannot read its file " + file->path + ": " + file->reason +
           "; let the game read it or move it away, or name another data directory with --data-dir";
}

// A restore that the last run did not live through leaves the files and the store of two games until it is finished
// or undone.
std::string unsettled_restore_fault() {
    return "a restore of the cloud archive in " + engine::files::writable_path() +
           " could neither be finished nor undone; let the game write every file there and start it again";
}

// Errors and warnings do, except those that every sound run logs.
bool concerns_the_player(std::string_view line) {
    constexpr std::string_view ROUTINE[]{
        "Warning, back ev is written in front",
        "Warning.createAnimations, animation_file missing, type=0",
        "Warning, server update_web is NULL or blank",
        "Warning, server update_apk is NULL or blank",
        "Warning, pop_infobox",
        "Warning, pop_msgbox_d",
    };
    return engine::severity_of(line) != engine::Severity::Note &&
           std::ranges::none_of(ROUTINE, [line](std::string_view routine) { return line.starts_with(routine); });
}

std::optional<engine::Size> parse_size(const std::string& text) {
    std::istringstream words(text);
    int width = 0;
    int height = 0;
    char cross = 0;
    const bool whole = (words >> width >> cross >> height) && cross == 'x' && words.eof();
    if (!whole || height < SMALLEST_SIDE || width < height || width > LARGEST_SIDE) return std::nullopt;
    return engine::Size{width, height};
}

// Returns the exit status when there is nothing to play: after --help, --version or a bad flag.
std::optional<int> parse_options(int argc, char** argv, Options& options) {
    CLI::App flags("Kelvarion, a turn-based tactics game.", "kelvarion");
    // As the main menu shows it.
    flags.set_version_flag("--version", std::string("Kelvarion ") + GAME_VERSION + DISTRIBUTION_TAG);
    flags.add_option("--lang", options.lang, "The language (default: zh)")->check(CLI::IsMember(languages()));
    flags.add_option("--data-dir", options.data_directory, "Where saves lie (default: $XDG_DATA_HOME/kelvarion)")
        ->type_name("DIR");
    flags.add_option("--size", options.size, "The window's size in pixels (default: 1386x640)")
        ->type_name("WxH")
        ->check([](const std::string& text) {
            return parse_size(text) ? "" : "expected WxH, at least as wide as high, with sides from 320 to 8192";
        });
    flags.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    flags.add_flag("--verbose", options.verbose, "Print the whole log, not only errors and warnings");
    try {
        flags.parse(argc, argv);
    } catch (const CLI::Success& answer) {
        return flags.exit(answer);
    } catch (const CLI::ParseError& error) {
        return fail(std::string(error.what()) + " (see --help)", USAGE_ERROR);
    }
    if (options.data_directory.empty())
        return fail("there is no data directory; name one with --data-dir", USAGE_ERROR);
    return std::nullopt;
}

// The assets lie beside a built program, and under the data prefix of an installed one.
std::optional<std::filesystem::path> find_assets() {
    std::error_code error;
    const std::filesystem::path home = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    for (const std::filesystem::path& root : {home / "assets", home / KELVARION_INSTALLED_ASSETS}) {
        if (std::filesystem::is_directory(root / "iphonehd/global", error)) return root;
    }
    return std::nullopt;
}

// `again` tells whether the game ended so that it could start again.
int play(engine::Display& display, bool& again) {
    // Checked once a window is sure, so that a start that cannot show one leaves a damaged store as it was found.
    if (const auto fault = unreadable_file_fault()) return refuse(*fault);
    if (const engine::local_storage::Opened& store = init_db(); !store) return refuse(store_fault(store));
    if (!finish_interrupted_restore()) return refuse(unsettled_restore_fault());
    engine::director().set_frame_size(display.frame_size());
    engine::TextField::set_font_file(KELVARION_TYPED_TEXT_FONT);
    engine::audio::open_device();
    const auto services = desktop::start_local_services();
    install_platform(desktop::make_platform({.open_page = desktop::open_in_browser,
                                             .show_notice = desktop::show_notice,
                                             .restart = [&again] { again = true; }}));

    GameApp app;
    if (!app.on_launch()) return fail("the game could not start");
    desktop::run_main_loop(app, display);
    engine::local_storage::close();
    return EXIT_SUCCESS;
}

int run(int argc, char** argv, bool& again) {
    Options options;
    if (const auto status = parse_options(argc, argv, options)) return *status;
    if (!options.lang.empty()) set_lang_setting(languages().at(options.lang));
    engine::set_log_sink([verbose = options.verbose](std::string_view line) {
        if (verbose || concerns_the_player(line))
            std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    });

    const auto assets = find_assets();
    if (!assets) return fail("the assets are missing; ./run builds them");
    engine::files::set_asset_root(assets->string());
    engine::files::set_writable_path(options.data_directory.string());
    if (const auto fault = load_settings()) return fail(*fault, USAGE_ERROR);
    const desktop::DataDirectoryLock lock(options.data_directory);
    if (!lock.fault().empty()) return refuse(lock.fault());

    using Mode = engine::Display::Mode;
    const engine::Size size = parse_size(options.size).value_or(options.fullscreen ? engine::Size{} : DEFAULT_SIZE);
    std::string error;
    const auto display =
        engine::Display::open("Kelvarion", size, options.fullscreen ? Mode::Fullscreen : Mode::Windowed, error);
    return display ? play(*display, again) : fail("cannot open a window: " + error);
}

}  // namespace

int main(int argc, char** argv) try {
    bool again = false;
    const int status = run(argc, argv, again);
    // By now the window, the store and the data directory are let go, so that the new start finds them free.
    if (again && status == EXIT_SUCCESS) {
        return fail("cannot start again: " + desktop::start_again(desktop::this_program(), argv));
    }
    return status;
} catch (const std::exception& error) {
    return fail(error.what());
}
