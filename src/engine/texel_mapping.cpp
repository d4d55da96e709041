#include "engine/texel_mapping.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/pixel_coverage.h"
#include "engine/software_picture.h"

namespace engine::software {
namespace {

// Corners closer than this, in pixels, count as one; so do texels that far apart in pixels.
constexpr double SAME = 1.0 / 64;
// A polygon of less area than this, in pixels, covers no pixel's centre worth drawing.
constexpr double LEAST_AREA = 1e-6;

// How far, in texels, a picture may lie from whole texels for whole pixels and still be copied texel for pixel: a
// filter would take in no more than this share of a neighbouring texel.
constexpr double SNAP = 1.0 / 8;

struct Texel {
    double x, y;
};

Texel texel_of(const Vertex& vertex, const SoftwarePicture& picture) {
    return {static_cast<double>(vertex.uv.x) * picture.width(), static_cast<double>(vertex.uv.y) * picture.height()};
}

}  // namespace

std::optional<TexelMap> texel_map(std::span<const Vertex* const> corners, const SoftwarePicture& picture) {
    const Vec2 origin = corners[0]->position;
    const Texel origin_texel = texel_of(*corners[0], picture);
    double widest = 0;
    TexelMap map{};
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        const double ux = corners[i]->position.x - origin.x;
        const double uy = corners[i]->position.y - origin.y;
        const double vx = corners[i + 1]->position.x - origin.x;
        const double vy = corners[i + 1]->position.y - origin.y;
        const double determinant = ux * vy - vx * uy;
        if (std::abs(determinant) <= widest) continue;
        widest = std::abs(determinant);
        const Texel tu = texel_of(*corners[i], picture);
        const Texel tv = texel_of(*corners[i + 1], picture);
        const double eux = tu.x - origin_texel.x;
        const double euy = tu.y - origin_texel.y;
        const double evx = tv.x - origin_texel.x;
        const double evy = tv.y - origin_texel.y;
        map.xx = (eux * vy - evx * uy) / determinant;
        map.xy = (evx * ux - eux * vx) / determinant;
        map.yx = (euy * vy - evy * uy) / determinant;
        map.yy = (evy * ux - euy * vx) / determinant;
    }
    if (widest < LEAST_AREA) return TexelMap{};
    map.x0 = origin_texel.x - map.xx * origin.x - map.xy * origin.y;
    map.y0 = origin_texel.y - map.yx * origin.x - map.yy * origin.y;
    // A texel off by SAME pixels' worth of the map counts as in place.
    const double slack =
        SAME * (1 + std::max({std::abs(map.xx), std::abs(map.xy), std::abs(map.yx), std::abs(map.yy)}));
    for (const Vertex* corner : corners) {
        const Texel texel = texel_of(*corner, picture);
        const double x = corner->position.x;
        const double y = corner->position.y;
        if (std::abs(map.xx * x + map.xy * y + map.x0 - texel.x) > slack ||
            std::abs(map.yx * x + map.yy * y + map.y0 - texel.y) > slack) {
            return std::nullopt;
        }
    }
    return map;
}

Bounds bounds_of(std::span<const Vertex* const> corners) {
    Bounds bounds{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
                  std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
    for (const Vertex* corner : corners) {
        bounds.left = std::min(bounds.left, corner->position.x);
        bounds.right = std::max(bounds.right, corner->position.x);
        bounds.top = std::min(bounds.top, corner->position.y);
        bounds.bottom = std::max(bounds.bottom, corner->position.y);
    }
    return bounds;
}

pixman_box32_t placement_box(const Bounds& polygon, const pixman_box32_t& frame) {
    return {std::max(frame.x1, first_pixel_from(polygon.left, frame.x1, frame.x2)),
            std::max(frame.y1, first_pixel_from(polygon.top, frame.y1, frame.y2)),
            std::min(frame.x2, first_pixel_from(polygon.right, frame.x1, frame.x2)),
            std::min(frame.y2, first_pixel_from(polygon.bottom, frame.y1, frame.y2))};
}

std::optional<Placed> place(const SoftwarePicture& picture, pixman_image_t* image, const TexelMap& map,
                            const pixman_box32_t& box) {
    if (map.xy != 0 || map.yx != 0 || map.xx <= 0 || map.yy <= 0) return std::nullopt;
    // Texel for pixel, give or take SNAP, filtering changes next to nothing and costs much. The texel that a pixel's
    // centre lies off by least from the map's, across the box.
    const double middle_x = (box.x1 + box.x2) / 2.0;
    const double middle_y = (box.y1 + box.y2) / 2.0;
    const double shift_x = std::round((map.xx - 1) * middle_x + map.x0);
    const double shift_y = std::round((map.yy - 1) * middle_y + map.y0);
    const auto off_by = [](double scale, double offset, double shift, int low, int high) {
        return std::max(std::abs((scale - 1) * low + offset - shift), std::abs((scale - 1) * high + offset - shift));
    };
    if (std::abs(shift_x) < picture.width() + box.x2 && std::abs(shift_y) < picture.height() + box.y2 &&
        off_by(map.xx, map.x0, shift_x, box.x1, box.x2) <= SNAP &&
        off_by(map.yy, map.y0, shift_y, box.y1, box.y2) <= SNAP) {
        pixman_transform_t identity;
        pixman_transform_init_identity(&identity);
        pixman_image_set_transform(image, &identity);
        pixman_image_set_filter(image, PIXMAN_FILTER_NEAREST, nullptr, 0);
        return Placed{box.x1 + static_cast<int>(shift_x), box.y1 + static_cast<int>(shift_y)};
    }
    const pixman_f_transform wide{
        {{map.xx, 0, map.x0 + map.xx * box.x1}, {0, map.yy, map.y0 + map.yy * box.y1}, {0, 0, 1}}};
    pixman_transform_t transform;
    if (!pixman_transform_from_pixman_f_transform(&transform, &wide)) return std::nullopt;
    pixman_image_set_transform(image, &transform);
    pixman_image_set_filter(image, PIXMAN_FILTER_BILINEAR, nullptr, 0);
    return Placed{};
}

}  // namespace engine::software
