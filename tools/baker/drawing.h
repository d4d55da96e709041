#pragma once

#include <string>
#include <vector>

#include "kit.h"

namespace baker {

// One picture as plain SVG that refers to nothing outside itself.
struct Frame {
    std::string name;  // with ".png"
    fs::path source;
    int width = 0;
    int height = 0;
    std::string svg;
};

// Every frame of a drawing, or of an album of drawings. assets/README.md describes the notation.
std::vector<Frame> read_frames(const fs::path& source, Kits& kits);

}  // namespace baker
