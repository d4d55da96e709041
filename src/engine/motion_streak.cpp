/*
 * Draws a textured ribbon along the places that a head has passed. Each update ages the joints,
 * drops the faded ones and adds one at the head once it is far enough from the newest; draw joins
 * neighbouring joints with quads.
 */
#include "engine/motion_streak.h"

#include <algorithm>

#include "engine/canvas.h"

namespace engine {

MotionStreak* MotionStreak::create(float fade_seconds, float min_segment, float stroke, Color color,
                                   std::string_view file) {
    const Frame* frame = load_picture(file);
    if (!frame) return nullptr;
    auto* streak = make<MotionStreak>(fade_seconds, min_segment, stroke, *frame);
    streak->set_color(color);
    return streak;
}

MotionStreak::MotionStreak(float fade_seconds, float min_segment, float stroke, const Frame& frame)
    : fade_seconds_(fade_seconds), min_segment_(min_segment), stroke_(stroke), frame_(frame) {}

void MotionStreak::onEnter() {
    schedule_update(Phase::LateUpdate);
    Node::onEnter();
}

void MotionStreak::update(float dt) {
    for (Joint& joint : joints_) joint.strength -= dt / fade_seconds_;
    std::erase_if(joints_, [](const Joint& joint) { return joint.strength <= 0; });
    // A head at rest gets a new joint when the old ones have faded, but a single joint draws
    // nothing.
    if (head_ && (joints_.empty() || (*head_ - joints_.back().position).length() >= min_segment_))
        joints_.push_back({*head_, 1});
}

void MotionStreak::draw(Canvas& canvas) {
    if (joints_.size() < 2) return;
    const std::size_t last = joints_.size() - 1;
    // `side` is -1 on the picture's left edge and 1 on its right.
    const auto edge = [&](std::size_t i, float side) {
        // The direction runs between the joint's two neighbours, so that the quads that meet at a
        // joint share one edge.
        const Vec2 along = joints_[std::min(i + 1, last)].position - joints_[i == 0 ? 0 : i - 1].position;
        // With a stroke of 10 and `along` (0, 20), the edges lie 5 to either side in x. The floor
        // of 1 avoids a division by zero when the joints coincide.
        const Vec2 across = Vec2{along.y, -along.x} * (side * stroke_ / 2 / std::max(along.length(), 1.0f));
        const float share = static_cast<float>(i) / static_cast<float>(last);
        return Vertex{canvas.transform().apply(joints_[i].position + across),
                      Paint::of(color(), static_cast<int>(joints_[i].strength * 255), true),
                      {side < 0 ? frame_.uv_top_left.x : frame_.uv_bottom_right.x,
                       frame_.uv_top_left.y + (frame_.uv_bottom_right.y - frame_.uv_top_left.y) * share}};
    };
    for (std::size_t i = 0; i < last; ++i) {
        canvas.draw_quad(*frame_.texture, {edge(i, -1), edge(i, 1), edge(i + 1, 1), edge(i + 1, -1)});
    }
}

}  // namespace engine
