#pragma once

#include <functional>

#include "drawing.h"

namespace baker {

using FrameReader = std::function<std::vector<Frame>(const fs::path&)>;

// Replaces each <guest from="file" frame="name"/> in `host` by that frame, which keeps its own parts and styles.
void admit_guests(Frame& host, const FrameReader& read);

}  // namespace baker
