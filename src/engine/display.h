#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/canvas.h"
#include "engine/changed_tiles.h"

struct SDL_Rect;
union SDL_Event;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class SoftwareComposer;
class SoftwarePicture;

// A window that shows canvases. It can be resized, and keeps its first aspect between black bars.
class Display {
public:
    enum class Mode {
        Windowed,
        Fullscreen,
        Offscreen,  // needs no display server
    };

    // A size of 0 takes the desktop's. On failure it returns null and says why in `error`.
    static std::unique_ptr<Display> open(const char* title, Size pixels, Mode mode, std::string& error);
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

    // Drawing in software: when it was asked for, when GL is itself drawn by the processor, or when no GL could be
    // had. Then no SDL renderer draws on the window: each frame is composed in a picture of the display's own, and
    // only what changed is copied to the window's surface and put on the screen.
    bool in_software() const { return software_; }
    // What mouse positions count in, whatever the window's size.
    Size frame_size() const { return frame_size_; }

    // Draws what differs from the last picture, and returns false when nothing does: then there is nothing to
    // present either.
    bool draw(const Canvas& canvas);
    // Puts what the last draw changed on the screen.
    void present();
    // The next draw draws everything, as a window that was exposed or resized needs.
    void invalidate() { changes_.invalidate(); }
    // Top row first, four bytes a pixel in the order red, green, blue, alpha; empty on failure.
    struct Pixels {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;
    };
    // The last picture drawn.
    Pixels read_pixels();
    bool save_png(const std::string& path);

    // What turns drawing to a texture, or back to the window for null, as SDL_SetRenderTarget does: 0 when it could.
    // A test puts one here that fails as a driver may; null is SDL's own.
    using TargetCall = int (*)(SDL_Renderer*, SDL_Texture*);
    void set_target_call(TargetCall call) { target_call_ = call; }
    // What puts parts of the window's surface on the screen in software, as SDL_UpdateWindowSurfaceRects does: 0 when
    // it could. A test puts one here that records them; null is SDL's own.
    using PresentCall = int (*)(SDL_Window*, const SDL_Rect*, int);
    void set_present_call(PresentCall call) { present_call_ = call; }
    // In software: the polygons that the compositor left to the fallback renderer so far.
    std::uint64_t fallback_polygons() const;

private:
    struct Deleter {
        void operator()(SDL_Renderer* renderer) const;
        void operator()(SDL_Texture* texture) const;
        void operator()(SDL_Window* window) const;
    };
    struct Uploaded {
        std::weak_ptr<const Texture> source;
        std::unique_ptr<SDL_Texture, Deleter> texture;  // on GL; null for a damaged picture
        std::unique_ptr<SoftwarePicture> picture;       // in software; null for a damaged picture
        std::uint64_t serial = 0;                       // tells a texture from one that took its address later
    };

    Display();
    Uploaded& uploaded(const Texture& texture);
    // Returns why it failed, or nothing.
    std::string upload(const Texture& texture, Uploaded& result);
    void compose(const Canvas& canvas, const std::vector<PixelRect>& changed);
    void present_composed(bool whole);
    // Turns mouse positions from the window's points to the frame's pixels, where no renderer does.
    static int pointer_to_frame(void* display, SDL_Event* event);
    void draw_batches(std::span<const Canvas::Batch> batches, std::span<const Vertex> vertices,
                      std::span<const int> indices);
    int set_target(SDL_Texture* texture);

    Size frame_size_;
    bool software_ = false;
    std::unique_ptr<SDL_Window, Deleter> window_;
    std::unique_ptr<SDL_Renderer, Deleter> renderer_;
    std::map<const Texture*, Uploaded> textures_;
    std::uint64_t uploads_ = 0;
    std::vector<Vertex> in_pixels_;
    ChangedTiles changes_;
    ChangedGeometry geometry_;
    std::vector<bool> drawn_;  // by batch: whether its picture could be loaded
    // On GL, holds the picture between frames, so that only its changed parts are drawn again; null where the renderer
    // cannot draw into a texture, and then every changed frame is drawn whole.
    std::unique_ptr<SDL_Texture, Deleter> picture_;
    bool picture_refused_ = false;
    // In software, where only what changed is presented.
    std::unique_ptr<SoftwareComposer> composer_;
    bool unpresented_ = false;  // a frame drawn and not yet on the screen, or whose present failed
    bool present_whole_ = false;
    TargetCall target_call_ = nullptr;
    PresentCall present_call_ = nullptr;
};

}  // namespace engine
