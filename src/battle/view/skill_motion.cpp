/*
 * Moves a unit's picture with short timed actions that end at its pos_x and pos_y.
 */
#include "battle/view/skill_motion.h"

#include "battle/rules/rock.h"
#include "engine/action.h"

namespace act = engine::act;

void play_boss_lunge(Rock& boss, float dx, float dy) {
    boss.run_action(act::sequence(
        {act::move_to(0.1f, {boss.pos_x + dx, boss.pos_y + dy}), act::move_to(0.1f, {boss.pos_x, boss.pos_y})}));
}

void play_knockback(Rock& rock) {
    // A motion still running would compete with the slide for the picture's position.
    rock.stop_all_actions();
    rock.run_action(act::move_to(0.07f, {rock.pos_x, rock.pos_y}));
}
