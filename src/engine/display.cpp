#include "engine/display.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <optional>
#include <span>

#include "engine/log.h"
#include "engine/png_reader.h"

namespace engine {
namespace {

constexpr int BYTES_PER_PIXEL = 4;

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

Surface make_surface(int width, int height) {
    return Surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 8 * BYTES_PER_PIXEL, SDL_PIXELFORMAT_RGBA32));
}

// A picture goes to its texture this many rows at a time, decoded and premultiplied on the way: it is never held whole.
constexpr int BAND_ROWS = 64;

void premultiply(std::span<std::uint8_t> pixels) {
    for (std::size_t at = 0; at + BYTES_PER_PIXEL <= pixels.size(); at += BYTES_PER_PIXEL) {
        const std::uint8_t alpha = pixels[at + 3];
        if (alpha == 255) continue;
        for (std::size_t channel = at; channel < at + 3; ++channel)
            pixels[channel] = static_cast<std::uint8_t>(pixels[channel] * alpha / 255);
    }
}

// Hands out a picture's pixels as 8-bit RGBA, the next rows at each call, from its file or from memory.
class PixelSource {
public:
    explicit PixelSource(const Texture& texture) : texture_(texture) {
        if (!texture.path.empty()) file_.emplace(texture.path);
    }

    std::string fault() const {
        if (file_ && !file_->ok()) return file_->error();
        if (file_ && (file_->width() != texture_.width || file_->height() != texture_.height))
            return "its size has changed";
        if (!file_ && texture_.rgba.size() != std::size_t{BYTES_PER_PIXEL} * texture_.width * texture_.height)
            return "its pixels do not fill it";
        return {};
    }

    int read_rows(std::span<std::uint8_t> pixels) {
        if (file_) return file_->read_rows(pixels);
        const std::size_t stride = std::size_t{BYTES_PER_PIXEL} * texture_.width;
        const auto rows = std::min<std::size_t>(pixels.size() / stride, texture_.rgba.size() / stride - next_row_);
        std::copy_n(texture_.rgba.begin() + static_cast<std::ptrdiff_t>(next_row_ * stride), rows * stride,
                    pixels.begin());
        next_row_ += rows;
        return static_cast<int>(rows);
    }

private:
    const Texture& texture_;
    std::optional<PngReader> file_;
    std::size_t next_row_ = 0;
};

// With no display server SDL falls back to a driver that shows nothing, unless one was asked for by name.
bool fell_back_to_no_display() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace

void Display::Deleter::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
void Display::Deleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
void Display::Deleter::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }

std::unique_ptr<Display> Display::open(const char* title, Size pixels, Mode mode, std::string& error) {
    const auto fail = [&error](const char* reason) {
        error = reason;
        return nullptr;
    };
    if (mode == Mode::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail(SDL_GetError());
    std::unique_ptr<Display> display(new Display);
    if (fell_back_to_no_display()) return fail("there is no display");

    SDL_DisplayMode desktop{};
    if (pixels.width == 0 && SDL_GetDesktopDisplayMode(0, &desktop) == 0) pixels = {desktop.w, desktop.h};
    display->frame_size_ = pixels;
    const int width = static_cast<int>(pixels.width);
    const int height = static_cast<int>(pixels.height);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (mode == Mode::Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    display->window_.reset(
        SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags));
    if (!display->window_) return fail(SDL_GetError());
    // SDL's software renderer has no blend mode for premultiplied colours; Mesa's software GL does.
    display->renderer_.reset(
        SDL_CreateRenderer(display->window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!display->renderer_) return fail(SDL_GetError());
    SDL_RenderSetLogicalSize(display->renderer_.get(), width, height);
    return display;
}

Display::~Display() {
    textures_.clear();
    renderer_.reset();
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

SDL_Texture* Display::uploaded(const Texture& texture) {
    const auto [entry, is_new] = textures_.try_emplace(&texture, Uploaded{.source = texture.weak_from_this()});
    auto& result = entry->second.texture;
    if (!is_new) return result.get();

    std::string fault = upload(texture, result);
    if (!fault.empty()) {
        result.reset();
        log("Error, cannot load the picture %s: %s", texture.path.c_str(), fault.c_str());
        return nullptr;
    }
    SDL_SetTextureBlendMode(
        result.get(),
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
    return result.get();
}

// Every picture is kept in 32 bits, whatever it declares: the GL renderers offer no 16-bit format, and SDL's software
// renderer, which offers RGB565, draws one triangle of each quad of such a texture from the wrong bytes.
std::string Display::upload(const Texture& texture, std::unique_ptr<SDL_Texture, Deleter>& result) {
    PixelSource source(texture);
    if (std::string fault = source.fault(); !fault.empty()) return fault;
    result.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.width,
                                   texture.height));
    if (!result) return SDL_GetError();

    const int stride = BYTES_PER_PIXEL * texture.width;
    std::vector<std::uint8_t> band(static_cast<std::size_t>(stride) * std::min(BAND_ROWS, texture.height));
    for (int top = 0; top < texture.height;) {
        const int rows = source.read_rows(band);
        if (rows == 0) return source.fault().empty() ? "it ends early" : source.fault();
        premultiply(std::span(band).first(static_cast<std::size_t>(stride) * rows));
        const SDL_Rect rect{0, top, texture.width, rows};
        if (SDL_UpdateTexture(result.get(), &rect, band.data(), stride) != 0) return SDL_GetError();
        top += rows;
    }
    return {};
}

void Display::draw(const Canvas& canvas) {
    std::erase_if(textures_, [](const auto& entry) { return entry.second.source.expired(); });

    const Rect& view = canvas.view();
    const Vec2 zoom{frame_size_.width / view.size.width, frame_size_.height / view.size.height};
    in_pixels_.assign(canvas.vertices().begin(), canvas.vertices().end());
    for (Vertex& vertex : in_pixels_) {
        vertex.position = {(vertex.position.x - view.left()) * zoom.x, (view.top() - vertex.position.y) * zoom.y};
    }

    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer_.get());
    for (const Canvas::Batch& batch : canvas.batches()) {
        SDL_Texture* texture = uploaded(*batch.texture);
        if (!texture) continue;
        const Vertex& first = in_pixels_.at(batch.first_vertex);
        SDL_RenderGeometryRaw(renderer_.get(), texture, &first.position.x, sizeof(Vertex),
                              reinterpret_cast<const SDL_Color*>(&first.paint), sizeof(Vertex), &first.uv.x,
                              sizeof(Vertex), batch.vertex_count, &canvas.indices()[batch.first_index],
                              batch.index_count, sizeof(int));
    }
}

void Display::present() { SDL_RenderPresent(renderer_.get()); }

bool Display::save_png(const std::string& path) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    const Surface picture = make_surface(width, height);
    return picture &&
           SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture->pixels, picture->pitch) ==
               0 &&
           IMG_SavePNG(picture.get(), path.c_str()) == 0;
}

}  // namespace engine
