#pragma once

#include <optional>

#include "engine/geometry.h"
#include "engine/scene.h"

namespace engine {

// The game, as its host sees it.
class Application {
public:
    virtual ~Application() = default;
    virtual bool on_launch() = 0;
    virtual void on_enter_background() = 0;
    virtual void on_enter_foreground() = 0;
};

enum class ResolutionPolicy {
    NoBorder,  // fills the screen and cuts the overflow
    ExactFit,  // stretches
};

// Runs one scene at a time on a clock that its host steps.
class Director {
public:
    // A blocking request must not turn into one huge step.
    static constexpr float MAX_FRAME_TIME = 0.1f;

    // The screen in pixels; the host sets it before the launch.
    Size frame_size() const { return frame_size_; }
    void set_frame_size(Size pixels);
    void set_design_resolution(Size size, ResolutionPolicy policy);
    Size design_size() const { return design_size_; }
    Size visible_size() const { return visible_.size; }
    Vec2 visible_origin() const { return visible_.origin; }
    // From a pixel of the frame, counted from its top left.
    Vec2 pixel_to_world(Vec2 pixel) const;

    // Picture pixels to a point: the smaller of the two ratios of the pictures' screen size to the design size.
    void set_content_scale_for(Size resource_size);
    float content_scale() const { return content_scale_; }

    float frame_interval() const { return frame_interval_; }
    void set_frame_interval(float seconds) { frame_interval_ = seconds; }
    // While it is not animating, frames do nothing.
    void set_animating(bool animating) { animating_ = animating; }

    // Shows the scene at once.
    void run_scene(Scene* scene);
    // Switches through white, once the running scene has ticked once more. The last request wins.
    void switch_scene(Scene* scene, float fade_seconds);
    Scene* running_scene() const { return scene_; }
    // No touch begins and the back key does nothing while this holds.
    bool is_switching() const { return switch_.has_value(); }

    // Asks the host to close the program after this frame.
    void end() { ended_ = true; }
    bool has_ended() const { return ended_; }

    // The host's side. Touch positions are world coordinates; a cancelled touch is reported as an end.
    void step(float dt);
    void draw(Canvas& canvas);
    void touch_began(Vec2 world);
    void touch_moved(Vec2 world);
    void touch_ended(Vec2 world);
    // The mouse wheel, or a touchpad's two-finger scroll, as the drag that it stands for.
    void scroll_wheel(Vec2 world, Vec2 drag);
    void back_key();

private:
    struct Switch {
        Ref<Scene> next;  // null once it runs
        float seconds = 0;
        float elapsed = 0;
        bool outgoing_ticked = false;
    };

    void advance_switch(float dt);

    Size frame_size_;
    Size design_size_;
    Rect visible_;
    float content_scale_ = 1;
    float frame_interval_ = 1.0f / 60;
    bool animating_ = true;
    bool ended_ = false;
    Ref<Scene> scene_;
    std::optional<Switch> switch_;
};

Director& director();

}  // namespace engine
