#include "engine/fallback_polygons.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/software_picture.h"

namespace engine::software {
namespace {

constexpr std::uint8_t FULL = 255;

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

FallbackRenderer::~FallbackRenderer() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
}

void FallbackRenderer::draw(SoftwarePicture& picture, std::span<const Vertex* const> corners, const Bounds& bounds,
                            std::span<const pixman_box32_t> changed) {
    const auto [left, right, top, bottom] = bounds;
    const bool additive = std::ranges::all_of(corners, [](const Vertex* corner) { return corner->paint.adds_light(); });
    int cuts = 1;
    for (std::size_t i = 1; i + 1 < corners.size() && cuts > 0; ++i) {
        const int needed = cuts_for(*corners[0], *corners[i], *corners[i + 1], picture);
        cuts = needed == 0 ? 0 : std::max(cuts, needed);
    }
    if (cuts == 0) return;
    pieces_.clear();
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        cut_triangle(*corners[0], *corners[i], *corners[i + 1], additive, cuts, pieces_);
    }

    if (!renderer_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    SDL_Texture* texture = renderer_ ? picture.straight_texture(renderer_) : nullptr;
    if (!texture) return;
    SDL_SetTextureBlendMode(texture, additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, FULL, FULL, FULL);
    SDL_SetTextureAlphaMod(texture, FULL);
    for (const pixman_box32_t& box : changed) {
        if (right < static_cast<float>(box.x1) - 1 || left > static_cast<float>(box.x2) + 1 ||
            bottom < static_cast<float>(box.y1) - 1 || top > static_cast<float>(box.y2) + 1) {
            continue;
        }
        const SDL_Rect clip{box.x1, box.y1, box.x2 - box.x1, box.y2 - box.y1};
        SDL_RenderSetClipRect(renderer_, &clip);
        // One triangle a call: given several, SDL copies pairs of them that look like an upright rectangle as one,
        // from the wrong part of the picture.
        for (std::size_t i = 0; i + 2 < pieces_.size(); i += 3) {
            SDL_RenderGeometry(renderer_, texture, &pieces_[i], 3, nullptr, 0);
        }
    }
    // The compositor draws next into the same pixels.
    SDL_RenderFlush(renderer_);
}

}  // namespace engine::software
