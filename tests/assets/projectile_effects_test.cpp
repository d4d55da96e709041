#include <gtest/gtest.h>

#include "battle/view/particle_pool.h"
#include "support/battle.h"

namespace {

constexpr float SLANTING_FIRE_FLIGHT = 0.32f;  // the one drawn shot that flies longer than its kind says
constexpr float LONGEST_AFTERGLOW = 0.45f;

// An effect that ends early takes its projectile with it before the hit, and one that never ends stalls the battle.
TEST(ProjectileEffects, OutlastTheirFlightAndEndSoonAfter) {
    harness::Battle battle;
    const Rock* shooter = harness::place_dummy(2, 2, 10000, OWNER_PLAYER);
    for (int kind = 0; kind < PARTICLE_KIND_NUM; ++kind) {
        if (!name_of(kind)) continue;
        SCOPED_TRACE(name_of(kind));
        const engine::ParticleRecipe* recipe = engine::ParticleRecipe::load(name_of(kind));
        ASSERT_NE(recipe, nullptr);
        const bool small_fire = kind == UFO_FIRE_S || kind == UFO_FIRE_S2;
        Ufo* shot = Ufo::launch(kind, shooter, 5, 2, 1, false, small_fire ? SLANTING_FIRE_FLIGHT : 0);
        shot->set_if_just_show(true);
        ASSERT_NE(shot->look, nullptr);

        // The emission alone has to cover the flight, since the particles' lives vary by chance.
        EXPECT_GT(recipe->duration, shot->movtime);
        ASSERT_TRUE(harness::run_until([] { return !uforoot || uforoot->effect_done; }));
        EXPECT_NE(uforoot, nullptr) << "gone before it arrived";
        ASSERT_TRUE(harness::run_until([] { return !uforoot; }, LONGEST_AFTERGLOW));
    }
    EXPECT_EQ(exist_particle, 0);
}

}  // namespace
