/*
 * Shows short effects, labels and sounds at a unit's position, and pairs some of them with the
 * change they announce, such as an added action, lost actions or recovered life. The small helpers
 * at the top place the effects, and the public functions choose which one to show. Where state
 * changes, the change comes first and the effect after it, so a unit that resists freezing or
 * blinding shows nothing.
 */
#include "units/behaviours/shows.h"

#include <algorithm>

#include "battle/rules/attack.h"
#include "battle/rules/buffs.h"
#include "battle/rules/grid.h"
#include "battle/rules/rock.h"
#include "battle/rules/stats.h"
#include "battle/rules/turns.h"
#include "battle/rules/unit_kinds.h"
#include "battle/view/effects.h"
#include "engine/log.h"
#include "shell/ui/sound.h"
#include "units/behaviours/blocks/strikes.h"

namespace {

void show_on(const Rock* r, MoveLabelType effect, int variant = 0) { show_effect(effect, r->pos_x, r->pos_y, variant); }

void show_word(const Rock* r, LabelType label, int value = 0) {
    if (r) show_label(label, r->pos_x - 22, r->pos_y, value);
}

void show_wings(const Rock* r, MoveLabelType wing, int sound, const char* routine) {
    if (!r) {
        engine::log("Error, %s, r is null\n", routine);
        return;
    }
    // Two mirrored halves, 6 to either side of the unit; the last argument picks the variant for
    // each side.
    show_effect(wing, r->pos_x - 6, r->pos_y + 5, 0);
    show_effect(wing, r->pos_x + 6, r->pos_y + 5, 1);
    play_effect(sound);
}

}  // namespace

void shield_show(Rock* r) { show_on(r, MLABEL_TYPE_SHIELD); }

void shield_m_show(Rock* r) { show_on(r, MLABEL_TYPE_SHIELD, 1); }

void wave_show(Rock* r) {
    wave_show_without_lucky(r);
    show_lucky_label(r);
}

void wave_show_without_lucky(Rock* r) { show_on(r, MLABEL_TYPE_WAVE); }

void wall_block_show(Rock* r) { show_on(r, MLABEL_TYPE_SHIELD_WALL); }

void athena_shield_show(Rock* r) { show_on(r, MLABEL_TYPE_GODSHIELD); }

void seraphim_shield_show(float x, float y) { show_effect(MLABEL_TYPE_SHIELD_SERAPHIM, x, y); }

void warrior_shield_show(float x, float y) { show_effect(MLABEL_TYPE_SHIELD_WARRIOR, x, y); }

void show_reborn(Rock* r) { show_wings(r, MLABEL_TYPE_WING, SOUND_HOLYLIGHT, __func__); }

void show_batwing(Rock* r) { show_wings(r, MLABEL_TYPE_BATWING, SOUND_SHIELD, __func__); }

void miss_show(Rock* r) {
    show_word(r, LABEL_TYPE_MISS);
    // Only show_word checks for a null unit, so the sound plays in either case.
    play_effect(SOUND_MISS);
}

void mov_show(Rock* r) { show_word(r, LABEL_TYPE_MOVE_PLUS); }

void mov_show_2(Rock* r) { show_word(r, LABEL_TYPE_MOVE_PLUS, 1); }

void love_show(Rock* r) {
    if (!r) return;
    engine::log("a fairy show love with a good enemy\n");
    show_label(LABEL_TYPE_STAMINA, r->pos_x, r->pos_y + 3);
}

void grant_action(Rock* r) {
    inc_turn(r);
    mov_show(r);
}

// Adds two actions but shows one label, whose value 1 tells it from the label for a single action.
void grant_two_actions(Rock* r) {
    inc_turn(r);
    inc_turn(r);
    mov_show_2(r);
}

void freeze_target(Rock* r) {
    if (!can_be_stunned(r)) return;
    clear_turn(r);
    show_on(r, MLABEL_TYPE_FREEZE);
}

void blind_target(Rock* r) {
    // Null, buildings and units that cannot be controlled keep their actions.
    if (!r || get_is_building(r->type) || rock_can_not_be_controled(r)) return;
    clear_turn(r);
    // A boss is larger than one block, so the stars move by BLOCK_SIZE on both axes to sit over
    // its middle.
    const float to_centre = r->is_boss ? BLOCK_SIZE : 0;
    show_effect(MLABEL_TYPE_STARS, r->pos_x + to_centre, r->pos_y + to_centre);
}

void vampire_get_life_after_attack(Rock* owner, int amount, int style) {
    if (!owner) {
        engine::log("Error, vampire_get_life_after_attack, owner is null\n");
        return;
    }
    const int max_life = count_str(owner);
    const int recovered = rock_recover_life(owner, amount, max_life);
    // Keeps life within the maximum whatever rock_recover_life has added.
    owner->life = std::min(owner->life, max_life);
    // The number label gets the recovery as a negative amount: 30 recovered is passed as -30.
    show_label(LABEL_TYPE_NUMBER, owner->pos_x - 12, owner->pos_y, -recovered, style);
}

// A third of the full life, rounded down: 100 gives 33.
void guard_get_life_after_block(Rock* r) { vampire_get_life_after_attack(r, count_str(r) / 3, 0); }
