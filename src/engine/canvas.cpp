#include "engine/canvas.h"

#include <algorithm>

namespace engine {
namespace {

// Room for a twisted quad, whose corners each of the clip's four edges may double.
struct Polygon {
    std::array<Vertex, 64> corners;
    std::size_t count = 0;
};

Vertex between(const Vertex& from, const Vertex& to, float share) {
    const auto mix = [share](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(static_cast<float>(a) + static_cast<float>(b - a) * share);
    };
    return {from.position + (to.position - from.position) * share,
            {mix(from.paint.r, to.paint.r), mix(from.paint.g, to.paint.g), mix(from.paint.b, to.paint.b),
             mix(from.paint.a, to.paint.a)},
            from.uv + (to.uv - from.uv) * share};
}

// Keeps the part where the coordinate lies on that side (1 or -1) of the limit.
void cut(const Polygon& whole, float Vec2::*coordinate, float limit, float side, Polygon& kept) {
    kept.count = 0;
    for (std::size_t i = 0; i < whole.count; ++i) {
        const Vertex& from = whole.corners[i];
        const Vertex& to = whole.corners[(i + 1) % whole.count];
        const float from_depth = (from.position.*coordinate - limit) * side;
        const float to_depth = (to.position.*coordinate - limit) * side;
        if (from_depth >= 0) kept.corners[kept.count++] = from;
        if ((from_depth >= 0) != (to_depth >= 0))
            kept.corners[kept.count++] = between(from, to, from_depth / (from_depth - to_depth));
    }
}

}  // namespace

Paint Paint::of(Color color, int opacity, bool additive) {
    const auto dimmed = [opacity](int channel) { return static_cast<std::uint8_t>(channel * opacity / 255); };
    return {dimmed(color.r), dimmed(color.g), dimmed(color.b), dimmed(additive ? 0 : 255)};
}

void Canvas::begin(const Rect& view) {
    view_ = clip_ = view;
    transform_ = {};
    piles_in_use_ = 0;
    gathered_.fresh = false;
}

void Canvas::draw_frame(const Frame& frame, const Rect& area, Paint paint) {
    if (paint.is_invisible() || area.size.width <= 0) return;
    const Vec2 corner = transform_.apply(area.origin);
    const Vec2 along = transform_.x_axis * area.size.width;
    const Vec2 up = transform_.y_axis * area.size.height;
    draw_quad(*frame.texture, {{{corner, paint, {frame.uv_top_left.x, frame.uv_bottom_right.y}},
                                {corner + along, paint, frame.uv_bottom_right},
                                {corner + along + up, paint, {frame.uv_bottom_right.x, frame.uv_top_left.y}},
                                {corner + up, paint, frame.uv_top_left}}});
}

void Canvas::fill(const Rect& area, Paint paint) { draw_frame(Frame::whole(white_texture(), 1), area, paint); }

void Canvas::draw_quad(const Texture& texture, const Quad& quad) {
    Vec2 low = quad[0].position;
    Vec2 high = low;
    for (const Vertex& corner : quad) {
        low = {std::min(low.x, corner.position.x), std::min(low.y, corner.position.y)};
        high = {std::max(high.x, corner.position.x), std::max(high.y, corner.position.y)};
    }
    if (high.x <= clip_.left() || low.x >= clip_.right() || high.y <= clip_.bottom() || low.y >= clip_.top()) return;
    if (clip_.contains(low) && clip_.contains(high)) return add_polygon(texture, quad);

    static Polygon polygon;
    static Polygon half_cut;
    polygon.count = std::ranges::copy(quad, polygon.corners.begin()).out - polygon.corners.begin();
    cut(polygon, &Vec2::x, clip_.left(), 1, half_cut);
    cut(half_cut, &Vec2::x, clip_.right(), -1, polygon);
    cut(polygon, &Vec2::y, clip_.bottom(), 1, half_cut);
    cut(half_cut, &Vec2::y, clip_.top(), -1, polygon);
    if (polygon.count >= 3) add_polygon(texture, {polygon.corners.data(), polygon.count});
}

void Canvas::add_polygon(const Texture& texture, std::span<const Vertex> corners) {
    Vec2 low = corners.front().position;
    Vec2 high = low;
    for (const Vertex& corner : corners) {
        low = {std::min(low.x, corner.position.x), std::min(low.y, corner.position.y)};
        high = {std::max(high.x, corner.position.x), std::max(high.y, corner.position.y)};
    }
    // The earliest batch of the texture that can be reached going back over batches that do not reach into the
    // polygon's bounds; touching counts as reaching.
    constexpr std::size_t MOST_PASSED = 32;
    Pile* joined = nullptr;
    for (std::size_t back = 0; back < std::min(piles_in_use_, MOST_PASSED); ++back) {
        Pile& pile = piles_[piles_in_use_ - 1 - back];
        if (pile.texture == &texture) joined = &pile;
        if (pile.low.x <= high.x && low.x <= pile.high.x && pile.low.y <= high.y && low.y <= pile.high.y) break;
    }
    if (!joined) {
        if (piles_in_use_ == piles_.size()) piles_.emplace_back();
        joined = &piles_[piles_in_use_++];
        joined->texture = &texture;
        joined->low = low;
        joined->high = high;
        joined->vertices.clear();
        joined->indices.clear();
    }
    joined->low = {std::min(joined->low.x, low.x), std::min(joined->low.y, low.y)};
    joined->high = {std::max(joined->high.x, high.x), std::max(joined->high.y, high.y)};
    const int first = static_cast<int>(joined->vertices.size());
    joined->vertices.insert(joined->vertices.end(), corners.begin(), corners.end());
    const int count = static_cast<int>(joined->vertices.size());
    for (int i = first + 2; i < count; ++i) {
        for (const int index : {first, i - 1, i}) joined->indices.push_back(index);
    }
    gathered_.fresh = false;
}

const Canvas::Gathered& Canvas::gathered() const {
    if (gathered_.fresh) return gathered_;
    gathered_.vertices.clear();
    gathered_.indices.clear();
    gathered_.batches.clear();
    for (std::size_t i = 0; i < piles_in_use_; ++i) {
        const Pile& pile = piles_[i];
        gathered_.batches.push_back({pile.texture, static_cast<int>(gathered_.vertices.size()),
                                     static_cast<int>(gathered_.indices.size()), static_cast<int>(pile.vertices.size()),
                                     static_cast<int>(pile.indices.size())});
        gathered_.vertices.insert(gathered_.vertices.end(), pile.vertices.begin(), pile.vertices.end());
        gathered_.indices.insert(gathered_.indices.end(), pile.indices.begin(), pile.indices.end());
    }
    gathered_.fresh = true;
    return gathered_;
}

Canvas::Clip::Clip(Canvas& canvas, const Rect& area) : canvas_(canvas), outer_(canvas.clip_) {
    const Rect inner = canvas.transform_.bounds_of(area);
    const Vec2 low{std::max(inner.left(), outer_.left()), std::max(inner.bottom(), outer_.bottom())};
    const Vec2 high{std::min(inner.right(), outer_.right()), std::min(inner.top(), outer_.top())};
    canvas.clip_ = {low, {std::max(high.x - low.x, 0.0f), std::max(high.y - low.y, 0.0f)}};
}

}  // namespace engine
