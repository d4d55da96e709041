#pragma once

#include <string>
#include <vector>

#include "cache.h"
#include "process.h"

namespace baker {

// One sound of a recipe file. assets/README.md describes the notation.
struct Recipe {
    struct Layer {
        std::string score;  // ABC text; empty for a layer that sox synthesises
        Command effects;
    };

    Key key() const;

    std::vector<std::string> names;
    std::vector<Layer> layers;
    Command master;
    std::string loop_length;  // a sox time; empty for a sound that is played once
    bool stereo = false;
};

std::vector<Recipe> read_recipes(const fs::path& source);

// Returns an Ogg Vorbis file.
std::string bake_sound(const Recipe& recipe, const fs::path& soundfont);

}  // namespace baker
