// Cuts a convex polygon down to the part that lies inside an upright rectangle, one edge at a time.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "engine/canvas.h"

namespace engine {

template <std::size_t Capacity>
struct Polygon {
    std::array<Vertex, Capacity> corners;
    std::size_t count = 0;
};

enum class CutEdges {
    Loose,  // new corners lie where the edge crosses the limit, colours rounded down
    Exact,  // new corners lie on the limit exactly, colours rounded to the nearest: neighbouring pieces meet seamlessly
};

// The lower limits are kept on their sides: x >= left, y >= low_y; the upper ones too: x <= right, y <= high_y.
struct CutLimits {
    float left;
    float right;
    float low_y;
    float high_y;
};

namespace polygon_cut {

inline Vertex between(const Vertex& from, const Vertex& to, float share, CutEdges edges) {
    const auto mix = [share, edges](std::uint8_t a, std::uint8_t b) {
        const float channel = static_cast<float>(a) + static_cast<float>(b - a) * share;
        return static_cast<std::uint8_t>(edges == CutEdges::Exact ? std::lround(channel) : channel);
    };
    return {from.position + (to.position - from.position) * share,
            {mix(from.paint.r, to.paint.r), mix(from.paint.g, to.paint.g), mix(from.paint.b, to.paint.b),
             mix(from.paint.a, to.paint.a)},
            from.uv + (to.uv - from.uv) * share};
}

// Keeps the part where the coordinate lies on that side (1 or -1) of the limit.
template <std::size_t Capacity>
void cut(const Polygon<Capacity>& whole, float Vec2::*coordinate, float limit, float side, CutEdges edges,
         Polygon<Capacity>& kept) {
    kept.count = 0;
    for (std::size_t i = 0; i < whole.count; ++i) {
        const Vertex& from = whole.corners[i];
        const Vertex& to = whole.corners[(i + 1) % whole.count];
        const float from_depth = (from.position.*coordinate - limit) * side;
        const float to_depth = (to.position.*coordinate - limit) * side;
        if (from_depth >= 0) kept.corners[kept.count++] = from;
        if ((from_depth >= 0) != (to_depth >= 0)) {
            Vertex& corner = kept.corners[kept.count++];
            corner = between(from, to, from_depth / (from_depth - to_depth), edges);
            if (edges == CutEdges::Exact) corner.position.*coordinate = limit;
        }
    }
}

}  // namespace polygon_cut

// Leaves in the polygon only what lies within the limits; fewer than three corners when nothing does. `half_cut` is
// room for the steps between.
template <std::size_t Capacity>
void cut_to(Polygon<Capacity>& polygon, const CutLimits& limits, CutEdges edges, Polygon<Capacity>& half_cut) {
    polygon_cut::cut(polygon, &Vec2::x, limits.left, 1, edges, half_cut);
    polygon_cut::cut(half_cut, &Vec2::x, limits.right, -1, edges, polygon);
    polygon_cut::cut(polygon, &Vec2::y, limits.low_y, 1, edges, half_cut);
    polygon_cut::cut(half_cut, &Vec2::y, limits.high_y, -1, edges, polygon);
}

}  // namespace engine
