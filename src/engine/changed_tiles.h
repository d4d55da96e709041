#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/canvas.h"
#include "engine/geometry.h"
#include "engine/polygon_cut.h"

namespace engine {

// In whole pixels, counted from the top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr bool operator==(const PixelRect&) const = default;
};

// Finds the parts of the screen that a frame changes. The screen is cut into square tiles, and each tile's digest
// folds in, in drawing order, every triangle whose bounds reach into it: a tile whose digest is the same as in the last
// frame shows the same pixels, and need not be drawn again.
class ChangedTiles {
public:
    static constexpr int TILE = 16;

    // Starts a frame on a screen of that size. Another size than the last frame's changes everything.
    void begin(Size pixels);
    // The digest stands for everything that decides the triangle's pixels; the positions are in pixels, y down.
    void add_triangle(std::uint64_t digest, Vec2 a, Vec2 b, Vec2 c);
    // Ends the frame: the tiles that differ from the last frame's, joined into rectangles that do not overlap, cut to
    // the screen. Empty when the picture is the same.
    const std::vector<PixelRect>& finish();
    // The next frame changes everything, as after a lost or exposed picture.
    void invalidate() { valid_ = false; }
    // After `finish`: whether every tile changed, and the changed rectangles that the triangle's bounds reach into.
    bool all_changed() const { return all_changed_; }
    const std::vector<PixelRect>& changed_rects() const { return changed_; }
    void rects_touching(Vec2 a, Vec2 b, Vec2 c, std::vector<int>& found) const;

private:
    struct TileRange {
        int first_column;
        int last_column;
        int first_row;
        int last_row;
    };
    std::optional<TileRange> tiles_of(Vec2 a, Vec2 b, Vec2 c) const;

    int columns_ = 0;
    int rows_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool valid_ = false;
    bool all_changed_ = false;
    std::vector<std::uint64_t> digests_;
    std::vector<std::uint64_t> last_digests_;
    std::vector<PixelRect> changed_;
    std::vector<int> rect_of_tile_;  // -1 for a tile that is as it was
};

// A draw list's triangles cut to the parts of the screen that changed, so that the driver shades no other pixel.
// Positions are in pixels, y down; each batch's indices count from its first vertex, as in a canvas.
class ChangedGeometry {
public:
    // Keeps the batches whose texture `drawn` admits, in order.
    void cut(const Canvas& canvas, std::span<const Vertex> in_pixels, const ChangedTiles& tiles,
             const std::vector<bool>& drawn);
    std::span<const Vertex> vertices() const { return vertices_; }
    std::span<const int> indices() const { return indices_; }
    std::span<const Canvas::Batch> batches() const { return batches_; }

private:
    // Room for a triangle that each of a rectangle's four edges may lengthen by a corner.
    using TilePolygon = Polygon<8>;

    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Canvas::Batch> batches_;
    // Room for cutting each triangle, kept from one to the next: made anew for each piece, it slowed the cut by a
    // sixth.
    std::vector<int> touched_;
    TilePolygon piece_;
    TilePolygon half_cut_;
};

// The digest of some bytes, folded into `seed`.
std::uint64_t digest_of(const void* bytes, std::size_t count, std::uint64_t seed = 0);

}  // namespace engine
