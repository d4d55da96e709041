// A picture as the software composer reads it. Pictures are kept premultiplied, in the layout that the compositor
// reads, from the moment they are uploaded.
#pragma once

#include <pixman.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct PixmanImageRelease {
    void operator()(pixman_image_t* image) const { pixman_image_unref(image); }
};
using PixmanImage = std::unique_ptr<pixman_image_t, PixmanImageRelease>;

// A picture as the compositor reads it: one 32-bit word a pixel, alpha in the top byte, colours multiplied by it.
class SoftwarePicture {
public:
    static constexpr int BYTES_PER_PIXEL = 4;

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

}  // namespace engine
