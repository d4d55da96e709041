/*
 * Gives callers plain functions for battle effects and hands the work to FloatLabels for texts and
 * numbers and to MoveLabels for weapons and magic. The label's settings are applied right after
 * show returns it.
 */
#include "battle/view/effects.h"

#include "battle/view/float_labels.h"
#include "battle/view/move_labels.h"

namespace {

constexpr float THROW_SECONDS = 0.2f;
constexpr int BEAM_VARIANTS = 3;

}  // namespace

void show_label(LabelType type, float x, float y, int value, int value2) {
    FloatLabels::show(type, x, y, value, value2);
}

void show_text_label(LabelType type, float x, float y, const char* text) {
    FloatLabels::show(type, x, y, 0, 0, nullptr, text);
}

// The turns exclude each other: both mirror flags are written on every call, and at most one of
// them is true. HALF_TURN leaves both false and rotates instead.
void show_effect(MoveLabelType type, float x, float y, int variant, EffectTurn turn) {
    MoveLabels* effect = MoveLabels::show(type, x, y, variant);
    effect->set_mirrored_x(turn == EffectTurn::MIRRORED);
    effect->set_mirrored_y(turn == EffectTurn::UPSIDE_DOWN);
    if (turn == EffectTurn::HALF_TURN) effect->set_rotation(180);
}

void show_thrown_effect(MoveLabelType type, float x, float y, int variant, float to_x, float to_y) {
    MoveLabels::show(type, x, y, variant)->run_action(engine::act::move_to(THROW_SECONDS, {to_x, to_y}));
}

void show_beam_effect(MoveLabelType type, float x, float y, float length_scale, float rotation) {
    // Variants 0, 1 and 2 share one position, length and rotation, so they lie on the same line.
    for (int variant = 0; variant < BEAM_VARIANTS; ++variant)
        MoveLabels::show(type, x, y, variant)->set_flags(length_scale, rotation);
}
