#include <filesystem>
#include <thread>

#include "desktop/window.h"
#include "engine/display.h"
#include "engine/log.h"
#include "engine/node.h"
#include "measure.h"
#include "program.h"
#include "services/storage/side_files.h"
#include "support/road.h"

using namespace harness;

namespace {

constexpr double MENU_FADE_SECONDS = 3;  // the controls fade in over 1.6 s
constexpr double IDLE_SECONDS = 5;
constexpr const char* WESNOTH = "/usr/games/wesnoth-1.16";
constexpr engine::Size WESNOTH_SCREEN{1280, 720};

// "1386x640"
std::string size_flag(engine::Size screen) {
    return std::to_string(static_cast<int>(screen.width)) + "x" + std::to_string(static_cast<int>(screen.height));
}

void must(bool done, const char* what) {
    if (!done) engine::log("Error, could not %s", what);
}

// The real program on the window's X display, in English, with the policy agreed as after a first start.
Figures main_menu(Renderer renderer, engine::Size screen = GameOptions{}.screen) {
    must(std::getenv("DISPLAY") != nullptr, "find an X display: start the benchmark with bench/run");
    update_policyinfo(1);
    const std::string log = temp_dir() + "game.log";
    const char* driver = driver_of(renderer);
    const Program game(Program::started(std::string("env -u SDL_RENDER_DRIVER SDL_AUDIODRIVER=dummy ") +
                                            (driver ? std::string("SDL_RENDER_DRIVER=") + driver : "") +
                                            " '" KELVARION_BUILD_DIR "/kelvarion' --lang en --verbose --size " +
                                            size_flag(screen) + " --data-dir '" + temp_dir() + "'",
                                        log),
                       log);
    must(game.wait_for_line("to SC_FIRST", 60), "reach the main menu");
    std::this_thread::sleep_for(std::chrono::duration<double>(MENU_FADE_SECONDS));
    const auto cpu = game.cpu_percent(IDLE_SECONDS);
    const auto peak = game.peak_mib();
    must(cpu && peak && game.running(), "watch the game at its main menu");
    Figures figures{{"idle_cpu_percent", cpu.value_or(0)}, {"peak_mib", peak.value_or(0)}};
    if (renderer == Renderer::Picked) figures["in_software"] = game.wait_for_line("drawing in software instead", 1);
    return figures;
}

Figures main_menu_on_software_gl() { return main_menu(Renderer::SoftwareGl); }
Figures main_menu_in_software() { return main_menu(Renderer::Software); }
Figures main_menu_on_picked_renderer() { return main_menu(Renderer::Picked); }
Figures main_menu_at_1080p_on_picked_renderer() { return main_menu(Renderer::Picked, FULL_HD); }

// Ends the main loop once it has idled for a while, and keeps the processor time that the idling took.
struct IdleWatch : engine::Node {
    void update(float) override {
        const double now = stopwatch.seconds();
        if (started_cpu < 0 && now >= MENU_FADE_SECONDS) {
            started_cpu = own_cpu_seconds();
            started = now;
        }
        if (started_cpu >= 0 && now >= started + IDLE_SECONDS) {
            cpu_percent = (own_cpu_seconds() - started_cpu) / (now - started) * 100;
            engine::director().end();
        }
    }
    Stopwatch stopwatch;
    double started_cpu = -1;
    double started = 0;
    double cpu_percent = 0;
};

// The first act's first round, where the guide points at GO, in the desktop's own frame loop.
Figures battle_waiting_for_go(Renderer renderer, engine::Size screen = GameOptions{}.screen) {
    Game game({.screen = screen});
    must(game.boot() && start_new_game() && enter_act(1), "enter the first act");
    const auto window = open_window(renderer);
    if (!window) return {};
    auto* watch = engine::director().running_scene()->add_child(engine::make<IdleWatch>());
    watch->schedule_update();
    desktop::run_main_loop(game.app, *window);
    // In software, the polygons that the compositor left to SDL's software renderer over the whole run.
    return {{"idle_cpu_percent", watch->cpu_percent},
            {"in_software", window->in_software()},
            {"fallback_polygons", static_cast<double>(window->fallback_polygons())}};
}

Figures battle_waiting_for_go_on_software_gl() { return battle_waiting_for_go(Renderer::SoftwareGl); }
Figures battle_waiting_for_go_in_software() { return battle_waiting_for_go(Renderer::Software); }
Figures battle_waiting_for_go_on_picked_renderer() { return battle_waiting_for_go(Renderer::Picked); }
Figures battle_waiting_for_go_at_1080p_on_picked_renderer() { return battle_waiting_for_go(Renderer::Picked, FULL_HD); }

// Wesnoth 1.16, where it is installed, on an X display of its own of the given size, without sound. It says nothing
// when its screen is up, so the wait ends when the loading is over and its processor time falls.
Figures wesnoth(const std::string& flags, engine::Size screen = WESNOTH_SCREEN) {
    if (!std::filesystem::exists(WESNOTH)) return {};
    const std::string home = temp_dir() + "wesnoth";
    const std::string log = temp_dir() + "wesnoth.log";
    const Program wesnoth("HOME='" + home + "' LOG='" + log + "' SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 " +
                              size_flag(screen) + "x24' sh -c 'echo $$; exec \"$0\" \"$@\" >\"$LOG\" 2>&1' " + WESNOTH +
                              " --nosound --resolution " + size_flag(screen) + " --userdata-dir '" + home + "/data' " +
                              flags,
                          log);
    constexpr double LOADING_CPU_PERCENT = 100;
    constexpr double MOST_SECONDS = 90;
    const Stopwatch stopwatch;
    std::this_thread::sleep_for(std::chrono::seconds(5));
    for (int calm = 0; calm < 2 && stopwatch.seconds() < MOST_SECONDS;) {
        const auto cpu = wesnoth.cpu_percent(1);
        calm = cpu && *cpu < LOADING_CPU_PERCENT ? calm + 1 : 0;
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(MENU_FADE_SECONDS));
    const auto cpu = wesnoth.cpu_percent(IDLE_SECONDS);
    const auto peak = wesnoth.peak_mib();
    must(cpu && peak && wesnoth.running(), "watch Wesnoth");
    return {{"idle_cpu_percent", cpu.value_or(0)}, {"peak_mib", peak.value_or(0)}};
}

// A local game on its default map against its AI, waiting for the player's first move.
constexpr const char* WESNOTH_BATTLE = "--multiplayer --controller 1:human --controller 2:ai";

Figures wesnoth_main_menu() { return wesnoth(""); }
Figures wesnoth_battle() { return wesnoth(WESNOTH_BATTLE); }
Figures wesnoth_main_menu_at_1080p() { return wesnoth("", FULL_HD); }
Figures wesnoth_battle_at_1080p() { return wesnoth(WESNOTH_BATTLE, FULL_HD); }

}  // namespace

SCENARIO(main_menu_on_software_gl);
SCENARIO(main_menu_in_software);
SCENARIO(main_menu_on_picked_renderer);
SCENARIO(main_menu_at_1080p_on_picked_renderer);
SCENARIO(battle_waiting_for_go_on_software_gl);
SCENARIO(battle_waiting_for_go_in_software);
SCENARIO(battle_waiting_for_go_on_picked_renderer);
SCENARIO(battle_waiting_for_go_at_1080p_on_picked_renderer);
SCENARIO(wesnoth_main_menu);
SCENARIO(wesnoth_battle);
SCENARIO(wesnoth_main_menu_at_1080p);
SCENARIO(wesnoth_battle_at_1080p);
