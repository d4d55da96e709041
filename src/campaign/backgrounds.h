// The battlefields' backgrounds: endless strips of tiles, all built up front so that an act's start creates nothing.
#pragma once

namespace engine {
class Node;
}

inline constexpr int MAP_TILE_NUM = 18;
inline constexpr int MAP_TILE_KIND_NUM = 3;
inline constexpr int GROUND_TILE_TAG = 10;
inline constexpr int SKY_TILE_TAG = 11;

// The strips of the act being played; null before the first act.
extern engine::Node* cur_map;
extern engine::Node* cur_sky;

void init_xmap();
// Makes the map's strips the current ones, rewound to their start, in place of any other map's.
void attach_xmap(int map, engine::Node* ground_layer, engine::Node* sky_layer);

// The picture of a ground tile, or null.
const char* get_act_bg(int map, int kind);
void add_map_light(engine::Node* tile, int map, int kind);
void add_sky_light(engine::Node* tile, int map, int kind);
