#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/node.h"
#include "engine/texture.h"

namespace engine {

// What a particle plist holds, under the names of these fields. Lengths are points, times seconds, angles degrees
// counterclockwise from the right. A Range is a number or a string "mean spread", a Vec2 a string "x y", and a colour
// a string "r g b a" from 0 to 1. Only `frame` is required.
struct ParticleRecipe {
    struct Range {
        float mean = 0;
        float spread = 0;
    };
    using Rgba = std::array<float, 4>;

    // Loads it once. A missing or damaged file is logged and gives null.
    static const ParticleRecipe* load(std::string_view file);

    const Frame* frame = nullptr;  // the name of a loaded frame, or of a picture file
    int max_particles = 50;
    float duration = -1;  // of the emission; negative for ever
    int burst = 0;        // particles at the start
    float rate = 0;       // particles a second
    bool additive = false;
    Range life{1, 0};
    Vec2 area;  // half the width and height of the box that they start in
    Range angle;
    Range speed;
    Vec2 gravity;
    Range radial;      // acceleration away from the emitter
    Range tangential;  // acceleration around it
    float drag = 0;    // share of the speed lost in a second
    Range start_size{10, 0};
    Range end_size{10, 0};
    Range rotation;
    Range spin;  // degrees a second
    Rgba start_color{1, 1, 1, 1};
    Rgba end_color{1, 1, 1, 0};
    Rgba color_spread{};
    float fade_in = 0;  // share of the life over which a particle appears
};

// Advances whenever it is in the running scene, drawn or not. A finite system goes inactive when its emission ends, and
// removes itself from its parent when its last particle has died.
class ParticleSystem : public Node {
public:
    // Free particles stay where they were emitted; relative ones follow the emitter.
    enum class PositionType { Free, Relative };

    static ParticleSystem* create(std::string_view file);
    explicit ParticleSystem(const ParticleRecipe& recipe);

    void set_position_type(PositionType type) { position_type_ = type; }
    void set_additive(bool additive) { additive_ = additive; }
    bool is_active() const { return active_; }
    int particle_count() const { return static_cast<int>(particles_.size()); }
    // Drops every particle and starts the emission anew.
    void reset();

    void onEnter() override;
    void update(float dt) override;
    void draw(Canvas& canvas) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Vec2 emitter;  // where the emitter was in the world at its birth
        float age;     // 0 to 1
        float ageing;  // a second
        float radial;
        float tangential;
        float start_size;
        float end_size;
        Vec2 facing;                // of unit length
        float spin;                 // radians a second
        ParticleRecipe::Rgba tint;  // added to the recipe's colours
    };

    void emit(float dt);

    const ParticleRecipe& recipe_;
    std::vector<Particle> particles_;
    PositionType position_type_ = PositionType::Free;
    bool additive_;
    bool active_ = true;
    float elapsed_ = 0;
    float owed_;  // particles due but not yet emitted
    Vec2 last_emitter_;
};

}  // namespace engine
