// Drives the engine as a host and a finger would, on a stepped clock. Positions are world coordinates.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/director.h"

namespace engine {
class Display;
}

namespace harness {

inline constexpr float FRAME_TIME = 1.0f / 60;

// Long runs take the longest frames that the engine allows.
void set_frame_time(float seconds);

void step(int frames = 1);
void run_for(float seconds);
// False when the time ran out first.
bool run_until(const std::function<bool()>& condition, float max_seconds = 10);

// Down, one frame, up, one frame. What a tap sets off with a delay needs more frames.
void tap(engine::Vec2 at);
void tap(const engine::Node* node);
void drag(engine::Vec2 from, engine::Vec2 to, int frames = 10);
void press_back();

engine::Vec2 centre_of(const engine::Node* node);

// Draws the frame on an offscreen display, which costs a good part of a second the first time. Null without one.
engine::Display* draw_frame();
// Draws it to build/screenshots/NAME.png.
bool screenshot(const std::string& name);

// The visible nodes of that class, in drawing order.
template <class T>
std::vector<T*> find_all(engine::Node* root = engine::director().running_scene()) {
    std::vector<T*> found;
    if (!root || !root->is_visible()) return found;
    if (auto* match = dynamic_cast<T*>(root)) found.push_back(match);
    for (engine::Node* child : root->children()) {
        for (T* match : find_all<T>(child)) found.push_back(match);
    }
    return found;
}

// The topmost visible sprite or menu item that shows the frame, or null.
engine::Node* find_sprite(std::string_view frame_name);
// Whether a visible label holds the fragment.
bool shows_text(std::string_view fragment);

}  // namespace harness
