/*
 * Turns a convex polygon into boxes of covered pixels. It finds the rows that the polygon spans,
 * cuts each row's centre line with the edges, and takes the outermost crossings as the ends of the
 * box.
 */
#include "engine/pixel_coverage.h"

#include <limits>
#include <utility>

namespace engine::software {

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
    // A top at 2.5 includes row 2, whose centre lies on it, while a bottom at 5.5 leaves out row
    // 5. Without corners the range is empty.
    const int first_row = std::max(bounds.y1, first_pixel_from(top, bounds.y1, bounds.y2));
    const int end_row = std::min(bounds.y2, first_pixel_from(bottom, bounds.y1, bounds.y2));
    for (int y = first_row; y < end_row; ++y) {
        if (upright && !rows.empty()) {
            // The first box found is stretched over the remaining rows, so a rectangle costs one
            // pass.
            rows.back().y2 = end_row;
            return;
        }
        const double middle = y + HALF_PIXEL;
        double from = std::numeric_limits<double>::max();
        double to = std::numeric_limits<double>::lowest();
        for (std::size_t i = 0; i < corners.size(); ++i) {
            Vec2 a = corners[i]->position;
            Vec2 b = corners[(i + 1) % corners.size()]->position;
            // A corner on the line counts as above it, so an outline passing through is cut there
            // once. Level edges are always skipped, which keeps the division below from meeting
            // zero.
            if ((a.y <= middle) == (b.y <= middle)) continue;
            // Taken in one order whichever polygon has the edge, so that two that share it meet without a gap.
            if (b.y < a.y || (b.y == a.y && b.x < a.x)) std::swap(a, b);
            const double x = a.x + (middle - a.y) * (static_cast<double>(b.x) - a.x) / (static_cast<double>(b.y) - a.y);
            from = std::min(from, x);
            to = std::max(to, x);
        }
        // No edge crossed this row, and the limits still hold their starting values.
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

}  // namespace engine::software
