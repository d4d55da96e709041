#pragma once

#include <map>
#include <string>

#include "image.h"

namespace baker {

// A texture and the text file that says what lies where in it.
struct IndexedTexture {
    std::string png;
    std::string index;
};

// The index is a plist; `frames` are by name.
IndexedTexture bake_sheet(const std::string& texture_name, std::map<std::string, Image> frames);

}  // namespace baker
