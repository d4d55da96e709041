/*
 * Moves the engine's director forward one fixed frame at a time and feeds it touches and keys
 * between frames. All waiting comes down to step, so a run depends on the frame time set here and
 * not on the wall clock. The lookups at the end read the running scene as it stands after the last
 * frame, and drawing happens only on request.
 */
#include "support/driver.h"

#include <sanitizer/lsan_interface.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/canvas.h"
#include "engine/display.h"
#include "engine/label.h"
#include "engine/log.h"

// Null unless the program was built with a leak checker.
#pragma weak __lsan_disable
#pragma weak __lsan_enable

namespace harness {

using engine::director;

namespace {

float frame_time = FRAME_TIME;

}  // namespace

void set_frame_time(float seconds) { frame_time = seconds; }

void step(int frames) {
    for (int i = 0; i < frames; ++i) director().step(frame_time);
}

// Rounds up, so a wait shorter than a frame still steps once: 0.01 seconds at 60 frames a second
// is 0.6 of a frame and becomes 1.
void run_for(float seconds) { step(static_cast<int>(std::ceil(seconds / frame_time))); }

bool run_until(const std::function<bool()>& condition, float max_seconds) {
    // The condition is tested before each frame, so one that already holds costs no time, and once
    // more after the last frame. Frames stepped inside the condition are not counted against the
    // limit.
    for (int left = static_cast<int>(max_seconds / frame_time); left > 0 && !condition(); --left) step();
    return condition();
}

void tap(engine::Vec2 at) { drag(at, at, 0); }

void tap(const engine::Node* node) {
    if (!node) return engine::log("Error, the node to tap is not there");
    tap(centre_of(node));
}

void drag(engine::Vec2 from, engine::Vec2 to, int frames) {
    director().touch_began(from);
    step();
    // With 10 frames the first move covers a tenth of the way and the last lands on the end point.
    // With 0 the loop is skipped, and the division with it, which is how tap works.
    for (int i = 1; i <= frames; ++i) {
        director().touch_moved(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
        step();
    }
    director().touch_ended(to);
    step();
}

void press_back() {
    director().back_key();
    step();
}

engine::Vec2 centre_of(const engine::Node* node) {
    const engine::Vec2 centre = node->bounding_box().centre();
    // A bounding box is given in the coordinates of the node's parent, so the parent converts it.
    // A node without one is already in world coordinates.
    return node->parent() ? node->parent()->to_world(centre) : centre;
}

engine::Display* draw_frame() {
    // Never closed: the graphics driver does not survive being shut down among the globals.
    static engine::Display* const display = [] {
        std::string error;
        // The driver loses track of some of what it allocates here, in libraries that it unloads again, where no
        // suppression by name can reach.
        if (__lsan_disable) __lsan_disable();
        auto opened = engine::Display::open("test", director().frame_size(), engine::Display::Mode::Offscreen, error);
        if (__lsan_enable) __lsan_enable();
        // Logged once: the static keeps the null, so later calls return null without trying to
        // open again.
        if (!opened) engine::log("Error, no offscreen display: %s", error.c_str());
        return opened.release();
    }();
    if (!display) return nullptr;

    engine::Canvas canvas;
    director().draw(canvas);
    display->draw(canvas);
    return display;
}

bool screenshot(const std::string& name) {
    engine::Display* display = draw_frame();
    const std::filesystem::path file = KELVARION_BUILD_DIR "/screenshots/" + name + ".png";
    std::filesystem::create_directories(file.parent_path());
    return display && display->save_png(file);
}

engine::Node* find_sprite(std::string_view frame_name) {
    const engine::Frame* frame = engine::find_frame(frame_name);
    const std::vector<engine::Sprite*> sprites = find_all<engine::Sprite>();
    // Searched from the back, because the node drawn last lies on top.
    const auto topmost = std::ranges::find(sprites.rbegin(), sprites.rend(), frame, &engine::Sprite::frame);
    // An unknown name gives a null frame, which could match a sprite that has none, so the frame
    // is checked as well.
    return frame && topmost != sprites.rend() ? *topmost : nullptr;
}

bool shows_text(std::string_view fragment) {
    return std::ranges::any_of(find_all<engine::Label>(), [fragment](const engine::Label* label) {
        return label->opacity() > 0 && label->text().find(fragment) != std::string::npos;
    });
}

}  // namespace harness
