// Composing frames on the processor, where there is no GPU. Pictures are kept premultiplied, in the layout that the
// compositor reads, from the moment they are uploaded; each frame is composed into a surface that the display owns,
// and only in the parts of the screen that changed.
#pragma once

#include <pixman.h>

#include <cstdint>
#include <memory>
#include <span>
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
    bool white_ = true;
    bool opaque_white_ = true;
    SDL_Texture* straight_ = nullptr;  // owned by the fallback renderer, which outlives the pictures
};

// The owned surface and what composes into it. Positions are in the surface's pixels, y down.
class SoftwareComposer {
public:
    // A black picture of that size; null when none could be made.
    static std::unique_ptr<SoftwareComposer> make(Size pixels);
    SoftwareComposer(const SoftwareComposer&) = delete;
    SoftwareComposer& operator=(const SoftwareComposer&) = delete;
    ~SoftwareComposer();

    SDL_Surface* surface() const { return surface_; }

    // Starts a frame that changes only `changed`, which is made black first.
    void begin(std::span<const PixelRect> changed);
    // Composes one batch of a canvas: `indices` count from the first of `vertices`, and lay out each polygon as the
    // fan (a, b, c), (a, c, d), ...
    void draw(SoftwarePicture& picture, std::span<const Vertex> vertices, std::span<const int> indices);
    // Ends the frame: what the fallback renderer holds back reaches the surface.
    void finish();

    // Polygons that the compositor could not draw and the fallback renderer drew, since the composer was made.
    std::uint64_t fallback_polygons() const { return fallback_polygons_; }

private:
    SoftwareComposer(SDL_Surface* surface, PixmanImage image);
    void draw_polygon(SoftwarePicture& picture, std::span<const Vertex* const> corners);
    void draw_fallback(SoftwarePicture& picture, std::span<const Vertex* const> corners);

    SDL_Surface* surface_;
    PixmanImage image_;
    pixman_region32_t changed_;
    pixman_region32_t clip_;
    pixman_region32_t cover_;
    std::vector<pixman_box32_t> rows_;
    std::vector<PixelRect> changed_rects_;
    SDL_Renderer* fallback_ = nullptr;  // SDL's software renderer on the same surface, made when first needed
    std::uint64_t fallback_polygons_ = 0;
};

}  // namespace engine
