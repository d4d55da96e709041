/*
 * Turns frames, filled areas and free quads into clipped triangles, grouped by texture. Drawing
 * goes from draw_frame or fill through draw_quad, which drops or cuts what lies outside the clip,
 * to add_polygon, which puts the corners into a pile. The piles become one list of vertices,
 * indices and batches only when a reader asks for it through gathered, and a flag tells whether
 * that list still matches the piles. A frame starts with begin, which also resets the clip and the
 * transform.
 */
#include "engine/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/polygon_cut.h"

namespace engine {
namespace {

// Room for a twisted quad, whose corners each of the clip's four edges may double.
using ClipPolygon = Polygon<64>;

}  // namespace

Paint Paint::of(Color color, int opacity, bool additive) {
    // A channel of 200 at opacity 128 becomes 200 * 128 / 255 = 100, rounded down. The opacity has
    // to lie within 0 to 255, or the result may not fit the byte.
    const auto dimmed = [opacity](int channel) { return static_cast<std::uint8_t>(channel * opacity / 255); };
    return {dimmed(color.r), dimmed(color.g), dimmed(color.b), dimmed(additive ? 0 : 255)};
}

void Canvas::begin(const Rect& view) {
    view_ = clip_ = view;
    transform_ = {};
    // The piles themselves stay, so that their vectors can be filled again without new memory.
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
    // A corner at no place, or at no finite one, leaves the quad nowhere to be: cutting it would mix colours at no
    // share.
    if (!std::ranges::all_of(quad, [](const Vertex& corner) {
            return std::isfinite(corner.position.x) && std::isfinite(corner.position.y);
        })) {
        return;
    }
    Vec2 low = quad[0].position;
    Vec2 high = low;
    for (const Vertex& corner : quad) {
        low = {std::min(low.x, corner.position.x), std::min(low.y, corner.position.y)};
        high = {std::max(high.x, corner.position.x), std::max(high.y, corner.position.y)};
    }
    if (high.x <= clip_.left() || low.x >= clip_.right() || high.y <= clip_.bottom() || low.y >= clip_.top()) return;
    // When the quad's bounds lie inside the clip, so do all its corners, and the cutting can be
    // skipped.
    if (clip_.contains(low) && clip_.contains(high)) return add_polygon(texture, quad);

    ClipPolygon polygon;
    ClipPolygon half_cut;
    polygon.count = std::ranges::copy(quad, polygon.corners.begin()).out - polygon.corners.begin();
    cut_to(polygon, {clip_.left(), clip_.right(), clip_.bottom(), clip_.top()}, CutEdges::Loose, half_cut);
    // With fewer than three corners there is no triangle left to draw, and with none add_polygon
    // would have no first corner to read.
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
        // The texture is compared before the bounds, because a pile that the polygon touches can
        // still take it: added at the end, it is drawn over what is there. The search goes on past
        // a match to find an earlier one. With piles of pictures, icons and texts, a new picture
        // that touches no icon or text joins the first pile; one that touches a text stops there
        // and starts a fourth.
        if (pile.texture == &texture) joined = &pile;
        if (pile.low.x <= high.x && low.x <= pile.high.x && pile.low.y <= high.y && low.y <= pile.high.y) break;
    }
    if (!joined) {
        if (piles_in_use_ == piles_.size()) piles_.emplace_back();
        joined = &piles_[piles_in_use_++];
        joined->texture = &texture;
        // A reused pile still has its bounds from an earlier use. Left in place, they would stop
        // polygons from passing it for no reason.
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
    // A fan around the first corner: four corners added at 8 give the triangles 8, 9, 10 and 8,
    // 10, 11. The indices count within the pile, so gathered can copy them unchanged.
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
        // The starts are the sizes before this pile is copied, so the batch has to be noted first:
        // after a pile of 4 vertices and 6 indices, the next batch starts at 4 and 6.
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
    // Areas that do not meet give a size of 0, not a negative one: 150 to 200 within 0 to 100
    // would have a width of -50. As the destructor puts the outer clip back, nested clips have to
    // end in the reverse of the order in which they began.
    canvas.clip_ = {low, {std::max(high.x - low.x, 0.0f), std::max(high.y - low.y, 0.0f)}};
}

}  // namespace engine
