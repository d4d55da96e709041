// Composing frames on the processor, where there is no GPU: each frame is composed into a surface that the display
// owns, and only in the parts of the screen that changed.
#pragma once

#include <pixman.h>

#include <atomic>
#include <barrier>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <thread>
#include <vector>

#include "engine/canvas.h"
#include "engine/changed_tiles.h"
#include "engine/fallback_polygons.h"
#include "engine/software_picture.h"
#include "engine/texel_mapping.h"

struct SDL_Surface;

namespace engine {

// The owned surface and what composes into it. Positions are in the surface's pixels, y down. A frame is composed in
// horizontal bands, by several lanes at once: the one that calls `finish` and threads of the composer's own, started
// with its first frame of more than one band. The bands share no pixel. Polygons that the compositor cannot draw are
// left to the fallback renderer, which the lane that calls `finish` alone calls: the lanes compose what lies before
// such a polygon, then it is drawn, then the lanes go on. Each pixel comes out the same in any number of lanes, and
// whether the frame changed whole or in parts.
class SoftwareComposer {
public:
    // Lanes enough for a frame at 1920x1080 to keep up; no more, since each costs a thread.
    static int lanes_by_default();
    // A frame takes a lane for each this many changed pixels, up to the composer's lanes.
    static constexpr long CHANGED_PIXELS_PER_LANE = 100000;
    // A black picture of that size, composed in up to `lanes` lanes; null when none could be made.
    static std::unique_ptr<SoftwareComposer> make(Size pixels, int lanes = lanes_by_default(),
                                                  long pixels_per_lane = CHANGED_PIXELS_PER_LANE);
    SoftwareComposer(const SoftwareComposer&) = delete;
    SoftwareComposer& operator=(const SoftwareComposer&) = delete;
    ~SoftwareComposer();

    SDL_Surface* surface() const { return surface_; }

    // Starts a frame that changes only `changed`, which is made black first.
    void begin(std::span<const PixelRect> changed);
    // Takes one batch of a canvas, which must stay as it is until `finish`: `indices` count from the first of
    // `vertices`, and lay out each polygon as the fan (a, b, c), (a, c, d), ...
    void draw(SoftwarePicture& picture, std::span<const Vertex> vertices, std::span<const int> indices);
    // Composes the frame's batches in order.
    void finish();

    // Polygons that reached the changed part of a frame and that the compositor left to the fallback renderer, since
    // the composer was made.
    std::uint64_t fallback_polygons() const { return fallback_polygons_; }

private:
    struct Batch {
        SoftwarePicture* picture;
        std::span<const Vertex> vertices;
        std::span<const int> indices;
    };
    // A polygon of the frame that reaches its changed part, as it was found before the lanes start.
    struct Polygon {
        SoftwarePicture* picture;
        std::size_t first_corner;  // in corners_
        std::size_t corner_count;
        software::Bounds bounds;
        std::optional<software::TexelMap> map;  // none for the fallback renderer
        pixman_box32_t from;                    // where the picture is placed from
    };
    // What one lane composes with: its own view of the surface, whose clip it sets, and its own room.
    struct Lane {
        PixmanImage target;
        pixman_region32_t changed;  // the changed part of the band in hand
        pixman_region32_t clip;
        pixman_region32_t cover;
        std::vector<pixman_box32_t> rows;
        std::vector<std::uint32_t> resampled;  // a polygon's picture, filtered to its pixels
    };

    SoftwareComposer(SDL_Surface* surface, int lanes);
    std::span<const Vertex* const> corners_of(const Polygon& polygon) const {
        return std::span(corners_).subspan(polygon.first_corner, polygon.corner_count);
    }
    void find_polygons();
    void cut_bands(int count);
    // The lanes compose polygons_[first, end) in every band, the first run of a frame making the changed part black.
    void compose_run(std::size_t first, std::size_t end);
    // Takes bands until none is left.
    void run_lane(int lane);
    void compose_band(int lane, const pixman_box32_t& band);
    void draw_polygon(int lane, const Polygon& polygon);
    void start_threads();

    SDL_Surface* surface_;
    std::vector<Lane> lanes_;
    pixman_region32_t changed_;
    std::vector<pixman_box32_t> changed_boxes_;
    std::vector<PixelRect> changed_rects_;
    std::vector<Batch> batches_;
    std::vector<const Vertex*> corners_;
    std::vector<Polygon> polygons_;
    std::vector<pixman_box32_t> bands_;
    long pixels_per_lane_ = CHANGED_PIXELS_PER_LANE;
    int busy_lanes_ = 1;  // this frame's
    // The run of polygons that the lanes compose, and whether it is the frame's first.
    std::size_t run_first_ = 0;
    std::size_t run_end_ = 0;
    bool first_run_ = true;
    std::atomic<std::size_t> next_band_ = 0;
    // The threads wait at `start_` for a run, and meet at `done_` when its bands are composed.
    std::optional<std::barrier<>> start_;
    std::optional<std::barrier<>> done_;
    bool stopping_ = false;
    std::vector<std::jthread> threads_;
    std::optional<software::FallbackRenderer> fallback_;  // on the surface, so gone before it
    std::uint64_t fallback_polygons_ = 0;
};

}  // namespace engine
