#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace baker {

// Straight alpha, in the byte order of a PNG.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

struct Image {
    Image() = default;
    Image(int columns, int rows) : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}

    Pixel& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

std::string encode_png(const Image& image);
Image decode_png(const std::string& bytes);

// Gives the clear pixels around a shape the shape's colour, so that filtering draws no dark fringe.
void bleed_colours(Image& image);

struct Atlas {
    struct Place {
        int x = 0, y = 0;
    };

    Image image;
    std::vector<Place> places;  // of each packed image's top left pixel
};

// Packs the images with their edges repeated outwards, so that filtering never reaches a neighbour.
Atlas pack_atlas(std::span<const Image> images);

}  // namespace baker
