/*
 * Loads particle recipes from plists and runs the systems that play them. A system keeps a
 * reference to its recipe, not a copy, so the recipe has to outlive it. In each frame update moves
 * and ages the particles, drops the dead, and then either emits more or, with the emission over
 * and no particle left, takes the system off its parent. draw changes none of this state: it works
 * out size and colour from each particle's age.
 */
#include "engine/particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "engine/asset_cache.h"
#include "engine/canvas.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/plist.h"

namespace engine {
namespace {

constexpr float RADIANS_PER_DEGREE = std::numbers::pi_v<float> / 180;
// Bounds both max_particles and burst as they are read.
constexpr float MOST_PARTICLES = 10000;
// A recipe's spread can take a life to zero or below, and the ageing rate divides by it. A life of
// 0.5 with a spread of 1 may come out as -0.4, which becomes 0.001 and ages at 1000 a second.
constexpr float SHORTEST_LIFE = 0.001f;

// Decoration has a generator of its own, so that it never disturbs the game's draws.
float vary(float mean, float spread) {
    // One default-seeded generator serves all systems, so the draws of one shift those of the
    // next.
    static std::minstd_rand generator;
    if (spread == 0) return mean;
    // The generator's value is scaled to run from about -1 to 1, so a mean of 5 and a spread of 2
    // give 3 to 7.
    return mean + spread * (static_cast<float>(generator()) * (2.0f / static_cast<float>(std::minstd_rand::max())) - 1);
}

float vary(ParticleRecipe::Range range) { return vary(range.mean, range.spread); }

// Leaves a field as it is when its key is missing.
class RecipeReader {
public:
    explicit RecipeReader(pugi::xml_node dict) : dict_(dict) {}

    void read(const char* key, std::span<float> numbers) {
        // The read stands before sound_ in the &&, so later fields are still parsed after a bad
        // one. A missing key counts as zero numbers, which is no error.
        sound_ = plist::read_numbers(plist::value_of(dict_, key), numbers) >= 0 && sound_;
    }
    void read(const char* key, float& number) { read(key, {&number, 1}); }
    void read(const char* key, ParticleRecipe::Range& range) { read_pair(key, range.mean, range.spread); }
    void read(const char* key, Vec2& vector) { read_pair(key, vector.x, vector.y); }
    void read(const char* key, int& count) {
        auto number = static_cast<float>(count);
        read(key, number);
        // Clamped before the cast, because converting a float that int cannot hold is undefined. A
        // fraction is cut off: 12.7 gives 12.
        count = static_cast<int>(std::clamp(number, 0.0f, MOST_PARTICLES));
    }
    bool is_sound() const { return sound_; }

private:
    void read_pair(const char* key, float& first, float& second) {
        // Starts from the present values, so that text with a single number, such as "5" for a
        // Range, sets the mean and leaves the spread.
        std::array pair{first, second};
        read(key, pair);
        first = pair[0];
        second = pair[1];
    }

    pugi::xml_node dict_;
    bool sound_ = true;
};

std::shared_ptr<ParticleRecipe> read_recipe(const std::string& file) {
    pugi::xml_document document;
    const pugi::xml_node dict = plist::load(document, file);
    if (!dict) return nullptr;

    ParticleRecipe recipe;
    recipe.frame = load_picture(plist::value_of(dict, "frame").child_value());
    // A plist boolean is an element named true or false, without text, hence the test of the name.
    recipe.additive = plist::value_of(dict, "additive").name() == std::string_view("true");
    RecipeReader reader(dict);
    reader.read("max_particles", recipe.max_particles);
    reader.read("duration", recipe.duration);
    reader.read("burst", recipe.burst);
    reader.read("rate", recipe.rate);
    reader.read("life", recipe.life);
    reader.read("area", recipe.area);
    reader.read("angle", recipe.angle);
    reader.read("speed", recipe.speed);
    reader.read("gravity", recipe.gravity);
    reader.read("radial", recipe.radial);
    reader.read("tangential", recipe.tangential);
    reader.read("drag", recipe.drag);
    reader.read("start_size", recipe.start_size);
    reader.read("end_size", recipe.end_size);
    reader.read("rotation", recipe.rotation);
    reader.read("spin", recipe.spin);
    reader.read("start_color", recipe.start_color);
    reader.read("end_color", recipe.end_color);
    reader.read("color_spread", recipe.color_spread);
    reader.read("fade_in", recipe.fade_in);
    if (recipe.frame && reader.is_sound()) return std::make_shared<ParticleRecipe>(recipe);
    log("Error, the particle file %s is damaged", files::full_path(file).c_str());
    return nullptr;
}

}  // namespace

const ParticleRecipe* ParticleRecipe::load(std::string_view file) {
    return AssetCache<ParticleRecipe, read_recipe>::get(file);
}

ParticleSystem* ParticleSystem::create(std::string_view file) {
    const ParticleRecipe* recipe = ParticleRecipe::load(file);
    return recipe ? make<ParticleSystem>(*recipe) : nullptr;
}

ParticleSystem::ParticleSystem(const ParticleRecipe& recipe)
    : recipe_(recipe), additive_(recipe.additive), owed_(static_cast<float>(recipe.burst)) {}

void ParticleSystem::reset() {
    // last_emitter_ may stay stale, since emit ignores it while elapsed_ is 0.
    particles_.clear();
    active_ = true;
    elapsed_ = 0;
    owed_ = static_cast<float>(recipe_.burst);
}

void ParticleSystem::onEnter() {
    // LateUpdate comes after Actions and Update, so emit sees the place to which those have moved
    // the node in this frame.
    schedule_update(Phase::LateUpdate);
    Node::onEnter();
}

void ParticleSystem::update(float dt) {
    // With a drag of 2, a frame of 0.1 s keeps 0.8 of the speed. The floor of 0 stops a long frame
    // from reversing the motion.
    const float kept_speed = std::max(1 - recipe_.drag * dt, 0.0f);
    for (Particle& particle : particles_) {
        Vec2 acceleration = recipe_.gravity;
        // At the very centre there is no outward direction, and normalising would divide by zero.
        if ((particle.radial != 0 || particle.tangential != 0) && particle.position != Vec2{}) {
            const Vec2 outward = particle.position * (1 / particle.position.length());
            acceleration += outward * particle.radial + Vec2{-outward.y, outward.x} * particle.tangential;
        }
        particle.velocity = (particle.velocity + acceleration * dt) * kept_speed;
        particle.position += particle.velocity * dt;
        particle.age += particle.ageing * dt;
        if (particle.spin == 0) continue;
        // A small turn, kept at unit length, spares a sine and a cosine for each particle in each frame.
        const Vec2 turned = particle.facing + Vec2{-particle.facing.y, particle.facing.x} * (particle.spin * dt);
        // The step runs along the tangent, so the vector only gets longer and its length cannot be
        // 0. The true angle is the arctangent of the step: 0.1 rad turns by about 0.0997.
        particle.facing = turned * (1 / turned.length());
    }
    // Goes before emit, so that the dead make room under max_particles in the same frame.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= 1; });

    if (active_) {
        emit(dt);
    } else if (particles_.empty()) {
        // Stays the last statement, as the parent's reference may be the one that keeps this
        // object alive.
        remove_from_parent();
    }
}

void ParticleSystem::emit(float dt) {
    const Vec2 emitter = to_world({});
    // In the first call after a start or a reset there is no earlier place, so the path has no
    // length.
    const Vec2 was = elapsed_ > 0 ? last_emitter_ : emitter;
    last_emitter_ = emitter;
    elapsed_ += dt;
    // Settled before the particles are made, yet this call still emits. A duration of 0 therefore
    // gives its burst once and then goes inactive.
    active_ = recipe_.duration < 0 || elapsed_ < recipe_.duration;

    // Fractions carry over: a rate of 30 at 60 frames a second owes 0.5 a frame and emits in every
    // second one. The cap at the free room keeps a full system from building up a backlog that
    // would burst out later.
    owed_ = std::min(owed_ + recipe_.rate * dt, static_cast<float>(recipe_.max_particles - particle_count()));
    const int count = static_cast<int>(owed_);
    owed_ -= static_cast<float>(count);
    const auto direction = [](float degrees) {
        return Vec2{std::cos(degrees * RADIANS_PER_DEGREE), std::sin(degrees * RADIANS_PER_DEGREE)};
    };
    for (int i = 1; i <= count; ++i) {
        Particle particle{.position = {vary(0, recipe_.area.x), vary(0, recipe_.area.y)},
                          .velocity = direction(vary(recipe_.angle)) * vary(recipe_.speed),
                          // Spread along the emitter's way, or a fast one would leave a row of clumps.
                          .emitter = was + (emitter - was) * (static_cast<float>(i) / static_cast<float>(count)),
                          .age = 0,
                          .ageing = 1 / std::max(vary(recipe_.life), SHORTEST_LIFE),
                          .radial = vary(recipe_.radial),
                          .tangential = vary(recipe_.tangential),
                          .start_size = vary(recipe_.start_size),
                          .end_size = vary(recipe_.end_size),
                          .facing = direction(vary(recipe_.rotation)),
                          .spin = vary(recipe_.spin) * RADIANS_PER_DEGREE};
        std::ranges::transform(recipe_.color_spread, particle.tint.begin(),
                               [](float spread) { return vary(0, spread); });
        particles_.push_back(particle);
    }
}

void ParticleSystem::draw(Canvas& canvas) {
    const Transform outer = canvas.transform();
    const float aspect = recipe_.frame->size.height / recipe_.frame->size.width;
    for (const Particle& particle : particles_) {
        const auto channel = [&](std::size_t i) {
            // The blend is clamped before it is scaled to a byte. From 1 to 0 at age 0.25 with a
            // tint of 0.1 it is 0.85, which gives 216.
            const float value = recipe_.start_color[i] + (recipe_.end_color[i] - recipe_.start_color[i]) * particle.age;
            return static_cast<std::uint8_t>(std::clamp(value + particle.tint[i], 0.0f, 1.0f) * 255);
        };
        // With a fade_in of 0 the comparison fails for every age, so the division is never
        // reached.
        const float appeared = particle.age < recipe_.fade_in ? particle.age / recipe_.fade_in : 1;
        const int alpha = static_cast<int>(static_cast<float>(channel(3)) * appeared);
        const float size = particle.start_size + (particle.end_size - particle.start_size) * particle.age;

        Transform placed =
            outer * Transform{particle.facing, {-particle.facing.y, particle.facing.x}, particle.position};
        // Swaps the node's present offset for the one at birth. Born at x 100 with the node now at
        // 150, a particle moves back by 50. The node's present rotation and scale still act on its
        // position and picture.
        if (position_type_ == PositionType::Free) placed.offset += particle.emitter - outer.offset;
        canvas.set_transform(placed);
        // The size is the width, and the height follows the frame's shape: a 20 by 10 frame at
        // size 8 is drawn 8 by 4, centred on the particle.
        canvas.draw_frame(*recipe_.frame, {{-size / 2, -size * aspect / 2}, {size, size * aspect}},
                          Paint::of({channel(0), channel(1), channel(2)}, alpha, additive_));
    }
    // Whatever is drawn next would otherwise inherit the last particle's transform.
    canvas.set_transform(outer);
}

}  // namespace engine
