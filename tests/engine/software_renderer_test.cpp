// Drawing in software, which the game does where no GL can be had or GL is itself drawn by the processor, draws what GL
// draws. Both pictures of each case land in build/screenshots/software/, for looking at side by side.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <map>
#include <numbers>

#include "battle/rules/rock.h"
#include "engine/display.h"
#include "engine/fixture.h"
#include "engine/label.h"
#include "engine/log.h"
#include "engine/motion_streak.h"
#include "engine/particles.h"
#include "engine/png_reader.h"
#include "engine/software_composer.h"
#include "services/boxes/scene_box.h"
#include "support/battle.h"
#include "support/expect.h"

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

namespace {

// The running scene's frame as the display hands it to the composer: each picture uploaded, the corners in pixels,
// y down.
struct ComposerFrame {
    ComposerFrame() {
        director().draw(canvas);
        const engine::Rect& view = canvas.view();
        const engine::Size frame = director().frame_size();
        const engine::Vec2 zoom{frame.width / view.size.width, frame.height / view.size.height};
        vertices.assign(canvas.vertices().begin(), canvas.vertices().end());
        for (engine::Vertex& vertex : vertices) {
            vertex.position = {(vertex.position.x - view.left()) * zoom.x, (view.top() - vertex.position.y) * zoom.y};
        }
        for (const engine::Canvas::Batch& batch : canvas.batches()) {
            const engine::Texture& texture = *batch.texture;
            if (pictures.contains(&texture)) continue;
            auto& picture = pictures[&texture] = engine::SoftwarePicture::make(texture.width, texture.height);
            std::vector<std::uint8_t> rgba = texture.rgba;
            if (!texture.path.empty()) {
                engine::PngReader file(texture.path);
                rgba.resize(std::size_t{4} * texture.width * texture.height);
                EXPECT_EQ(file.read_rows(rgba), texture.height) << texture.path;
            }
            picture->write_rows(0, rgba);
        }
    }

    // Composes the frame where `changed`, and returns the polygons that it left to the fallback renderer.
    std::uint64_t compose(engine::SoftwareComposer& composer, const std::vector<engine::PixelRect>& changed) {
        const std::uint64_t before = composer.fallback_polygons();
        composer.begin(changed);
        for (const engine::Canvas::Batch& batch : canvas.batches()) {
            composer.draw(*pictures.at(batch.texture),
                          std::span(vertices).subspan(batch.first_vertex, batch.vertex_count),
                          canvas.indices().subspan(batch.first_index, batch.index_count));
        }
        composer.finish();
        return composer.fallback_polygons() - before;
    }

    engine::Canvas canvas;
    std::vector<engine::Vertex> vertices;
    std::map<const engine::Texture*, std::unique_ptr<engine::SoftwarePicture>> pictures;
};

std::vector<std::uint8_t> pixels_of(const engine::SoftwareComposer& composer) {
    const SDL_Surface& surface = *composer.surface();
    std::vector<std::uint8_t> rows;
    for (int y = 0; y < surface.h; ++y) {
        const auto* row =
            static_cast<const std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
        rows.insert(rows.end(), row, row + std::ptrdiff_t{4} * surface.w);
    }
    return rows;
}

}  // namespace

// A busy battle's frame comes out the same, byte for byte, in one lane or several, and composed whole or in parts
// that change one piece of the screen each, as later frames do; and so does the count of polygons that the
// compositor leaves to the fallback renderer.
TEST(SoftwareComposer, ABattleFrameIsTheSameHoweverItIsCut) {
    harness::Battle battle;
    Rock* merlin = harness::place(R_TYPE_HERO2, OWNER_PLAYER, 2, 6);
    Rock* target = harness::place(R_TYPE_SOLDIER, OWNER_COMPUTER, 2, 8);
    for (const int row : {0, 1, 3, 4}) harness::place(R_TYPE_ARCHER, OWNER_PLAYER, row, 5);
    for (const int row : {1, 3}) harness::place(R_TYPE_SOLDIER, OWNER_COMPUTER, row, 9);
    harness::script_random({}, harness::ALL_LUCK);
    ASSERT_TRUE(merlin->rock_stat_go(ROCK_STAT_IDLE, ROCK_STAT_ATTACK, "test", target));
    // A fading ribbon, whose corners differ in paint, for the fallback renderer.
    auto* streak =
        director().running_scene()->add_child(engine::MotionStreak::create(1, 4, 24, {255, 200, 80}, "p/streak.png"));
    for (int i = 0; i < 10; ++i) {
        streak->move_head({120 + 45.0f * i, 90 + 20.0f * std::sin(i * 0.8f)});
        harness::step(1);
    }
    const engine::Size size = director().frame_size();
    const int width = static_cast<int>(size.width);
    const int height = static_cast<int>(size.height);
    // Pieces of odd sizes, so that no piece's edge lies where another's does.
    std::vector<engine::PixelRect> pieces;
    for (const auto& [top, bottom] : {std::pair{0, 173}, {173, 402}, {402, height}}) {
        for (const auto& [left, right] : {std::pair{0, 301}, {301, 517}, {517, 950}, {950, width}}) {
            pieces.push_back({left, top, right - left, bottom - top});
        }
    }
    struct Composed {
        std::vector<std::uint8_t> pixels;
        std::uint64_t fallback_polygons = 0;
    };
    // Whole, or piece by piece over the frame before it, in which everything lay elsewhere.
    const auto compose = [&](int lanes, bool in_pieces) {
        constexpr long PIXELS_PER_LANE = 1000;
        Composed composed;
        const auto composer = engine::SoftwareComposer::make(size, lanes, PIXELS_PER_LANE);
        if (!composer) return composed;
        // After the composer, whose fallback renderer holds their straight copies.
        ComposerFrame frame;
        if (in_pieces) {
            const std::vector<engine::Vertex> kept = frame.vertices;
            for (engine::Vertex& vertex : frame.vertices) vertex.position += engine::Vec2{7.5f, -3.25f};
            frame.compose(*composer, {{0, 0, width, height}});
            frame.vertices = kept;
            for (const engine::PixelRect& piece : pieces)
                composed.fallback_polygons += frame.compose(*composer, {piece});
        } else {
            composed.fallback_polygons = frame.compose(*composer, {{0, 0, width, height}});
        }
        composed.pixels = pixels_of(*composer);
        return composed;
    };
    const Composed alone = compose(1, false);
    ASSERT_EQ(alone.pixels.size(), std::size_t{4} * width * height);
    // Something of the battle is drawn, and something of it by the fallback renderer.
    EXPECT_GT(
        std::count_if(alone.pixels.begin(), alone.pixels.end(), [](std::uint8_t channel) { return channel > 32; }),
        width * height);
    EXPECT_GT(alone.fallback_polygons, 0U);
    const Composed pieces_alone = compose(1, true);
    for (const int lanes : {1, 2, 3}) {
        for (const bool in_pieces : {false, true}) {
            SCOPED_TRACE(std::to_string(lanes) + (in_pieces ? " lanes, in pieces" : " lanes, whole"));
            const Composed composed = compose(lanes, in_pieces);
            ASSERT_EQ(composed.pixels.size(), alone.pixels.size());
            std::size_t differing = 0;
            int widest = 0;
            for (std::size_t at = 0; at < alone.pixels.size(); ++at) {
                differing += composed.pixels[at] != alone.pixels[at];
                widest = std::max(widest, std::abs(composed.pixels[at] - alone.pixels[at]));
            }
            EXPECT_EQ(differing, 0U) << "by up to " << widest;
            EXPECT_EQ(composed.fallback_polygons, (in_pieces ? pieces_alone : alone).fallback_polygons);
        }
    }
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

namespace {

// What the screen shows: only what the display put there, rectangle by rectangle, from the window's surface.
struct Screen {
    SDL_Window* window = nullptr;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    int presents = 0;
};
Screen g_screen;

int record_present(SDL_Window* window, const SDL_Rect* rects, int count) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface) return -1;
    if (g_screen.window != window || g_screen.width != surface->w || g_screen.height != surface->h) {
        g_screen = {window, surface->w, surface->h,
                    std::vector<std::uint8_t>(std::size_t{4} * surface->w * surface->h)};
    }
    for (const SDL_Rect& rect : std::span(rects, static_cast<std::size_t>(count))) {
        EXPECT_TRUE(rect.x >= 0 && rect.y >= 0 && rect.x + rect.w <= surface->w && rect.y + rect.h <= surface->h);
        const auto* from = static_cast<const std::uint8_t*>(surface->pixels) + rect.y * surface->pitch + rect.x * 4;
        std::uint8_t* to = &g_screen.rgba[(static_cast<std::size_t>(rect.y) * surface->w + rect.x) * 4];
        SDL_ConvertPixels(rect.w, rect.h, surface->format->format, from, surface->pitch, SDL_PIXELFORMAT_RGBA32, to,
                          surface->w * 4);
    }
    ++g_screen.presents;
    return 0;
}

std::unique_ptr<engine::Display> open_recorded_software_display() {
    setenv("SDL_RENDER_DRIVER", "software", 1);
    std::string error;
    auto display = engine::Display::open("software", director().frame_size(), engine::Display::Mode::Offscreen, error);
    unsetenv("SDL_RENDER_DRIVER");
    EXPECT_NE(display, nullptr) << error;
    if (display) display->set_present_call(record_present);
    g_screen = {};
    return display;
}

struct Presented : EngineTest {
    Presented() {
        ground = scene->add_child(engine::make<engine::Sprite>(tile()), -1);
        ground->set_anchor(0, 0);
        ground->set_scale(20, 20);
        ground->set_color({40, 52, 74});
        for (int i = 0; i < 4; ++i) {
            units.push_back(scene->add_child(engine::make<engine::Sprite>(tile())));
            units.back()->set_position(60 + i * 90, 100);
            units.back()->set_color({static_cast<std::uint8_t>(60 * i), 200, 90});
        }
    }

    bool draw(engine::Display& display) {
        director().draw(canvas);
        return display.draw(canvas);
    }

    engine::Canvas canvas;
    engine::Sprite* ground;
    std::vector<engine::Sprite*> units;
};

}  // namespace

// Every pixel that a frame changes reaches the screen, also when a drawn frame was never presented: the next present
// must bring its changes too.
TEST_F(Presented, EveryChangedPixelReachesTheScreen) {
    const auto display = open_recorded_software_display();
    ASSERT_NE(display, nullptr);
    ASSERT_TRUE(display->in_software());
    ASSERT_TRUE(draw(*display));
    display->present();
    const auto expect_shown = [&](const char* after) {
        const engine::Display::Pixels composed = display->read_pixels();
        ASSERT_EQ(g_screen.width, composed.width);
        ASSERT_EQ(g_screen.height, composed.height);
        EXPECT_TRUE(g_screen.rgba == composed.rgba) << "the screen misses changes " << after;
    };
    expect_shown("of the first frame");

    units[0]->set_position(units[0]->position() + engine::Vec2{25, 7});
    ASSERT_TRUE(draw(*display));
    display->present();
    expect_shown("of a moved sprite");

    // Drawn and not presented, then another change elsewhere.
    units[1]->set_rotation(30);
    ASSERT_TRUE(draw(*display));
    units[3]->set_opacity(90);
    ASSERT_TRUE(draw(*display));
    display->present();
    expect_shown("of a frame that was drawn and never presented");

    // Only parts were presented, and nothing changes in a frame that is the same.
    const int presents = g_screen.presents;
    EXPECT_FALSE(draw(*display));
    EXPECT_EQ(g_screen.presents, presents);
}

// A present that fails puts nothing on the screen; the next one puts the whole frame there, so that nothing stays
// stale.
TEST_F(Presented, AFailedPresentIsFollowedByAWholeOne) {
    const auto display = open_recorded_software_display();
    ASSERT_NE(display, nullptr);
    ASSERT_TRUE(draw(*display));
    display->present();
    units[0]->set_position(units[0]->position() + engine::Vec2{40, 20});
    ASSERT_TRUE(draw(*display));
    display->set_present_call([](SDL_Window*, const SDL_Rect*, int) {
        SDL_SetError("the screen is busy");
        return -1;
    });
    display->present();
    EXPECT_ERROR("cannot show the picture: the screen is busy");
    display->set_present_call(record_present);
    // Elsewhere, so that this frame's changes do not cover the last one's.
    units[3]->set_position(units[3]->position() + engine::Vec2{0, 50});
    ASSERT_TRUE(draw(*display));
    display->present();
    const engine::Display::Pixels composed = display->read_pixels();
    ASSERT_EQ(g_screen.width, composed.width);
    EXPECT_TRUE(g_screen.rgba == composed.rgba) << "the screen misses what the failed present held";
}

// Resized, the window shows the whole frame scaled between black bars, and mouse positions count in the frame's pixels.
TEST_F(Presented, AResizedWindowShowsTheWholeFrameScaled) {
    const auto display = open_recorded_software_display();
    ASSERT_NE(display, nullptr);
    ASSERT_TRUE(draw(*display));
    display->present();
    ASSERT_NE(g_screen.window, nullptr);
    const engine::Display::Pixels frame = display->read_pixels();

    // 800 by 400 in 1000 by 800: 1000 by 500 from row 150 on.
    SDL_SetWindowSize(g_screen.window, 1000, 800);
    display->invalidate();
    ASSERT_TRUE(draw(*display));
    display->present();
    ASSERT_EQ(g_screen.width, 1000);
    ASSERT_EQ(g_screen.height, 800);
    const auto screen_at = [&](int x, int y) { return &g_screen.rgba[(static_cast<std::size_t>(y) * 1000 + x) * 4]; };
    for (const int y : {0, 149, 650, 799}) {
        for (const int x : {0, 500, 999}) {
            const std::uint8_t* pixel = screen_at(x, y);
            EXPECT_EQ(pixel[0] + pixel[1] + pixel[2], 0) << x << ", " << y;
        }
    }
    double total = 0;
    for (int y = 150; y < 650; ++y) {
        for (int x = 0; x < 1000; ++x) {
            const int frame_x = std::min(799, x * 4 / 5);
            const int frame_y = std::min(399, (y - 150) * 4 / 5);
            const std::uint8_t* drawn = &frame.rgba[(static_cast<std::size_t>(frame_y) * 800 + frame_x) * 4];
            for (int channel = 0; channel < 3; ++channel) total += std::abs(screen_at(x, y)[channel] - drawn[channel]);
        }
    }
    EXPECT_LT(total / (1000.0 * 500 * 3), 2);

    // A sprite moved later reaches the scaled screen too.
    units[2]->set_position(units[2]->position() + engine::Vec2{0, 60});
    ASSERT_TRUE(draw(*display));
    display->present();
    // A point is two pixels of the frame, y up.
    const engine::Vec2 moved{units[2]->position().x * 2, 400 - units[2]->position().y * 2};
    const std::uint8_t* shown = screen_at(static_cast<int>(moved.x * 1.25f), 150 + static_cast<int>(moved.y * 1.25f));
    EXPECT_NEAR(shown[0], 120, 2);
    EXPECT_NEAR(shown[1], 200, 2);

    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.windowID = SDL_GetWindowID(g_screen.window);
    motion.motion.x = 500;
    motion.motion.y = 400;
    ASSERT_EQ(SDL_PushEvent(&motion), 1);
    SDL_Event seen{};
    ASSERT_EQ(SDL_PollEvent(&seen), 1);
    EXPECT_EQ(seen.motion.x, 400);
    EXPECT_EQ(seen.motion.y, 200);
}

// Corners at no place, or at no finite one, draw nothing and disturb nothing else.
TEST_F(Presented, CornersAtNoPlaceDrawNothing) {
    const auto display = open_recorded_software_display();
    ASSERT_NE(display, nullptr);
    constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float FAR_OFF = std::numeric_limits<float>::infinity();
    const engine::Paint paint = engine::Paint::of({255, 255, 255}, 255);
    const auto quad = [&](engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 d, engine::Vec2 uv = {1, 1}) {
        return engine::Canvas::Quad{{{a, paint, {0, 1}}, {b, paint, {uv.x, 1}}, {c, paint, uv}, {d, paint, {0, 0}}}};
    };
    const engine::Texture& white = engine::white_texture();
    for (const engine::Canvas::Quad& odd : {
             quad({10, 10}, {NaN, 10}, {50, 50}, {10, 50}),
             quad({10, 10}, {FAR_OFF, 10}, {FAR_OFF, FAR_OFF}, {10, 50}),
             quad({-FAR_OFF, -FAR_OFF}, {FAR_OFF, -FAR_OFF}, {FAR_OFF, FAR_OFF}, {-FAR_OFF, FAR_OFF}),
             quad({10, 10}, {1e30f, 10}, {1e30f, 1e30f}, {10, 1e30f}),
             quad({10, 10}, {50, 10}, {50, 50}, {10, 50}, {NaN, FAR_OFF}),
             quad({10, 10}, {50, 12}, {50, 50}, {10, 48}, {1e30f, -1e30f}),
         }) {
        canvas.begin({director().visible_origin(), director().visible_size()});
        canvas.fill({{200, 100}, {40, 40}}, engine::Paint::of({200, 30, 30}, 255));
        canvas.draw_quad(white, odd);
        display->invalidate();
        ASSERT_TRUE(display->draw(canvas));
        display->present();
        const engine::Display::Pixels drawn = display->read_pixels();
        const std::uint8_t* inside = &drawn.rgba[(static_cast<std::size_t>(400 - 2 * 120) * 800 + 2 * 220) * 4];
        EXPECT_EQ(inside[0], 200);
        EXPECT_EQ(inside[1], 30);
    }
}

// Pictures laid edge to edge, upright at odd places and turned, leave no pixel between them uncovered.
TEST_F(Presented, PicturesEdgeToEdgeLeaveNoSeam) {
    const auto display = open_recorded_software_display();
    ASSERT_NE(display, nullptr);
    const engine::Paint white = engine::Paint::of({255, 255, 255}, 255);
    const engine::Vec2 centre{200, 100};
    constexpr int CELLS = 4;
    constexpr float CELL = 23.37f;
    for (const float degrees : {0.0f, 17.0f, 45.0f, 88.5f}) {
        SCOPED_TRACE(degrees);
        const float turn = degrees * std::numbers::pi_v<float> / 180;
        const auto corner = [&](int i, int j) {
            const engine::Vec2 at{(static_cast<float>(i) - CELLS / 2.0f) * CELL + 0.31f,
                                  (static_cast<float>(j) - CELLS / 2.0f) * CELL + 0.17f};
            return centre + engine::Vec2{at.x * std::cos(turn) - at.y * std::sin(turn),
                                         at.x * std::sin(turn) + at.y * std::cos(turn)};
        };
        canvas.begin({director().visible_origin(), director().visible_size()});
        canvas.fill({{0, 0}, {400, 200}}, engine::Paint::of({255, 0, 0}, 255));
        for (int i = 0; i < CELLS; ++i) {
            for (int j = 0; j < CELLS; ++j) {
                canvas.draw_quad(engine::white_texture(), {{{corner(i, j), white, {0, 1}},
                                                            {corner(i + 1, j), white, {1, 1}},
                                                            {corner(i + 1, j + 1), white, {1, 0}},
                                                            {corner(i, j + 1), white, {0, 0}}}});
            }
        }
        display->invalidate();
        ASSERT_TRUE(display->draw(canvas));
        const engine::Display::Pixels drawn = display->read_pixels();
        // Every pixel whose centre lies a pixel or more inside the whole square, in points from its middle.
        int seen = 0;
        for (int y = 0; y < drawn.height; ++y) {
            for (int x = 0; x < drawn.width; ++x) {
                const engine::Vec2 point = engine::Vec2{(x + 0.5f) / 2, 200 - (y + 0.5f) / 2} - centre -
                                           engine::Vec2{0.31f * std::cos(turn) - 0.17f * std::sin(turn),
                                                        0.31f * std::sin(turn) + 0.17f * std::cos(turn)};
                const float along = point.x * std::cos(turn) + point.y * std::sin(turn);
                const float across = -point.x * std::sin(turn) + point.y * std::cos(turn);
                if (std::max(std::abs(along), std::abs(across)) > CELLS * CELL / 2 - 1) continue;
                ++seen;
                const std::uint8_t* pixel = &drawn.rgba[(static_cast<std::size_t>(y) * drawn.width + x) * 4];
                ASSERT_EQ(pixel[1], 255) << "a seam at " << x << ", " << y;
            }
        }
        EXPECT_GT(seen, 30000);
    }
}
