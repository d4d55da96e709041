// Which pixels a polygon covers, as GL fills it: those whose centres lie inside, with the left and top edges in and the
// right and bottom ones out. Positions are in pixels, y down.
#pragma once

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "engine/canvas.h"

namespace engine::software {

constexpr double HALF_PIXEL = 0.5;

// The pixel whose centre is the first at or past `at`, bounded first, since a corner may lie far outside the screen.
inline int first_pixel_from(double at, int low, int high) {
    return static_cast<int>(std::ceil(std::clamp(at, low - 1.0, high + 1.0) - HALF_PIXEL));
}

// The pixels whose centres lie in the convex polygon, one box for each row, within `bounds`; rows alike are one box.
void cover_rows(std::span<const Vertex* const> corners, const pixman_box32_t& bounds,
                std::vector<pixman_box32_t>& rows);

}  // namespace engine::software
