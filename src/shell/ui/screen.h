#pragma once

#include <cstdint>

#include "engine/geometry.h"

namespace engine {
class Director;
}

// Screens are told apart by their aspect alone.
enum SystemType : int { SYS_TYPE_UNKNOWN, SYS_TYPE_3_2, SYS_TYPE_16_9, SYS_TYPE_LONG, SYS_TYPE_4_3 };

// Wider screens of no known kind are stretched instead of cut.
inline constexpr float LONG_SCREEN_ASPECT = 2.1653333f;

// The part of the design area that the screen shows. All of these are written once, at launch.
extern engine::Vec2 g_origin;
extern engine::Size g_visible_size;
extern int txt_scale_value;  // The content scale, which multiplies text scales.
extern int g_sys_type;
extern int g_very_long_screen;
extern int g_move_bg_screen;  // Too narrow for the whole battlefield.
extern int g_fold_mix_inner_screen;

// Frames counted by the current scene.
extern std::uint64_t g_n_fps;

inline float text_scale(float scale) { return scale * static_cast<float>(txt_scale_value); }
inline engine::Rect visible_rect() { return {g_origin, g_visible_size}; }
inline engine::Vec2 screen_centre() { return visible_rect().centre(); }

// Sets the screen kind from the frame size and returns the aspect.
float guess_system_type(const engine::Director* view);
// How far banners and corner buttons move inward, clear of a long screen's round corners.
int banner_pos_x_adjust();
float get_shop_imgbutton_scale_value();
