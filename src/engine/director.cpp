/*
 * Maps the frame's pixels to the design's world and runs the current scene. Each step ticks the
 * scheduler, then moves a pending switch along, then drains the autorelease pool. That switch is
 * shared state: draw whitens the picture by its progress, and new touches, the wheel and the back
 * key are ignored until it ends.
 */
#include "engine/director.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/canvas.h"
#include "engine/scheduler.h"
#include "engine/touch_dispatcher.h"

namespace engine {

// Overwrites the design resolution with the frame's own size, so a design resolution of the game's
// must be set afterwards.
void Director::set_frame_size(Size pixels) {
    frame_size_ = pixels;
    set_design_resolution(pixels, ResolutionPolicy::ExactFit);
}

void Director::set_design_resolution(Size size, ResolutionPolicy policy) {
    design_size_ = size;
    Size seen = size;
    if (policy == ResolutionPolicy::NoBorder) {
        const float zoom = std::max(frame_size_.width / size.width, frame_size_.height / size.height);
        // A 1920 by 1080 frame on an 800 by 600 design has zoom 2.4 and sees 800 by 450, from y 75
        // up.
        seen = {std::min(frame_size_.width / zoom, size.width), std::min(frame_size_.height / zoom, size.height)};
    }
    visible_ = {{(size.width - seen.width) / 2, (size.height - seen.height) / 2}, seen};
}

Vec2 Director::pixel_to_world(Vec2 pixel) const {
    return {visible_.left() + pixel.x / frame_size_.width * visible_.size.width,
            visible_.top() - pixel.y / frame_size_.height * visible_.size.height};
}

void Director::set_content_scale_for(Size resource_size) {
    content_scale_ = std::min(resource_size.width / design_size_.width, resource_size.height / design_size_.height);
}

// The local reference keeps the outgoing scene alive through its onExit, when `scene_` is already
// the new one.
void Director::run_scene(Scene* scene) {
    const Ref<Scene> outgoing = std::exchange(scene_, scene);
    if (outgoing) outgoing->onExit();
    if (scene_) scene_->onEnter();
}

void Director::switch_scene(Scene* scene, float fade_seconds) {
    switch_ = Switch{.next = scene, .seconds = fade_seconds};
}

void Director::step(float dt) {
    if (!animating_) return;
    dt = std::clamp(dt, 0.0f, MAX_FRAME_TIME);
    // A request made during the tick starts afresh, and so waits for the next one.
    if (switch_) switch_->outgoing_ticked = true;
    scheduler().tick(dt);
    if (switch_ && switch_->outgoing_ticked) advance_switch(dt);
    drain_autorelease_pool();
}

void Director::advance_switch(float dt) {
    switch_->elapsed += dt;
    // Taken out at half time, under full white, so it is entered only once. With zero seconds the
    // first call both enters it and ends the switch.
    const Ref<Scene> next = switch_->elapsed >= switch_->seconds / 2 ? std::exchange(switch_->next, {}) : Ref<Scene>();
    if (switch_->elapsed >= switch_->seconds) switch_.reset();
    // Last, because entering may ask for the next switch.
    if (next) run_scene(next);
}

void Director::draw(Canvas& canvas) {
    canvas.begin(visible_);
    if (scene_) scene_->visit(canvas);
    if (switch_ && switch_->seconds > 0) {
        // Rises from 0 to 1 at half time and falls back: a quarter of the way through it is 0.5,
        // an alpha of 127.
        const float whiteness = 1 - std::abs(2 * switch_->elapsed / switch_->seconds - 1);
        canvas.fill(visible_, Paint::of(WHITE, static_cast<int>(whiteness * 255)));
    }
}

void Director::touch_began(Vec2 world) {
    if (!switch_) touch_dispatcher().begin(world);
}

// Passed on even during a switch, so that a touch begun before it still gets its end.
void Director::touch_moved(Vec2 world) { touch_dispatcher().move(world); }

void Director::touch_ended(Vec2 world) { touch_dispatcher().end(world); }

void Director::scroll_wheel(Vec2 world, Vec2 drag) {
    if (!switch_) touch_dispatcher().scroll_wheel(world, drag);
}

void Director::back_key() {
    if (!scene_ || switch_) return;
    for (Node* child : scene_->children()) {
        auto* layer = dynamic_cast<Layer*>(child);
        if (layer && layer->is_back_key_enabled()) return layer->keyBackClicked();
    }
}

Director& director() {
    // The handler is registered after every global was made, so it runs before any of them is torn down.
    static auto& instance = *(std::atexit(stop_destroying), new Director);
    return instance;
}

}  // namespace engine
