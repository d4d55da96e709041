#include "engine/software_drawing.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace engine {
namespace {

// SDL's triangle filler multiplies a corner's texel coordinate by eight times the triangle's area in output pixels,
// in 32 bits. Past 2^31 the product wraps and the filler reads far outside the picture, which ends the program (a
// full-window picture of 1408 by 644 texels is enough). Triangles are cut until the product stays under half of that.
constexpr double LARGEST_PRODUCT = 1 << 27;
// The filler interpolates colours in the same way, so a smaller picture counts as this many texels.
constexpr int LEAST_TEXELS = 256;
// Far more than a triangle inside the window ever needs.
constexpr double MOST_CUTS = 256;
// Corners closer than this, in pixels or texels, count as lying on one line.
constexpr float SAME = 1.0f / 64;
// Edges whose directions' dot product is within this share of their lengths' product meet at a right angle.
constexpr double SQUARE = 1.0 / 1024;
constexpr double QUARTER_TURN = 90;
constexpr double SAME_ANGLE = 1e-4;
// Where SDL's rotation puts a picture, in output pixels along the picture's turned axes, against GL.
constexpr Vec2 TURN_DRIFT{0.25f, 0.125f};
// Texels taken past a side that the clip made, which the clip then cuts off again.
constexpr float CLIPPED_MARGIN = 2;
// Lifts a whole pixel clear of the rounding down in which the renderer takes a rectangle's edges.
constexpr float INTO_THE_PIXEL = 0.25f;

enum class Blend { Normal, Additive };

// A vertex's paint holds alpha 0 and some colour when it adds light (see Paint).
Blend blend_of(const Paint& paint) { return paint.a == 0 ? Blend::Additive : Blend::Normal; }

SDL_Color straight(const Paint& paint, Blend blend) {
    if (blend == Blend::Additive) return {paint.r, paint.g, paint.b, SDL_ALPHA_OPAQUE};
    if (paint.a == 0) return {0, 0, 0, SDL_ALPHA_TRANSPARENT};
    const auto undo = [alpha = paint.a](std::uint8_t channel) {
        return static_cast<Uint8>(std::min(255, (channel * 255 + alpha / 2) / alpha));
    };
    return {undo(paint.r), undo(paint.g), undo(paint.b), paint.a};
}

bool same(float a, float b) { return std::abs(a - b) < SAME; }

class SoftwareBatch {
public:
    SoftwareBatch(SDL_Renderer* renderer, SDL_Texture* texture) : renderer_(renderer), texture_(texture) {
        SDL_QueryTexture(texture, nullptr, nullptr, &texels_.w, &texels_.h);
        SDL_RenderGetScale(renderer, &scale_.x, &scale_.y);
        const int texels = std::max({texels_.w, texels_.h, LEAST_TEXELS});
        largest_area_ = LARGEST_PRODUCT / texels / (static_cast<double>(scale_.x) * scale_.y);
    }
    SoftwareBatch(const SoftwareBatch&) = delete;
    SoftwareBatch& operator=(const SoftwareBatch&) = delete;
    ~SoftwareBatch() { flush(); }

    // The four corners of a polygon drawn as two triangles, in order around the edge.
    bool copy_if_upright(std::span<const Vertex* const, 4> corners);
    // The same for a polygon at any angle, cut or not, whose picture is an upright rectangle of texels.
    bool copy_if_turned(std::span<const Vertex* const> corners);
    // How many times each edge of the triangle is cut so that its pieces are small enough; 0 for one that cannot be
    // drawn.
    int cuts_for(const Vertex& a, const Vertex& b, const Vertex& c) const;
    void fill(const Vertex& a, const Vertex& b, const Vertex& c, int cuts);

private:
    SDL_FPoint texel_of(const Vertex& vertex) const {
        return {vertex.uv.x * static_cast<float>(texels_.w), vertex.uv.y * static_cast<float>(texels_.h)};
    }
    void set_blend(Blend blend, SDL_Color color) {
        SDL_SetTextureBlendMode(texture_, blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(texture_, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(texture_, color.a);
    }
    void flush();

    SDL_Renderer* renderer_;
    SDL_Texture* texture_;
    SDL_Rect texels_{};
    SDL_FPoint scale_{1, 1};
    double largest_area_;
    Blend pending_blend_ = Blend::Normal;
    std::vector<SDL_Vertex> pending_;
};

bool painted_alike(std::span<const Vertex* const> corners) {
    return std::ranges::all_of(corners, [&first = corners[0]->paint](const Vertex* corner) {
        const Paint& paint = corner->paint;
        return paint.r == first.r && paint.g == first.g && paint.b == first.b && paint.a == first.a;
    });
}

// An upright picture, flipped or not, under one paint is copied: that keeps it filtered like on GL.
bool SoftwareBatch::copy_if_upright(std::span<const Vertex* const, 4> corners) {
    const Vertex& first = *corners[0];
    const Vertex& opposite = *corners[2];
    std::array<SDL_FPoint, 4> texels{};
    std::ranges::transform(corners, texels.begin(), [this](const Vertex* corner) { return texel_of(*corner); });
    if (!painted_alike(corners)) return false;
    // Along each edge either x or y stays, and with it the texel's column or row.
    for (const bool x_first : {true, false}) {
        bool upright = true;
        for (std::size_t i = 0; i < corners.size() && upright; ++i) {
            const std::size_t next = (i + 1) % corners.size();
            const bool x_stays = (i % 2 == 0) == x_first;
            const Vec2 from = corners[i]->position;
            const Vec2 to = corners[next]->position;
            upright = x_stays ? same(from.x, to.x) && same(texels[i].x, texels[next].x)
                              : same(from.y, to.y) && same(texels[i].y, texels[next].y);
        }
        if (!upright) continue;

        flush();
        // Whole output pixels, so that pictures laid edge to edge leave no seam between them.
        const auto edge = [](float at, float scale) { return std::round(at * scale); };
        const float left = edge(std::min(first.position.x, opposite.position.x), scale_.x);
        const float right = edge(std::max(first.position.x, opposite.position.x), scale_.x);
        const float top = edge(std::min(first.position.y, opposite.position.y), scale_.y);
        const float bottom = edge(std::max(first.position.y, opposite.position.y), scale_.y);
        if (right <= left || bottom <= top) return true;
        const SDL_FRect target{(left + INTO_THE_PIXEL) / scale_.x, (top + INTO_THE_PIXEL) / scale_.y,
                               (right - left + INTO_THE_PIXEL) / scale_.x, (bottom - top + INTO_THE_PIXEL) / scale_.y};
        const auto column = [](float texel) { return static_cast<int>(std::lround(texel)); };
        const int source_left = column(std::min(texels[0].x, texels[2].x));
        const int source_top = column(std::min(texels[0].y, texels[2].y));
        const SDL_Rect source{source_left, source_top, column(std::max(texels[0].x, texels[2].x)) - source_left,
                              column(std::max(texels[0].y, texels[2].y)) - source_top};
        const bool mirrored = (opposite.position.x - first.position.x) * (texels[2].x - texels[0].x) < 0;
        const bool upside_down = (opposite.position.y - first.position.y) * (texels[2].y - texels[0].y) < 0;
        const Blend blend = blend_of(first.paint);
        set_blend(blend, straight(first.paint, blend));
        if (!mirrored && !upside_down) {
            SDL_RenderCopyF(renderer_, texture_, &source, &target);
        } else {
            const int flip = (mirrored ? SDL_FLIP_HORIZONTAL : 0) | (upside_down ? SDL_FLIP_VERTICAL : 0);
            SDL_RenderCopyExF(renderer_, texture_, &source, &target, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        }
        return true;
    }
    return false;
}

// A picture under one paint that an affine map takes from an upright rectangle of texels to a rectangle turned on the
// screen is copied with SDL's rotation, which filters it as GL does where the texture scales linearly. What the canvas
// cut off at an upright clip is cut off again by a clip to the polygon's bounds: the rectangle of the texels that the
// polygon covers, taken within those bounds, is the polygon. The renderer takes rectangles in whole pixels, so they
// are rounded to the nearest rather than down.
bool SoftwareBatch::copy_if_turned(std::span<const Vertex* const> corners) {
    if (corners.size() < 3 || !painted_alike(corners)) return false;
    const Vec2 origin = corners[0]->position;
    const SDL_FPoint origin_texel = texel_of(*corners[0]);
    const auto from_origin = [&origin_texel](SDL_FPoint texel) {
        return SDL_FPoint{texel.x - origin_texel.x, texel.y - origin_texel.y};
    };
    // The map's columns, texel x and texel y in pixels, from the fan's widest triangle in texels.
    double widest = 0;
    Vec2 per_column;
    Vec2 per_row;
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        const SDL_FPoint u = from_origin(texel_of(*corners[i]));
        const SDL_FPoint v = from_origin(texel_of(*corners[i + 1]));
        const double determinant = static_cast<double>(u.x) * v.y - static_cast<double>(u.y) * v.x;
        if (std::abs(determinant) <= widest) continue;
        widest = std::abs(determinant);
        const Vec2 pu = corners[i]->position - origin;
        const Vec2 pv = corners[i + 1]->position - origin;
        const auto share = [determinant](float part) { return static_cast<float>(part / determinant); };
        per_column = pu * share(v.y) - pv * share(u.y);
        per_row = pv * share(u.x) - pu * share(v.x);
    }
    if (widest < 1) return false;
    const auto place_of = [&](SDL_FPoint texel) {
        const SDL_FPoint step = from_origin(texel);
        return origin + per_column * step.x + per_row * step.y;
    };
    SDL_FPoint least = origin_texel;
    SDL_FPoint most = origin_texel;
    Vec2 low = origin;
    Vec2 high = origin;
    double area = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const SDL_FPoint texel = texel_of(*corners[i]);
        const Vec2 at = corners[i]->position;
        const Vec2 mapped = place_of(texel) - at;
        if (std::abs(mapped.x) > SAME || std::abs(mapped.y) > SAME) return false;
        least = {std::min(least.x, texel.x), std::min(least.y, texel.y)};
        most = {std::max(most.x, texel.x), std::max(most.y, texel.y)};
        low = {std::min(low.x, at.x), std::min(low.y, at.y)};
        high = {std::max(high.x, at.x), std::max(high.y, at.y)};
        const Vec2 next = corners[(i + 1) % corners.size()]->position;
        area += (static_cast<double>(at.x) * next.y - static_cast<double>(next.x) * at.y) / 2;
    }
    const float column_length = per_column.length();
    const float row_length = per_row.length();
    const double square = static_cast<double>(per_column.x) * per_row.x + static_cast<double>(per_column.y) * per_row.y;
    if (std::abs(square) > SQUARE * column_length * row_length) return false;

    // Texels of a frame lie on whole numbers. A side that no edge of the polygon lies on was made by the clip: there
    // the picture goes on a little further, as GL's does past the clip, since SDL fades the border of what it turns.
    const auto on_side = [&](float SDL_FPoint::*coordinate, float bound) {
        return std::ranges::count_if(
                   corners, [&](const Vertex* corner) { return same(texel_of(*corner).*coordinate, bound); }) >= 2;
    };
    const auto beyond = [&](float SDL_FPoint::*coordinate, float bound, float way) {
        return on_side(coordinate, bound) ? bound : bound + way * CLIPPED_MARGIN;
    };
    const int source_left = std::max(0, static_cast<int>(std::floor(beyond(&SDL_FPoint::x, least.x, -1) + SAME)));
    const int source_top = std::max(0, static_cast<int>(std::floor(beyond(&SDL_FPoint::y, least.y, -1) + SAME)));
    const SDL_Rect source{
        source_left, source_top,
        std::min(texels_.w, static_cast<int>(std::ceil(beyond(&SDL_FPoint::x, most.x, 1) - SAME))) - source_left,
        std::min(texels_.h, static_cast<int>(std::ceil(beyond(&SDL_FPoint::y, most.y, 1) - SAME))) - source_top};
    if (source.w <= 0 || source.h <= 0) return false;
    const float width = column_length * static_cast<float>(source.w);
    const float height = row_length * static_cast<float>(source.h);
    const Vec2 middle = place_of({static_cast<float>(source.x) + static_cast<float>(source.w) / 2,
                                  static_cast<float>(source.y) + static_cast<float>(source.h) / 2});
    // SDL mirrors the picture within the rectangle and then turns it clockwise, y pointing down.
    const bool mirrored = per_column.x * per_row.y - per_column.y * per_row.x < 0;
    const Vec2 row_way = per_column * (mirrored ? -1.0f : 1.0f);
    double degrees = std::atan2(row_way.y, row_way.x) * 180 / M_PI;
    // SDL turns by quarter turns exactly; at any other angle its picture lies a fraction of a pixel along its own axes
    // from where GL puts it, which is taken back here.
    const double quarters = std::round(degrees / QUARTER_TURN);
    Vec2 middle_drawn = middle;
    if (std::abs(degrees - quarters * QUARTER_TURN) < SAME_ANGLE) {
        degrees = quarters * QUARTER_TURN;
    } else {
        const auto radians = static_cast<float>(degrees * M_PI / 180);
        const Vec2 x_axis{std::cos(radians), std::sin(radians)};
        const Vec2 y_axis{-x_axis.y, x_axis.x};
        // Before it turns a picture, SDL scales it to the rectangle's size, which moves it by half a texel.
        const auto stretch_drift = [](float pixels, int texels) {
            return std::lround(pixels) == texels ? 0.0f : pixels / static_cast<float>(texels) / 2;
        };
        const Vec2 drift =
            x_axis * (TURN_DRIFT.x + (mirrored ? -1.0f : 1.0f) * stretch_drift(width * scale_.x, source.w)) +
            y_axis * (TURN_DRIFT.y + stretch_drift(height * scale_.y, source.h));
        middle_drawn = middle - Vec2{drift.x / scale_.x, drift.y / scale_.y};
    }

    flush();
    const auto pixel = [](float at, float scale) { return std::round(at * scale); };
    const float left = pixel(middle_drawn.x - width / 2, scale_.x);
    const float top = pixel(middle_drawn.y - height / 2, scale_.y);
    const float right = pixel(middle_drawn.x + width / 2, scale_.x);
    const float bottom = pixel(middle_drawn.y + height / 2, scale_.y);
    if (right <= left || bottom <= top) return true;
    const SDL_FRect target{(left + INTO_THE_PIXEL) / scale_.x, (top + INTO_THE_PIXEL) / scale_.y,
                           (right - left + INTO_THE_PIXEL) / scale_.x, (bottom - top + INTO_THE_PIXEL) / scale_.y};
    const bool cut = std::abs(area) < static_cast<double>(width) * height - SAME;
    SDL_Rect outer_clip{};
    const bool outer_clipped = SDL_RenderIsClipEnabled(renderer_);
    if (cut) {
        SDL_RenderGetClipRect(renderer_, &outer_clip);
        const auto whole = [](float at) { return static_cast<int>(std::lround(at)); };
        SDL_Rect bounds{whole(low.x), whole(low.y), whole(high.x) - whole(low.x), whole(high.y) - whole(low.y)};
        if (outer_clipped) SDL_IntersectRect(&bounds, &outer_clip, &bounds);
        SDL_RenderSetClipRect(renderer_, &bounds);
    }
    const Blend blend = blend_of(corners[0]->paint);
    set_blend(blend, straight(corners[0]->paint, blend));
    SDL_RenderCopyExF(renderer_, texture_, &source, &target, degrees, nullptr,
                      mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    if (cut) SDL_RenderSetClipRect(renderer_, outer_clipped ? &outer_clip : nullptr);
    return true;
}

int SoftwareBatch::cuts_for(const Vertex& a, const Vertex& b, const Vertex& c) const {
    const Vec2 u = b.position - a.position;
    const Vec2 v = c.position - a.position;
    const double area = std::abs(static_cast<double>(u.x) * v.y - static_cast<double>(u.y) * v.x) / 2;
    const double cuts = std::ceil(std::sqrt(area / largest_area_));
    return std::isfinite(cuts) && cuts <= MOST_CUTS ? std::max(1, static_cast<int>(cuts)) : 0;
}

void SoftwareBatch::fill(const Vertex& a, const Vertex& b, const Vertex& c, int cuts) {
    const Blend blend = blend_of(a.paint) == Blend::Additive && blend_of(b.paint) == Blend::Additive &&
                                blend_of(c.paint) == Blend::Additive
                            ? Blend::Additive
                            : Blend::Normal;
    if (blend != pending_blend_) flush();
    pending_blend_ = blend;

    const SDL_Color colors[]{straight(a.paint, blend), straight(b.paint, blend), straight(c.paint, blend)};
    // The point i / cuts of the way along a to b and j / cuts along a to c. An edge a to x is cut at the same points
    // in both triangles of a fan that share it, so that no seam opens between them.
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
            pending_.insert(pending_.end(), {point(i, j), point(i + 1, j), point(i, j + 1)});
            if (i + j + 1 < cuts)
                pending_.insert(pending_.end(), {point(i + 1, j), point(i + 1, j + 1), point(i, j + 1)});
        }
    }
}

void SoftwareBatch::flush() {
    if (pending_.empty()) return;
    set_blend(pending_blend_, {255, 255, 255, SDL_ALPHA_OPAQUE});
    // One triangle a call: given several, SDL copies pairs of them that look like an upright rectangle as one, from
    // the wrong part of the picture.
    for (std::size_t i = 0; i + 2 < pending_.size(); i += 3) {
        SDL_RenderGeometry(renderer_, texture_, &pending_[i], 3, nullptr, 0);
    }
    pending_.clear();
}

}  // namespace

void draw_in_software(SDL_Renderer* renderer, SDL_Texture* texture, std::span<const Vertex> vertices,
                      std::span<const int> indices) {
    SoftwareBatch batch(renderer, texture);
    const auto at = [&](std::size_t index) -> const Vertex& {
        return vertices[static_cast<std::size_t>(indices[index])];
    };
    const std::size_t triangles = indices.size() / 3;
    std::vector<const Vertex*> corners;
    for (std::size_t first = 0, end = 0; first < triangles; first = end) {
        // The canvas lays a polygon out as the fan (a, b, c), (a, c, d), ...
        end = first + 1;
        while (end < triangles && indices[3 * end] == indices[3 * first] &&
               indices[3 * end + 1] == indices[3 * end - 1]) {
            ++end;
        }
        if (end - first == 2) {
            const std::array quad{&at(3 * first), &at(3 * first + 1), &at(3 * first + 2), &at(3 * first + 5)};
            if (batch.copy_if_upright(quad)) continue;
        }
        corners.assign({&at(3 * first)});
        for (std::size_t t = first; t < end; ++t) corners.push_back(&at(3 * t + 1));
        corners.push_back(&at(3 * end - 1));
        if (batch.copy_if_turned(corners)) continue;
        // All triangles of a polygon are cut alike.
        int cuts = 1;
        for (std::size_t t = first; t < end && cuts > 0; ++t) {
            const int needed = batch.cuts_for(at(3 * t), at(3 * t + 1), at(3 * t + 2));
            cuts = needed == 0 ? 0 : std::max(cuts, needed);
        }
        for (std::size_t t = first; t < end && cuts > 0; ++t) batch.fill(at(3 * t), at(3 * t + 1), at(3 * t + 2), cuts);
    }
}

}  // namespace engine
