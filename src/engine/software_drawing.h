// Drawing with SDL's software renderer, the one renderer that needs no GL.
#pragma once

#include <span>

#include "engine/canvas.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Draws one batch of a canvas: `vertices` in the renderer's logical pixels, `indices` counting from the first of them,
// and a texture that holds straight, not premultiplied, colours, and that can be locked to read them. This renderer
// blends only straight colours, fills triangles without filtering, and misreads large ones, so upright pictures under
// one paint are copied as rectangles, turned ones are blended into the window's surface here with GL's filtering,
// normal and additive drawing take a blend mode each, and every other triangle is cut to a size that it reads right.
void draw_in_software(SDL_Renderer* renderer, SDL_Texture* texture, std::span<const Vertex> vertices,
                      std::span<const int> indices);

}  // namespace engine
