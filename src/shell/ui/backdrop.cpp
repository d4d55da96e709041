/*
 * Assembles the menu background from an upper and a lower picture with a strip of moving tiles,
 * and puts the corner logo in a node of its own. Both functions return a node without a parent;
 * the caller adds it and chooses its z.
 */
#include "shell/ui/backdrop.h"

#include "shell/ui/labels.h"
#include "shell/ui/screen.h"

namespace act = engine::act;

namespace {

constexpr int TILE_COUNT = 18;
constexpr float TILE_OVERLAP = 0.5f;  // Hides the seams.
constexpr float SECONDS_PER_TILE = 3;

engine::Sprite* add_screen_wide(engine::Node* parent, const char* frame, const Look& look) {
    engine::Sprite* picture = add_sprite(parent, frame, look);
    // Only ever widens: a picture 960 wide on a screen of 1200 gets 1.25, and a wider one keeps
    // its size. The height is not scaled.
    if (g_visible_size.width > picture->width()) picture->set_scale_x(g_visible_size.width / picture->width());
    return picture;
}

void add_moving_tile(engine::Node* strip, int index) {
    engine::Sprite* tile = add_sprite(strip, "movingbg.png", {.anchor = ANCHOR_BOTTOM_LEFT});
    const float step = tile->width() - TILE_OVERLAP;
    const engine::Vec2 home{static_cast<float>(index) * step, 0};
    tile->set_position(home);
    // Each tile slides one step left and jumps home. With a step of 100, tile 3 goes from 300 to
    // 200 while tile 4 arrives at 300 with the same picture, so the jump is not seen. All tiles
    // need the same duration for this.
    tile->run_action(
        act::forever(act::sequence({act::move_to(SECONDS_PER_TILE, {home.x - step, 0}), act::place(home)})));
}

}  // namespace

engine::Node* create_bg() {
    engine::Node* node = engine::Node::create();
    add_screen_wide(node, "shopbgup.png", {.at = {g_origin.x, visible_rect().top()}, .anchor = ANCHOR_TOP_LEFT});
    const engine::Sprite* lower =
        add_screen_wide(node, "shopbgdown.png", {.at = g_origin, .anchor = ANCHOR_BOTTOM_LEFT});

    engine::Node* strip = node->add_child(engine::Node::create());
    // Two units below the lower picture's top edge, so that no gap shows between them.
    strip->set_position(0, g_origin.y + lower->height() - 2);
    for (int index = 0; index < TILE_COUNT; ++index) add_moving_tile(strip, index);
    return node;
}

engine::Node* create_bg_border() {
    engine::Node* node = engine::Node::create();
    add_sprite(node, "leftlogo.png", {.at = {g_origin.x + 10, visible_rect().top() + 5}, .anchor = ANCHOR_TOP_LEFT});
    return node;
}
