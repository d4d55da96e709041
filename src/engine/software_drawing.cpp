#include "engine/software_drawing.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <mutex>
#include <optional>
#include <system_error>

#include "engine/log.h"

namespace engine {
namespace {

constexpr int BYTES_PER_PIXEL = 4;
constexpr std::uint8_t FULL = 255;
// Corners closer than this, in pixels, count as one; so do texels that far apart in pixels.
constexpr double SAME = 1.0 / 64;
constexpr double HALF_PIXEL = 0.5;
// A polygon of less area than this, in pixels, covers no pixel's centre worth drawing.
constexpr double LEAST_AREA = 1e-6;

std::uint32_t premultiplied(const std::uint8_t* rgba) {
    const std::uint32_t alpha = rgba[3];
    const auto times_alpha = [alpha](std::uint32_t channel) {
        return alpha == FULL ? channel : channel * alpha / FULL;
    };
    return alpha << 24 | times_alpha(rgba[0]) << 16 | times_alpha(rgba[1]) << 8 | times_alpha(rgba[2]);
}

// A paint's colour as the compositor takes it, as an image of one colour everywhere.
PixmanImage solid(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a, bool per_channel = false) {
    constexpr std::uint16_t WIDEN = 257;
    const pixman_color_t color{static_cast<std::uint16_t>(r * WIDEN), static_cast<std::uint16_t>(g * WIDEN),
                               static_cast<std::uint16_t>(b * WIDEN), static_cast<std::uint16_t>(a * WIDEN)};
    PixmanImage image(pixman_image_create_solid_fill(&color));
    if (image && per_channel) pixman_image_set_component_alpha(image.get(), 1);
    return image;
}

bool finite(const Vertex& vertex) {
    return std::isfinite(vertex.position.x) && std::isfinite(vertex.position.y) && std::isfinite(vertex.uv.x) &&
           std::isfinite(vertex.uv.y);
}

bool painted_alike(std::span<const Vertex* const> corners) {
    return std::ranges::all_of(corners, [&first = corners[0]->paint](const Vertex* corner) {
        const Paint& paint = corner->paint;
        return paint.r == first.r && paint.g == first.g && paint.b == first.b && paint.a == first.a;
    });
}

// From pixels to texels: texel x = xx * x + xy * y + x0, and likewise for y.
struct TexelMap {
    double xx, xy, x0;
    double yx, yy, y0;
};

struct Texel {
    double x, y;
};

Texel texel_of(const Vertex& vertex, const SoftwarePicture& picture) {
    return {static_cast<double>(vertex.uv.x) * picture.width(), static_cast<double>(vertex.uv.y) * picture.height()};
}

// The affine map that takes each corner to its texel, from the fan's widest triangle; none where the texels follow no
// such map. A polygon of no area, which covers no pixel, gets a map of zeros.
std::optional<TexelMap> texel_map(std::span<const Vertex* const> corners, const SoftwarePicture& picture) {
    const Vec2 origin = corners[0]->position;
    const Texel origin_texel = texel_of(*corners[0], picture);
    double widest = 0;
    TexelMap map{};
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        const double ux = corners[i]->position.x - origin.x;
        const double uy = corners[i]->position.y - origin.y;
        const double vx = corners[i + 1]->position.x - origin.x;
        const double vy = corners[i + 1]->position.y - origin.y;
        const double determinant = ux * vy - vx * uy;
        if (std::abs(determinant) <= widest) continue;
        widest = std::abs(determinant);
        const Texel tu = texel_of(*corners[i], picture);
        const Texel tv = texel_of(*corners[i + 1], picture);
        const double eux = tu.x - origin_texel.x;
        const double euy = tu.y - origin_texel.y;
        const double evx = tv.x - origin_texel.x;
        const double evy = tv.y - origin_texel.y;
        map.xx = (eux * vy - evx * uy) / determinant;
        map.xy = (evx * ux - eux * vx) / determinant;
        map.yx = (euy * vy - evy * uy) / determinant;
        map.yy = (evy * ux - euy * vx) / determinant;
    }
    if (widest < LEAST_AREA) return TexelMap{};
    map.x0 = origin_texel.x - map.xx * origin.x - map.xy * origin.y;
    map.y0 = origin_texel.y - map.yx * origin.x - map.yy * origin.y;
    // A texel off by SAME pixels' worth of the map counts as in place.
    const double slack =
        SAME * (1 + std::max({std::abs(map.xx), std::abs(map.xy), std::abs(map.yx), std::abs(map.yy)}));
    for (const Vertex* corner : corners) {
        const Texel texel = texel_of(*corner, picture);
        const double x = corner->position.x;
        const double y = corner->position.y;
        if (std::abs(map.xx * x + map.xy * y + map.x0 - texel.x) > slack ||
            std::abs(map.yx * x + map.yy * y + map.y0 - texel.y) > slack) {
            return std::nullopt;
        }
    }
    return map;
}

// The pixel whose centre is the first at or past `at`, bounded first, since a corner may lie far outside the screen.
int first_pixel_from(double at, int low, int high) {
    return static_cast<int>(std::ceil(std::clamp(at, low - 1.0, high + 1.0) - HALF_PIXEL));
}

// The pixels whose centres lie in the convex polygon, as GL fills it: left and top edges in, right and bottom out.
// One box for each row, within `bounds`.
void cover_rows(std::span<const Vertex* const> corners, const pixman_box32_t& bounds,
                std::vector<pixman_box32_t>& rows) {
    rows.clear();
    double top = std::numeric_limits<double>::max();
    double bottom = std::numeric_limits<double>::lowest();
    // Upright, every row is the first one again.
    bool upright = true;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i]->position;
        const Vec2 b = corners[(i + 1) % corners.size()]->position;
        top = std::min<double>(top, a.y);
        bottom = std::max<double>(bottom, a.y);
        upright = upright && (a.x == b.x || a.y == b.y);
    }
    const int first_row = std::max(bounds.y1, first_pixel_from(top, bounds.y1, bounds.y2));
    const int end_row = std::min(bounds.y2, first_pixel_from(bottom, bounds.y1, bounds.y2));
    for (int y = first_row; y < end_row; ++y) {
        if (upright && !rows.empty()) {
            rows.back().y2 = end_row;
            return;
        }
        const double middle = y + HALF_PIXEL;
        double from = std::numeric_limits<double>::max();
        double to = std::numeric_limits<double>::lowest();
        for (std::size_t i = 0; i < corners.size(); ++i) {
            Vec2 a = corners[i]->position;
            Vec2 b = corners[(i + 1) % corners.size()]->position;
            if ((a.y <= middle) == (b.y <= middle)) continue;
            // Taken in one order whichever polygon has the edge, so that two that share it meet without a gap.
            if (b.y < a.y || (b.y == a.y && b.x < a.x)) std::swap(a, b);
            const double x = a.x + (middle - a.y) * (static_cast<double>(b.x) - a.x) / (static_cast<double>(b.y) - a.y);
            from = std::min(from, x);
            to = std::max(to, x);
        }
        if (from > to) continue;
        const int first = std::max(bounds.x1, first_pixel_from(from, bounds.x1, bounds.x2));
        const int end = std::min(bounds.x2, first_pixel_from(to, bounds.x1, bounds.x2));
        if (first >= end) continue;
        // Rows alike join into one box.
        if (!rows.empty() && rows.back().y2 == y && rows.back().x1 == first && rows.back().x2 == end) {
            rows.back().y2 = y + 1;
        } else {
            rows.push_back({first, y, end, y + 1});
        }
    }
}

// How far, in texels, a picture may lie from whole texels for whole pixels and still be copied texel for pixel: a
// filter would take in no more than this share of a neighbouring texel.
constexpr double SNAP = 1.0 / 8;

// Where the picture's texels start for a composition: where its first pixel's texel is, when it is copied texel for
// pixel, else at the origin, and the map does the rest.
struct Placed {
    int x = 0;
    int y = 0;
};

// Places the picture under `map` for a composition of `box`, and filters it as GL does, where the compositor does that
// fast: copied texel for pixel, or upright and scaled. Nothing for a picture turned, flipped or beyond what the
// compositor can hold, which it would filter a texel at a time, several times slower.
std::optional<Placed> place(const SoftwarePicture& picture, pixman_image_t* image, const TexelMap& map,
                            const pixman_box32_t& box) {
    if (map.xy != 0 || map.yx != 0 || map.xx <= 0 || map.yy <= 0) return std::nullopt;
    // Texel for pixel, give or take SNAP, filtering changes next to nothing and costs much. The texel that a pixel's
    // centre lies off by least from the map's, across the box.
    const double middle_x = (box.x1 + box.x2) / 2.0;
    const double middle_y = (box.y1 + box.y2) / 2.0;
    const double shift_x = std::round((map.xx - 1) * middle_x + map.x0);
    const double shift_y = std::round((map.yy - 1) * middle_y + map.y0);
    const auto off_by = [](double scale, double offset, double shift, int low, int high) {
        return std::max(std::abs((scale - 1) * low + offset - shift), std::abs((scale - 1) * high + offset - shift));
    };
    if (std::abs(shift_x) < picture.width() + box.x2 && std::abs(shift_y) < picture.height() + box.y2 &&
        off_by(map.xx, map.x0, shift_x, box.x1, box.x2) <= SNAP &&
        off_by(map.yy, map.y0, shift_y, box.y1, box.y2) <= SNAP) {
        pixman_transform_t identity;
        pixman_transform_init_identity(&identity);
        pixman_image_set_transform(image, &identity);
        pixman_image_set_filter(image, PIXMAN_FILTER_NEAREST, nullptr, 0);
        return Placed{box.x1 + static_cast<int>(shift_x), box.y1 + static_cast<int>(shift_y)};
    }
    const pixman_f_transform wide{
        {{map.xx, 0, map.x0 + map.xx * box.x1}, {0, map.yy, map.y0 + map.yy * box.y1}, {0, 0, 1}}};
    pixman_transform_t transform;
    if (!pixman_transform_from_pixman_f_transform(&transform, &wide)) return std::nullopt;
    pixman_image_set_transform(image, &transform);
    pixman_image_set_filter(image, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    return Placed{};
}

// Two texels side by side, channel by channel, in 16 bits each, so that one multiplication weighs all eight.
using TexelPair = std::uint16_t __attribute__((vector_size(16)));
using PairBytes = std::uint8_t __attribute__((vector_size(8)));
using TexelChannels = std::uint16_t __attribute__((vector_size(8)));
using TexelBytes = std::uint8_t __attribute__((vector_size(4)));

// Two texels side by side as they lie in memory, the left one first.
std::uint64_t pair_at(const std::uint32_t* left) {
    std::uint64_t both = 0;
    std::memcpy(&both, left, sizeof both);
    return both;
}

std::uint64_t pair_of(std::uint32_t left, std::uint32_t right) {
    const std::array both{left, right};
    return pair_at(both.data());
}

TexelPair widened(std::uint64_t pair) {
    PairBytes bytes;
    std::memcpy(&bytes, &pair, sizeof bytes);
    return __builtin_convertvector(bytes, TexelPair);
}

// The filtered pixel from the texels above and below it, `across` and `down` 256ths of the way from the first.
std::uint32_t filtered(std::uint64_t above_pair, std::uint64_t below_pair, std::uint16_t across, std::uint16_t down) {
    // Where a picture is clear, as a good part of any picture of something round or turned is, nothing is weighed.
    if ((above_pair | below_pair) == 0) return 0;
    const TexelPair above = widened(above_pair);
    const TexelPair below = widened(below_pair);
    constexpr std::uint16_t ONE = 256;
    constexpr std::uint16_t HALF = ONE / 2;
    // The left texel's weight in the first four, the right one's in the last four.
    constexpr TexelPair LEFT{ONE, ONE, ONE, ONE, 0, 0, 0, 0};
    constexpr TexelPair TOWARDS_RIGHT{0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 1, 1, 1, 1};
    const TexelPair column = (above * static_cast<std::uint16_t>(ONE - down) + below * down + HALF) >> 8;
    const TexelPair weighed = column * (LEFT + TOWARDS_RIGHT * across);
    const TexelChannels pixel = (__builtin_shufflevector(weighed, weighed, 0, 1, 2, 3) +
                                 __builtin_shufflevector(weighed, weighed, 4, 5, 6, 7) + HALF) >>
                                8;
    const TexelBytes bytes = __builtin_convertvector(pixel, TexelBytes);
    std::uint32_t result = 0;
    std::memcpy(&result, &bytes, sizeof result);
    return result;
}

// The largest map that the resampler's fixed point holds, in texels a pixel and texels.
constexpr double MOST_SCALE = 1 << 15;
constexpr double MOST_OFFSET = 1 << 30;

// Fills the pixels of `boxes` in `out`, whose first pixel is the top left corner of `extents`, with the picture under
// `map`, filtered as GL filters it: each pixel's centre goes through the map to a point among four texels, which are
// weighed by how near it lies, and past its edge the picture goes on as its edge does. The compositor filters a turned
// picture a texel at a time, several times slower. Each pixel is found from its row's first, whatever box it lies in,
// so that every band resamples it alike.
void resample(const SoftwarePicture& picture, const TexelMap& map, std::span<const pixman_box32_t> boxes,
              const pixman_box32_t& extents, std::uint32_t* out) {
    constexpr double ONE = 1 << 16;
    const std::uint32_t* texels = pixman_image_get_data(picture.image());
    const std::int64_t width = picture.width();
    const std::int64_t last_column = width - 1;
    const std::int64_t last_row = picture.height() - 1;
    const auto step_x = static_cast<std::int64_t>(std::llround(map.xx * ONE));
    const auto step_y = static_cast<std::int64_t>(std::llround(map.yx * ONE));
    const int stride = extents.x2 - extents.x1;
    for (const pixman_box32_t& box : boxes) {
        for (int y = box.y1; y < box.y2; ++y) {
            // The point under the row's first pixel's centre, less half a texel to the four texels around it.
            const double middle = y + HALF_PIXEL;
            std::int64_t u = std::llround((map.xy * middle + map.x0 + map.xx * HALF_PIXEL - HALF_PIXEL) * ONE);
            std::int64_t v = std::llround((map.yy * middle + map.y0 + map.yx * HALF_PIXEL - HALF_PIXEL) * ONE);
            u += step_x * box.x1;
            v += step_y * box.x1;
            const int count = box.x2 - box.x1;
            const std::int64_t last_u = u + step_x * (count - 1);
            const std::int64_t last_v = v + step_y * (count - 1);
            // Where the row reaches no edge, each pixel's four texels are read as they lie.
            const bool inside = std::min(u, last_u) >= 0 && std::max(u, last_u) >> 16 < last_column &&
                                std::min(v, last_v) >= 0 && std::max(v, last_v) >> 16 < last_row;
            std::uint32_t* pixel = out + static_cast<std::ptrdiff_t>(y - extents.y1) * stride + (box.x1 - extents.x1);
            for (int x = 0; x < count; ++x, u += step_x, v += step_y) {
                const std::int64_t column = u >> 16;
                const std::int64_t row = v >> 16;
                const auto across = static_cast<std::uint16_t>(u >> 8 & FULL);
                const auto down = static_cast<std::uint16_t>(v >> 8 & FULL);
                if (inside) {
                    const std::uint32_t* above = texels + row * width + column;
                    pixel[x] = filtered(pair_at(above), pair_at(above + width), across, down);
                    continue;
                }
                const std::uint32_t* above = texels + std::clamp(row, std::int64_t{0}, last_row) * width;
                const std::uint32_t* below = texels + std::clamp(row + 1, std::int64_t{0}, last_row) * width;
                const std::int64_t left = std::clamp(column, std::int64_t{0}, last_column);
                const std::int64_t right = std::clamp(column + 1, std::int64_t{0}, last_column);
                pixel[x] =
                    filtered(pair_of(above[left], above[right]), pair_of(below[left], below[right]), across, down);
            }
        }
    }
}

// Calls `use` with the corners of each polygon of a batch that lie at some place, laid out as in
// SoftwareComposer::draw. A corner at no place, or at no place in the picture, gives no pixels: left out, it cannot
// reach an int.
template <typename Use>
void for_each_polygon(std::span<const Vertex> vertices, std::span<const int> indices, Use use) {
    const auto at = [&](std::size_t index) -> const Vertex* {
        return &vertices[static_cast<std::size_t>(indices[index])];
    };
    const std::size_t triangles = indices.size() / 3;
    std::array<const Vertex*, 64> room{};
    for (std::size_t first = 0, end = 0; first < triangles; first = end) {
        end = first + 1;
        while (end < triangles && indices[3 * end] == indices[3 * first] &&
               indices[3 * end + 1] == indices[3 * end - 1] && end - first + 2 < room.size()) {
            ++end;
        }
        std::size_t count = 0;
        room[count++] = at(3 * first);
        for (std::size_t t = first; t < end; ++t) room[count++] = at(3 * t + 1);
        room[count++] = at(3 * end - 1);
        const std::span<const Vertex* const> corners(room.data(), count);
        if (std::ranges::all_of(corners, [](const Vertex* corner) { return finite(*corner); })) use(corners);
    }
}

// A frame is cut into this many bands for each lane, so that a lane whose bands hold less to compose takes more.
constexpr int BANDS_PER_LANE = 3;
// More lanes than this gain little, and take cores from the rest of the machine.
constexpr int MOST_LANES = 3;

// A vertex's paint holds alpha 0 and some colour when it adds light (see Paint).
bool adds_light(const Paint& paint) { return paint.a == 0; }

// SDL's software renderer blends straight colours.
SDL_Color straight(const Paint& paint, bool additive) {
    if (additive) return {paint.r, paint.g, paint.b, SDL_ALPHA_OPAQUE};
    if (paint.a == 0) return {0, 0, 0, SDL_ALPHA_TRANSPARENT};
    const auto undo = [alpha = paint.a](std::uint8_t channel) {
        return static_cast<Uint8>(std::min(255, (channel * 255 + alpha / 2) / alpha));
    };
    return {undo(paint.r), undo(paint.g), undo(paint.b), paint.a};
}

// SDL's triangle filler multiplies a corner's texel coordinate by eight times the triangle's area in pixels, in 32
// bits. Past 2^31 the product wraps and the filler reads far outside the picture, so the fallback cuts its triangles
// until the product stays under half of that.
constexpr double LARGEST_PRODUCT = 1 << 27;
// The filler interpolates colours in the same way, so a smaller picture counts as this many texels.
constexpr int LEAST_TEXELS = 256;
// Far more than a triangle inside the window ever needs.
constexpr double MOST_CUTS = 256;

// How many times each edge of the triangle is cut so that its pieces are small enough; 0 for one that cannot be drawn.
int cuts_for(const Vertex& a, const Vertex& b, const Vertex& c, const SoftwarePicture& picture) {
    const double largest_area = LARGEST_PRODUCT / std::max({picture.width(), picture.height(), LEAST_TEXELS});
    const Vec2 u = b.position - a.position;
    const Vec2 v = c.position - a.position;
    const double area = std::abs(static_cast<double>(u.x) * v.y - static_cast<double>(u.y) * v.x) / 2;
    const double cuts = std::ceil(std::sqrt(area / largest_area));
    return std::isfinite(cuts) && cuts <= MOST_CUTS ? std::max(1, static_cast<int>(cuts)) : 0;
}

// The triangle as pieces for SDL's filler, each edge cut `cuts` times. The point i / cuts of the way along a to b and
// j / cuts along a to c: an edge a to x is cut at the same points in both triangles of a fan that share it, so that no
// seam opens between them.
void cut_triangle(const Vertex& a, const Vertex& b, const Vertex& c, bool additive, int cuts,
                  std::vector<SDL_Vertex>& pieces) {
    const std::array colors{straight(a.paint, additive), straight(b.paint, additive), straight(c.paint, additive)};
    const auto point = [&](int i, int j) {
        const float along_b = static_cast<float>(i) / static_cast<float>(cuts);
        const float along_c = static_cast<float>(j) / static_cast<float>(cuts);
        const auto mix = [&](float from, float to_b, float to_c) {
            return from + (to_b - from) * along_b + (to_c - from) * along_c;
        };
        const auto mix_channel = [&](Uint8 from, Uint8 to_b, Uint8 to_c) {
            return static_cast<Uint8>(std::lround(mix(from, to_b, to_c)));
        };
        return SDL_Vertex{
            {mix(a.position.x, b.position.x, c.position.x), mix(a.position.y, b.position.y, c.position.y)},
            {mix_channel(colors[0].r, colors[1].r, colors[2].r), mix_channel(colors[0].g, colors[1].g, colors[2].g),
             mix_channel(colors[0].b, colors[1].b, colors[2].b), mix_channel(colors[0].a, colors[1].a, colors[2].a)},
            {mix(a.uv.x, b.uv.x, c.uv.x), mix(a.uv.y, b.uv.y, c.uv.y)}};
    };
    for (int i = 0; i < cuts; ++i) {
        for (int j = 0; i + j < cuts; ++j) {
            pieces.insert(pieces.end(), {point(i, j), point(i + 1, j), point(i, j + 1)});
            if (i + j + 1 < cuts) pieces.insert(pieces.end(), {point(i + 1, j), point(i + 1, j + 1), point(i, j + 1)});
        }
    }
}

}  // namespace

std::unique_ptr<SoftwarePicture> SoftwarePicture::make(int width, int height) {
    PixmanImage image(pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, nullptr, width * BYTES_PER_PIXEL));
    if (!image) return nullptr;
    // Read past its edge, a picture goes on as its edge does, as GL clamps it.
    pixman_image_set_repeat(image.get(), PIXMAN_REPEAT_PAD);
    return std::unique_ptr<SoftwarePicture>(new SoftwarePicture(width, height, std::move(image)));
}

SoftwarePicture::SoftwarePicture(int width, int height, PixmanImage image)
    : width_(width), height_(height), image_(std::move(image)) {}

SoftwarePicture::~SoftwarePicture() {
    if (straight_) SDL_DestroyTexture(straight_);
}

void SoftwarePicture::write_rows(int top, std::span<const std::uint8_t> rgba) {
    const std::size_t stride = std::size_t{BYTES_PER_PIXEL} * width_;
    std::uint32_t* pixel = pixman_image_get_data(image_.get()) + static_cast<std::size_t>(top) * width_;
    const std::size_t rows = std::min(rgba.size() / stride, static_cast<std::size_t>(height_ - top));
    for (std::size_t at = 0; at < rows * stride; at += BYTES_PER_PIXEL, ++pixel) {
        *pixel = premultiplied(&rgba[at]);
        const std::uint8_t alpha = rgba[at + 3];
        const bool white = alpha == 0 || (rgba[at] == FULL && rgba[at + 1] == FULL && rgba[at + 2] == FULL);
        white_ = white_ && white;
        opaque_white_ = opaque_white_ && white && alpha == FULL;
    }
}

void SoftwarePicture::make_lanes(int lanes) {
    while (static_cast<int>(lanes_.size()) + 1 < lanes) {
        PixmanImage view(pixman_image_create_bits(PIXMAN_a8r8g8b8, width_, height_, pixman_image_get_data(image_.get()),
                                                  width_ * BYTES_PER_PIXEL));
        if (!view) return log("Error, no room for another view of a picture");
        pixman_image_set_repeat(view.get(), PIXMAN_REPEAT_PAD);
        lanes_.push_back(std::move(view));
    }
}

SDL_Texture* SoftwarePicture::straight_texture(SDL_Renderer* renderer) {
    if (straight_) return straight_;
    std::vector<std::uint8_t> rgba(std::size_t{BYTES_PER_PIXEL} * width_ * height_);
    const std::uint32_t* pixel = pixman_image_get_data(image_.get());
    for (std::size_t at = 0; at < rgba.size(); at += BYTES_PER_PIXEL, ++pixel) {
        const std::uint32_t alpha = *pixel >> 24;
        const auto undo = [alpha](std::uint32_t channel) {
            return static_cast<std::uint8_t>(
                alpha == 0 ? 0 : std::min<std::uint32_t>(FULL, (channel * FULL + alpha / 2) / alpha));
        };
        rgba[at] = undo(*pixel >> 16 & FULL);
        rgba[at + 1] = undo(*pixel >> 8 & FULL);
        rgba[at + 2] = undo(*pixel & FULL);
        rgba[at + 3] = static_cast<std::uint8_t>(alpha);
    }
    straight_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width_, height_);
    if (straight_) SDL_UpdateTexture(straight_, nullptr, rgba.data(), width_ * BYTES_PER_PIXEL);
    return straight_;
}

std::unique_ptr<SoftwareComposer> SoftwareComposer::make(Size pixels, int lanes, long pixels_per_lane) {
    const int width = static_cast<int>(std::ceil(pixels.width));
    const int height = static_cast<int>(std::ceil(pixels.height));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888);
    if (!surface) return nullptr;
    SDL_FillRect(surface, nullptr, 0);
    std::unique_ptr<SoftwareComposer> composer(new SoftwareComposer(surface, std::max(1, lanes)));
    composer->pixels_per_lane_ = std::max(1L, pixels_per_lane);
    for (Lane& lane : composer->lanes_) {
        lane.target.reset(pixman_image_create_bits(PIXMAN_x8r8g8b8, width, height,
                                                   static_cast<std::uint32_t*>(surface->pixels), surface->pitch));
        if (!lane.target) return nullptr;
    }
    return composer;
}

int SoftwareComposer::lanes_by_default() {
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, MOST_LANES);
}

SoftwareComposer::SoftwareComposer(SDL_Surface* surface, int lanes) : surface_(surface), lanes_(lanes) {
    pixman_region32_init(&changed_);
    for (Lane& lane : lanes_) {
        pixman_region32_init(&lane.changed);
        pixman_region32_init(&lane.clip);
        pixman_region32_init(&lane.cover);
    }
}

SoftwareComposer::~SoftwareComposer() {
    if (!threads_.empty()) {
        stopping_ = true;
        start_->arrive_and_wait();
        threads_.clear();
    }
    pixman_region32_fini(&changed_);
    for (Lane& lane : lanes_) {
        pixman_region32_fini(&lane.changed);
        pixman_region32_fini(&lane.clip);
        pixman_region32_fini(&lane.cover);
    }
    if (fallback_) SDL_DestroyRenderer(fallback_);
    lanes_.clear();
    SDL_FreeSurface(surface_);
}

void SoftwareComposer::begin(std::span<const PixelRect> changed) {
    changed_rects_.assign(changed.begin(), changed.end());
    changed_boxes_.clear();
    for (const PixelRect& rect : changed) {
        changed_boxes_.push_back({rect.x, rect.y, rect.x + rect.width, rect.y + rect.height});
    }
    pixman_region32_fini(&changed_);
    pixman_region32_init_rects(&changed_, changed_boxes_.data(), static_cast<int>(changed_boxes_.size()));
    batches_.clear();
}

void SoftwareComposer::draw(SoftwarePicture& picture, std::span<const Vertex> vertices, std::span<const int> indices) {
    batches_.push_back({&picture, vertices, indices});
}

// Lanes in proportion to the changed pixels: together they take more of the processor than one lane alone.
void SoftwareComposer::finish() {
    long changed = 0;
    for (const PixelRect& rect : changed_rects_) changed += static_cast<long>(rect.width) * rect.height;
    busy_lanes_ = static_cast<int>(
        std::clamp((changed + pixels_per_lane_ - 1) / pixels_per_lane_, 1L, static_cast<long>(lanes_.size())));
    if (busy_lanes_ == 1) {
        compose_band(0, {0, 0, surface_->w, surface_->h});
    } else {
        for (const Batch& batch : batches_) batch.picture->make_lanes(busy_lanes_);
        cut_bands(busy_lanes_ * BANDS_PER_LANE);
        next_band_ = 0;
        if (threads_.empty()) start_threads();
        if (!threads_.empty()) start_->arrive_and_wait();
        run_lane(0);
        if (!threads_.empty()) done_->arrive_and_wait();
    }
    batches_.clear();
}

// Bands of whole rows that hold about as many changed pixels each.
void SoftwareComposer::cut_bands(int count) {
    std::vector<long> changed_in_row(static_cast<std::size_t>(surface_->h) + 1, 0);
    long total = 0;
    for (const PixelRect& rect : changed_rects_) {
        for (int y = rect.y; y < rect.y + rect.height; ++y) changed_in_row[static_cast<std::size_t>(y)] += rect.width;
        total += static_cast<long>(rect.width) * rect.height;
    }
    bands_.clear();
    long so_far = 0;
    int top = 0;
    for (int y = 0; y < surface_->h; ++y) {
        so_far += changed_in_row[static_cast<std::size_t>(y)];
        const long share = total * (static_cast<long>(bands_.size()) + 1) / count;
        if (so_far >= share && so_far > 0 && static_cast<int>(bands_.size()) + 1 < count) {
            bands_.push_back({0, top, surface_->w, y + 1});
            top = y + 1;
        }
    }
    if (top < surface_->h) bands_.push_back({0, top, surface_->w, surface_->h});
}

void SoftwareComposer::start_threads() {
    const auto lanes = static_cast<std::ptrdiff_t>(lanes_.size());
    start_.emplace(lanes);
    done_.emplace(lanes);
    for (int lane = 1; lane < lanes; ++lane) {
        try {
            threads_.emplace_back([this, lane] {
                for (start_->arrive_and_wait(); !stopping_; start_->arrive_and_wait()) {
                    run_lane(lane);
                    done_->arrive_and_wait();
                }
                // What SDL keeps for this thread, as the fallback renderer's errors.
                SDL_TLSCleanup();
            });
        } catch (const std::system_error& error) {
            // The lanes that have a thread take the bands of those that have none.
            log("Warning, composing the picture with fewer threads: %s", error.what());
            for (std::ptrdiff_t left = lane; left < lanes; ++left) {
                start_->arrive_and_drop();
                done_->arrive_and_drop();
            }
            return;
        }
    }
}

void SoftwareComposer::run_lane(int lane) {
    if (lane >= busy_lanes_) return;
    for (std::size_t band = next_band_++; band < bands_.size(); band = next_band_++) compose_band(lane, bands_[band]);
}

void SoftwareComposer::compose_band(int index, const pixman_box32_t& band) {
    Lane& lane = lanes_[static_cast<std::size_t>(index)];
    lane.band = band;
    pixman_region32_intersect_rect(&lane.changed, &changed_, band.x1, band.y1, static_cast<unsigned>(band.x2 - band.x1),
                                   static_cast<unsigned>(band.y2 - band.y1));
    if (!pixman_region32_not_empty(&lane.changed)) return;
    int count = 0;
    const pixman_box32_t* boxes = pixman_region32_rectangles(&lane.changed, &count);
    const pixman_color_t black{0, 0, 0, 0xffff};
    pixman_image_set_clip_region32(lane.target.get(), nullptr);
    pixman_image_fill_boxes(PIXMAN_OP_SRC, lane.target.get(), &black, count, boxes);
    for (const Batch& batch : batches_) {
        for_each_polygon(batch.vertices, batch.indices,
                         [&](std::span<const Vertex* const> corners) { draw_polygon(index, *batch.picture, corners); });
    }
    pixman_image_set_clip_region32(lane.target.get(), nullptr);
}

SoftwareComposer::Bounds SoftwareComposer::bounds_of(std::span<const Vertex* const> corners) {
    Bounds bounds{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
                  std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
    for (const Vertex* corner : corners) {
        bounds.left = std::min(bounds.left, corner->position.x);
        bounds.right = std::max(bounds.right, corner->position.x);
        bounds.top = std::min(bounds.top, corner->position.y);
        bounds.bottom = std::max(bounds.bottom, corner->position.y);
    }
    return bounds;
}

// Where a polygon's picture is placed from: the box of pixels that its corners span, within `within`. It depends on
// the polygon and the frame alone, and not on the band in hand, so that every band places the picture alike.
pixman_box32_t SoftwareComposer::placement_box(const Bounds& polygon, const pixman_box32_t& within) {
    return {std::max(within.x1, first_pixel_from(polygon.left, within.x1, within.x2)),
            std::max(within.y1, first_pixel_from(polygon.top, within.y1, within.y2)),
            std::min(within.x2, first_pixel_from(polygon.right, within.x1, within.x2)),
            std::min(within.y2, first_pixel_from(polygon.bottom, within.y1, within.y2))};
}

bool SoftwareComposer::holds_top_row(const Lane& lane, const Bounds& bounds) const {
    const int top_row = std::clamp(first_pixel_from(bounds.top, 0, surface_->h), 0, surface_->h - 1);
    return lane.band.y1 <= top_row && top_row < lane.band.y2;
}

void SoftwareComposer::draw_polygon(int index, SoftwarePicture& picture, std::span<const Vertex* const> corners) {
    Lane& lane = lanes_[static_cast<std::size_t>(index)];
    // What reaches no changed pixel of the band is passed over, but in the band that holds its top row, where the
    // fallback renderer counts what it draws.
    const Bounds bounds = bounds_of(corners);
    const pixman_box32_t& reach = *pixman_region32_extents(&lane.changed);
    if ((bounds.right < reach.x1 || bounds.left > reach.x2 || bounds.bottom < reach.y1 || bounds.top > reach.y2) &&
        !holds_top_row(lane, bounds)) {
        return;
    }
    const std::optional<TexelMap> map = painted_alike(corners) ? texel_map(corners, picture) : std::nullopt;
    if (!map) return draw_fallback(index, picture, corners, bounds);

    cover_rows(corners, *pixman_region32_extents(&lane.changed), lane.rows);
    if (lane.rows.empty()) return;
    pixman_region32_fini(&lane.cover);
    pixman_region32_init_rects(&lane.cover, lane.rows.data(), static_cast<int>(lane.rows.size()));
    pixman_region32_intersect(&lane.clip, &lane.cover, &lane.changed);
    if (!pixman_region32_not_empty(&lane.clip)) return;
    const pixman_box32_t box = *pixman_region32_extents(&lane.clip);
    pixman_image_t* image = picture.lane_image(index);
    if (!image) return;
    // Where the compositor cannot filter the picture fast, it is resampled into the lane's own room first.
    const pixman_box32_t from = placement_box(bounds, *pixman_region32_extents(&changed_));
    const std::optional<Placed> placed = place(picture, image, *map, from);
    PixmanImage resampled;
    if (!placed && !picture.opaque_white()) {
        if (std::max({std::abs(map->xx), std::abs(map->xy), std::abs(map->yx), std::abs(map->yy)}) > MOST_SCALE ||
            std::max(std::abs(map->x0), std::abs(map->y0)) > MOST_OFFSET) {
            return;
        }
        const int width = box.x2 - box.x1;
        const int height = box.y2 - box.y1;
        if (lane.resampled.size() < static_cast<std::size_t>(width) * height)
            lane.resampled.resize(static_cast<std::size_t>(width) * height);
        resampled.reset(
            pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, lane.resampled.data(), width * BYTES_PER_PIXEL));
        if (!resampled) return;
        // Clear outside the polygon's pixels, so that the whole box is composed at once: clear pixels change nothing.
        std::fill_n(lane.resampled.begin(), static_cast<std::size_t>(width) * height, 0);
        int count = 0;
        const pixman_box32_t* boxes = pixman_region32_rectangles(&lane.clip, &count);
        resample(picture, *map, std::span(boxes, static_cast<std::size_t>(count)), box, lane.resampled.data());
        image = resampled.get();
    }
    pixman_image_set_clip_region32(lane.target.get(), resampled ? nullptr : &lane.clip);

    const Paint& paint = corners[0]->paint;
    const bool additive = adds_light(paint);
    const int source_x = placed ? placed->x + box.x1 - from.x1 : 0;
    const int source_y = placed ? placed->y + box.y1 - from.y1 : 0;
    const auto compose = [&](pixman_op_t op, pixman_image_t* source, pixman_image_t* mask) {
        // An image of one colour takes no notice of where it starts.
        pixman_image_composite32(op, source, mask, lane.target.get(), source_x, source_y, source_x, source_y, box.x1,
                                 box.y1, box.x2 - box.x1, box.y2 - box.y1);
    };
    // The picture times the paint, over what lies below by the picture's alpha times the paint's, as GL blends
    // premultiplied colours; light adds the picture times its colour.
    const pixman_op_t op = additive ? PIXMAN_OP_ADD : PIXMAN_OP_OVER;
    if (picture.white()) {
        // The paint through the picture's opacity.
        const PixmanImage colour = solid(paint.r, paint.g, paint.b, paint.a);
        compose(op, colour.get(), picture.opaque_white() ? nullptr : image);
    } else if (paint.r == paint.g && paint.g == paint.b && (additive || paint.r == paint.a)) {
        // One share for every channel: the picture through it, or as it is.
        const std::uint8_t share = additive ? paint.r : paint.a;
        const PixmanImage mask = share == FULL ? nullptr : solid(0, 0, 0, share);
        compose(op, image, mask.get());
    } else if (additive) {
        const PixmanImage tint = solid(paint.r, paint.g, paint.b, 0, true);
        compose(PIXMAN_OP_ADD, image, tint.get());
    } else {
        // A tint: what lies below keeps the share that the picture's alpha times the paint's leaves, then the picture
        // times the paint, channel by channel, is added.
        const PixmanImage cover = solid(0, 0, 0, paint.a);
        compose(PIXMAN_OP_OUT_REVERSE, image, cover.get());
        const PixmanImage tint = solid(paint.r, paint.g, paint.b, paint.a, true);
        compose(PIXMAN_OP_ADD, image, tint.get());
    }
}

// What the compositor cannot draw, several paints across one polygon or a picture that no affine map lays on it, SDL's
// software renderer draws on the same surface, in each changed rectangle of the band that the polygon reaches. The
// lanes take turns with it, each clipped to its own band.
void SoftwareComposer::draw_fallback(int index, SoftwarePicture& picture, std::span<const Vertex* const> corners,
                                     const Bounds& bounds) {
    const Lane& lane = lanes_[static_cast<std::size_t>(index)];
    const auto [left, right, top, bottom] = bounds;
    // Counted once, by the band that holds its top row.
    if (holds_top_row(lane, bounds)) ++fallback_polygons_;
    const bool additive = std::ranges::all_of(corners, [](const Vertex* corner) { return adds_light(corner->paint); });
    int cuts = 1;
    for (std::size_t i = 1; i + 1 < corners.size() && cuts > 0; ++i) {
        const int needed = cuts_for(*corners[0], *corners[i], *corners[i + 1], picture);
        cuts = needed == 0 ? 0 : std::max(cuts, needed);
    }
    if (cuts == 0) return;
    std::vector<SDL_Vertex> pieces;
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        cut_triangle(*corners[0], *corners[i], *corners[i + 1], additive, cuts, pieces);
    }

    const std::scoped_lock hold(fallback_turn_);
    if (!fallback_) fallback_ = SDL_CreateSoftwareRenderer(surface_);
    SDL_Texture* texture = fallback_ ? picture.straight_texture(fallback_) : nullptr;
    if (!texture) return;
    SDL_SetTextureBlendMode(texture, additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, FULL, FULL, FULL);
    SDL_SetTextureAlphaMod(texture, FULL);
    int count = 0;
    const pixman_box32_t* boxes = pixman_region32_rectangles(&lane.changed, &count);
    for (const pixman_box32_t& box : std::span(boxes, static_cast<std::size_t>(count))) {
        if (right < static_cast<float>(box.x1) - 1 || left > static_cast<float>(box.x2) + 1 ||
            bottom < static_cast<float>(box.y1) - 1 || top > static_cast<float>(box.y2) + 1) {
            continue;
        }
        const SDL_Rect clip{box.x1, box.y1, box.x2 - box.x1, box.y2 - box.y1};
        SDL_RenderSetClipRect(fallback_, &clip);
        // One triangle a call: given several, SDL copies pairs of them that look like an upright rectangle as one,
        // from the wrong part of the picture.
        for (std::size_t i = 0; i + 2 < pieces.size(); i += 3) {
            SDL_RenderGeometry(fallback_, texture, &pieces[i], 3, nullptr, 0);
        }
    }
    // The compositor draws next into the same pixels.
    SDL_RenderFlush(fallback_);
}

}  // namespace engine
