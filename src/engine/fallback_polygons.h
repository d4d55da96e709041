// What the compositor cannot draw, several paints across one polygon or a picture that no affine map lays on it, SDL's
// software renderer draws on the composer's surface. Positions are in pixels, y down.
#pragma once

#include <pixman.h>

#include <span>
#include <vector>

#include "engine/canvas.h"
#include "engine/texel_mapping.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Vertex;

namespace engine {
class SoftwarePicture;
}

namespace engine::software {

// SDL's renderer on one surface, made when it is first needed. SDL's rendering calls belong to the thread that made the
// renderer, so it is called from one thread alone: the one that composes a frame's first lane.
class FallbackRenderer {
public:
    explicit FallbackRenderer(SDL_Surface* surface) : surface_(surface) {}
    FallbackRenderer(const FallbackRenderer&) = delete;
    FallbackRenderer& operator=(const FallbackRenderer&) = delete;
    ~FallbackRenderer();

    // Draws the polygon in each of the boxes `changed` that its bounds reach, and nowhere else.
    void draw(SoftwarePicture& picture, std::span<const Vertex* const> corners, const Bounds& bounds,
              std::span<const pixman_box32_t> changed);

private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_ = nullptr;
    std::vector<SDL_Vertex> pieces_;
};

}  // namespace engine::software
