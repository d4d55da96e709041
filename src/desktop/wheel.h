#pragma once

struct SDL_MouseWheelEvent;

namespace desktop {

// Scrolls what lies under the pointer as a drag of a fixed length for each notch would, away from the user as a drag
// down. A touchpad's two-finger scroll comes in fractions of a notch.
void turn_wheel(const SDL_MouseWheelEvent& wheel);

}  // namespace desktop
