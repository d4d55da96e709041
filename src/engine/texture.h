// Pictures and the named frames inside them. Everything loaded stays for the whole run.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace engine {

// A hint only: the display keeps every picture at 32 bits.
enum class PixelFormat { RGBA8888, RGB565, RGBA4444 };

// Knows a picture's size and where its pixels are. Only the display decodes them, when it first draws them.
struct Texture : std::enable_shared_from_this<Texture> {
    // An opaque white picture with no file behind it.
    static std::shared_ptr<Texture> blank(int width, int height);

    std::string path;                // a PNG file, or empty
    std::vector<std::uint8_t> rgba;  // the pixels when there is no file
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::RGBA8888;
};

struct Frame {
    const Texture* texture = nullptr;
    Size size;         // in points
    Vec2 uv_top_left;  // shares of the texture, counted from its top left
    Vec2 uv_bottom_right;

    // `pixels` counts from the texture's top left.
    static Frame cut(const Texture& texture, const Rect& pixels, float pixels_per_point);
    static Frame whole(const Texture& texture, float pixels_per_point);
    bool lies_in_texture() const;
};

void set_default_pixel_format(PixelFormat format);
// These log a missing or damaged file, by name, and return null or false.
const Texture* load_texture(std::string_view file);
const Texture& white_texture();
void log_textures();

// A sheet is a plist of "texture" (a file beside it) and "frames" (name -> "x y width height" in pixels).
bool load_sheet(std::string_view plist);
// Registers a whole picture file as a frame under the file's name, unless a frame of that name exists.
const Frame* load_picture(std::string_view file);
bool has_frame(std::string_view name);
const Frame* find_frame(std::string_view name);

}  // namespace engine
