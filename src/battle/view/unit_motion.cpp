/*
 * Shows, orders and animates a unit's sprite by running engine actions on it. pos_x and pos_y are
 * read as the place where the sprite belongs and are not written here, so a hop, lunge or shake
 * that runs to its end leaves the sprite there.
 */
#include "battle/view/unit_motion.h"

#include "battle/rules/rock.h"
#include "battle/view/stage.h"

namespace act = engine::act;

namespace {

constexpr float WALK_SECONDS = 0.35f;

}  // namespace

void show_unit_on_stage(Rock& rock) {
    stage_rock->add_child(&rock);
    rock.schedule_update();
}

void take_unit_off_stage(Rock& rock) {
    rock.remove_all_children();
    rock.remove_from_parent();
}

void fade_unit_in(Rock& rock) {
    rock.set_opacity(20);
    rock.run_action(act::fade_to(0.3f, 255));
}

void make_unit_opaque(Rock& rock) { rock.set_opacity(255); }

// Skips an unchanged z, because setting it again would bring the unit in front of its equals.
void set_unit_order(Rock& rock, int z) {
    if (rock.z() != z) rock.set_z(z);
}

void put_unit_at_rest(Rock& rock, int z) {
    rock.set_scale(1);
    set_unit_order(rock, z);
}

void play_unit_walk(Rock& rock, float to_x, float to_y) { rock.run_action(act::move_to(WALK_SECONDS, {to_x, to_y})); }

void play_unit_hop(Rock& rock, float height) {
    constexpr float HALF = WALK_SECONDS / 2;
    const engine::Vec2 home{rock.pos_x, rock.pos_y};
    rock.run_action(act::sequence({act::move_to(HALF, home + engine::Vec2{0, height}), act::move_to(HALF, home)}));
    rock.run_action(act::sequence({act::scale_to(HALF, 1.036f), act::scale_to(HALF, 1)}));
}

void play_unit_lunge(Rock& rock, float at_x, float at_y) {
    const engine::Vec2 home{rock.pos_x, rock.pos_y};
    // The target is 2 less than halfway on both axes: from (100, 100) toward (200, 100) the unit
    // reaches (148, 98).
    const engine::Vec2 reach = home + (engine::Vec2{at_x, at_y} - home) * 0.5f - engine::Vec2{2, 2};
    rock.stop_all_actions();
    rock.run_action(act::sequence({act::move_to(0.1f, reach), act::move_to(0.1f, home)}));
}

void play_unit_shake(Rock& rock) {
    // Each offset counts from pos_x, not from the previous sway, so the swings don't add up and
    // the last one, 0, ends at rest.
    const auto sway = [&](float offset, float seconds) {
        return act::move_to(seconds, {rock.pos_x + offset, rock.pos_y});
    };
    // Setting the same z again brings it to the front of its equals.
    rock.set_z(rock.z());
    rock.stop_all_actions();
    rock.run_action(act::sequence({sway(-5, 0.04f), sway(5, 0.04f), sway(-3, 0.03f), sway(3, 0.03f), sway(-1, 0.02f),
                                   sway(1, 0.02f), sway(0, 0.01f)}));
}
