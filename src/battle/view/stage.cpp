/*
 * Builds the layers on which the battle is drawn and moves the scrolling ones together by one
 * shared, clamped offset, g_cur_battle_mov_x.
 */
#include "battle/view/stage.h"

#include <algorithm>

#include "battle/rules/grid.h"
#include "engine/node.h"

engine::Node* stage_bg = nullptr;
engine::Node* stage_rock = nullptr;
engine::Node* stage_ufo = nullptr;
engine::Node* stage_sky = nullptr;
engine::Node* stage_labels = nullptr;
engine::Node* stage_streak = nullptr;
engine::Node* stage_ctrls = nullptr;

float g_cur_battle_mov_x = 0;

void create_stage(engine::Node* battle_layer) {
    for (engine::Node** layer : {&stage_bg, &stage_rock, &stage_ufo, &stage_sky, &stage_labels, &stage_streak})
        *layer = battle_layer->add_child(engine::Node::create());
    stage_ctrls = battle_layer->add_child(engine::Node::create(), 1);
    // A change of 0 applies the offset that is already stored, so freshly built layers take up the
    // current scroll.
    gravelorx_mov_reset_position(0);
}

void gravelorx_mov_reset_position(float dx) {
    // At -130 a further -30 stops at -140 rather than -160.
    g_cur_battle_mov_x = std::clamp(g_cur_battle_mov_x + dx, -MAX_BATTLE_SCROLL, 0.0f);
    for (engine::Node* layer : {stage_bg, stage_sky}) layer->set_position(g_cur_battle_mov_x - BLOCK_SIZE, 0);
    for (engine::Node* layer : {stage_rock, stage_ufo, stage_labels}) layer->set_position(g_cur_battle_mov_x, 0);
}
