#include <array>
#include <csignal>
#include <cstdio>
#include <memory>

#include "battle/rules/battle_state.h"
#include "engine/canvas.h"
#include "engine/director.h"
#include "engine/display.h"
#include "engine/log.h"
#include "measure.h"
#include "support/battle.h"
#include "support/road.h"

using namespace harness;

namespace {

constexpr int BATTLE_FRAMES = 10000;
constexpr int WINDOW_FRAMES = 600;  // ten seconds of play
constexpr int UNDYING = 1000000;

void must(bool done, const char* what) {
    if (!done) engine::log("Error, could not %s", what);
}

// 24 units against 30, mostly shooters and mages, with life enough that nobody falls.
void fill_field() {
    constexpr std::array TYPES{R_TYPE_MAGIC_FIRE, R_TYPE_ARCHER,    R_TYPE_MAGIC_LIGHT, R_TYPE_PRIEST,
                               R_TYPE_THOR,       R_TYPE_MAGIC_ICE, R_TYPE_DRAGON,      R_TYPE_SAMURAI,
                               R_TYPE_BOWMASTER,  R_TYPE_AGNI,      R_TYPE_FLAREON};
    for (int i = 0; i < 24 + 30; ++i) {
        const int type = i == 0 ? R_TYPE_HERO2 : TYPES[i % TYPES.size()];
        Rock* rock = place(type, i < 24 ? OWNER_PLAYER : OWNER_COMPUTER, i % GRID_ROWS, 3 + i / GRID_ROWS);
        rock->str = rock->life = UNDYING;
    }
}

void keep_fighting() {
    if (get_stat() == G_STAT_QUEUEING) g_stat_go(G_STAT_QUEUEING, G_STAT_AI_SELECT_ROCK, "bench");
}

// The budgets are 0.5 ms at the median and 60 draw calls.
Figures battle_frame() {
    const Battle battle;
    fill_field();
    FrameMeter meter;
    for (int frame = 0; frame < BATTLE_FRAMES; ++frame) {
        keep_fighting();
        meter.run_frame();
    }
    return meter.figures();
}

// The same, drawn and presented in a real window, since drawing is where a frame spends its time. "list" is the figure
// above, "whole" the frame; in software, "fallback_polygons_per_frame" counts what the compositor left to SDL's
// software renderer.
Figures battle_frame_in_a_window(Renderer renderer, engine::Size screen = GameOptions{}.screen) {
    const Battle battle(R_TYPE_HERO1, {.screen = screen, .local_services = false});
    fill_field();
    const auto window = open_window(renderer);
    if (!window) return {};
    FrameMeter meter(window.get());
    for (int frame = 0; frame < WINDOW_FRAMES; ++frame) {
        keep_fighting();
        meter.run_frame();
    }
    Figures figures = meter.figures();
    figures["in_software"] = window->in_software();
    if (window->in_software()) {
        figures["fallback_polygons_per_frame"] = static_cast<double>(window->fallback_polygons()) / WINDOW_FRAMES;
    }
    return figures;
}

Figures battle_frame_in_a_window_on_software_gl() { return battle_frame_in_a_window(Renderer::SoftwareGl); }
Figures battle_frame_in_a_window_in_software() { return battle_frame_in_a_window(Renderer::Software); }
Figures battle_frame_in_a_window_on_picked_renderer() { return battle_frame_in_a_window(Renderer::Picked); }
Figures battle_frame_at_1080p_on_picked_renderer() { return battle_frame_in_a_window(Renderer::Picked, FULL_HD); }

// The budget is 300 times real time.
Figures battle_without_window() {
    const Battle battle;
    fill_field();
    const Stopwatch stopwatch;
    for (int frame = 0; frame < BATTLE_FRAMES; ++frame) {
        keep_fighting();
        step();
    }
    return {{"times_real_time", BATTLE_FRAMES * FRAME_TIME / stopwatch.seconds()}};
}

// Of the real program, on Mesa's software GL. The budget is 0.4 s.
Figures first_picture() {
    const std::string command =
        "echo $$; SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=opengles2 SDL_AUDIODRIVER=dummy exec "
        "'" KELVARION_BUILD_DIR "/kelvarion' --verbose --data-dir " +
        temp_dir() + " 2>&1";
    const Stopwatch stopwatch;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> log(popen(command.c_str(), "r"), pclose);
    std::array<char, 256> line{};
    const auto next_line = [&] { return std::fgets(line.data(), line.size(), log.get()) != nullptr; };
    const pid_t game = next_line() ? std::stoi(line.data()) : 0;
    bool shown = false;
    while (!shown && next_line()) shown = std::string_view(line.data()).starts_with("The first picture is up");
    const double seconds = stopwatch.seconds();
    must(shown && kill(game, SIGKILL) == 0, "see the first picture");
    return {{"seconds", seconds}};
}

// With the local services and without the title's fixed wait. The budget is 0.4 s.
Figures loader() {
    Game game;
    const Stopwatch stopwatch;
    must(game.boot(), "boot");
    return {{"seconds", stopwatch.seconds()}};
}

// The scenario's window, where it has one.
engine::Display* g_window = nullptr;

void show() {
    if (!g_window) return;
    engine::Canvas canvas;
    engine::director().draw(canvas);
    if (g_window->draw(canvas)) g_window->present();
}

void play_and_leave(int act, bool drawn) {
    must(enter_act(act), "enter an act");
    for (int round = 0; round < 3; ++round) {
        get_hero()->life = UNDYING;
        play_round();
    }
    if (drawn) show();
    must(force_win(), "win");
    press(BUTTON_PASSRESULT_YES);
    goto_sc(sc_manager.cur_sc, SC_ACT_SHOW);
    settle();
}

// The budget is 64 MiB, with no growth.
Figures memory_over_200_battles() {
    Game game;
    must(game.boot() && start_new_game(), "start a game");
    Figures figures;
    for (int battle = 1; battle <= 200; ++battle) {
        play_and_leave(1 + battle % 5, false);
        if (battle == 20 || battle == 200) figures["mib_after_" + std::to_string(battle)] = memory_mib("VmRSS:");
    }
    figures["peak_mib"] = memory_mib("VmHWM:");
    return figures;
}

// The English game in a real window on software GL, after every scene has been drawn. The budget is 200 MiB.
Figures memory_with_software_gl() {
    Game game({.lang = LANG_EN});
    const auto window = open_window(Renderer::SoftwareGl);
    if (!window) return {};
    g_window = window.get();
    show();
    must(game.boot() && start_new_game(), "start a game");
    for (const SceneId scene :
         {SC_FIRST, SC_CHOOSEHERO, SC_PURCHASE, SC_THECARDSLOT, SC_TASK, SC_ACTSELECT, SC_ACT_SHOW}) {
        goto_sc(sc_manager.cur_sc, scene);
        settle();
        show();
    }
    play_and_leave(1, true);
    return {{"peak_mib", memory_mib("VmHWM:")}};
}

}  // namespace

SCENARIO(battle_frame);
SCENARIO(battle_frame_in_a_window_on_software_gl);
SCENARIO(battle_frame_in_a_window_in_software);
SCENARIO(battle_frame_in_a_window_on_picked_renderer);
SCENARIO(battle_frame_at_1080p_on_picked_renderer);
SCENARIO(battle_without_window);
SCENARIO(first_picture);
SCENARIO(loader);
SCENARIO(memory_over_200_battles);
SCENARIO(memory_with_software_gl);
