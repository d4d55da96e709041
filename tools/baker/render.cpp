/*
 * Renders SVG text to straight-alpha images, and lays out frames on a captioned preview sheet.
 * Each drawing is rendered by librsvg onto a larger cairo surface, whose blocks of pixels are then
 * averaged into one pixel each. The sheet is made in two passes: the first finds the places and
 * draws background and captions, the second renders the frames in parallel and blends them on.
 */
#include "render.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "error.h"
#include "jobs.h"

namespace baker {
namespace {

constexpr int OVERSAMPLING = 2;

// A soft limit: a single frame wider than this still gets a row, and the sheet grows to hold it.
constexpr int PREVIEW_WIDTH = 1600;
constexpr int PREVIEW_GAP = 8;
constexpr int CAPTION_HEIGHT = 14;
// An estimate, used to keep captions apart: a name of 12 letters reserves 72 pixels.
constexpr int CAPTION_LETTER_WIDTH = 6;

[[noreturn]] void throw_glib_error(GError* error) {
    // The message belongs to the error, so it is copied before the error is freed.
    const std::string message = error->message;
    g_error_free(error);
    throw Error(message);
}

// Averages one block of cairo's premultiplied ARGB words into a straight-alpha pixel.
Pixel average_block(const unsigned char* block, std::ptrdiff_t stride) {
    unsigned a = 0, r = 0, g = 0, b = 0;
    for (int y = 0; y < OVERSAMPLING; ++y) {
        for (int x = 0; x < OVERSAMPLING; ++x) {
            std::uint32_t word = 0;
            std::memcpy(&word, block + y * stride + x * sizeof word, sizeof word);
            a += word >> 24;
            r += word >> 16 & 0xff;
            g += word >> 8 & 0xff;
            b += word & 0xff;
        }
    }
    if (a == 0) return {};
    // The colour sums are premultiplied, so dividing by the alpha sum undoes that and weighs each
    // sample by its opacity. One opaque red sample among three clear ones gives a = 255 and r =
    // 255: full red with alpha (255 + 2) / 4 = 64, not a darkened red.
    const auto straight = [a](unsigned sum) {
        return static_cast<std::uint8_t>(std::min(255U, (sum * 255 + a / 2) / a));
    };
    constexpr unsigned SAMPLES = OVERSAMPLING * OVERSAMPLING;
    return {straight(r), straight(g), straight(b), static_cast<std::uint8_t>((a + SAMPLES / 2) / SAMPLES)};
}

Image render_svg(const std::string& svg, int width, int height) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    if (!handle) throw_glib_error(error);

    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width * OVERSAMPLING, height * OVERSAMPLING),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, 1.0 * width * OVERSAMPLING, 1.0 * height * OVERSAMPLING};
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) throw_glib_error(error);
    // Cairo must finish its pending drawing before the pixels are read directly.
    cairo_surface_flush(surface.get());

    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(surface.get());
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // A Pixel is as large as a cairo word, four bytes. For x = 3, y = 1 the block starts
            // two rows down and 24 bytes in, at column 6 of the surface.
            image.at(x, y) = average_block(data + (y * stride + x * sizeof(Pixel)) * OVERSAMPLING, stride);
        }
    }
    return image;
}

// `opaque` keeps its alpha, which is taken to be 255. A channel of 200 at alpha 128 over 100 gives
// (200 * 128 + 100 * 127) / 255 = 150.
void blend_onto(Image& opaque, const Image& image, Atlas::Place place) {
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Pixel over = image.at(x, y);
            Pixel& under = opaque.at(place.x + x, place.y + y);
            for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b}) {
                under.*channel =
                    static_cast<std::uint8_t>((over.*channel * over.a + under.*channel * (255 - over.a)) / 255);
            }
        }
    }
}

}  // namespace

Image render_frame(const Frame& frame, int zoom) {
    Image image = render_svg(frame.svg, frame.width * zoom, frame.height * zoom);
    // Needed because averaging leaves fully clear pixels black.
    bleed_colours(image);
    return image;
}

Image render_preview(std::span<const Frame> frames, int zoom) {
    std::vector<Atlas::Place> places;
    std::string captions;
    Atlas::Place next{PREVIEW_GAP, PREVIEW_GAP};
    // Starting at 1 gives a valid surface even when there are no frames.
    int width = 1;
    int height = 1;
    for (const Frame& frame : frames) {
        const std::string caption = fs::path(frame.name).stem();
        const int cell = std::max(frame.width * zoom, static_cast<int>(caption.size()) * CAPTION_LETTER_WIDTH);
        // The first frame of a row never wraps, however wide it is. `height` already lies a gap
        // below the lowest caption, so it is the top of the next row: a frame 40 pixels high at y
        // = 8 has its bottom at 62, and the next row starts at 70.
        if (next.x > PREVIEW_GAP && next.x + cell > PREVIEW_WIDTH) next = {PREVIEW_GAP, height};
        places.push_back(next);
        const int bottom = next.y + frame.height * zoom + CAPTION_HEIGHT;
        captions +=
            "<text x='" + std::to_string(next.x) + "' y='" + std::to_string(bottom) + "'>" + caption + "</text>";
        next.x += cell + PREVIEW_GAP;
        width = std::max(width, next.x);
        height = std::max(height, bottom + PREVIEW_GAP);
    }

    Image sheet = render_svg("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 " + std::to_string(width) + " " +
                                 std::to_string(height) + "' font-family='sans-serif' font-size='11'>" +
                                 "<rect width='100%' height='100%' fill='#6ba344'/>" + captions + "</svg>",
                             width, height);
    std::vector<Job> jobs;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // The jobs share the sheet without a lock because their places do not overlap. They hold
        // references to locals, which is sound since run_jobs() joins its threads before it
        // returns.
        jobs.push_back({frames[i].source, [&, i] { blend_onto(sheet, render_frame(frames[i], zoom), places[i]); }});
    }
    run_jobs(jobs);
    return sheet;
}

}  // namespace baker
