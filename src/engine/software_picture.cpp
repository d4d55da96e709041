#include "engine/software_picture.h"

#include <SDL.h>

#include <algorithm>

#include "engine/log.h"

namespace engine {
namespace {

constexpr std::uint8_t FULL = 255;

std::uint32_t premultiplied(const std::uint8_t* rgba) {
    const std::uint32_t alpha = rgba[3];
    const auto times_alpha = [alpha](std::uint32_t channel) {
        return alpha == FULL ? channel : channel * alpha / FULL;
    };
    return alpha << 24 | times_alpha(rgba[0]) << 16 | times_alpha(rgba[1]) << 8 | times_alpha(rgba[2]);
}

}  // namespace

std::unique_ptr<SoftwarePicture> SoftwarePicture::make(int width, int height) {
    PixmanImage image(pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, nullptr, width * BYTES_PER_PIXEL));
    if (!image) return nullptr;
    // Read past its edge, a picture goes on as its edge does, as GL clamps it.
    pixman_image_set_repeat(image.get(), PIXMAN_REPEAT_PAD);
    return std::unique_ptr<SoftwarePicture>(new SoftwarePicture(width, height, std::move(image)));
}

SoftwarePicture::SoftwarePicture(int width, int height, PixmanImage image)
    : width_(width), height_(height), image_(std::move(image)) {}

SoftwarePicture::~SoftwarePicture() {
    if (straight_) SDL_DestroyTexture(straight_);
}

void SoftwarePicture::write_rows(int top, std::span<const std::uint8_t> rgba) {
    const std::size_t stride = std::size_t{BYTES_PER_PIXEL} * width_;
    std::uint32_t* pixel = pixman_image_get_data(image_.get()) + static_cast<std::size_t>(top) * width_;
    const std::size_t rows = std::min(rgba.size() / stride, static_cast<std::size_t>(height_ - top));
    for (std::size_t at = 0; at < rows * stride; at += BYTES_PER_PIXEL, ++pixel) {
        *pixel = premultiplied(&rgba[at]);
        const std::uint8_t alpha = rgba[at + 3];
        const bool white = alpha == 0 || (rgba[at] == FULL && rgba[at + 1] == FULL && rgba[at + 2] == FULL);
        white_ = white_ && white;
        opaque_white_ = opaque_white_ && white && alpha == FULL;
    }
}

void SoftwarePicture::make_lanes(int lanes) {
    while (static_cast<int>(lanes_.size()) + 1 < lanes) {
        PixmanImage view(pixman_image_create_bits(PIXMAN_a8r8g8b8, width_, height_, pixman_image_get_data(image_.get()),
                                                  width_ * BYTES_PER_PIXEL));
        if (!view) return log("Error, no room for another view of a picture");
        pixman_image_set_repeat(view.get(), PIXMAN_REPEAT_PAD);
        lanes_.push_back(std::move(view));
    }
}

SDL_Texture* SoftwarePicture::straight_texture(SDL_Renderer* renderer) {
    if (straight_) return straight_;
    std::vector<std::uint8_t> rgba(std::size_t{BYTES_PER_PIXEL} * width_ * height_);
    const std::uint32_t* pixel = pixman_image_get_data(image_.get());
    for (std::size_t at = 0; at < rgba.size(); at += BYTES_PER_PIXEL, ++pixel) {
        const std::uint32_t alpha = *pixel >> 24;
        const auto undo = [alpha](std::uint32_t channel) {
            return static_cast<std::uint8_t>(
                alpha == 0 ? 0 : std::min<std::uint32_t>(FULL, (channel * FULL + alpha / 2) / alpha));
        };
        rgba[at] = undo(*pixel >> 16 & FULL);
        rgba[at + 1] = undo(*pixel >> 8 & FULL);
        rgba[at + 2] = undo(*pixel & FULL);
        rgba[at + 3] = static_cast<std::uint8_t>(alpha);
    }
    straight_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width_, height_);
    if (straight_) SDL_UpdateTexture(straight_, nullptr, rgba.data(), width_ * BYTES_PER_PIXEL);
    return straight_;
}

}  // namespace engine
