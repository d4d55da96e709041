#pragma once

#include <optional>

// What keeps a tapping script from playing the game by fixed screen points.
struct GuardScriptData {
    // The look of the battle's exit box. Each part is drawn at its first use and then holds for that battle.
    struct Look {
        struct Position {
            float x = 0;
            float y = 0;
        };
        std::optional<Position> position;
        std::optional<float> scale;
        std::optional<int> opacity;
        std::optional<float> rotation;
    };

    int counter = 0;
    int last_picked_act = 0;  // -1 once the act selection scene has reset the record.
    Look look;                // Assign {} to have a new one drawn.
};

inline GuardScriptData g_guard_script_data;
