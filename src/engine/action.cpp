/*
 * Builds actions as flat lists of steps and plays them on a node. The functions in act make
 * actions of one step, and sequence and repeat join such lists with append, so a nested action
 * ends up as one row of steps. ActionRun::advance walks that row by index: start_of takes the
 * node's state as a step begins, and apply sets the node between that state and the step's value.
 */
#include "engine/action.h"

#include <cmath>

#include "engine/node.h"

namespace engine {
namespace {

using Kind = Action::Kind;

Action single(Kind kind, float seconds, Vec2 value = {}) {
    return {{{.kind = kind, .seconds = seconds, .value = value}}};
}

void append(Action& whole, const Action& next) {
    // The loop start is an index into the action's own steps, so it moves by the steps already
    // there: behind two steps, a loop from 0 becomes a loop from 2. This comes before the insert,
    // which changes the size.
    if (next.loop_start) whole.loop_start = whole.steps.size() + *next.loop_start;
    whole.steps.insert(whole.steps.end(), next.steps.begin(), next.steps.end());
}

Vec2 start_of(Kind kind, const Node& node) {
    switch (kind) {
        case Kind::MoveTo:
        case Kind::MoveBy: return node.position();
        case Kind::ScaleTo: return {node.scale_x(), node.scale_y()};
        // Wrapped, or a node that spins for ever would lose precision.
        case Kind::RotateBy: return {std::fmod(node.rotation(), 360.0f), 0};
        case Kind::FadeTo: return {node.opacity(), 0};
        default: return {};
    }
}

void apply(const Action::Step& step, Node& node, Vec2 from, float share) {
    const bool relative = step.kind == Kind::MoveBy || step.kind == Kind::RotateBy;
    const Vec2 to = relative ? from + step.value : step.value;
    const float way = step.eased ? 1 - std::exp2(-10 * share) : share;
    // At share 1 the eased curve has covered only 1 - 2^-10 of the way, about 0.999, so the end
    // value is set outright.
    const Vec2 now = share >= 1 ? to : from + (to - from) * way;
    switch (step.kind) {
        case Kind::MoveTo:
        case Kind::MoveBy: node.set_position(now); break;
        case Kind::ScaleTo: node.set_scale(now.x, now.y); break;
        case Kind::RotateBy: node.set_rotation(now.x); break;
        case Kind::FadeIn:
        case Kind::FadeTo: node.set_opacity(static_cast<int>(now.x)); break;
        case Kind::Call: step.callback(); break;
        case Kind::Wait: break;
    }
}

}  // namespace

namespace act {

Action wait(float seconds) { return single(Kind::Wait, seconds); }
Action move_to(float seconds, Vec2 position) { return single(Kind::MoveTo, seconds, position); }
Action move_by(float seconds, Vec2 distance) { return single(Kind::MoveBy, seconds, distance); }
Action place(Vec2 position) { return move_to(0, position); }
Action scale_to(float seconds, float scale) { return scale_to(seconds, scale, scale); }
Action scale_to(float seconds, float scale_x, float scale_y) {
    return single(Kind::ScaleTo, seconds, {scale_x, scale_y});
}
Action rotate_by(float seconds, float degrees) { return single(Kind::RotateBy, seconds, {degrees, 0}); }
Action fade_in(float seconds) { return single(Kind::FadeIn, seconds, {255, 0}); }
Action fade_out(float seconds) { return fade_to(seconds, 0); }
Action fade_to(float seconds, int opacity) { return single(Kind::FadeTo, seconds, {opacity, 0}); }
Action call(std::function<void()> callback) { return {{{.kind = Kind::Call, .callback = std::move(callback)}}}; }

Action sequence(std::initializer_list<Action> actions) {
    Action whole;
    for (const Action& action : actions) append(whole, action);
    return whole;
}

Action repeat(const Action& action, int times) {
    Action whole;
    for (int i = 0; i < times; ++i) append(whole, action);
    return whole;
}

Action forever(Action action) {
    action.loop_start = 0;
    return action;
}

Action ease_out(Action action) {
    for (Action::Step& step : action.steps) step.eased = true;
    return action;
}

}  // namespace act

void ActionRun::advance(Node& node, float dt) {
    elapsed_ += dt;
    float left_at_last_lap = -1;
    while (!is_over()) {
        const Action::Step& step = action_.steps[step_];
        // Read once, when the steps before have done their work. Read anew in each frame, a
        // move_by would add to a position it had already moved.
        if (!step_begun_) from_ = start_of(step.kind, node);
        step_begun_ = elapsed_ < step.seconds;
        if (step_begun_) {
            apply(step, node, from_, elapsed_ / step.seconds);
            return;
        }
        apply(step, node, from_, 1);
        // What is left counts for the next step: with 1.25 in elapsed_, a looping one-second turn
        // of 360 degrees ends its lap and, in the same call, goes 90 degrees into the next.
        if (step.seconds > 0) elapsed_ -= step.seconds;
        if (++step_ < action_.steps.size() || !action_.loop_start) continue;
        step_ = *action_.loop_start;
        // A loop that takes no time would never let the frame end.
        if (std::exchange(left_at_last_lap, elapsed_) == elapsed_) return;
    }
}

}  // namespace engine
