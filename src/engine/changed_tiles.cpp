/*
 * Finds the 16-pixel tiles that differ from the last frame's and cuts a draw list's triangles down
 * to them. A frame runs through begin, add_triangle for each triangle, then finish, which compares
 * the tile digests with the last frame's and joins the differing tiles into rectangles. It then
 * swaps the two digest arrays, so that this frame is the next one's reference.
 * ChangedGeometry::cut comes after finish, since it asks which rectangles each triangle may reach.
 */
#include "engine/changed_tiles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "engine/polygon_cut.h"

namespace engine {
namespace {

constexpr std::uint64_t MULTIPLIER = 0x9E3779B97F4A7C15ULL;

// Each step can be undone, the multiplication too because its constant is odd, so two different
// values never mix to the same one.
std::uint64_t mix(std::uint64_t value) {
    value ^= value >> 31;
    value *= 0xBF58476D1CE4E5B9ULL;
    value ^= value >> 29;
    return value;
}

}  // namespace

std::uint64_t digest_of(const void* bytes, std::size_t count, std::uint64_t seed) {
    const auto* byte = static_cast<const unsigned char*>(bytes);
    // The length goes in because the tail is padded with zeros: one zero byte and two zero bytes
    // leave the same `rest` and differ by this alone.
    std::uint64_t digest = seed ^ (count * MULTIPLIER);
    for (; count >= sizeof(std::uint64_t); count -= sizeof(std::uint64_t), byte += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, byte, sizeof word);
        digest = mix(digest ^ word) * MULTIPLIER;
    }
    std::uint64_t rest = 0;
    std::memcpy(&rest, byte, count);
    return mix(digest ^ rest);
}

void ChangedTiles::begin(Size pixels) {
    const int width = static_cast<int>(std::ceil(pixels.width));
    const int height = static_cast<int>(std::ceil(pixels.height));
    if (width != width_ || height != height_) {
        width_ = width;
        height_ = height;
        columns_ = (width + TILE - 1) / TILE;
        rows_ = (height + TILE - 1) / TILE;
        // The last digests are laid out for other columns and rows, so finish must not compare
        // against them.
        valid_ = false;
    }
    // Needed each frame: since the swap in finish, this array holds an earlier frame's digests.
    digests_.assign(static_cast<std::size_t>(columns_) * rows_, 0);
}

std::optional<ChangedTiles::TileRange> ChangedTiles::tiles_of(Vec2 a, Vec2 b, Vec2 c) const {
    // A pixel counts when the triangle covers its centre; the bounds take in a pixel more on every side.
    const float left = std::min({a.x, b.x, c.x}) - 1;
    const float right = std::max({a.x, b.x, c.x}) + 1;
    const float top = std::min({a.y, b.y, c.y}) - 1;
    const float bottom = std::max({a.y, b.y, c.y}) + 1;
    // A screen of no size has no tiles.
    if (digests_.empty()) return std::nullopt;
    // A comparison with NaN is false, so the negated test counts a NaN bound as off the screen.
    if (!(right >= 0 && bottom >= 0 && left <= static_cast<float>(width_) && top <= static_cast<float>(height_)))
        return std::nullopt;
    // Cut to the screen while still a float, which beyond int's range has no int. The test above lets no NaN by.
    const auto tile_of = [](float pixel, int count) {
        // On a screen 100 pixels wide, with 7 columns, pixel -1 falls in tile -1 and is held to 0;
        // pixel 101 falls in tile 6.
        return static_cast<int>(std::clamp(std::floor(pixel / TILE), 0.0f, static_cast<float>(count - 1)));
    };
    return TileRange{tile_of(left, columns_), tile_of(right, columns_), tile_of(top, rows_), tile_of(bottom, rows_)};
}

void ChangedTiles::add_triangle(std::uint64_t digest, Vec2 a, Vec2 b, Vec2 c) {
    const auto range = tiles_of(a, b, c);
    if (!range) return;
    for (int row = range->first_row; row <= range->last_row; ++row) {
        for (int column = range->first_column; column <= range->last_column; ++column) {
            std::uint64_t& tile = digests_[static_cast<std::size_t>(row) * columns_ + column];
            // Multiplying before adding makes the drawing order count, and a triangle added twice
            // does not cancel itself as under a plain xor.
            tile = mix(tile * MULTIPLIER + digest);
        }
    }
}

const std::vector<PixelRect>& ChangedTiles::finish() {
    // `differs` tests this first, so last digests that are not valid, and may have another size,
    // are never read.
    all_changed_ = !valid_;
    valid_ = true;
    changed_.clear();
    rect_of_tile_.assign(digests_.size(), -1);
    bool any_same = false;
    // Each row's runs of changed tiles; a run that continues one of the row above, tile for tile, lengthens its
    // rectangle.
    std::vector<int> open;
    // The rectangles that reach this row. One without a run here drops out, so the same columns
    // further down start a new one.
    std::vector<int> still_open;
    for (int row = 0; row < rows_; ++row) {
        still_open.clear();
        const std::size_t row_start = static_cast<std::size_t>(row) * columns_;
        const auto differs = [&](int column) {
            return all_changed_ || digests_[row_start + column] != last_digests_[row_start + column];
        };
        for (int column = 0; column < columns_;) {
            if (!differs(column)) {
                any_same = true;
                ++column;
                continue;
            }
            const int first = column;
            while (column < columns_ && differs(column)) ++column;
            // Cut at the screen's edge: with a width of 100, columns 5 and 6 give x 80 and width
            // 20, not 32.
            const PixelRect run{first * TILE, row * TILE, std::min(column * TILE, width_) - first * TILE,
                                std::min((row + 1) * TILE, height_) - row * TILE};
            const auto above = std::ranges::find_if(
                open, [&](int index) { return changed_[index].x == run.x && changed_[index].width == run.width; });
            int index = static_cast<int>(changed_.size());
            if (above != open.end()) {
                index = *above;
                changed_[index].height += run.height;
            } else {
                changed_.push_back(run);
            }
            still_open.push_back(index);
            std::fill(rect_of_tile_.begin() + static_cast<std::ptrdiff_t>(row_start + first),
                      rect_of_tile_.begin() + static_cast<std::ptrdiff_t>(row_start + column), index);
        }
        open.swap(still_open);
    }
    // Also true when the comparison found no tile the same; a screen without tiles has no
    // rectangle to count.
    all_changed_ = all_changed_ || (!any_same && !changed_.empty());
    last_digests_.swap(digests_);
    return changed_;
}

// `found` gets indices into the changed rectangles, each once. They go by the triangle's bounds,
// so the triangle itself may miss one.
void ChangedTiles::rects_touching(Vec2 a, Vec2 b, Vec2 c, std::vector<int>& found) const {
    found.clear();
    const auto range = tiles_of(a, b, c);
    if (!range) return;
    for (int row = range->first_row; row <= range->last_row; ++row) {
        for (int column = range->first_column; column <= range->last_column; ++column) {
            const int rect = rect_of_tile_[static_cast<std::size_t>(row) * columns_ + column];
            if (rect >= 0 && std::ranges::find(found, rect) == found.end()) found.push_back(rect);
        }
    }
}

// `in_pixels` runs parallel to the canvas's vertices, and `drawn` has an entry for each batch. A
// triangle leaves a piece in each rectangle it reaches; as these do not overlap, its blended
// pixels are not drawn twice.
void ChangedGeometry::cut(const Canvas& canvas, std::span<const Vertex> in_pixels, const ChangedTiles& tiles,
                          const std::vector<bool>& drawn) {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    const std::vector<PixelRect>& changed = tiles.changed_rects();
    for (std::size_t b = 0; b < canvas.batches().size(); ++b) {
        if (!drawn[b]) continue;
        const Canvas::Batch& source = canvas.batches()[b];
        Canvas::Batch batch{source.texture, static_cast<int>(vertices_.size()), static_cast<int>(indices_.size())};
        const std::span<const Vertex> corners = in_pixels.subspan(source.first_vertex, source.vertex_count);
        const std::span<const int> indices = canvas.indices().subspan(source.first_index, source.index_count);
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vertex& first_corner = corners[indices[i]];
            const Vertex& second = corners[indices[i + 1]];
            const Vertex& third = corners[indices[i + 2]];
            tiles.rects_touching(first_corner.position, second.position, third.position, touched_);
            for (const int touched : touched_) {
                const PixelRect& area = changed[touched];
                auto& polygon = piece_;
                // Filled anew for each rectangle, because cut_to works on the polygon in place.
                polygon.corners[0] = first_corner;
                polygon.corners[1] = second;
                polygon.corners[2] = third;
                polygon.count = 3;
                cut_to(polygon,
                       {static_cast<float>(area.x), static_cast<float>(area.x + area.width), static_cast<float>(area.y),
                        static_cast<float>(area.y + area.height)},
                       CutEdges::Exact, half_cut_);
                if (polygon.count < 3) continue;
                const int first = batch.vertex_count;
                vertices_.insert(vertices_.end(), polygon.corners.begin(),
                                 polygon.corners.begin() + static_cast<std::ptrdiff_t>(polygon.count));
                batch.vertex_count += static_cast<int>(polygon.count);
                // A fan from the first corner, which works because the piece is convex: five
                // corners give 0 1 2, 0 2 3 and 0 3 4.
                for (int corner = first + 2; corner < batch.vertex_count; ++corner) {
                    for (const int index : {first, corner - 1, corner}) indices_.push_back(index);
                    batch.index_count += 3;
                }
            }
        }
        // A batch without indices added no vertices either, so leaving it out shifts nothing.
        if (batch.index_count > 0) batches_.push_back(batch);
    }
}

}  // namespace engine
