/*
 * Builds one scene of turning sprites, text lines and particle emitters, lets it run for a second,
 * and then measures 3,000 frames of it. The meter gets no window, so the figures cover the update
 * and the draw list but no presenting.
 */
#include "engine/label.h"
#include "engine/particles.h"
#include "measure.h"
#include "support/driver.h"

using namespace engine;

namespace {

// The update and the draw list of 200 turning sprites, 400 glyphs and 1,500 live particles. The budget is 0.3 ms.
Figures busy_frame() {
    director().set_frame_size({693, 320});
    Scene* scene = Scene::create();

    // Static because the static recipe below keeps a pointer to it.
    static const Frame tile{&white_texture(), {20, 20}, {0, 0}, {1, 1}};
    for (int i = 0; i < 200; ++i) {
        auto* sprite = scene->add_child(make<Sprite>(&tile));
        // Rows of 20, 30 apart: sprite 199 lands at (600, 290), still inside the frame.
        sprite->set_position({30 + i % 20 * 30, 20 + i / 20 * 30});
        sprite->run_action(act::forever(act::rotate_by(1, 90)));
    }
    for (int i = 0; i < 20; ++i) {
        scene->add_child(Label::create("Twenty_glyphs_a_line", "fonts/sans.fnt"))->set_position({340, 15 + i * 15});
    }
    static const ParticleRecipe sparks{.frame = &tile,
                                       .max_particles = 100,
                                       .rate = 400,
                                       .life = {0.5f, 0.1f},
                                       .angle = {0, 180},
                                       .speed = {60, 20},
                                       .spin = {90, 40}};
    for (int i = 0; i < 15; ++i) scene->add_child(make<ParticleSystem>(sparks))->set_position({60 + i * 40, 160});
    director().run_scene(scene);
    // Unmeasured, so that the emitters fill first: 100 particles at 400 a second take 0.25 s.
    harness::run_for(1);

    FrameMeter meter;
    for (int frame = 0; frame < 3000; ++frame) meter.run_frame();
    return meter.figures();
}

}  // namespace

SCENARIO(busy_frame);
