#pragma once

#include <span>

#include "drawing.h"
#include "image.h"

namespace baker {

// Draws at twice the size and halves, which keeps thin lines and filter edges smooth.
Image render_frame(const Frame& frame, int zoom = 1);

// A contact sheet: the frames side by side above their names, for an artist to look at.
Image render_preview(std::span<const Frame> frames, int zoom);

}  // namespace baker
