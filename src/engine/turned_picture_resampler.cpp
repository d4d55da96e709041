#include "engine/turned_picture_resampler.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "engine/pixel_coverage.h"
#include "engine/software_picture.h"

namespace engine::software {
namespace {

constexpr std::uint8_t FULL = 255;

// Two texels side by side, channel by channel, in 16 bits each, so that one multiplication weighs all eight.
using TexelPair = std::uint16_t __attribute__((vector_size(16)));
using PairBytes = std::uint8_t __attribute__((vector_size(8)));
using TexelChannels = std::uint16_t __attribute__((vector_size(8)));
using TexelBytes = std::uint8_t __attribute__((vector_size(4)));

// Two texels side by side as they lie in memory, the left one first.
std::uint64_t pair_at(const std::uint32_t* left) {
    std::uint64_t both = 0;
    std::memcpy(&both, left, sizeof both);
    return both;
}

std::uint64_t pair_of(std::uint32_t left, std::uint32_t right) {
    const std::array both{left, right};
    return pair_at(both.data());
}

TexelPair widened(std::uint64_t pair) {
    PairBytes bytes;
    std::memcpy(&bytes, &pair, sizeof bytes);
    return __builtin_convertvector(bytes, TexelPair);
}

// The filtered pixel from the texels above and below it, `across` and `down` 256ths of the way from the first.
std::uint32_t filtered(std::uint64_t above_pair, std::uint64_t below_pair, std::uint16_t across, std::uint16_t down) {
    // Where a picture is clear, as a good part of any picture of something round or turned is, nothing is weighed.
    if ((above_pair | below_pair) == 0) return 0;
    const TexelPair above = widened(above_pair);
    const TexelPair below = widened(below_pair);
    constexpr std::uint16_t ONE = 256;
    constexpr std::uint16_t HALF = ONE / 2;
    // The left texel's weight in the first four, the right one's in the last four.
    constexpr TexelPair LEFT{ONE, ONE, ONE, ONE, 0, 0, 0, 0};
    constexpr TexelPair TOWARDS_RIGHT{0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 1, 1, 1, 1};
    const TexelPair column = (above * static_cast<std::uint16_t>(ONE - down) + below * down + HALF) >> 8;
    const TexelPair weighed = column * (LEFT + TOWARDS_RIGHT * across);
    const TexelChannels pixel = (__builtin_shufflevector(weighed, weighed, 0, 1, 2, 3) +
                                 __builtin_shufflevector(weighed, weighed, 4, 5, 6, 7) + HALF) >>
                                8;
    const TexelBytes bytes = __builtin_convertvector(pixel, TexelBytes);
    std::uint32_t result = 0;
    std::memcpy(&result, &bytes, sizeof result);
    return result;
}

}  // namespace

void resample(const SoftwarePicture& picture, const TexelMap& map, std::span<const pixman_box32_t> boxes,
              const pixman_box32_t& extents, std::uint32_t* out) {
    constexpr double ONE = 1 << 16;
    const std::uint32_t* texels = pixman_image_get_data(picture.image());
    const std::int64_t width = picture.width();
    const std::int64_t last_column = width - 1;
    const std::int64_t last_row = picture.height() - 1;
    const auto step_x = static_cast<std::int64_t>(std::llround(map.xx * ONE));
    const auto step_y = static_cast<std::int64_t>(std::llround(map.yx * ONE));
    const int stride = extents.x2 - extents.x1;
    for (const pixman_box32_t& box : boxes) {
        for (int y = box.y1; y < box.y2; ++y) {
            // The point under the row's first pixel's centre, less half a texel to the four texels around it.
            const double middle = y + HALF_PIXEL;
            std::int64_t u = std::llround((map.xy * middle + map.x0 + map.xx * HALF_PIXEL - HALF_PIXEL) * ONE);
            std::int64_t v = std::llround((map.yy * middle + map.y0 + map.yx * HALF_PIXEL - HALF_PIXEL) * ONE);
            u += step_x * box.x1;
            v += step_y * box.x1;
            const int count = box.x2 - box.x1;
            const std::int64_t last_u = u + step_x * (count - 1);
            const std::int64_t last_v = v + step_y * (count - 1);
            // Where the row reaches no edge, each pixel's four texels are read as they lie.
            const bool inside = std::min(u, last_u) >= 0 && std::max(u, last_u) >> 16 < last_column &&
                                std::min(v, last_v) >= 0 && std::max(v, last_v) >> 16 < last_row;
            std::uint32_t* pixel = out + static_cast<std::ptrdiff_t>(y - extents.y1) * stride + (box.x1 - extents.x1);
            for (int x = 0; x < count; ++x, u += step_x, v += step_y) {
                const std::int64_t column = u >> 16;
                const std::int64_t row = v >> 16;
                const auto across = static_cast<std::uint16_t>(u >> 8 & FULL);
                const auto down = static_cast<std::uint16_t>(v >> 8 & FULL);
                if (inside) {
                    const std::uint32_t* above = texels + row * width + column;
                    pixel[x] = filtered(pair_at(above), pair_at(above + width), across, down);
                    continue;
                }
                const std::uint32_t* above = texels + std::clamp(row, std::int64_t{0}, last_row) * width;
                const std::uint32_t* below = texels + std::clamp(row + 1, std::int64_t{0}, last_row) * width;
                const std::int64_t left = std::clamp(column, std::int64_t{0}, last_column);
                const std::int64_t right = std::clamp(column + 1, std::int64_t{0}, last_column);
                pixel[x] =
                    filtered(pair_of(above[left], above[right]), pair_of(below[left], below[right]), across, down);
            }
        }
    }
}

}  // namespace engine::software
