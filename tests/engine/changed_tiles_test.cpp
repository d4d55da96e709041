#include "engine/changed_tiles.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>

#include "engine/display.h"
#include "engine/fixture.h"
#include "engine/label.h"

using namespace engine;

namespace {

constexpr int T = ChangedTiles::TILE;
constexpr int WIDTH = 3 * T + 4;  // the last column and row of tiles are cut short
constexpr int HEIGHT = 2 * T + 6;
constexpr Size SCREEN{WIDTH, HEIGHT};

struct Triangle {
    std::uint64_t digest;
    Vec2 a, b, c;
};

const std::vector<PixelRect>& frame(ChangedTiles& tiles, std::initializer_list<Triangle> triangles,
                                    Size screen = SCREEN) {
    tiles.begin(screen);
    for (const Triangle& t : triangles) tiles.add_triangle(t.digest, t.a, t.b, t.c);
    return tiles.finish();
}

int area_of(const std::vector<PixelRect>& rects) {
    int area = 0;
    for (const PixelRect& rect : rects) area += rect.width * rect.height;
    return area;
}

// Two rectangles, and the triangles of the first that lie in the second.
bool overlap(const PixelRect& one, const PixelRect& other) {
    return one.x < other.x + other.width && other.x < one.x + one.width && one.y < other.y + other.height &&
           other.y < one.y + one.height;
}

const Triangle GROUND{1, {0, 0}, {WIDTH, 0}, {0, HEIGHT}};
const Triangle SPOT{2, {T + 3, T + 3}, {T + 5, T + 3}, {T + 3, T + 5}};  // in the tile of column 1, row 1
const Triangle FAR{3, {3 * T + 1, 2}, {3 * T + 3, 2}, {3 * T + 1, 4}};   // in the tile of column 3, row 0

}  // namespace

TEST(ChangedTiles, FindTheTilesThatAFrameChangesAndNoOthers) {
    ChangedTiles tiles;
    EXPECT_EQ(frame(tiles, {GROUND, SPOT, FAR}), (std::vector<PixelRect>{{0, 0, WIDTH, HEIGHT}}));
    EXPECT_TRUE(tiles.all_changed());
    EXPECT_TRUE(frame(tiles, {GROUND, SPOT, FAR}).empty());

    // The spot moves a tile to the right: its old tile and its new one change, nothing else.
    Triangle moved = SPOT;
    for (Vec2* corner : {&moved.a, &moved.b, &moved.c}) corner->x += T;
    EXPECT_EQ(frame(tiles, {GROUND, moved, FAR}), (std::vector<PixelRect>{{T, T, 2 * T, T}}));
    EXPECT_FALSE(tiles.all_changed());

    // Its colour changes where it is: only that tile. A triangle in the last column is cut to the screen.
    moved.digest = 7;
    EXPECT_EQ(frame(tiles, {GROUND, moved, FAR}), (std::vector<PixelRect>{{2 * T, T, T, T}}));
    EXPECT_EQ(frame(tiles, {GROUND, moved}), (std::vector<PixelRect>{{3 * T, 0, WIDTH - 3 * T, T}}));

    // Drawn in another order, triangles that share a tile change it, and triangles apart change nothing.
    EXPECT_TRUE(frame(tiles, {GROUND, moved}).empty());
    EXPECT_FALSE(frame(tiles, {moved, GROUND}).empty());
    frame(tiles, {GROUND, moved, FAR});
    EXPECT_TRUE(frame(tiles, {GROUND, FAR, moved}).empty());

    // Off the screen nothing counts.
    EXPECT_TRUE(frame(tiles, {GROUND, FAR, moved, {9, {-50, -50}, {-40, -50}, {-50, -40}}}).empty());

    tiles.invalidate();
    EXPECT_EQ(area_of(frame(tiles, {GROUND, FAR, moved})), WIDTH * HEIGHT);
    EXPECT_EQ(area_of(frame(tiles, {GROUND, FAR, moved}, {WIDTH + 20, HEIGHT})), (WIDTH + 20) * HEIGHT);
}

// Corners far beyond the screen, as a huge scale gives, reach the tiles up to its edges; corners that are not numbers
// reach none.
TEST(ChangedTiles, TakeCornersFarBeyondTheScreen) {
    constexpr float HUGE_SIZE = 1e30f;
    constexpr float INFINITE = std::numeric_limits<float>::infinity();
    constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();
    const std::vector<PixelRect> whole{{0, 0, WIDTH, HEIGHT}};
    for (const float far : {HUGE_SIZE, INFINITE}) {
        SCOPED_TRACE(far);
        ChangedTiles tiles;
        frame(tiles, {});
        const Triangle cover{5, {-far, -far}, {far, -far}, {-far, far}};
        EXPECT_EQ(frame(tiles, {cover}), whole);
        std::vector<int> touched;
        tiles.rects_touching(cover.a, cover.b, cover.c, touched);
        EXPECT_EQ(touched, std::vector<int>{0});
    }
    ChangedTiles tiles;
    frame(tiles, {GROUND});
    const Vec2 nowhere{NOT_A_NUMBER, NOT_A_NUMBER};
    EXPECT_TRUE(frame(tiles, {GROUND, {6, nowhere, nowhere, nowhere}}).empty());
    // A screen of no size has no tiles for anything to fall on.
    ChangedTiles none;
    frame(none, {}, {0, 0});
    EXPECT_TRUE(frame(none, {GROUND}, {0, 0}).empty());
}

TEST(ChangedTiles, JoinChangedTilesIntoRectanglesThatDoNotOverlap) {
    ChangedTiles tiles;
    const Size screen{8 * T, 6 * T};
    frame(tiles, {}, screen);
    // An L and a separate block, each from single-pixel triangles at tile centres.
    tiles.begin(screen);
    for (const auto& [column, row] : {std::pair{1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 3}, {5, 4}, {6, 4}, {5, 5}}) {
        const Vec2 centre{column * T + T / 2, row * T + T / 2};
        tiles.add_triangle(4, centre, centre + Vec2{1, 0}, centre + Vec2{0, 1});
    }
    const std::vector<PixelRect> rects = tiles.finish();
    EXPECT_EQ(area_of(rects), 8 * T * T);
    for (std::size_t i = 0; i < rects.size(); ++i) {
        for (std::size_t j = i + 1; j < rects.size(); ++j) EXPECT_FALSE(overlap(rects[i], rects[j]));
    }
    std::vector<int> touched;
    tiles.rects_touching({1.5f * T, 3.5f * T}, {1.5f * T, 3.5f * T}, {1.5f * T, 3.5f * T}, touched);
    ASSERT_EQ(touched.size(), 1U);
    EXPECT_TRUE(overlap(rects[touched[0]], {T, 3 * T, T, T}));
    tiles.rects_touching({4.5f * T, 0.5f * T}, {4.5f * T, 0.5f * T}, {4.5f * T, 0.5f * T}, touched);
    EXPECT_TRUE(touched.empty());
}

TEST(ChangedTiles, CutADrawListToTheChangedPartsAlone) {
    Canvas canvas;
    canvas.begin({{0, 0}, {8 * T, 4 * T}});
    canvas.draw_quad(
        white_texture(),
        {{{{0, 0}, {}, {0, 1}}, {{8 * T, 0}, {}, {1, 1}}, {{8 * T, 4 * T}, {}, {1, 0}}, {{0, 4 * T}, {}, {0, 0}}}});
    ChangedTiles tiles;
    tiles.begin({8 * T, 4 * T});
    tiles.add_triangle(1, {1.5f * T, 1.5f * T}, {2.5f * T, 1.5f * T}, {1.5f * T, 1.6f * T});
    tiles.add_triangle(1, {6.5f * T, 2.5f * T}, {6.6f * T, 2.5f * T}, {6.5f * T, 2.6f * T});
    tiles.finish();
    tiles.begin({8 * T, 4 * T});
    const std::vector<PixelRect>& rects = tiles.finish();
    ASSERT_EQ(area_of(rects), 3 * T * T);

    ChangedGeometry geometry;
    geometry.cut(canvas, canvas.vertices(), tiles, {true});
    ASSERT_EQ(geometry.batches().size(), 1U);
    // The pieces cover the changed tiles exactly, and keep the picture where it was: u follows x, v follows y.
    double area = 0;
    for (std::size_t i = 0; i < geometry.indices().size(); i += 3) {
        const Vertex& a = geometry.vertices()[geometry.indices()[i]];
        const Vertex& b = geometry.vertices()[geometry.indices()[i + 1]];
        const Vertex& c = geometry.vertices()[geometry.indices()[i + 2]];
        area += std::abs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                         (c.position.x - a.position.x) * (b.position.y - a.position.y)) /
                2;
        for (const Vertex* corner : {&a, &b, &c}) {
            EXPECT_TRUE(std::ranges::any_of(rects, [&](const PixelRect& rect) {
                return corner->position.x >= rect.x && corner->position.x <= rect.x + rect.width &&
                       corner->position.y >= rect.y && corner->position.y <= rect.y + rect.height;
            }));
            EXPECT_NEAR(corner->uv.x, corner->position.x / (8 * T), 1e-6);
            EXPECT_NEAR(corner->uv.y, 1 - corner->position.y / (4 * T), 1e-6);
        }
    }
    EXPECT_NEAR(area, 3 * T * T, 1e-3);
}

namespace {

std::string bytes_of(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

using Redrawing = EngineTest;

// On both real displays: a frame that changes nothing draws nothing, and one that changes a little draws only that,
// and looks exactly as if it had been drawn whole.
TEST_F(Redrawing, DrawsOnlyWhatChangedAndLooksAsIfDrawnWhole) {
    ASSERT_TRUE(load_sheet("global/rgba8888/rgba8888.plist"));
    auto* ground = scene->add_child(make<Sprite>(tile()), -1);
    ground->set_anchor(0, 0);
    ground->set_scale(20, 20);
    ground->set_color({40, 52, 74});
    std::vector<Sprite*> units;
    for (int i = 0; i < 5; ++i) {
        units.push_back(scene->add_child(Sprite::create(i % 2 == 0 ? "achilles.png" : "skeleton.png")));
        units.back()->set_position(60 + i * 70, 100);
    }
    scene->add_child(Label::create("Only the moving parts", "fonts/sans.fnt"))->set_position(200, 185);

    Display* gl = harness::draw_frame();
    ASSERT_NE(gl, nullptr);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    std::string error;
    const std::unique_ptr<Display> software =
        Display::open("software", director().frame_size(), Display::Mode::Offscreen, error);
    unsetenv("SDL_RENDER_DRIVER");
    ASSERT_NE(software, nullptr) << error;

    const std::filesystem::path folder = KELVARION_BUILD_DIR "/screenshots/engine";
    std::filesystem::create_directories(folder);
    for (const auto& [display, name] : {std::pair{gl, "gl"}, {software.get(), "software"}}) {
        SCOPED_TRACE(name);
        Canvas canvas;
        const auto draw = [&, display = display] {
            director().draw(canvas);
            return display->draw(canvas);
        };
        draw();
        EXPECT_FALSE(draw());

        units[1]->set_position(units[1]->position() + Vec2{3.3f, 1.7f});
        units[3]->set_rotation(units[3]->rotation() + 7);
        units[4]->set_opacity(units[4]->opacity() == 120 ? 200 : 120);
        EXPECT_TRUE(draw());
        const std::filesystem::path part = folder / ("redrawn_in_part_" + std::string(name) + ".png");
        const std::filesystem::path whole = folder / ("redrawn_whole_" + std::string(name) + ".png");
        ASSERT_TRUE(display->save_png(part));
        EXPECT_FALSE(draw());

        display->invalidate();
        EXPECT_TRUE(draw());
        ASSERT_TRUE(display->save_png(whole));
        EXPECT_TRUE(bytes_of(part) == bytes_of(whole)) << "the two pictures differ";
    }
}

namespace {

// A display's last picture, after a frame drawn as it comes and again after one drawn whole.
struct Redrawn {
    std::vector<std::uint8_t> in_part;
    std::vector<std::uint8_t> whole;
};

Redrawn redraw_in_part_and_whole(Display& display, const std::function<void()>& change) {
    Canvas canvas;
    const auto draw = [&] {
        director().draw(canvas);
        return display.draw(canvas);
    };
    Redrawn pictures;
    change();
    EXPECT_TRUE(draw());
    pictures.in_part = display.read_pixels().rgba;
    display.invalidate();
    EXPECT_TRUE(draw());
    pictures.whole = display.read_pixels().rgba;
    EXPECT_FALSE(pictures.whole.empty());
    return pictures;
}

std::shared_ptr<Texture> plain_picture(Color color) {
    auto picture = Texture::blank(4, 4);
    for (std::size_t at = 0; at < picture->rgba.size(); at += 4) {
        picture->rgba[at] = color.r;
        picture->rgba[at + 1] = color.g;
        picture->rgba[at + 2] = color.b;
    }
    return picture;
}

// The driver refuses the kept picture as a target this many more times.
int target_refusals = 0;

int refusing_target(SDL_Renderer* renderer, SDL_Texture* texture) {
    if (texture && target_refusals > 0) {
        --target_refusals;
        return SDL_SetError("the target is lost");
    }
    return SDL_SetRenderTarget(renderer, texture);
}

}  // namespace

// Only the texture in each triangle's digest tells the two pictures apart: the corners, colours and UVs are the same.
TEST_F(Redrawing, DrawsAPictureSwappedForAnotherOfItsSize) {
    const auto red = plain_picture({200, 30, 30});
    const auto blue = plain_picture({30, 30, 200});
    const Frame red_frame{red.get(), {40, 40}, {0, 0}, {1, 1}};
    const Frame blue_frame{blue.get(), {40, 40}, {0, 0}, {1, 1}};
    auto* swapped = scene->add_child(make<Sprite>(&red_frame));
    swapped->set_position(100, 100);
    auto* moved = scene->add_child(make<Sprite>(tile()));
    moved->set_position(300, 100);
    Display* display = harness::draw_frame();
    ASSERT_NE(display, nullptr);

    const Redrawn pictures = redraw_in_part_and_whole(*display, [&] {
        swapped->set_frame(&blue_frame);
        moved->set_position(310, 100);
    });
    EXPECT_TRUE(pictures.in_part == pictures.whole) << "the two pictures differ";
}

// A frame drawn straight to the window, because the kept picture could not be drawn into, leaves that picture a
// frame behind: the next frame must not draw only its own changes onto it.
TEST_F(Redrawing, AFrameThatMissedTheKeptPictureIsFollowedByAWholeOne) {
    auto* first = scene->add_child(make<Sprite>(tile()));
    first->set_position(100, 100);
    auto* second = scene->add_child(make<Sprite>(tile()));
    second->set_position(300, 100);
    Display* display = harness::draw_frame();
    ASSERT_NE(display, nullptr);
    ASSERT_FALSE(display->in_software());

    struct Restored {
        Display* display;
        ~Restored() { display->set_target_call(nullptr); }
    } restored{display};
    display->set_target_call(refusing_target);
    target_refusals = 1;
    Canvas canvas;
    first->set_position(120, 100);
    director().draw(canvas);
    EXPECT_TRUE(display->draw(canvas));
    EXPECT_EQ(target_refusals, 0);

    const Redrawn pictures = redraw_in_part_and_whole(*display, [&] { second->set_position(320, 100); });
    EXPECT_TRUE(pictures.in_part == pictures.whole) << "the two pictures differ";
}
