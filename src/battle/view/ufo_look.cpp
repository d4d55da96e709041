/*
 * Shows a projectile by borrowing an effect from the particle pool and flying it to the target
 * block on a carrier node. show borrows the effect, the constructor hangs it and any arrow on the
 * carrier and starts the motion, and the destructor takes them off and hands the effect back.
 */
#include "battle/view/ufo_look.h"

#include <cmath>
#include <numbers>

#include "battle/rules/grid.h"
#include "battle/rules/ufo.h"
#include "battle/view/particle_pool.h"
#include "battle/view/stage.h"

namespace {

// The balls carry their particles along; the other kinds leave a trail.
bool carries_particles(int kind) {
    switch (kind) {
        case UFO_FIRE:
        case UFO_BIGFIRE:
        case UFO_BIGICE:
        case UFO_TOWERICE:
        case UFO_FIRE_S:
        case UFO_ICEBALL_S:
        case UFO_FAIRYBALL:
        case UFO_BLACKBALL:
        case UFO_BLACKBALL_SUB:
        case UFO_ICEBALL:
        case UFO_PLAGUE_S:
        case UFO_PLAGUE_DEATH:
        case UFO_PLAGUE_VAMPIRE:
        case UFO_FLAMEBALL: return true;
        default: return false;
    }
}

}  // namespace

std::unique_ptr<UfoLook> UfoLook::show(const Ufo& ufo) {
    ParticleUnion* effect = alloc_pu(ufo.type);
    return effect ? std::make_unique<UfoLook>(ufo, *effect) : nullptr;
}

UfoLook::UfoLook(const Ufo& ufo, ParticleUnion& effect)
    : kind(ufo.type), particle_union(effect), carrier(engine::make_ref<engine::Node>()) {
    const engine::Vec2 from{ufo.start_x, ufo.start_y};
    const engine::Vec2 to{block2pos_x(ufo.dst_col), block2pos_y(ufo.dst_row)};
    reset_ufo();
    carrier->add_child(effect.particle);
    carrier->set_position(from);
    carrier->run_action(engine::act::move_to(ufo.movtime, to - engine::Vec2{1, 1}));
    if (engine::Sprite* arrow_sprite = effect.pic) {
        // The arrow falls back on the way, so that its head and not its middle ends in the target.
        arrow_sprite->set_position(0, 0);
        carrier->add_child(arrow_sprite);
        // rotate_ufo turns the carrier so that its x axis lies along the flight, and negative x is
        // backwards: a sprite 60 wide slides to 10 - 30 = -20.
        arrow_sprite->run_action(engine::act::move_to(ufo.movtime, {10 - arrow_sprite->width() / 2, 0}));
        rotate_ufo(from, to);
    }
    stage_ufo->add_child(carrier);
}

UfoLook::~UfoLook() {
    // The children must go first, because free_pu refuses a system that still has a parent.
    carrier->remove_all_children();
    carrier->remove_from_parent();
    free_pu(&particle_union, kind);
}

// The system leaves the carrier by itself at the end, so a missing parent is the sign.
bool UfoLook::has_faded() const { return particle_union.particle->parent() == nullptr; }

void UfoLook::reset_ufo() {
    engine::ParticleSystem& particle = *particle_union.particle;
    particle.set_position(0, 0);
    if (carries_particles(kind)) particle.set_position_type(engine::ParticleSystem::PositionType::Relative);
}

void UfoLook::rotate_ufo(engine::Vec2 from, engine::Vec2 to) {
    // With y growing upwards, a target 100 to the right and 100 up gives atan2(-100, 100), which
    // is -45 degrees, a counterclockwise tilt.
    const float clockwise = std::atan2(from.y - to.y, to.x - from.x) * 180 / std::numbers::pi_v<float>;
    carrier->set_rotation(clockwise);
    // Cancels the carrier's turn, so that the arrow tilts and the particles keep their own
    // direction.
    particle_union.particle->set_rotation(-clockwise);
}
