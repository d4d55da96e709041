#include "engine/software_drawing.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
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
constexpr float HALF_PIXEL = 0.5f;
constexpr int BYTES_PER_TEXEL = 4;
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
    // Any other polygon under one paint whose texels an affine map takes to its corners, as a turned, cut or skewed
    // picture's are, is blended pixel by pixel, with filtering.
    bool blend_if_affine(std::span<const Vertex* const> corners);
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
    std::vector<Vec2> corners_in_surface_;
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

// SDL's own turned copy scales and turns the picture into new surfaces and then blends those, which costs several
// times as much, and places the picture up to a pixel off. Here each pixel whose centre lies in the polygon takes the
// four texels around its place in the picture, premultiplied and weighed as GL does, clamped to the texture's edge,
// and is blended into the window's surface like GL's premultiplied drawing.
bool SoftwareBatch::blend_if_affine(std::span<const Vertex* const> corners) {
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
    for (const Vertex* corner : corners) {
        const SDL_FPoint step = from_origin(texel_of(*corner));
        const Vec2 mapped = origin + per_column * step.x + per_row * step.y - corner->position;
        if (std::abs(mapped.x) > SAME || std::abs(mapped.y) > SAME) return false;
    }
    const double determinant =
        static_cast<double>(per_column.x) * per_row.y - static_cast<double>(per_row.x) * per_column.y;
    if (std::abs(determinant) < SAME) return false;

    // The pixels are the window's own: what SDL has queued goes first.
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    if (!window || SDL_GetRenderTarget(renderer_)) return false;
    flush();
    SDL_RenderFlush(renderer_);
    SDL_Surface* screen = SDL_GetWindowSurface(window);
    if (!screen || screen->format->BytesPerPixel != 4) return false;
    void* locked = nullptr;
    int texture_pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &locked, &texture_pitch) != 0) return false;
    const auto* texels = static_cast<const std::uint8_t*>(locked);

    // From the renderer's logical pixels to the surface's, within its viewport and clip.
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer_, &viewport);
    const auto in_surface = [this](float x, float y) { return Vec2{x * scale_.x, y * scale_.y}; };
    const auto surface_rect = [&](const SDL_Rect& rect, int x, int y) {
        const Vec2 low = in_surface(static_cast<float>(x), static_cast<float>(y));
        const Vec2 high = in_surface(static_cast<float>(x + rect.w), static_cast<float>(y + rect.h));
        const auto whole = [](float at) { return static_cast<int>(std::lround(at)); };
        return SDL_Rect{whole(low.x), whole(low.y), whole(high.x) - whole(low.x), whole(high.y) - whole(low.y)};
    };
    SDL_Rect bounds = surface_rect(viewport, viewport.x, viewport.y);
    const SDL_Rect whole_surface{0, 0, screen->w, screen->h};
    SDL_IntersectRect(&bounds, &whole_surface, &bounds);
    if (SDL_RenderIsClipEnabled(renderer_)) {
        SDL_Rect clip{};
        SDL_RenderGetClipRect(renderer_, &clip);
        const SDL_Rect clip_in_surface = surface_rect(clip, clip.x + viewport.x, clip.y + viewport.y);
        SDL_IntersectRect(&bounds, &clip_in_surface, &bounds);
    }
    std::vector<Vec2>& at = corners_in_surface_;
    at.clear();
    for (const Vertex* corner : corners) {
        at.push_back(in_surface(corner->position.x + static_cast<float>(viewport.x),
                                corner->position.y + static_cast<float>(viewport.y)));
    }
    const Vec2 from = at[0];
    // From surface pixels to texels.
    const std::array<double, 4> inverse{per_row.y / determinant, -per_row.x / determinant, -per_column.y / determinant,
                                        per_column.x / determinant};
    const double step_u = inverse[0] / scale_.x;
    const double step_v = inverse[2] / scale_.x;
    const auto [top, bottom] = std::ranges::minmax(at, {}, &Vec2::y);
    // Bounded first, since a corner may lie far outside the window.
    const auto row_of = [&screen](float y) {
        return static_cast<int>(std::ceil(std::clamp(y, -1.0f, static_cast<float>(screen->h) + 1) - HALF_PIXEL));
    };
    const int first_row = std::max(bounds.y, row_of(top.y));
    const int end_row = std::min(bounds.y + bounds.h, row_of(bottom.y));
    const SDL_PixelFormat& format = *screen->format;
    const Paint& paint = corners[0]->paint;
    // Texels weigh in at 255 times their alpha, so the paint's colour is divided once more.
    constexpr float SQUARED = 255.0f * 255.0f;
    const std::array<float, 3> tint{paint.r / SQUARED, paint.g / SQUARED, paint.b / SQUARED};
    const float cover = paint.a / 255.0f / 255.0f;
    for (int y = first_row; y < end_row; ++y) {
        // The polygon is convex: the row's centre line crosses its edges twice.
        const float middle_y = static_cast<float>(y) + HALF_PIXEL;
        float left = std::numeric_limits<float>::max();
        float right = std::numeric_limits<float>::lowest();
        for (std::size_t i = 0; i < at.size(); ++i) {
            const Vec2 a = at[i];
            const Vec2 b = at[(i + 1) % at.size()];
            if ((a.y <= middle_y) == (b.y <= middle_y)) continue;
            const float x = a.x + (middle_y - a.y) * (b.x - a.x) / (b.y - a.y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
        if (left > right) continue;
        const int first = std::max(bounds.x, static_cast<int>(std::ceil(std::max(left, -1.0f) - HALF_PIXEL)));
        const int end =
            std::min(bounds.x + bounds.w,
                     static_cast<int>(std::ceil(std::min(right, static_cast<float>(screen->w) + 1) - HALF_PIXEL)));
        if (first >= end) continue;
        const double across = (first + HALF_PIXEL - from.x) / scale_.x;
        const double down = (middle_y - from.y) / scale_.y;
        // Texel centres lie on halves.
        double u = origin_texel.x + inverse[0] * across + inverse[1] * down - HALF_PIXEL;
        double v = origin_texel.y + inverse[2] * across + inverse[3] * down - HALF_PIXEL;
        auto* row = reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(screen->pixels) + y * screen->pitch);
        for (int x = first; x < end; ++x, u += step_u, v += step_v) {
            const double column = std::floor(u);
            const double line = std::floor(v);
            const auto right_share = static_cast<float>(u - column);
            const auto lower_share = static_cast<float>(v - line);
            const int left_column = std::clamp(static_cast<int>(column), 0, texels_.w - 1);
            const int right_column = std::clamp(static_cast<int>(column) + 1, 0, texels_.w - 1);
            const int upper_line = std::clamp(static_cast<int>(line), 0, texels_.h - 1);
            const int lower_line = std::clamp(static_cast<int>(line) + 1, 0, texels_.h - 1);
            float red = 0;
            float green = 0;
            float blue = 0;
            float alpha = 0;
            const auto take = [&](int texel_column, int texel_line, float weight) {
                const std::uint8_t* texel = texels + texel_line * texture_pitch + texel_column * BYTES_PER_TEXEL;
                const float weighed = texel[3] * weight;
                red += texel[0] * weighed;
                green += texel[1] * weighed;
                blue += texel[2] * weighed;
                alpha += weighed;
            };
            take(left_column, upper_line, (1 - right_share) * (1 - lower_share));
            take(right_column, upper_line, right_share * (1 - lower_share));
            take(left_column, lower_line, (1 - right_share) * lower_share);
            take(right_column, lower_line, right_share * lower_share);
            if (alpha <= 0) continue;
            const float kept = 1 - alpha * cover;
            const Uint32 was = row[x];
            const auto blend = [&](float added, Uint32 mask, Uint8 shift) {
                const auto under = static_cast<float>((was & mask) >> shift);
                return static_cast<Uint32>(std::min(255.0f, added + under * kept + HALF_PIXEL)) << shift;
            };
            row[x] = (was & format.Amask) | blend(red * tint[0], format.Rmask, format.Rshift) |
                     blend(green * tint[1], format.Gmask, format.Gshift) |
                     blend(blue * tint[2], format.Bmask, format.Bshift);
        }
    }
    SDL_UnlockTexture(texture_);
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
        if (batch.blend_if_affine(corners)) continue;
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
