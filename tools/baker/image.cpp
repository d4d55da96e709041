/*
 * Turns pixel images into PNG bytes and back, and packs many images into one atlas. Packing tries
 * ever wider atlases; the first that serves gets each image copied in with a border of repeated
 * edge pixels. Places are returned in the order of the input images, so callers match them by
 * index. Failures surface as Error.
 */
#include "image.h"

#include <png.h>
#include <stb_rect_pack.h>

#include <algorithm>

#include "error.h"

namespace baker {
namespace {

constexpr int MAX_ATLAS_SIDE = 4096;
constexpr int ATLAS_WIDTH_STEP = 128;
constexpr int EXTRUSION = 2;

// Returns the height used, or 0 when the rectangles do not fit.
int pack_into_width(std::vector<stbrp_rect>& rects, int width) {
    // One node for each pixel of width lets the packer place rectangles at exact positions without
    // rounding their widths up.
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, MAX_ATLAS_SIDE, nodes.data(), width);
    if (!stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()))) return 0;
    int height = 1;
    for (const stbrp_rect& rect : rects) height = std::max(height, rect.y + rect.h);
    return height;
}

// `place` is where the image's own top left pixel goes, so the border reaches EXTRUSION pixels to
// the left of it and above it. Clamping the source coordinates repeats the nearest edge pixel: x =
// -2 reads column 0.
void paste_extruded(Image& atlas, const Image& image, Atlas::Place place) {
    for (int y = -EXTRUSION; y < image.height + EXTRUSION; ++y) {
        for (int x = -EXTRUSION; x < image.width + EXTRUSION; ++x) {
            atlas.at(place.x + x, place.y + y) =
                image.at(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1));
        }
    }
}

// Starts from a clear black pixel and replaces it only by a higher alpha, so a pixel with nothing
// but clear neighbours gets black. On a tie the first in row order wins.
Pixel most_opaque_around(const Image& image, int x, int y) {
    Pixel best;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, image.height - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, image.width - 1); ++column) {
            if (image.at(column, row).a > best.a) best = image.at(column, row);
        }
    }
    return best;
}

}  // namespace

std::string encode_png(const Image& image) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = image.width;
    png.height = image.height;
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    // An upper bound: the write takes `size` as the room available and sets it to the bytes used,
    // to which the string is then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.pixels.data(), 0, nullptr)) {
        throw Error(png.message);
    }
    bytes.resize(size);
    return bytes;
}

Image decode_png(const std::string& bytes) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) throw Error(png.message);
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) throw Error(png.message);
    return image;
}

void bleed_colours(Image& image) {
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.at(x, y).a != 0) continue;
            const Pixel neighbour = most_opaque_around(image, x, y);
            // Alpha stays 0, so a pixel filled here is never picked as the source for a later one.
            // That makes it sound to work in place, and the colour spreads by exactly one pixel.
            image.at(x, y) = {neighbour.r, neighbour.g, neighbour.b, 0};
        }
    }
}

Atlas pack_atlas(std::span<const Image> images) {
    std::vector<stbrp_rect> rects(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        rects[i].w = images[i].width + 2 * EXTRUSION;
        rects[i].h = images[i].height + 2 * EXTRUSION;
    }
    // The narrowest atlas that is no higher than wide.
    for (int width = ATLAS_WIDTH_STEP; width <= MAX_ATLAS_SIDE; width += ATLAS_WIDTH_STEP) {
        // Each try overwrites the positions of the last one. A 10 by 6 image asks for 14 by 10;
        // packed at 0, 0, its place is 2, 2.
        const int height = pack_into_width(rects, width);
        if (height == 0 || height > width) continue;
        Atlas atlas{Image(width, height), {}};
        for (std::size_t i = 0; i < images.size(); ++i) {
            atlas.places.push_back({rects[i].x + EXTRUSION, rects[i].y + EXTRUSION});
            paste_extruded(atlas.image, images[i], atlas.places.back());
        }
        return atlas;
    }
    throw Error("the pictures do not fit into " + std::to_string(MAX_ATLAS_SIDE) + " pixels square");
}

}  // namespace baker
