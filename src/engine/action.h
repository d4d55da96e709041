// An action is a plain value that describes a change of a node over time, so it can be kept and run again.
// Actions on one node run side by side:
//
//     icon->run_action(act::sequence({act::wait(0.5f), act::fade_in(0.1f)}));
//     icon->run_action(act::forever(act::rotate_by(1, 360)));
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Node;

struct Action {
    enum class Kind { Wait, MoveTo, MoveBy, ScaleTo, RotateBy, FadeIn, FadeTo, Call };
    struct Step {
        Kind kind = Kind::Wait;
        float seconds = 0;
        Vec2 value;
        bool eased = false;
        std::function<void()> callback;
    };

    std::vector<Step> steps;
    std::optional<std::size_t> loop_start;  // where it goes on after the last step
};

namespace act {

Action wait(float seconds);
Action move_to(float seconds, Vec2 position);
Action move_by(float seconds, Vec2 distance);
Action place(Vec2 position);
Action scale_to(float seconds, float scale);
Action scale_to(float seconds, float scale_x, float scale_y);
Action rotate_by(float seconds, float degrees);
// Always from opacity 0; the other two fades start from the node's opacity.
Action fade_in(float seconds);
Action fade_out(float seconds);
Action fade_to(float seconds, int opacity);
Action call(std::function<void()> callback);

// Only the last of the actions may run for ever.
Action sequence(std::initializer_list<Action> actions);
Action repeat(const Action& action, int times);
Action forever(Action action);
// After a fraction t of the time, 1 - 2^(-10t) of the way is done.
Action ease_out(Action action);

}  // namespace act

// One run of an action on one node.
class ActionRun {
public:
    explicit ActionRun(Action action) : action_(std::move(action)) {}

    void advance(Node& node, float dt);
    void stop() { stopped_ = true; }
    bool is_over() const { return stopped_ || step_ >= action_.steps.size(); }

private:
    Action action_;
    std::size_t step_ = 0;
    float elapsed_ = 0;
    Vec2 from_;
    bool step_begun_ = false;
    bool stopped_ = false;
};

}  // namespace engine
