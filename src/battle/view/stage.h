// The battlefield's stacking layers, bottom first, and its sideways scroll.
#pragma once

namespace engine {
class Node;
}

// Children of the battle layer; null until it is built.
extern engine::Node* stage_bg;
extern engine::Node* stage_rock;
extern engine::Node* stage_ufo;
extern engine::Node* stage_sky;
extern engine::Node* stage_labels;
extern engine::Node* stage_streak;  // does not scroll: streaks are laid in world coordinates
extern engine::Node* stage_ctrls;   // does not scroll

inline constexpr float MAX_BATTLE_SCROLL = 140;
extern float g_cur_battle_mov_x;  // from -MAX_BATTLE_SCROLL to 0

void create_stage(engine::Node* battle_layer);
void gravelorx_mov_reset_position(float dx);
