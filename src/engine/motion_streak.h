#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "engine/texture.h"

namespace engine {

// A fading, additive ribbon behind a moving head. The picture's width runs across the ribbon.
class MotionStreak : public Node {
public:
    static MotionStreak* create(float fade_seconds, float min_segment, float stroke, Color color,
                                std::string_view file);
    MotionStreak(float fade_seconds, float min_segment, float stroke, const Frame& frame);

    // In the parent's coordinates; the node itself stays at (0, 0).
    void move_head(Vec2 head) { head_ = head; }

    void onEnter() override;
    void update(float dt) override;
    void draw(Canvas& canvas) override;

private:
    struct Joint {
        Vec2 position;
        float strength;
    };

    float fade_seconds_;
    float min_segment_;
    float stroke_;
    const Frame& frame_;
    std::optional<Vec2> head_;
    std::vector<Joint> joints_;  // oldest first
};

}  // namespace engine
