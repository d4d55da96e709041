#include "engine/display.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/log.h"
#include "engine/png_reader.h"
#include "engine/renderer_choice.h"
#include "engine/software_composer.h"

namespace engine {
namespace {

constexpr int BYTES_PER_PIXEL = 4;

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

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

// Where a frame lies in an area of that size, as SDL's renderer places its logical size: as large as it fits, in the
// middle, between black bars.
SDL_Rect letterbox(Size frame, int width, int height) {
    const float scale = std::min(static_cast<float>(width) / frame.width, static_cast<float>(height) / frame.height);
    const int shown_width = static_cast<int>(std::floor(frame.width * scale));
    const int shown_height = static_cast<int>(std::floor(frame.height * scale));
    return {(width - shown_width) / 2, (height - shown_height) / 2, shown_width, shown_height};
}

std::vector<SDL_Rect> sdl_rects(std::span<const PixelRect> areas) {
    std::vector<SDL_Rect> rects;
    rects.reserve(areas.size());
    for (const PixelRect& area : areas) rects.push_back({area.x, area.y, area.width, area.height});
    return rects;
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
    // SDL takes a renderer that is asked for by name before any other. The probe runs before this process starts its
    // own video, so that a child can make its window on a connection of its own.
    const RendererChoice choice = choose_renderer(SDL_GetHint(SDL_HINT_RENDER_DRIVER), probe_gl_renderer);
    if (!choice.why.empty()) log("%s", choice.why.c_str());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail(SDL_GetError());
    std::unique_ptr<Display> display(new Display);
    if (fell_back_to_no_display()) return fail("there is no display");

    SDL_DisplayMode desktop{};
    if (pixels.width == 0 && SDL_GetDesktopDisplayMode(0, &desktop) == 0) pixels = {desktop.w, desktop.h};
    display->frame_size_ = pixels;
    const int width = static_cast<int>(pixels.width);
    const int height = static_cast<int>(pixels.height);
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (mode == Mode::Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    const auto open_window = [&](Uint32 more_flags) {
        display->window_.reset(
            SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags | more_flags));
        return display->window_ != nullptr;
    };
    display->software_ = choice.kind == RendererKind::Software;
    if (!display->software_) {
        if (open_window(SDL_WINDOW_OPENGL)) {
            display->renderer_.reset(
                SDL_CreateRenderer(display->window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
        }
        if (!display->renderer_) {
            log("Warning, no GL renderer (%s), drawing in software", SDL_GetError());
            display->window_.reset();
            display->software_ = true;
        }
    }
    // No GL on this path: SDL would load it for an OpenGL window, and again to put the window's surface on the screen.
    if (display->software_) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (!open_window(0)) return fail(SDL_GetError());
        display->composer_ = SoftwareComposer::make(pixels);
        if (!display->composer_) return fail("there is no room for the picture");
        SDL_AddEventWatch(pointer_to_frame, display.get());
        return display;
    }
    if (!display->renderer_) return fail(SDL_GetError());
    SDL_RenderSetLogicalSize(display->renderer_.get(), width, height);
    return display;
}

Display::Display() = default;

Display::~Display() {
    if (composer_) SDL_DelEventWatch(pointer_to_frame, this);
    // Pictures before the composer, whose fallback renderer holds their straight copies.
    textures_.clear();
    composer_.reset();
    renderer_.reset();
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Display::Uploaded& Display::uploaded(const Texture& texture) {
    auto entry = textures_.lower_bound(&texture);
    if (entry != textures_.end() && entry->first == &texture) return entry->second;
    entry = textures_.emplace_hint(entry, &texture, Uploaded{.source = texture.weak_from_this(), .serial = ++uploads_});
    auto& result = entry->second.texture;

    std::string fault = upload(texture, entry->second);
    if (!fault.empty()) {
        result.reset();
        entry->second.picture.reset();
        log("Error, cannot load the picture %s: %s", texture.path.c_str(), fault.c_str());
        return entry->second;
    }
    if (software_) return entry->second;
    SDL_SetTextureBlendMode(
        result.get(),
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
    return entry->second;
}

// Every picture is kept in 32 bits, whatever it declares: the GL renderers offer no 16-bit format, and the compositor
// reads its pictures in one layout.
std::string Display::upload(const Texture& texture, Uploaded& result) {
    PixelSource source(texture);
    if (std::string fault = source.fault(); !fault.empty()) return fault;
    if (software_) {
        result.picture = SoftwarePicture::make(texture.width, texture.height);
        if (!result.picture) return "there is no room for it";
    } else {
        result.texture.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                               texture.width, texture.height));
        if (!result.texture) return SDL_GetError();
    }

    const int stride = BYTES_PER_PIXEL * texture.width;
    std::vector<std::uint8_t> band(static_cast<std::size_t>(stride) * std::min(BAND_ROWS, texture.height));
    for (int top = 0; top < texture.height;) {
        const int rows = source.read_rows(band);
        if (rows == 0) return source.fault().empty() ? "it ends early" : source.fault();
        const std::span<std::uint8_t> read = std::span(band).first(static_cast<std::size_t>(stride) * rows);
        if (software_) {
            result.picture->write_rows(top, read);
        } else {
            premultiply(read);
            const SDL_Rect rect{0, top, texture.width, rows};
            if (SDL_UpdateTexture(result.texture.get(), &rect, band.data(), stride) != 0) return SDL_GetError();
        }
        top += rows;
    }
    return {};
}

bool Display::draw(const Canvas& canvas) {
    std::erase_if(textures_, [](const auto& entry) { return entry.second.source.expired(); });

    const Rect& view = canvas.view();
    const Vec2 zoom{frame_size_.width / view.size.width, frame_size_.height / view.size.height};
    in_pixels_.assign(canvas.vertices().begin(), canvas.vertices().end());
    for (Vertex& vertex : in_pixels_) {
        vertex.position = {(vertex.position.x - view.left()) * zoom.x, (view.top() - vertex.position.y) * zoom.y};
    }

    // Each triangle's digest covers its texture and its corners, so that another picture in the same place, or a
    // texture at an address that an earlier one had, changes it. A damaged picture draws nothing.
    changes_.begin(frame_size_);
    drawn_.assign(canvas.batches().size(), false);
    for (std::size_t b = 0; b < canvas.batches().size(); ++b) {
        const Canvas::Batch& batch = canvas.batches()[b];
        const Uploaded& upload = uploaded(*batch.texture);
        if (!upload.texture && !upload.picture) continue;
        drawn_[b] = true;
        const std::span<const Vertex> corners(&in_pixels_.at(batch.first_vertex), batch.vertex_count);
        const std::span<const int> indices = canvas.indices().subspan(batch.first_index, batch.index_count);
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const std::array triangle{corners[indices[i]], corners[indices[i + 1]], corners[indices[i + 2]]};
            changes_.add_triangle(digest_of(triangle.data(), sizeof triangle, upload.serial), triangle[0].position,
                                  triangle[1].position, triangle[2].position);
        }
    }
    const std::vector<PixelRect>& changed = changes_.finish();
    if (changed.empty()) return false;
    // A picture drawn and never presented leaves changes on the screen that the next frame's do not cover.
    present_whole_ = unpresented_;
    unpresented_ = true;
    if (software_) {
        compose(canvas, changed);
        return true;
    }

    if (!picture_ && !picture_refused_) {
        picture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                         static_cast<int>(frame_size_.width), static_cast<int>(frame_size_.height)));
        if (picture_) SDL_SetTextureBlendMode(picture_.get(), SDL_BLENDMODE_NONE);
        picture_refused_ = !picture_;
    }
    const bool kept = picture_ && set_target(picture_.get()) == 0;
    // This frame goes to the window alone and leaves the kept picture behind: the next one to reach the picture draws
    // it whole. SDL may leave a texture that it refused as its target, so the window is made the target again.
    if (picture_ && !kept) {
        set_target(nullptr);
        changes_.invalidate();
    }
    if (!kept || changes_.all_changed()) {
        SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer_.get());
        draw_batches(canvas.batches(), in_pixels_, canvas.indices());
    } else {
        const std::vector<SDL_Rect> areas = sdl_rects(changed);
        SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
        SDL_RenderFillRects(renderer_.get(), areas.data(), static_cast<int>(areas.size()));
        geometry_.cut(canvas, in_pixels_, changes_, drawn_);
        draw_batches(geometry_.batches(), geometry_.vertices(), geometry_.indices());
    }
    if (kept) {
        set_target(nullptr);
        // Pixel for pixel, when the window has the picture's size.
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
        const bool same_size = Size{width, height} == frame_size_;
        SDL_SetTextureScaleMode(picture_.get(), same_size ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        if (!same_size) {
            SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
            SDL_RenderClear(renderer_.get());
        }
        SDL_RenderCopy(renderer_.get(), picture_.get(), nullptr, nullptr);
    }
    return true;
}

// Only the changed tiles are composed: the rest of the picture stays from the frames before.
void Display::compose(const Canvas& canvas, const std::vector<PixelRect>& changed) {
    composer_->begin(changed);
    for (const Canvas::Batch& batch : canvas.batches()) {
        SoftwarePicture* picture = uploaded(*batch.texture).picture.get();
        if (!picture) continue;
        composer_->draw(*picture, std::span(in_pixels_).subspan(batch.first_vertex, batch.vertex_count),
                        canvas.indices().subspan(batch.first_index, batch.index_count));
    }
    composer_->finish();
}

void Display::draw_batches(std::span<const Canvas::Batch> batches, std::span<const Vertex> vertices,
                           std::span<const int> indices) {
    for (const Canvas::Batch& batch : batches) {
        SDL_Texture* texture = uploaded(*batch.texture).texture.get();
        if (!texture) continue;
        const Vertex& first = vertices[batch.first_vertex];
        SDL_RenderGeometryRaw(renderer_.get(), texture, &first.position.x, sizeof(Vertex),
                              reinterpret_cast<const SDL_Color*>(&first.paint), sizeof(Vertex), &first.uv.x,
                              sizeof(Vertex), batch.vertex_count, &indices[batch.first_index], batch.index_count,
                              sizeof(int));
    }
}

int Display::set_target(SDL_Texture* texture) {
    return target_call_ ? target_call_(renderer_.get(), texture) : SDL_SetRenderTarget(renderer_.get(), texture);
}

void Display::present() {
    const bool whole = present_whole_ || changes_.all_changed();
    unpresented_ = false;
    if (software_) return present_composed(whole);
    SDL_RenderPresent(renderer_.get());
}

// The composed picture's changed parts go to the window's surface and the screen, where the window shows it pixel for
// pixel; in a window of another size the whole picture is scaled into it, between black bars.
void Display::present_composed(bool whole) {
    SDL_Surface* screen = SDL_GetWindowSurface(window_.get());
    if (!screen) {
        unpresented_ = true;
        return log("Error, the window has no surface to show the picture: %s", SDL_GetError());
    }
    SDL_Surface* frame = composer_->surface();
    // A present that failed leaves the screen as one that was never made: the next one puts everything there.
    const auto put_on_screen = [this](std::span<const SDL_Rect> areas) {
        const int count = static_cast<int>(areas.size());
        if ((present_call_ ? present_call_(window_.get(), areas.data(), count)
                           : SDL_UpdateWindowSurfaceRects(window_.get(), areas.data(), count)) != 0) {
            log("Error, cannot show the picture: %s", SDL_GetError());
            unpresented_ = true;
        }
    };
    if (screen->w == frame->w && screen->h == frame->h) {
        const std::vector<SDL_Rect> areas =
            whole ? std::vector{SDL_Rect{0, 0, frame->w, frame->h}} : sdl_rects(changes_.changed_rects());
        for (const SDL_Rect& area : areas) {
            SDL_Rect to = area;
            SDL_BlitSurface(frame, &area, screen, &to);
        }
        return put_on_screen(areas);
    }
    SDL_Rect shown = letterbox(frame_size_, screen->w, screen->h);
    SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
    // Filtered where the two share a layout, as they do on the desktops that SDL knows.
    if (screen->format->format != frame->format->format || SDL_SoftStretchLinear(frame, nullptr, screen, &shown) != 0)
        SDL_BlitScaled(frame, nullptr, screen, &shown);
    const SDL_Rect all{0, 0, screen->w, screen->h};
    put_on_screen({&all, 1});
}

std::uint64_t Display::fallback_polygons() const { return composer_ ? composer_->fallback_polygons() : 0; }

int Display::pointer_to_frame(void* data, SDL_Event* event) {
    if (event->type != SDL_MOUSEMOTION && event->type != SDL_MOUSEBUTTONDOWN && event->type != SDL_MOUSEBUTTONUP)
        return 0;
    const auto& display = *static_cast<const Display*>(data);
    const Uint32 window = SDL_GetWindowID(display.window_.get());
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(display.window_.get(), &width, &height);
    const SDL_Rect shown = letterbox(display.frame_size_, width, height);
    if (shown.w <= 0 || shown.h <= 0) return 0;
    const float across = display.frame_size_.width / static_cast<float>(shown.w);
    const float down = display.frame_size_.height / static_cast<float>(shown.h);
    const auto place = [&](Sint32& x, Sint32& y) {
        x = static_cast<Sint32>(std::floor(static_cast<float>(x - shown.x) * across));
        y = static_cast<Sint32>(std::floor(static_cast<float>(y - shown.y) * down));
    };
    if (event->type == SDL_MOUSEMOTION && event->motion.windowID == window) {
        place(event->motion.x, event->motion.y);
        event->motion.xrel = static_cast<Sint32>(std::lround(static_cast<float>(event->motion.xrel) * across));
        event->motion.yrel = static_cast<Sint32>(std::lround(static_cast<float>(event->motion.yrel) * down));
    } else if ((event->type == SDL_MOUSEBUTTONDOWN || event->type == SDL_MOUSEBUTTONUP) &&
               event->button.windowID == window) {
        place(event->button.x, event->button.y);
    }
    return 0;
}

// From the kept picture where there is one, since a frame that changed nothing drew nothing on the screen.
Display::Pixels Display::read_pixels() {
    Pixels picture;
    if (software_) {
        const SDL_Surface& frame = *composer_->surface();
        picture.width = frame.w;
        picture.height = frame.h;
        picture.rgba.resize(static_cast<std::size_t>(frame.w) * frame.h * BYTES_PER_PIXEL);
        if (SDL_ConvertPixels(frame.w, frame.h, frame.format->format, frame.pixels, frame.pitch, SDL_PIXELFORMAT_RGBA32,
                              picture.rgba.data(), frame.w * BYTES_PER_PIXEL) != 0) {
            picture.rgba.clear();
        }
        return picture;
    }
    if (picture_ && set_target(picture_.get()) == 0) {
        SDL_QueryTexture(picture_.get(), nullptr, nullptr, &picture.width, &picture.height);
    } else {
        SDL_GetRendererOutputSize(renderer_.get(), &picture.width, &picture.height);
    }
    picture.rgba.resize(static_cast<std::size_t>(picture.width) * picture.height * BYTES_PER_PIXEL);
    if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.rgba.data(),
                             picture.width * BYTES_PER_PIXEL) != 0) {
        picture.rgba.clear();
    }
    set_target(nullptr);
    return picture;
}

bool Display::save_png(const std::string& path) {
    Pixels pixels = read_pixels();
    if (pixels.rgba.empty()) return false;
    const Surface picture(SDL_CreateRGBSurfaceWithFormatFrom(pixels.rgba.data(), pixels.width, pixels.height,
                                                             8 * BYTES_PER_PIXEL, pixels.width * BYTES_PER_PIXEL,
                                                             SDL_PIXELFORMAT_RGBA32));
    return picture && IMG_SavePNG(picture.get(), path.c_str()) == 0;
}

}  // namespace engine
