// Composing frames on the processor, where there is no GPU. Pictures are kept premultiplied, in the layout that the
// compositor reads, from the moment they are uploaded; each frame is composed into a surface that the display owns,
// and only in the parts of the screen that changed.
#pragma once

#include <pixman.h>

#include <atomic>
#include <barrier>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <vector>

#include "engine/canvas.h"
#include "engine/changed_tiles.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

struct PixmanImageRelease {
    void operator()(pixman_image_t* image) const { pixman_image_unref(image); }
};
using PixmanImage = std::unique_ptr<pixman_image_t, PixmanImageRelease>;

// A picture as the compositor reads it: one 32-bit word a pixel, alpha in the top byte, colours multiplied by it.
class SoftwarePicture {
public:
    // Null when no room could be had.
    static std::unique_ptr<SoftwarePicture> make(int width, int height);
    SoftwarePicture(const SoftwarePicture&) = delete;
    SoftwarePicture& operator=(const SoftwarePicture&) = delete;
    ~SoftwarePicture();

    // `rgba` holds whole rows of straight colours, four bytes a pixel, for the rows from `top` down.
    void write_rows(int top, std::span<const std::uint8_t> rgba);

    int width() const { return width_; }
    int height() const { return height_; }
    pixman_image_t* image() const { return image_.get(); }
    // The same pixels as seen by one lane of the composer, which sets its own transform and filter on them; lane 0
    // is `image()`. Lanes up to `lanes` must have been made first, on the thread that composes.
    void make_lanes(int lanes);
    pixman_image_t* lane_image(int lane) const {
        return lane == 0 ? image_.get() : lane <= static_cast<int>(lanes_.size()) ? lanes_[lane - 1].get() : nullptr;
    }
    // Every pixel a shade of white at some opacity (its colours equal its alpha), as the glyphs of a plain font and
    // the blank picture under fills: such a picture is drawn as its paint through its opacity.
    bool white() const { return white_; }
    // Every pixel white and opaque: the picture adds nothing to its paint.
    bool opaque_white() const { return opaque_white_; }
    // The same picture in straight colours for the fallback renderer, made the first time that it is asked for.
    SDL_Texture* straight_texture(SDL_Renderer* renderer);

private:
    SoftwarePicture(int width, int height, PixmanImage image);

    int width_;
    int height_;
    PixmanImage image_;
    std::vector<PixmanImage> lanes_;
    bool white_ = true;
    bool opaque_white_ = true;
    SDL_Texture* straight_ = nullptr;  // owned by the fallback renderer, which outlives the pictures
};

// The owned surface and what composes into it. Positions are in the surface's pixels, y down. A frame is composed in
// horizontal bands, by several lanes at once: the one that calls `finish` and threads of the composer's own, started
// with its first frame of more than one band. The bands share no pixel, and each pixel comes out as one lane alone
// would compose it.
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

    // Polygons that the compositor could not draw and the fallback renderer drew in a band that changed, since the
    // composer was made.
    std::uint64_t fallback_polygons() const { return fallback_polygons_; }

private:
    struct Batch {
        SoftwarePicture* picture;
        std::span<const Vertex> vertices;
        std::span<const int> indices;
    };
    // What one lane composes with: its own view of the surface, whose clip it sets, and its own room.
    struct Lane {
        PixmanImage target;
        pixman_region32_t changed;  // the changed part of the band in hand
        pixman_region32_t clip;
        pixman_region32_t cover;
        std::vector<pixman_box32_t> rows;
        std::vector<std::uint32_t> resampled;  // a polygon's picture, filtered to its pixels
        pixman_box32_t band{};
    };

    SoftwareComposer(SDL_Surface* surface, int lanes);
    void cut_bands(int count);
    // Takes bands until none is left.
    void run_lane(int lane);
    void compose_band(int lane, const pixman_box32_t& band);
    // In pixels, y down.
    struct Bounds {
        float left;
        float right;
        float top;
        float bottom;
    };
    static Bounds bounds_of(std::span<const Vertex* const> corners);
    static pixman_box32_t placement_box(const Bounds& polygon, const pixman_box32_t& within);
    bool holds_top_row(const Lane& lane, const Bounds& bounds) const;
    void draw_polygon(int lane, SoftwarePicture& picture, std::span<const Vertex* const> corners);
    void draw_fallback(int lane, SoftwarePicture& picture, std::span<const Vertex* const> corners,
                       const Bounds& bounds);
    void start_threads();

    SDL_Surface* surface_;
    std::vector<Lane> lanes_;
    pixman_region32_t changed_;
    std::vector<pixman_box32_t> changed_boxes_;
    std::vector<PixelRect> changed_rects_;
    std::vector<Batch> batches_;
    std::vector<pixman_box32_t> bands_;
    long pixels_per_lane_ = CHANGED_PIXELS_PER_LANE;
    int busy_lanes_ = 1;  // this frame's
    std::atomic<std::size_t> next_band_ = 0;
    // The threads wait at `start_` for a frame, and meet at `done_` when its bands are composed.
    std::optional<std::barrier<>> start_;
    std::optional<std::barrier<>> done_;
    bool stopping_ = false;
    std::vector<std::jthread> threads_;
    SDL_Renderer* fallback_ = nullptr;  // SDL's software renderer on the same surface, made when first needed
    std::mutex fallback_turn_;
    std::atomic<std::uint64_t> fallback_polygons_ = 0;
};

}  // namespace engine
