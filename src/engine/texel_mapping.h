// Which texel of a picture lies under each pixel of a polygon, and where the compositor takes the picture from for it.
// Positions are in pixels, y down.
#pragma once

#include <pixman.h>

#include <optional>
#include <span>

#include "engine/canvas.h"

namespace engine {
class SoftwarePicture;
}

namespace engine::software {

// From pixels to texels: texel x = xx * x + xy * y + x0, and likewise for y.
struct TexelMap {
    double xx, xy, x0;
    double yx, yy, y0;
};

// The affine map that takes each corner to its texel, from the fan's widest triangle; none where the texels follow no
// such map. A polygon of no area, which covers no pixel, gets a map of zeros.
std::optional<TexelMap> texel_map(std::span<const Vertex* const> corners, const SoftwarePicture& picture);

// What a polygon's corners span, in pixels, y down.
struct Bounds {
    float left;
    float right;
    float top;
    float bottom;
};
Bounds bounds_of(std::span<const Vertex* const> corners);

// Where a polygon's picture is placed from: the box of pixels that its corners span, within `frame`. It depends on the
// polygon and the frame alone, and not on the part of the frame that changed or the band in hand, so that a pixel
// comes out alike however the frame is cut.
pixman_box32_t placement_box(const Bounds& polygon, const pixman_box32_t& frame);

// Where the picture's texels start for a composition: where its first pixel's texel is, when it is copied texel for
// pixel, else at the origin, and the map does the rest.
struct Placed {
    int x = 0;
    int y = 0;
};

// Places the picture's `image` under `map` for a composition from `box`, and filters it as GL does, where the
// compositor does that fast: copied texel for pixel, or upright and scaled. Nothing for a picture turned, flipped or
// beyond what the compositor can hold, which it would filter a texel at a time, several times slower.
std::optional<Placed> place(const SoftwarePicture& picture, pixman_image_t* image, const TexelMap& map,
                            const pixman_box32_t& box);

}  // namespace engine::software
