/*
 * Builds the battle's buttons and switches them on and off, singly or as a group. create_ctrls has
 * to run first, and needs stage_ctrls to exist: the setters use the button pointers without a
 * check, and those are null until then. Button changes go through fade_to_state, which acts only
 * on a real change of state. The group setters also carry the change over to the info pad, and
 * set_button_group1 to the gem banner, when those exist.
 */
#include "battle/view/controls.h"

#include "battle/rules/battle_state.h"
#include "battle/view/battle_layer.h"
#include "battle/view/battle_menu.h"
#include "battle/view/stage.h"
#include "battle/view/static_labels.h"
#include "battle/view/touch_bar.h"
#include "engine/log.h"
#include "menus/info_pad.h"
#include "shell/ui/battle_msgbox.h"
#include "shell/ui/button_types.h"
#include "shell/ui/gem_banner.h"
#include "shell/ui/img_button.h"
#include "shell/ui/screen.h"

IMGButton* button_go = nullptr;
IMGButton* button_stay = nullptr;
IMGButton* button_slot = nullptr;
IMGButton* button_goldbox = nullptr;
IMGButton* button_callmenu = nullptr;

namespace {

constexpr float FADE_SECONDS = 0.38f;

IMGButton* add_side_button(int type, const char* frame, float y) {
    IMGButton* button = add_imgbutton(stage_ctrls, type, frame, {});
    button->set_position(g_origin.x + button->width() / 2 + 5, y);
    // Starting disabled means that the first call that enables the button gets past the early
    // return in fade_to_state and runs the fade-in.
    button->set_enable(false);
    return button;
}

// Asking for the state that a button already has changes nothing, so callers may repeat a request
// without restarting a fade or cutting off a running action. With may_fade_out false the button is
// still disabled, but no fade-out runs.
void fade_to_state(IMGButton* button, bool enable, bool may_fade_out) {
    if (button->isEnabled() == enable) return;
    button->set_enable(enable);
    button->stop_all_actions();
    button->set_scale(1);  // its pulse may just have been cut short
    if (enable)
        button->run_action(engine::act::fade_in(FADE_SECONDS));
    else if (may_fade_out)
        button->run_action(engine::act::fade_out(FADE_SECONDS));
}

// New units fade in within a moment, which the buttons sit out without a flicker.
void set_side_button(IMGButton* button, bool enable) { fade_to_state(button, enable, get_stat() != G_STAT_ALPHY); }

// recruit governs buying alone, while army_actions governs deleting, upgrading and changing
// equipment. They are separate because set_button_group1(false) in G_STAT_GAMESTOP passes true and
// false: the army can still be managed, but nothing bought.
void set_infopad_buttons(bool army_actions, bool recruit) {
    if (!g_card_infopad) return;
    g_card_infopad->button_del_hero_set_enabled(army_actions);
    g_card_infopad->button_upgrade_hero_set_enabled(army_actions);
    g_card_infopad->button_change_eq_set_enabled(army_actions);
    g_card_infopad->button_buy_rock_set_enabled(recruit);
}

}  // namespace

void create_ctrls(Gravelor* layer) {
    button_go = add_side_button(BUTTON_GO, "go_normal.png", 70);
    button_stay = add_side_button(BUTTON_STAY, "stay_normal.png", 125);
    button_slot = add_side_button(BUTTON_SLOT, "revive_normal.png", 175);
    button_goldbox = add_side_button(BUTTON_GOLDBOX, "goldbox_normal.png", 225);
    for (IMGButton* button : {button_stay, button_slot, button_goldbox}) button->set_adjust_rect_size(-10, -10);

    button_callmenu = add_imgbutton(stage_ctrls, BUTTON_CALLMENU, "callmenu_normal.png", {});
    button_callmenu->set_position(g_origin.x + button_callmenu->width() / 2,
                                  visible_rect().top() - button_callmenu->height() / 2);

    battle_mv_init(stage_ctrls);
    create_bigmenu_node(layer);
    create_sc_battle_msgbox_node();
    create_black_block_node();
}

void battle_mv_init(engine::Node* parent) {
    if (!parent) return engine::log("Error, battle_mv_init, parent is NULL\n");
    // Without g_move_bg_screen no strip is built at all.
    if (!g_move_bg_screen) return;
    TouchBar* battle_mv_bg = parent->add_child(TouchBar::touchbar_create(TB_TYPE_BATTLE_MV_BG, "rangebg.png", "", ""));
    battle_mv_bg->set_position(screen_centre());
    battle_mv_bg->set_opacity(0);
}

void set_button_go(bool enable) { set_side_button(button_go, enable); }

void set_button_stay(bool enable) { set_side_button(button_stay, enable); }

void set_button_group1(bool enable) {
    for (IMGButton* button : {button_go, button_stay, button_slot, button_goldbox}) set_side_button(button, enable);
    // The camp shows the same info pad, and must find it usable once the battle has stopped.
    set_infopad_buttons(enable || get_stat() == G_STAT_GAMESTOP, enable);
    if (g_battle_gembanner) g_battle_gembanner->set_button_addgem_enable_fade(enable);
}

// The info pad gets both permissions here whatever the state is, and the gem banner is left as it
// was, unlike in set_button_group1.
void set_button_group1_enable_with_except_button_go() {
    set_side_button(button_go, false);
    for (IMGButton* button : {button_stay, button_slot, button_goldbox}) set_side_button(button, true);
    set_infopad_buttons(true, true);
}

// The menu button may fade out in G_STAT_ALPHY too, so it bypasses set_side_button.
void set_button_group2(bool enable) { fade_to_state(button_callmenu, enable, true); }
