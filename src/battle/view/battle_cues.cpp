/*
 * Passes requests from the battle rules on to the labels, the battle screen and the info pad.
 * Calls through `g_sc_battle` need the battle screen to exist, as the pointer is not checked. The
 * pad may be absent, and its refreshes then do nothing.
 */
#include "battle/view/battle_cues.h"

#include "battle/view/battle_layer.h"
#include "battle/view/float_labels.h"
#include "battle/view/static_labels.h"
#include "menus/card_actions.h"
#include "menus/info_pad.h"
#include "shell/ui/pointers.h"

namespace {

constexpr engine::Color MAGIC_NUMBER_COLOR{200, 191, 231};

// `show_loot` hands these values on to the label, so they cannot be renumbered here alone.
enum Loot : int { LOOT_GOLD = 0, LOOT_GEM = 1 };

void show_loot(Loot loot, float x, float y) { show_label(LABEL_TYPE_BIGGEM_GOLD, x, y, loot); }

}  // namespace

void show_damage_number(float x, float y, int amount, bool critical, NumberTint tint) {
    FloatLabels* label = FloatLabels::show(LABEL_TYPE_NUMBER, x, y, amount, critical);
    // A plain number keeps the colour that the label came with.
    if (tint == NumberTint::Magic) label->set_txt_color(MAGIC_NUMBER_COLOR);
    if (tint == NumberTint::TrueDamage) label->set_txt_color(engine::WHITE);
}

void show_gold_drop(float x, float y, int count) {
    if (count == 1) return show_loot(LOOT_GOLD, x, y);
    // Any count but 1 draws two coins, so 5 gold also shows as a pair.
    show_loot(LOOT_GOLD, x - 10, y - 5);
    show_loot(LOOT_GOLD, x + 10, y + 5);
}

void show_gem_drop(float x, float y, int count) {
    if (count == 1) return show_loot(LOOT_GEM, x + 6, y);
    // The offsets slant the other way from the gold pair, so coins and gems dropped at the same
    // point do not cover each other.
    show_loot(LOOT_GEM, x - 10, y + 5);
    show_loot(LOOT_GEM, x + 10, y - 5);
}

void schedule_goldin_sounds() { g_sc_battle->schedule_goldin_sounds(); }
void show_wounded_hint() { g_sc_battle->guide_wounded_pointer->set_visible(true); }

void show_drag_lesson_done() {
    g_sc_battle->guide_drag_pointer->set_visible(false);
    g_sc_battle->hide_guide_finger();
    g_sc_battle->guide_go_pointer->set_visible(true);
}

void show_act_result(const char* title) { g_sc_battle->actresult_box_show(title); }
void show_revive_offer() { revive_hero(); }
void show_game_over() { g_sc_battle->actgameover_box_show(); }

void set_focus_marker_visible(bool visible) { g_mask_visible = visible; }
void hide_info_pad() { r_infopad_hide(); }

void refresh_info_pad() {
    if (g_card_infopad) g_card_infopad->reset_style();
}

void refresh_info_pad_buffs() {
    if (g_card_infopad) g_card_infopad->reset_buf_bar();
}

void enable_recruit_button() {
    if (g_card_infopad) g_card_infopad->button_buy_rock_set_enabled(true);
}
