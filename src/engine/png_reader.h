#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Reads a PNG file as 8-bit RGBA, from the top, a few rows at a time, so that a large picture can go to its texture
// band by band and is never held whole. Every colour type and bit depth is read; an interlaced file, whose rows come
// in seven passes, is decoded whole on the first read.
class PngReader {
public:
    // A missing or damaged file leaves it not `ok`, with `error` saying why.
    explicit PngReader(const std::string& path);
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader();

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    int width() const { return width_; }
    int height() const { return height_; }
    int rows_left() const { return height_ - next_row_; }

    // Fills whole rows of `pixels` (4 x width bytes each) with the next rows, as many as fit and are left. Returns how
    // many it filled: 0 at the end, and 0 on a damaged file, which is then no longer `ok`.
    int read_rows(std::span<std::uint8_t> pixels);

private:
    struct Decoder;
    bool start();
    bool read_into(std::span<std::uint8_t> pixels, int rows);

    std::unique_ptr<Decoder> decoder_;
    std::string error_;
    int width_ = 0;
    int height_ = 0;
    int next_row_ = 0;
    bool interlaced_ = false;
    std::vector<std::uint8_t> whole_;  // an interlaced picture, once decoded
};

}  // namespace engine
