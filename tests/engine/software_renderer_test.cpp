// SDL's software renderer, which the game takes where no GL can be had, draws what GL draws. Both pictures of each
// case land in build/screenshots/software/, for looking at side by side.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "battle/rules/rock.h"
#include "engine/display.h"
#include "engine/fixture.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/particles.h"
#include "services/boxes/scene_box.h"
#include "support/battle.h"

using engine::director;

namespace {

// A second offscreen window, beside the one that the tests draw in. SDL takes a renderer asked for by name.
engine::Display* software_display() {
    static engine::Display* const display = [] {
        setenv("SDL_RENDER_DRIVER", "software", 1);
        std::string error;
        auto opened =
            engine::Display::open("software", director().frame_size(), engine::Display::Mode::Offscreen, error);
        unsetenv("SDL_RENDER_DRIVER");
        if (!opened) engine::log("Error, no software display: %s", error.c_str());
        return opened.release();
    }();
    return display;
}

struct Difference {
    double mean = 255;     // over all channels of all squares
    double far_share = 1;  // of the squares, those that differ by more than FAR in some channel
};

constexpr int FAR = 64;

// Draws the running scene with both renderers and compares the pictures.
Difference drawn_differently(const std::string& name, int block) {
    engine::Display* gl = harness::draw_frame();
    engine::Display* software = software_display();
    if (!gl || !software) return {};
    EXPECT_FALSE(gl->in_software());
    EXPECT_TRUE(software->in_software());
    const std::string shots = KELVARION_BUILD_DIR "/screenshots/software/";
    std::filesystem::create_directories(shots);
    EXPECT_TRUE(gl->save_png(shots + name + "_gl.png"));
    const engine::Display::Pixels expected = gl->read_pixels();

    engine::Canvas canvas;
    director().draw(canvas);
    software->draw(canvas);
    EXPECT_TRUE(software->save_png(shots + name + "_software.png"));
    const engine::Display::Pixels seen = software->read_pixels();
    software->present();
    if (seen.rgba.size() != expected.rgba.size() || seen.rgba.empty()) return {};

    // Averaged over squares of `block` pixels, so that only what lies wider apart than that counts.
    const int columns = seen.width / block;
    const int rows = seen.height / block;
    double total = 0;
    std::size_t far = 0;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            int widest = 0;
            for (std::size_t channel = 0; channel < 3; ++channel) {
                int gap = 0;
                for (int y = row * block; y < (row + 1) * block; ++y) {
                    for (int x = column * block; x < (column + 1) * block; ++x) {
                        const std::size_t at = (static_cast<std::size_t>(y) * seen.width + x) * 4 + channel;
                        gap += seen.rgba[at] - expected.rgba[at];
                    }
                }
                gap = std::abs(gap) / (block * block);
                total += gap;
                widest = std::max(widest, gap);
            }
            far += widest > FAR;
        }
    }
    const double squares = static_cast<double>(columns) * rows;
    const Difference difference{total / (3 * squares), static_cast<double>(far) / squares};
    std::printf("%s: mean difference %.2f, %.3f%% of the squares far apart\n", name.c_str(), difference.mean,
                100 * difference.far_share);
    return difference;
}

void expect_alike(const std::string& name, int block = 1, double mean = 2) {
    const Difference difference = drawn_differently(name, block);
    EXPECT_LT(difference.mean, mean) << name;
    EXPECT_LT(difference.far_share, 0.01) << name;
}

}  // namespace

TEST(SoftwareRenderer, DrawsTheMainMenuAndABoxAsGlDoes) {
    harness::Game game;
    ASSERT_TRUE(game.boot());
    expect_alike("main_menu");
    show_scene_box(INFOBOX_MESSAGE, g_lang_txt[TXT_RESOLUTION_WARNING]);
    harness::run_for(0.5f);
    expect_alike("box");
}

TEST(SoftwareRenderer, DrawsABattleWithEffectsAsGlDoes) {
    harness::Battle battle;
    Rock* merlin = harness::place(R_TYPE_HERO2, OWNER_PLAYER, 2, 6);
    Rock* target = harness::place(R_TYPE_SOLDIER, OWNER_COMPUTER, 2, 8);
    for (const int row : {1, 3}) harness::place(R_TYPE_SOLDIER, OWNER_COMPUTER, row, 9);
    harness::script_random({}, harness::ALL_LUCK);
    ASSERT_TRUE(merlin->rock_stat_go(ROCK_STAT_IDLE, ROCK_STAT_ATTACK, "test", target));
    harness::step(10);
    expect_alike("battle");
    EXPECT_TRUE(harness::run_until_quiet());
}

using SoftwareDrawing = EngineTest;

// Turned pictures, even one cut by the window's edge, are filtered as on GL; upright ones are copied whole.
TEST_F(SoftwareDrawing, ATurnedPictureThatFillsTheWindowAndAdditiveLight) {
    // A window as large as a small desktop's, in which half of it is one triangle.
    engine::director().set_frame_size({1600, 800});
    engine::director().set_design_resolution({400, 200}, engine::ResolutionPolicy::NoBorder);
    ASSERT_TRUE(engine::load_sheet("global/firstsc565/firstsc565.plist"));
    ASSERT_TRUE(engine::load_sheet("global/rgba8888/rgba8888.plist"));
    auto* ground = scene->add_child(engine::Sprite::create("first_back.png"), -1);
    ASSERT_NE(ground, nullptr);
    ground->set_position(200, 100);
    ground->set_rotation(8);
    ground->set_scale(0.8f);
    auto* fire = scene->add_child(engine::ParticleSystem::create("p/towerfire.plist"));
    ASSERT_NE(fire, nullptr);
    fire->set_position(200, 80);
    scene->add_child(engine::Label::create("Turned, filled and lit", "fonts/sans.fnt"))->set_position(200, 170);
    harness::run_for(0.5f);
    // Filtered as on GL, a turned picture differs by no more than an upright one, pixel for pixel.
    expect_alike("turned_picture");
}
