/*
 * Works out the transform and vector results that need square roots, division or absolute values.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Vec2::length() const { return std::sqrt(x * x + y * y); }

Transform Transform::inverse() const {
    // A node scaled to nothing gives infinities here, and so contains no point.
    const float reciprocal = 1 / (x_axis.x * y_axis.y - x_axis.y * y_axis.x);
    Transform result{Vec2{y_axis.y, -x_axis.y} * reciprocal, Vec2{-y_axis.x, x_axis.x} * reciprocal, {}};
    // Undoing p = turn(q) + offset gives q = inverse turn(p) - inverse turn(offset), so the
    // inverse axes must be set first.
    result.offset = result.turn(offset) * -1;
    return result;
}

Rect Transform::bounds_of(const Rect& rect) const {
    // A side that runs backwards moves the corner: along.x = -10 puts the left edge 10 lower, with
    // width 10.
    const Vec2 corner = apply(rect.origin);
    const Vec2 along = x_axis * rect.size.width;
    const Vec2 up = y_axis * rect.size.height;
    return {{corner.x + std::min(along.x, 0.0f) + std::min(up.x, 0.0f),
             corner.y + std::min(along.y, 0.0f) + std::min(up.y, 0.0f)},
            {std::abs(along.x) + std::abs(up.x), std::abs(along.y) + std::abs(up.y)}};
}

}  // namespace engine
