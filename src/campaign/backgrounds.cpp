/*
 * Builds a ground strip and a sky strip of tiles for every map, dresses them from tables of glows
 * and trees, and swaps the wanted pair into the stage. init_xmap has to run once before
 * attach_xmap, which only rewinds and reparents what is already in xmap. The strips stay owned by
 * xmap while they are off the stage, and their endless motions are started only while they are
 * being built. Decoration is chosen by art and tile kind, so maps that share art look alike.
 */
#include "campaign/backgrounds.h"

#include <array>

#include "battle/rules/grid.h"
#include "campaign/regions.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "shell/ui/labels.h"
#include "shell/ui/screen.h"

namespace act = engine::act;

// Plain pointers: the Ref in each Strip is what keeps these nodes alive.
engine::Node* cur_map = nullptr;
engine::Node* cur_sky = nullptr;

namespace {

// Each chapter has its own art, which the tower and the later regions borrow.
constexpr std::array<int, MAP_NUM> ART_OF_MAP{0, 1, 2, 3, 4, 5, 5, 0, 1, 2, 3, 4, 5, 5, 5};
// The art of maps 0 and 7, and the only one with trees in its sky.
constexpr int FOREST_ART = 0;

// Indexed by art, then by tile kind. Map 8 borrows art 1, so its kind 2 is act1_bg2.png.
constexpr std::array<std::array<const char*, MAP_TILE_KIND_NUM>, CHAPTER_NUM> TILE_FRAMES{{
    {"act0_bg0.png", "act0_bg1.png", "act0_bg2.png"},
    {"act1_bg0.png", "act1_bg1.png", "act1_bg2.png"},
    {"act2_bg0.png", "act2_bg1.png", "act2_bg2.png"},
    {"act3_bg0.png", "act3_bg1.png", "act3_bg2.png"},
    {"act4_bg0.png", "act4_bg1.png", "act4_bg2.png"},
    {"act5_bg0.png", "act5_bg1.png", "act5_bg2.png"},
}};

// A flame's glow, which moves between two heights.
struct BobbingGlow {
    // Compared with ART_OF_MAP, not with the map's number, so one row serves each map that borrows
    // the art.
    int art;
    int kind;
    engine::Vec2 at;
    float scale;
    // Both are y positions within the tile. The glow starts at at.y, rises to high, and from then
    // on swings between the two.
    float high;
    float low;
    bool spills_over = true;  // on to the next tile, which must then be drawn first
};

constexpr std::array<BobbingGlow, 5> BOBBING_GLOWS{{
    {.art = 0, .kind = 0, .at = {22.5f, 12.5f}, .scale = 0.8f, .high = 16.5f, .low = 8.5f},
    {.art = 0, .kind = 1, .at = {23, 313}, .scale = 0.8f, .high = 319, .low = 307.9f},
    {.art = 5, .kind = 0, .at = {24.5f, 310.5f}, .scale = 0.35f, .high = 313.5f, .low = 307.5f, .spills_over = false},
    {.art = 5, .kind = 1, .at = {16, 30}, .scale = 0.8f, .high = 34.5f, .low = 25.5f},
    {.art = 5, .kind = 2, .at = {25.5f, 17.5f}, .scale = 0.4f, .high = 20, .low = 14.5f, .spills_over = false},
}};

// A glow that swells and dies away.
struct FlickeringGlow {
    int art;
    int kind;
    engine::Vec2 at;
    float scale;
    // The opacity at the peak; the glow starts from 0 and returns to 0.
    int brightest;
    // Times only the dying away; the swelling takes 1.2 seconds for every glow.
    float fade_seconds;
    bool lags;  // so that the two edges of the field are out of step
};

constexpr std::array<FlickeringGlow, 4> FLICKERING_GLOWS{{
    {.art = 1, .kind = 1, .at = {25, -10}, .scale = 1.25f, .brightest = 130, .fade_seconds = 1.2f, .lags = true},
    {.art = 1, .kind = 1, .at = {21, 329}, .scale = 1.25f, .brightest = 130, .fade_seconds = 1.2f, .lags = false},
    {.art = 2, .kind = 0, .at = {0, -3}, .scale = 1.2f, .brightest = 120, .fade_seconds = 1, .lags = true},
    {.art = 2, .kind = 1, .at = {30.5f, 320}, .scale = 1.2f, .brightest = 120, .fade_seconds = 1, .lags = false},
}};

// One tree hangs into the field from above and one from below; a shadow sways twice as far as its tree.
struct TreePair {
    const char* shadow;
    const char* tree;
    engine::Vec2 upper_at;
    engine::Vec2 lower_at;
    bool upper_flipped;
    bool lower_flipped;
    // The angle to either side of rest.
    float sway;
};

constexpr std::array<TreePair, MAP_TILE_KIND_NUM> TREES{{
    {"tree_shadow2.png", "tree2.png", {46, 345}, {30, -22}, true, true, 6},
    {"tree_shadow1.png", "tree1.png", {40, 330}, {35, -26}, false, false, 10},
    {"tree_shadow3.png", "tree3.png", {45, 346}, {32, -32}, true, false, 3},
}};

// The camera step moves the tile that has left the screen to the far end.
struct Strip {
    void add_tile(int index, engine::Node* tile, int tag) {
        // With this anchor a tile's position is its lower left corner, which is what rewind sets.
        tile->set_anchor(ANCHOR_BOTTOM_LEFT);
        tiles[index] = node->add_child(tile, 0, tag);
    }

    void rewind() const {
        // Stopped first, so that a scroll still under way cannot carry the strip off again after
        // the reset.
        node->stop_all_actions();
        node->set_position(0, 0);
        for (int i = 0; i < MAP_TILE_NUM; ++i) {
            // Tile 0 starts one block left of g_origin, tile 1 on it, and tile 17 sixteen blocks
            // to the right. Slots can be empty if init_xmap ended early.
            if (tiles[i]) tiles[i]->set_position(g_origin + engine::Vec2{BLOCK_SIZE * (i - 1), 0});
        }
    }

    engine::Ref<engine::Node> node;
    // Not owning: the tiles are children of node.
    std::array<engine::Node*, MAP_TILE_NUM> tiles{};
};

struct Background {
    Strip act_map;
    Strip act_sky;
};

std::array<Background, MAP_NUM> xmap;

// Guards the lookups by map and by kind, so it has to be tested before ART_OF_MAP is read.
bool is_tile(int map, int kind) { return map >= 0 && map < MAP_NUM && kind >= 0 && kind < MAP_TILE_KIND_NUM; }

void add_glow(engine::Node* tile, const Look& look, const engine::Action& motion) {
    engine::Sprite* glow = add_sprite(tile, "burst.png", look);
    glow->set_additive(true);
    // The motion repeats without a reset, so it must end where it can begin again: a bobbing glow
    // ends low, a flickering one at opacity 0.
    glow->run_action(act::forever(motion));
}

void add_swaying(engine::Node* tile, const char* frame, const Look& look, bool flipped, float sway) {
    engine::Sprite* sprite = add_sprite(tile, frame, look);
    if (!sprite) return;
    sprite->set_flip_x(flipped);
    // The anchor also picks the side: a tree held at its bottom is the lower one, and its picture
    // is turned upside down.
    sprite->set_flip_y(look.anchor == ANCHOR_BOTTOM);
    // The turns add up to zero, so the tree never drifts. A sway of 6 goes to 6, then -6, then
    // back to 0, in four seconds.
    sprite->run_action(
        act::forever(act::sequence({act::rotate_by(1, sway), act::rotate_by(2, -2 * sway), act::rotate_by(1, sway)})));
}

engine::Node* swap_in(engine::Node* shown, const Strip& strip, engine::Node* layer) {
    // Detached before the add below, so restarting an act on the same map can attach the same
    // strip again. Nothing here would restart the glows and trees if detaching ended their
    // motions, hence the false.
    if (shown) shown->remove_from_parent(false);
    strip.rewind();
    return layer->add_child(strip.node);
}

}  // namespace

void init_xmap() {
    // All nodes exist before any tile is made, so attach_xmap has a strip for every map even if a
    // missing picture ends the loop below.
    for (Background& background : xmap) {
        background.act_map.node = engine::Node::create();
        background.act_sky.node = engine::Node::create();
    }
    for (int map = 0; map < MAP_NUM; ++map) {
        for (int i = 0; i < MAP_TILE_NUM; ++i) {
            // The kinds run 0, 1, 2 and repeat. As 18 is a multiple of 3, the pattern also holds
            // where the strip wraps: tile 17 is kind 2 and tile 0 is kind 0.
            const int kind = i % MAP_TILE_KIND_NUM;
            engine::Sprite* ground = engine::Sprite::create(get_act_bg(map, kind));
            if (!ground) return engine::log("Error, fail to create _bg\n");
            xmap[map].act_map.add_tile(i, ground, GROUND_TILE_TAG);
            // Has to follow add_tile, which adds the tile at z 0; the light may raise it to 1.
            add_map_light(ground, map, kind);

            engine::Node* sky = engine::Node::create();
            xmap[map].act_sky.add_tile(i, sky, SKY_TILE_TAG);
            add_sky_light(sky, map, kind);
        }
    }
}

// The map is used directly as an index, so it must be 0 to MAP_NUM - 1.
void attach_xmap(int map, engine::Node* ground_layer, engine::Node* sky_layer) {
    cur_map = swap_in(cur_map, xmap[map].act_map, ground_layer);
    cur_sky = swap_in(cur_sky, xmap[map].act_sky, sky_layer);
}

const char* get_act_bg(int map, int kind) {
    if (is_tile(map, kind)) return TILE_FRAMES[ART_OF_MAP[map]][kind];
    engine::log("Error, get_act_bg fail to get bg file. map_id=%d,type=%d", map, kind);
    return nullptr;
}

void add_map_light(engine::Node* tile, int map, int kind) {
    if (!tile) return engine::log("add_map_light parent is NULL\n");
    if (!is_tile(map, kind)) return;

    // The whole table is searched, since a tile may have several glows: kind 1 of art 1 has two
    // flickering ones.
    for (const BobbingGlow& glow : BOBBING_GLOWS) {
        if (glow.art != ART_OF_MAP[map] || glow.kind != kind) continue;
        add_glow(
            tile, {.at = glow.at, .scale = glow.scale, .opacity = 90},
            act::sequence({act::move_to(0.3f, {glow.at.x, glow.high}), act::move_to(0.3f, {glow.at.x, glow.low})}));
        if (glow.spills_over) tile->set_z(1);
    }
    for (const FlickeringGlow& glow : FLICKERING_GLOWS) {
        if (glow.art != ART_OF_MAP[map] || glow.kind != kind) continue;
        const engine::Action rest = act::wait(0.5f);
        const engine::Action swell =
            act::sequence({act::fade_to(1.2f, glow.brightest), rest, act::fade_to(glow.fade_seconds, 0)});
        // Both orders last equally long, 3.4 seconds for art 1, so a lagging glow stays half a
        // second behind.
        add_glow(tile, {.at = glow.at, .scale = glow.scale, .opacity = 0},
                 glow.lags ? act::sequence({rest, swell}) : act::sequence({swell, rest}));
        tile->set_z(1);
    }
}

void add_sky_light(engine::Node* tile, int map, int kind) {
    if (!tile) return engine::log("add_sky_light parent is NULL\n");
    if (!is_tile(map, kind) || ART_OF_MAP[map] != FOREST_ART) return;

    const TreePair& pair = TREES[kind];
    const auto add_tree = [&](engine::Vec2 at, engine::Vec2 anchor, bool flipped, float sway) {
        // The shadow is added first, so that it lies beneath its tree.
        add_swaying(tile, pair.shadow, {.at = at, .anchor = anchor, .opacity = 90}, flipped, 2 * sway);
        add_swaying(tile, pair.tree, {.at = at, .anchor = anchor}, flipped, sway);
    };
    add_tree(pair.upper_at, ANCHOR_TOP, pair.upper_flipped, pair.sway);
    // The negative sway makes the lower tree lean the opposite way. For kind 0 the upper tree
    // starts towards 6 and its shadow towards 12, the lower ones towards -6 and -12.
    add_tree(pair.lower_at, ANCHOR_BOTTOM, pair.lower_flipped, -pair.sway);
}
