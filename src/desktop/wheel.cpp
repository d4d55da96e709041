#include "desktop/wheel.h"

#include <SDL.h>

#include "engine/director.h"

namespace desktop {
namespace {

constexpr float PIXELS_PER_NOTCH = 60;  // of the window, so that a notch covers the same share of it at any size

}  // namespace

void turn_wheel(const SDL_MouseWheelEvent& wheel) {
    const float sense = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    // Turning away from the user shows what lies above, as a finger drawn down the window would; turning right shows
    // what lies to the right, as a finger drawn to the left would.
    const engine::Vec2 pixel{static_cast<float>(wheel.mouseX), static_cast<float>(wheel.mouseY)};
    const engine::Vec2 finger{-wheel.preciseX * sense * PIXELS_PER_NOTCH, wheel.preciseY * sense * PIXELS_PER_NOTCH};
    engine::Director& director = engine::director();
    const engine::Vec2 at = director.pixel_to_world(pixel);
    director.scroll_wheel(at, director.pixel_to_world(pixel + finger) - at);
}

}  // namespace desktop
