// A frame composed in bands by several lanes at once comes out as one lane alone composes it.

#include <gtest/gtest.h>

#include <SDL.h>

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/software_composer.h"

namespace {

constexpr int WIDTH = 203;
constexpr int HEIGHT = 157;
constexpr int SIDE = 48;

// A ring that fades to nothing at its edges, in colours that change across it, as the rings under units.
std::vector<std::uint8_t> ring() {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            const double from_middle = std::hypot(x - SIDE / 2.0 + 0.5, y - SIDE / 2.0 + 0.5);
            const double alpha = std::max(0.0, 1 - std::abs(from_middle - SIDE / 3.0) / 6);
            rgba.insert(rgba.end(), {static_cast<std::uint8_t>(x * 5), static_cast<std::uint8_t>(y * 5), 200,
                                     static_cast<std::uint8_t>(alpha * 255)});
        }
    }
    return rgba;
}

// Where a quad's corners take the picture from: `reach` times the whole picture about its middle, mirrored left to
// right when `flipped`.
struct Taken {
    double reach = 1;
    bool flipped = false;

    engine::Vec2 uv_of(double x, double y) const {
        return {static_cast<float>(0.5 + (flipped ? 0.5 - x : x - 0.5) * reach),
                static_cast<float>(0.5 + (y - 0.5) * reach)};
    }
};

// A quad of the picture, turned by `angle` and scaled by `scale` about `middle`.
std::array<engine::Vertex, 4> quad(engine::Vec2 middle, double angle, double scale, engine::Paint paint,
                                   engine::Paint last_paint, Taken taken = {}) {
    std::array<engine::Vertex, 4> corners{};
    constexpr std::array<engine::Vec2, 4> UV{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const double x = (UV[i].x - 0.5) * SIDE * scale;
        const double y = (UV[i].y - 0.5) * SIDE * scale;
        corners[i].position = {static_cast<float>(middle.x + x * std::cos(angle) - y * std::sin(angle)),
                               static_cast<float>(middle.y + x * std::sin(angle) + y * std::cos(angle))};
        corners[i].uv = taken.uv_of(UV[i].x, UV[i].y);
        corners[i].paint = i == 3 ? last_paint : paint;
    }
    return corners;
}

// Two frames, the second changing only some rectangles, composed in up to `lanes` lanes, one for each 8000 changed
// pixels: the whole first frame in all of them, the second in fewer. The surface's rows, as they end.
std::vector<std::uint8_t> composed(int lanes) {
    constexpr long PIXELS_PER_LANE = 8000;
    const auto composer = engine::SoftwareComposer::make({WIDTH, HEIGHT}, lanes, PIXELS_PER_LANE);
    // After the composer, whose fallback renderer holds its straight copy.
    const auto picture = engine::SoftwarePicture::make(SIDE, SIDE);
    if (!composer || !picture) return {};
    picture->write_rows(0, ring());
    constexpr engine::Paint PLAIN{255, 255, 255, 255};
    constexpr engine::Paint TINT{200, 40, 90, 220};
    constexpr engine::Paint HALF{128, 128, 128, 128};
    constexpr engine::Paint LIGHT{90, 180, 60, 0};
    std::vector<engine::Vertex> vertices;
    const auto add = [&](const std::array<engine::Vertex, 4>& corners) {
        vertices.insert(vertices.end(), corners.begin(), corners.end());
    };
    // Turned, scaled, tinted, translucent, adding light, upright, and one of two paints for the fallback renderer,
    // each across the places where bands may meet.
    add(quad({60, 50}, 0.3, 1.7, PLAIN, PLAIN));
    add(quad({100, 80}, 1.1, 2.5, TINT, TINT));
    add(quad({140, 60}, 2.5, 1.3, HALF, HALF));
    add(quad({90, 110}, 0.7, 2.1, LIGHT, LIGHT));
    add(quad({40, 120}, 0, 1, PLAIN, PLAIN));
    add(quad({160, 120}, 0, 1.37, TINT, TINT));
    add(quad({120, 40}, 0.9, 1.9, PLAIN, TINT));
    std::vector<int> indices;
    for (int first = 0; first < static_cast<int>(vertices.size()); first += 4) {
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    composer->begin(std::vector{engine::PixelRect{0, 0, WIDTH, HEIGHT}});
    composer->draw(*picture, vertices, indices);
    composer->finish();
    for (engine::Vertex& vertex : vertices) vertex.position.x += 3.5F;
    composer->begin(std::vector{engine::PixelRect{16, 0, 64, 48}, engine::PixelRect{32, 48, 160, 32},
                                engine::PixelRect{0, 96, 112, 61}});
    composer->draw(*picture, vertices, indices);
    composer->finish();

    const SDL_Surface& surface = *composer->surface();
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(WIDTH) * 4 * HEIGHT);
    for (int y = 0; y < HEIGHT; ++y) {
        std::memcpy(&rows[static_cast<std::size_t>(y) * WIDTH * 4],
                    static_cast<const std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch,
                    static_cast<std::size_t>(WIDTH) * 4);
    }
    EXPECT_GT(composer->fallback_polygons(), 0U);
    return rows;
}

TEST(SoftwareComposer, BandsComposeWhatOneLaneComposesPixelForPixel) {
    const std::vector<std::uint8_t> alone = composed(1);
    ASSERT_FALSE(alone.empty());
    // Something of each frame is drawn.
    EXPECT_GT(std::count_if(alone.begin(), alone.end(), [](std::uint8_t channel) { return channel > 16; }), 10000);
    for (const int lanes : {2, 3, 4, 7}) {
        const std::vector<std::uint8_t> banded = composed(lanes);
        ASSERT_EQ(banded.size(), alone.size());
        int differing = 0;
        for (std::size_t at = 0; at < alone.size(); ++at) differing += banded[at] != alone[at];
        EXPECT_EQ(differing, 0) << lanes << " lanes";
    }
}

// What is drawn after a polygon that the fallback renderer draws lies over it, and what is drawn before lies under it,
// in one lane or several.
TEST(SoftwareComposer, KeepsTheDrawingOrderAroundWhatTheFallbackRendererDraws) {
    for (const int lanes : {1, 3}) {
        SCOPED_TRACE(lanes);
        const auto composer = engine::SoftwareComposer::make({WIDTH, HEIGHT}, lanes, 100);
        const auto white = engine::SoftwarePicture::make(4, 4);
        ASSERT_TRUE(composer && white);
        white->write_rows(0, std::vector<std::uint8_t>(4 * 4 * 4, 255));
        const auto square = [](float left, float top, float side, engine::Paint paint, engine::Paint last_paint) {
            return std::array<engine::Vertex, 4>{{{{left, top}, paint, {0, 0}},
                                                  {{left + side, top}, paint, {1, 0}},
                                                  {{left + side, top + side}, paint, {1, 1}},
                                                  {{left, top + side}, last_paint, {0, 1}}}};
        };
        constexpr engine::Paint RED{255, 0, 0, 255};
        constexpr engine::Paint GREEN{0, 255, 0, 255};
        constexpr engine::Paint BLUE{0, 0, 255, 255};
        // Red under a square of red to green, which is under blue.
        std::vector<engine::Vertex> vertices;
        for (const auto& corners :
             {square(10, 10, 100, RED, RED), square(40, 40, 100, RED, GREEN), square(90, 90, 50, BLUE, BLUE)}) {
            vertices.insert(vertices.end(), corners.begin(), corners.end());
        }
        const std::vector<int> indices{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7, 8, 9, 10, 8, 10, 11};
        composer->begin(std::vector{engine::PixelRect{0, 0, WIDTH, HEIGHT}});
        composer->draw(*white, vertices, indices);
        composer->finish();
        EXPECT_EQ(composer->fallback_polygons(), 1U);
        const SDL_Surface& surface = *composer->surface();
        const auto pixel = [&](int x, int y) {
            std::uint32_t value = 0;
            std::memcpy(&value, static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch + x * 4,
                        sizeof value);
            return value & 0xFFFFFF;
        };
        EXPECT_EQ(pixel(20, 20), 0xFF0000U);
        EXPECT_EQ(pixel(100, 100), 0x0000FFU);
        EXPECT_EQ(pixel(130, 130), 0x0000FFU);
        // The fallback's own square, partly green, over the red.
        EXPECT_NE(pixel(60, 130), 0xFF0000U);
        EXPECT_GT(pixel(60, 130) >> 8 & 0xFF, 0x80U);
    }
}

// An opaque picture whose colours change across it, up to its edges.
std::vector<std::uint8_t> opaque_to_the_edge() {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            rgba.insert(rgba.end(), {static_cast<std::uint8_t>(x * 5), static_cast<std::uint8_t>(250 - y * 5),
                                     static_cast<std::uint8_t>((x + y) * 2), 255});
        }
    }
    return rgba;
}

// Turned, flipped, and reaching past the picture's edge, where it goes on as its edge does: each pixel well inside the
// quad is the picture filtered at its centre, weighed from the four nearest texels, over black. Of a ring that fades
// out before its edge, and of a picture opaque to its edges, where a texel read from beyond them would show.
TEST(SoftwareComposer, FiltersTurnedAndFlippedPicturesFromTheFourNearestTexels) {
    for (const std::vector<std::uint8_t>& straight : {ring(), opaque_to_the_edge()}) {
        std::vector<std::array<double, 3>> premultiplied;
        for (std::size_t at = 0; at < straight.size(); at += 4) {
            const int alpha = straight[at + 3];
            premultiplied.push_back({static_cast<double>(straight[at] * alpha / 255),
                                     static_cast<double>(straight[at + 1] * alpha / 255),
                                     static_cast<double>(straight[at + 2] * alpha / 255)});
        }
        struct Case {
            double angle;
            double scale;
            Taken taken;
        };
        for (const Case& drawn : {Case{0.4, 2.3, {}}, Case{2.9, 1.6, {.flipped = true}},
                                  Case{0, 2.7, {.flipped = true}}, Case{-0.7, 2.2, {.reach = 1.3}}}) {
            SCOPED_TRACE(drawn.angle);
            const auto composer = engine::SoftwareComposer::make({WIDTH, HEIGHT}, 1);
            const auto picture = engine::SoftwarePicture::make(SIDE, SIDE);
            ASSERT_TRUE(composer && picture);
            picture->write_rows(0, straight);
            const engine::Vec2 middle{101.3f, 78.6f};
            const auto vertices =
                quad(middle, drawn.angle, drawn.scale, {255, 255, 255, 255}, {255, 255, 255, 255}, drawn.taken);
            const std::vector<int> indices{0, 1, 2, 0, 2, 3};
            composer->begin(std::vector{engine::PixelRect{0, 0, WIDTH, HEIGHT}});
            composer->draw(*picture, vertices, indices);
            composer->finish();

            const SDL_Surface& surface = *composer->surface();
            int seen = 0;
            for (int y = 0; y < HEIGHT; ++y) {
                for (int x = 0; x < WIDTH; ++x) {
                    // Back from the pixel's centre to a share of the quad across and down.
                    const double dx = x + 0.5 - middle.x;
                    const double dy = y + 0.5 - middle.y;
                    const double across =
                        (dx * std::cos(drawn.angle) + dy * std::sin(drawn.angle)) / (SIDE * drawn.scale);
                    const double down =
                        (-dx * std::sin(drawn.angle) + dy * std::cos(drawn.angle)) / (SIDE * drawn.scale);
                    const double margin = 1.5 / (SIDE * drawn.scale);
                    if (std::max(std::abs(across), std::abs(down)) > 0.5 - margin) continue;
                    const engine::Vec2 uv = drawn.taken.uv_of(across + 0.5, down + 0.5);
                    const double u = uv.x * SIDE - 0.5;
                    const double v = uv.y * SIDE - 0.5;
                    const auto texel = [&](double column, double row) {
                        const auto clamped = [](double at) { return std::clamp(static_cast<int>(at), 0, SIDE - 1); };
                        return premultiplied[static_cast<std::size_t>(clamped(row) * SIDE + clamped(column))];
                    };
                    const double left = std::floor(u);
                    const double top = std::floor(v);
                    std::uint32_t pixel = 0;
                    std::memcpy(&pixel, static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch + x * 4,
                                sizeof pixel);
                    for (int channel = 0; channel < 3; ++channel) {
                        const double expected =
                            (texel(left, top)[channel] * (left + 1 - u) + texel(left + 1, top)[channel] * (u - left)) *
                                (top + 1 - v) +
                            (texel(left, top + 1)[channel] * (left + 1 - u) +
                             texel(left + 1, top + 1)[channel] * (u - left)) *
                                (v - top);
                        const auto got = static_cast<int>(pixel >> (16 - 8 * channel) & 0xFF);
                        ASSERT_NEAR(got, expected, 1.5) << "at " << x << ", " << y << ", channel " << channel;
                    }
                    ++seen;
                }
            }
            EXPECT_GT(seen, 3000);
        }
    }
}

}  // namespace
