// Turned and flipped pictures, filtered as GL filters them, by the composer itself: the compositor filters such a
// picture a texel at a time, several times slower. Positions are in pixels, y down.
#pragma once

#include <pixman.h>

#include <cstdint>
#include <span>

#include "engine/texel_mapping.h"

namespace engine {
class SoftwarePicture;
}

namespace engine::software {

// The largest map that the resampler's fixed point holds, in texels a pixel and texels.
constexpr double MOST_SCALE = 1 << 15;
constexpr double MOST_OFFSET = 1 << 30;

// Fills the pixels of `boxes` in `out`, whose first pixel is the top left corner of `extents`, with the picture under
// `map`, filtered as GL filters it: each pixel's centre goes through the map to a point among four texels, which are
// weighed by how near it lies, and past its edge the picture goes on as its edge does. Each pixel is found from its
// row's first, whatever box it lies in, so that every band resamples it alike.
void resample(const SoftwarePicture& picture, const TexelMap& map, std::span<const pixman_box32_t> boxes,
              const pixman_box32_t& extents, std::uint32_t* out);

}  // namespace engine::software
