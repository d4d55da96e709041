/*
 * Decodes a PNG through libpng into RGBA rows, handed out in portions. The constructor opens the
 * file and reads the header, and each read_rows goes on from next_row_. Failures inside libpng
 * jump back to the setjmp of start or read_into, which return false so that their caller can set
 * error_.
 */
#include "engine/png_reader.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>

namespace engine {
namespace {

constexpr int BYTES_PER_PIXEL = 4;
// At four bytes a pixel this holds a whole image to 1 GiB.
constexpr png_uint_32 MAX_SIDE = 16384;
constexpr std::size_t MESSAGE_SIZE = 200;

// libpng reports through these, and leaves the failing call by a long jump back to its caller's setjmp. The frames that
// it jumps over hold nothing with a destructor.
void on_error(png_structp png, png_const_charp message) {
    std::snprintf(static_cast<char*>(png_get_error_ptr(png)), MESSAGE_SIZE, "%s", message);
    // libpng requires that an error handler does not return.
    png_longjmp(png, 1);
}

// Given to libpng in place of its default handler, which prints warnings to stderr.
void on_warning(png_structp, png_const_charp) {}

}  // namespace

struct PngReader::Decoder {
    std::FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    char message[MESSAGE_SIZE]{};

    Decoder() = default;
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    ~Decoder() {
        // libpng accepts a null png here, so a Decoder that was only partly set up can be
        // destroyed too.
        png_destroy_read_struct(&png, &info, nullptr);
        if (file) std::fclose(file);
    }
};

PngReader::PngReader(const std::string& path) : decoder_(std::make_unique<Decoder>()) {
    decoder_->file = std::fopen(path.c_str(), "rb");
    if (!decoder_->file) {
        error_ = "cannot open it";
        return;
    }
    decoder_->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, decoder_->message, on_error, on_warning);
    if (decoder_->png) decoder_->info = png_create_info_struct(decoder_->png);
    // Covers both allocations, since info stays null when png could not be made.
    if (!decoder_->info) {
        error_ = "out of memory";
        return;
    }
    // The message is empty when start fails on its own row size check and not through libpng.
    if (!start()) error_ = *decoder_->message ? decoder_->message : "it is damaged";
}

PngReader::~PngReader() = default;

bool PngReader::start() {
    png_structp png = decoder_->png;
    png_infop info = decoder_->info;
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, decoder_->file);
    // Has to precede png_read_info, which checks the header against these limits.
    png_set_user_limits(png, MAX_SIDE, MAX_SIDE);
    png_read_info(png, info);
    // Whatever the file holds becomes 8-bit RGBA: palettes and grey expanded, a transparent colour made alpha.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    interlaced_ = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
    if (interlaced_) png_set_interlace_handling(png);
    png_read_update_info(png, info);

    width_ = static_cast<int>(png_get_image_width(png, info));
    height_ = static_cast<int>(png_get_image_height(png, info));
    // The conversions must have led to exactly four bytes a pixel, because the row arithmetic in
    // the reading methods relies on it.
    return png_get_rowbytes(png, info) == std::size_t{BYTES_PER_PIXEL} * width_;
}

int PngReader::read_rows(std::span<std::uint8_t> pixels) {
    const std::size_t stride = std::size_t{BYTES_PER_PIXEL} * width_;
    // Only whole rows are filled: at a width of 100, a buffer of 1000 bytes takes 2 rows of 400.
    // The floor of 1 avoids a division by zero, as this runs before the check of ok().
    const int rows = std::min(static_cast<int>(pixels.size() / std::max<std::size_t>(stride, 1)), rows_left());
    if (!ok() || rows <= 0) return 0;
    if (!read_into(pixels, rows)) {
        error_ = *decoder_->message ? decoder_->message : "it is damaged";
        return 0;
    }
    next_row_ += rows;
    return rows;
}

bool PngReader::read_into(std::span<std::uint8_t> pixels, int rows) {
    const std::size_t stride = std::size_t{BYTES_PER_PIXEL} * width_;
    png_structp png = decoder_->png;
    std::vector<png_bytep> whole_rows;
    // Rows of an interlaced image are complete only after the last pass, so the first call decodes
    // everything into whole_ and later calls just copy from it.
    if (interlaced_ && whole_.empty()) {
        whole_.resize(stride * height_);
        for (int row = 0; row < height_; ++row) whole_rows.push_back(whole_.data() + stride * row);
    }
    // Set again in each call, because the jump point from start ended when that function returned.
    // whole_rows is built before it, so a jump back leaves the vector intact to be destroyed
    // normally.
    if (setjmp(png_jmpbuf(png))) return false;
    if (!interlaced_) {
        for (int row = 0; row < rows; ++row) png_read_row(png, pixels.data() + stride * row, nullptr);
        return true;
    }
    if (!whole_rows.empty()) png_read_image(png, whole_rows.data());
    // next_row_ still names the first row of this portion, as read_rows advances it only after
    // success.
    std::copy_n(whole_.begin() + static_cast<std::ptrdiff_t>(stride * next_row_), stride * rows, pixels.begin());
    return true;
}

}  // namespace engine
