/*
 * Slides the ground and sky strips together and reuses their tiles, so that a fixed set of
 * MAP_TILE_NUM tiles can scroll on and on.
 */
#include "battle/view/ground_scroll.h"

#include <cmath>

#include "battle/rules/grid.h"
#include "campaign/backgrounds.h"
#include "engine/log.h"
#include "engine/node.h"
#include "shell/ui/screen.h"

namespace {

constexpr float SCROLL_SECONDS = 0.35f;

void scroll_strip(engine::Node& strip, int tile_tag, int from_offset, int to_offset) {
    // The tile that has left the view on the left comes round to the right.
    const float gone_x = g_origin.x - static_cast<float>(from_offset + BLOCK_SIZE);
    // Tile positions are relative to the strip. From offset 0, the tile one block left of the
    // origin jumps MAP_TILE_NUM blocks to the right; the tolerance absorbs float rounding.
    for (engine::Node* tile : strip.children()) {
        if (tile->tag() == tile_tag && std::abs(tile->x() - gone_x) < 0.01f)
            tile->set_x(gone_x + MAP_TILE_NUM * BLOCK_SIZE);
    }
    strip.run_action(engine::act::move_to(SCROLL_SECONDS, {to_offset, 0}));
}

}  // namespace

// Missing strips count as being in place. Otherwise both must sit exactly at the offset.
bool is_ground_at(int offset) {
    const auto x = static_cast<float>(offset);
    return !cur_map || !cur_sky || (cur_map->x() == x && cur_sky->x() == x);
}

void place_ground(int offset) {
    for (engine::Node* strip : {cur_map, cur_sky}) {
        if (strip) strip->set_position({offset, 0});
    }
}

bool scroll_ground(int from_offset, int to_offset) {
    // Both strips are checked before either moves, so one never slides without the other.
    if (!cur_map || !cur_sky) {
        engine::log("cam_move error, %s == null\n", cur_map ? "cur_sky" : "cur_map");
        return false;
    }
    scroll_strip(*cur_map, GROUND_TILE_TAG, from_offset, to_offset);
    scroll_strip(*cur_sky, SKY_TILE_TAG, from_offset, to_offset);
    return true;
}
