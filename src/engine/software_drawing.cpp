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

// An upright picture, flipped or not, under one paint is copied: that keeps it filtered like on GL.
bool SoftwareBatch::copy_if_upright(std::span<const Vertex* const, 4> corners) {
    const Vertex& first = *corners[0];
    const Vertex& opposite = *corners[2];
    std::array<SDL_FPoint, 4> texels{};
    std::ranges::transform(corners, texels.begin(), [this](const Vertex* corner) { return texel_of(*corner); });
    const auto painted_alike = [&first](const Vertex* corner) {
        const Paint& a = corner->paint;
        const Paint& b = first.paint;
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    };
    if (!std::ranges::all_of(corners, painted_alike)) return false;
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
    for (std::size_t first = 0, end = 0; first < triangles; first = end) {
        // The canvas lays a polygon out as the fan (a, b, c), (a, c, d), ...
        end = first + 1;
        while (end < triangles && indices[3 * end] == indices[3 * first] &&
               indices[3 * end + 1] == indices[3 * end - 1]) {
            ++end;
        }
        if (end - first == 2) {
            const std::array corners{&at(3 * first), &at(3 * first + 1), &at(3 * first + 2), &at(3 * first + 5)};
            if (batch.copy_if_upright(corners)) continue;
        }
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
