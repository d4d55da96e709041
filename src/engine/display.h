#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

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

    // On SDL's software renderer, when it was asked for or no GL could be had.
    bool in_software() const { return software_; }
    // What mouse positions count in, whatever the window's size.
    Size frame_size() const { return frame_size_; }

    void draw(const Canvas& canvas);
    void present();
    // Top row first, four bytes a pixel in the order red, green, blue, alpha; empty on failure.
    struct Pixels {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;
    };
    // Both between drawing and presenting.
    Pixels read_pixels();
    bool save_png(const std::string& path);

private:
    struct Deleter {
        void operator()(SDL_Renderer* renderer) const;
        void operator()(SDL_Texture* texture) const;
        void operator()(SDL_Window* window) const;
    };
    struct Uploaded {
        std::weak_ptr<const Texture> source;
        std::unique_ptr<SDL_Texture, Deleter> texture;  // null for a damaged picture
    };

    Display() = default;
    SDL_Texture* uploaded(const Texture& texture);
    // Returns why it failed, or nothing.
    std::string upload(const Texture& texture, std::unique_ptr<SDL_Texture, Deleter>& result);

    Size frame_size_;
    bool software_ = false;
    std::unique_ptr<SDL_Window, Deleter> window_;
    std::unique_ptr<SDL_Renderer, Deleter> renderer_;
    std::map<const Texture*, Uploaded> textures_;
    std::vector<Vertex> in_pixels_;
};

}  // namespace engine
