// Showing and hiding the unit info pad, and the rules of its buttons.
#include "menus/info_pad.h"

#include <algorithm>

#include "battle/rules/focus.h"
#include "battle/rules/grid.h"
#include "battle/rules/rock.h"
#include "battle/rules/roster.h"
#include "battle/rules/unit_kinds.h"
#include "battle/rules/unit_prices.h"
#include "battle/view/guide.h"
#include "battle/view/stage.h"
#include "battle/view/unit_look.h"
#include "campaign/regions.h"
#include "engine/log.h"
#include "menus/card_actions.h"
#include "menus/card_slot_scene.h"
#include "shell/ui/img_button.h"
#include "shell/ui/infobox.h"
#include "shell/ui/label_layout.h"
#include "shell/ui/lang.h"
#include "shell/ui/pointers.h"
#include "shell/ui/sound.h"
#include "shell/ui/text_format.h"
#include "units/equipment.h"
#include "units/sub_types.h"
#include "units/upgrade_pad.h"

engine::Ref<R_InfoPad> g_card_infopad;

namespace {

namespace act = engine::act;

constexpr float LONG_PRESS_SECONDS = 0.6f;
// A boss is drawn smaller, or it would cover its own name.
constexpr float PORTRAIT_HEIGHT = 66;
// The battlefield shows through the pad.
constexpr int OPACITY_IN_BATTLE = 190;
// The recruit button draws attention to itself in the acts before this one.
constexpr int FIRST_ACT_WITHOUT_RECRUIT_PULSE = 5;

// All conditions have to hold: a hero without a variant, a first variant that is priced in gems,
// the level that unlocks it, and enough gems to pay.
bool hero_can_buy_first_variant(const Rock* unit) {
    return get_is_hero(unit->type) && unit->sub_type == SUB_TYPE_NONE &&
           !get_rock_sub_type_upgrade_cost_gem_or_gold(VARIANT_A, unit) &&
           unit->level >= get_rock_sub_type_unlock_level(VARIANT_A, unit) &&
           can_pay(in_gems(get_rock_sub_type_upgrade_price(VARIANT_A, unit)));
}

// Chinese has room for "from -> to"; the other languages name only the state that the button leads to.
std::string card_move_caption(int from, int to) {
    // In Chinese reset_card_state_button() also shows an arrow, to go with the two names.
    return lang_is_chinese() ? format_text("%s    %s", g_lang_txt[from], g_lang_txt[to]) : g_lang_txt[to];
}

// Each copy shrinks from a wide, flat shape to its final size in 0.42 seconds, while it fades in,
// stays and fades out in 2.4 seconds altogether. It ends at opacity 0, so nobody has to hide it.
// Stopping the old actions lets a new count replace one still on show.
void flash(std::span<engine::Label* const> copies, const std::string& text, float final_scale) {
    for (engine::Label* label : copies) {
        label->set_text(text);
        label->stop_all_actions();
        label->set_opacity(0);
        label->set_scale(4, 0.1f);
        label->run_action(act::scale_to(0.42f, final_scale));
        label->run_action(act::sequence({act::fade_in(0.6f), act::wait(1.2f), act::fade_out(0.6f)}));
    }
}

}  // namespace

// A unit with a variant needs the tall pad for its second description. Without a focused unit the
// short height is the fallback.
int get_r_infopad_height() {
    if (!focus_rock) {
        engine::log("Error, focus_rock is null\n");
        return R_InfoPad::SHORT_HEIGHT;
    }
    return focus_rock->sub_type == SUB_TYPE_NONE ? R_InfoPad::SHORT_HEIGHT : R_InfoPad::TALL_HEIGHT;
}

// The version for a newly opened pad: with animation and the unit's voice. The inner call returns
// quietly without a focused unit, so that is tested again before the voice.
void r_infopad_show(engine::Node* parent) {
    r_infopad_show(parent, true);
    if (focus_rock) try_to_play_rock_speak(focus_rock->type);
}

// There is one pad, which moves from parent to parent; g_card_infopad keeps it alive while it has
// none. Nothing happens if the parent, the focused unit or the pad is missing.
void r_infopad_show(engine::Node* parent, bool animate) {
    if (!parent || !focus_rock || !g_card_infopad) return;
    // Detached first, because that cancels the animations which the refresh starts.
    g_card_infopad->remove_from_parent();
    g_card_infopad->reset_style();
    parent->add_child(g_card_infopad, 1);
    del_all_infobox();
    engine::log("here should be a Warning.that's right.\n");
    upgrade_pad_hide();
    // Callers that only refresh an open pad pass false, so that it does not pop in again.
    if (animate) pop_in_pad(g_card_infopad);
}

void r_infopad_hide() {
    engine::log("r_infopad_hide is called\n");
    if (g_card_infopad) {
        // The bubble is hidden explicitly, so it does not come back with the pad the next time it
        // is shown.
        g_card_infopad->back_to_battle_bubble->set_visible(false);
        g_card_infopad->remove_from_parent();
    }
    // Closing the pad also lifts a block on input that is still set, or the player would be left
    // with a screen that does not react. This happens even when there is no pad.
    if (!g_all_imgbutton_enabled) {
        engine::log("Call r_infopad_hide,but the screen is blocked by g_all_imgbutton_enabled ==false, so fix it\n");
        g_all_imgbutton_enabled = true;
        g_block_rock_touch = 0;
    }
}

// With check set, only a short tap that did not move the unit opens the pad: 0.5 seconds without a
// move does, 0.6 seconds or any move does not. Without it the pad opens regardless.
void battlesc_check_infopad(bool check, float press_time, int moved) {
    if (check) {
        engine::log("rock_moved=%d,press_time=%f\n", moved, press_time);
        if (press_time >= LONG_PRESS_SECONDS || moved) return;
    }
    r_infopad_show(stage_ctrls);
}

// Fills the whole pad from focus_rock, which has to be set first. It runs on each showing, as the
// one pad serves all units and still holds what the last one left.
void R_InfoPad::reset_style() {
    if (!focus_rock) {
        engine::log("Error, reset_style but focus_rock is null\n");
        return;
    }
    reset_pad_bg();
    reset_element_position();
    reset_heading();

    reset_extra_attribute_txt();
    reset_buf_bar();
    reset_type_ev_instruction_bar();
    reset_exp_group();
    reset_attack_bar();
    reset_def_bar();
    reset_str_bar();
    reset_speed_bar();
    reset_crit_bar();
    reset_int_bar();
    reset_range_bar();
    reset_lightring_bar();
    reset_skill_bar();
    reset_stat_bar();

    reset_buttons();
    reset_eq();
    reset_eq_attr();
    // The counts become visible only through flash(), so a freshly filled pad starts without them.
    for (engine::Label* label : inbattle_count_) label->set_opacity(0);
    for (engine::Label* label : element_count_) label->set_opacity(0);
}

void R_InfoPad::reset_pad_bg() {
    for (engine::Node* piece : background_)
        piece->set_opacity(sc_manager.cur_sc == SC_BATTLE ? OPACITY_IN_BATTLE : 255);
}

void R_InfoPad::reset_element_position() {
    const bool tall = get_r_infopad_height() == TALL_HEIGHT;
    // Each placed node knows both of its positions, so switching between the heights needs no
    // other arithmetic.
    for (const Placement& placed : placements_) placed.node->set_position(tall ? placed.when_tall : placed.when_short);
    for (engine::Node* node : tall_only_) node->set_visible(tall);
    refresh_attr_button_->set_visible(tall && focus_rock->is_player());

    // A computer unit has no experience line above its attributes and no button beside its skill.
    attribute_group_->set_y(focus_rock->is_computer() ? 12 : 0);
    if (focus_rock->is_computer()) skill_bar_.bar->set_x(108);
}

void R_InfoPad::reset_heading() {
    const Rock* unit = focus_rock;
    // The pad is reused, so the last unit's picture has to go first. If no new one can be made,
    // the portrait stays empty.
    portrait_->remove_all_children();
    if (engine::Sprite* picture = add_unit_picture(portrait_, get_rock_animation_file_consider_sub_type(unit))) {
        // Only ever shrinks: a picture 132 high gets scale 0.5, one 50 high stays at 1.
        picture->set_scale(std::min(1.0f, PORTRAIT_HEIGHT / picture->height()));
    }

    level_->set_text(lang_is_chinese() ? format_text("%s.%d", g_lang_txt[TXT_LV], unit->level)
                                       : format_text("LEVEL.%d", unit->level));
    name_->set_text(get_rock_final_name(unit));
    reset_label_style_one_line(name_, 0.73f);

    const int grade = get_rock_final_type_ev(unit);
    show_grade(grade_, grade);
    // Comes after show_grade(), whose text and colour these two lines replace.
    if (grade == EV_SS) grade_->set_text("[?]");
    if (unit->is_unique) grade_->set_color(engine::YELLOW);
    // The grade is placed by its centre, half its width past the name plus a small gap: a name
    // ending at 100 and a grade 20 wide give 110.5. Both texts have to be final by now, since
    // their widths count. Korean stops at 205, however long the name.
    const float grade_x = laid_out_right(name_) + grade_->width() / 2 + 0.5f;
    grade_->set_x(g_cur_lang == LANG_KO ? std::min(grade_x, 205.0f) : grade_x);

    type_description_.set_text(get_rock_instruction(unit->type));
    variant_description_.set_text(get_rock_final_sub_type_instruction(unit));
}

// A computer's unit gets no buttons for managing it, only the recruit button if it can be
// recruited. A hero cannot be deleted, and levels are no longer sold at the highest one.
void R_InfoPad::reset_buttons() {
    const Rock* unit = focus_rock;
    const bool own = unit->is_player();
    delete_.button->set_visible(own && !get_is_hero(unit->type));
    reset_upgrade_button();
    change_skill_.button->set_visible(own);
    // The button stays in sight for the player's own units and is merely disabled when there is
    // nothing to change.
    change_skill_.set_enabled(if_has_sp(unit));
    reset_card_state_button();
    reset_buyrock_button();
    exp_group_->set_visible(own);
    buy_level_button_->set_visible(own && unit->level < MAX_PLAYER_LEVEL);
    change_eq_.button->set_visible(own && unit->eq_type != EQ_NO);
    reset_eq_button();
}

// Only until the next refresh: reset_buttons() decides again whether the variant and battle hints
// are shown.
void R_InfoPad::hide_hints() {
    for (GuidePointer* hint : {skill_alert_bubble, to_battle_bubble, available_bubble_}) hint->set_visible(false);
}

void R_InfoPad::reset_upgrade_button() {
    const Rock* unit = focus_rock;
    // A unit whose type has no variants has nothing to upgrade to.
    const bool offered = unit->is_player() && get_rock_sub_type_num(unit) >= 1;
    upgrade_.button->set_visible(offered);
    // A hero has no delete button, so its upgrade button takes that free place.
    if (get_is_hero(unit->type)) upgrade_.button->set_position(delete_.button->position());
    available_bubble_->set_visible(offered && upgrade_.button->isEnabled() && hero_can_buy_first_variant(unit) &&
                                   !g_upgrade_pad->is_running());
}

// One button with three meanings: in battle it sends the unit to rest, in the camp it sends it to
// battle, and in any other state it offers a cure for gold.
void R_InfoPad::reset_card_state_button() {
    const Rock* unit = focus_rock;
    const bool in_battle = unit->card_stat == CARD_STAT_INBATTLE;
    const bool in_camp = unit->card_stat == CARD_STAT_SLOT;
    card_state_.button->set_visible(unit->is_player());
    // A hero in battle cannot be sent to rest. The button stays visible but disabled.
    card_state_.set_enabled(!(in_battle && get_is_hero(unit->type)));
    to_camp_arrow_->set_visible(in_battle && lang_is_chinese());
    to_battle_arrow_->set_visible(in_camp && lang_is_chinese());
    // With back_style set no card may change its state, so the hint would invite a move that is
    // refused. It also gives way to an open upgrade pad.
    to_battle_bubble->set_visible(in_camp && !g_sc_cardslot->back_style && !g_upgrade_pad->is_running());

    if (in_battle || in_camp) {
        card_state_caption_->set_text(in_battle ? card_move_caption(TXT_IN_BATTLE, TXT_REST)
                                                : card_move_caption(TXT_REST, TXT_IN_BATTLE));
        card_state_caption_->set_x(0);
        cure_price_.hide();
        return;
    }
    card_state_caption_->set_text(g_lang_txt[TXT_AURA_CURE]);
    // Moved left to make room for the price, which the other two states hide.
    card_state_caption_->set_x(-19);
    const int price = count_cure_price(unit);
    cure_price_.show(in_gold(price));
    // A price of 1000 is written "1000", and 999 keeps the form that show() gives it.
    if (price >= 1000) cure_price_.amount->set_text(format_text("%d", price));  // no room for the "x"
}

void R_InfoPad::reset_buyrock_button() {
    const Rock* unit = focus_rock;
    IMGButton* button = recruit_.button;
    // Detaching also cancels a pulse from the last showing, and leaves the button off the pad for
    // a unit that cannot be recruited.
    button->remove_from_parent();
    if (!is_recruitable(*unit)) return;

    attribute_group_->add_child(button);
    // A pulse cut off halfway may have left another scale behind.
    button->set_scale(1);
    if (g_cur_act < FIRST_ACT_WITHOUT_RECRUIT_PULSE) {
        button->run_action(
            act::forever(act::sequence({act::wait(0.4f), imgbutton_pulse(), imgbutton_pulse(), act::wait(1.2f)})));
    }
    // Units of grade SS are not sold here: the button then explains how to obtain them and shows
    // no price.
    if (unit->type_ev < EV_SS) {
        recruit_caption_->set_text(g_lang_txt[TXT_BUY]);
        reset_label_style_one_line_KO(recruit_caption_, pad_text_scale());
        recruit_caption_->set_y(5);
        recruit_price_.show(get_recruit_price(*unit));
    } else {
        recruit_caption_->set_text(g_lang_txt[TXT_HOW_OBTAIN]);
        recruit_caption_->set_y(0);
        recruit_price_.hide();
    }
    click_to_buy_bubble_->set_visible(check_in_guide_step(GUIDE_STEP_BUY) && g_guide_event_on == 1);
}

void R_InfoPad::reset_eq_button() {
    const Rock* unit = focus_rock;
    // At the highest equipment level nothing is left to buy, so button and note both go.
    const bool offered = unit->is_player() && unit->eq_lv < EQ_MAX_LEVEL;
    const bool equipped = unit->eq_type != EQ_NO;
    eq_button_->set_visible(offered);
    eq_note_->set_visible(offered);
    eq_hammer_->set_visible(equipped);
    eq_button_caption_->set_text(g_lang_txt[equipped ? TXT_UPGRADE_EQUIPMENT : TXT_BUY_EQUIPMENT]);
    // With equipment the caption is smaller and moves up, which leaves room for the price below
    // it. Without any, it stands alone in the middle.
    eq_button_caption_->set_position(equipped ? engine::Vec2{-6, 5} : engine::Vec2{0, 0});
    eq_button_caption_->set_scale(equipped ? g_lang_num[1] * 0.6f : pad_text_scale());
    if (!equipped) {
        eq_price_.hide();
        return;
    }
    const int gems = get_uplevel_eq_gem(unit->eq_type);
    // A price of one digit is narrower, so icon and amount move 3 to the right to look centred: 5
    // gems shift, 12 do not.
    const engine::Vec2 centring{gems < 10 ? 3 : 0, 0};
    eq_price_.show(in_gems(gems));
    eq_price_.icon->set_position(PriceTag::ICON_AT + centring);
    eq_price_.amount->set_position(PriceTag::AMOUNT_AT + centring);
}

// Counts at the moment of the call, so the unit's move has to be done before this is called.
void R_InfoPad::recount_and_do_inbattle_num_action() {
    flash(inbattle_count_, format_text("%d/%d", get_player_battle_rock_num(), MAX_UNITS_IN_BATTLE), 1.7f);
}

// Uses smaller text than the unit count, at final scale 1 instead of 1.7.
void R_InfoPad::recount_and_do_inbattle_element_action() { flash(element_count_, describe_element_count(), 1); }
