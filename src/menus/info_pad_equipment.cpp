// The right half of the unit info pad: the focused unit's item, what it gives, and what its next level would add.
#include <algorithm>

#include "battle/rules/focus.h"
#include "battle/rules/rock.h"
#include "menus/info_pad.h"
#include "shell/ui/label_layout.h"
#include "shell/ui/lang.h"
#include "shell/ui/text_format.h"
#include "units/equipment.h"

namespace {

enum class Form {
    PercentBonus,  // "+5%"
    PointBonus,    // "+5"
    Percent,       // "5%"
};

// Ties a field of EQ_INFO, which holds the effect's base and its growth per level, to the function
// that reads the present value off the unit. Both must be about the same effect, or the row and
// its next-level box would disagree.
struct ShownEffect {
    EqEffect EQ_INFO::*effect;  // null for the attack range, which does not grow
    int (*value)(const Rock*);
    int name;
    Form form = Form::Percent;
    const char* icon = "eq_effect.png";
};

// The order here is the order of the rows on the pad. It matters for an item with more than three
// effects, where the first two keep their rows and the last one takes the third.
constexpr ShownEffect SHOWN_EFFECTS[] = {
    {&EQ_INFO::attack_rate, get_hero_eq_attack_rate, TXT_ATT, Form::PercentBonus, "att_phy.png"},
    {&EQ_INFO::critical_rate, get_hero_eq_critical_rate, TXT_CRIT, Form::PercentBonus, "critical.png"},
    {&EQ_INFO::str_rate, get_hero_eq_str_rate, TXT_STR, Form::PercentBonus, "stamina.png"},
    {nullptr, get_hero_eq_attack_range, TXT_RANGE, Form::PointBonus, "att_range.png"},
    {&EQ_INFO::speed, get_hero_eq_speed, TXT_SPEED, Form::PointBonus, "speed.png"},
    {&EQ_INFO::intel, get_hero_eq_int, TXT_WISE, Form::PointBonus, "intelligence.png"},
    {&EQ_INFO::real_damage_rate, get_hero_eq_real_damage_rate, TXT_EFFECT_TRUE_HARM},
    {&EQ_INFO::sivler_arrow_damage_rate, get_hero_eq_sivler_arrow_damage_rate, TXT_EFFECT_TRUE_HARM},
    {&EQ_INFO::thunder_rate, get_hero_eq_thunder_rate, TXT_EFFECT_THUNDER},
    {&EQ_INFO::move_twice_rate, get_hero_eq_move_twice_rate, TXT_EFFECT_MOVE_TWICE},
    {&EQ_INFO::block_damage_rate, get_hero_eq_block_damage_rate, TXT_EFFECT_BLOCK_RATE},
    {&EQ_INFO::convert_rate, get_hero_eq_convert_rate, TXT_EFFECT_ABSORB},
    {&EQ_INFO::convert_life_rate, get_hero_eq_convert_life_rate, TXT_EFFECT_RECOVER},
    {&EQ_INFO::god_area_reduce_rate, get_hero_eq_god_area_reduce_rate, TXT_EFFECT_DEC_HARM},
    {&EQ_INFO::athena_reduce_rate, get_hero_eq_athena_reduce_rate, TXT_EFFECT_DEC_HARM},
    {&EQ_INFO::athena_blackmagic_rate, get_hero_eq_athena_blackmagic_rate, TXT_EFFECT_BLACK_HIT},
    {&EQ_INFO::reduce_magic_damage_rate, get_hero_eq_reduce_magic_damage_rate, TXT_EFFECT_ANTI_MAGIC},
    {&EQ_INFO::buf_inc_speed, get_hero_eq_buf_inc_speed, TXT_EFFECT_TEAM_SPEED, Form::PointBonus, "speed.png"},
    {&EQ_INFO::hero1_buf_reduce_damage_rate, get_hero_eq_hero1_buf_reduce_damage_rate, TXT_EFFECT_DEC_HARM,
     Form::PercentBonus},
    {&EQ_INFO::hero3_buf_reduce_damage_rate, get_hero_eq_hero3_buf_reduce_damage_rate, TXT_EFFECT_DEC_HARM,
     Form::PercentBonus},
    {&EQ_INFO::inc_arrow_damage_rate, get_hero_eq_inc_arrow_damage_rate, TXT_EFFECT_ARROW, Form::PercentBonus},
    {&EQ_INFO::inc_cut_def_rate, get_hero_eq_inc_cut_def_rate, TXT_EFFECT_WEAKEN},
    {&EQ_INFO::dodge_rate, get_hero_eq_dodge_rate, TXT_EFFECT_DODGE},
};

std::string value_text(Form form, int value) {
    return format_text(form == Form::PercentBonus ? "+%d%%" : form == Form::PointBonus ? "+%d" : "%d%%", value);
}

std::string step_text(Form form, int step) {
    // A step is shown as a gain, so it gets a plus sign even where the value has none: with
    // Form::Percent a value of 5 reads "5%" and a step of 2 reads "+2%".
    return value_text(form == Form::PointBonus ? Form::PointBonus : Form::PercentBonus, step);
}

void update_eq_bar_info(engine::Node* row, engine::Node* box, const char* icon_frame, const char* name,
                        const std::string& value, const std::string& next) {
    // Rows are reused from unit to unit, and within one unit once they run out, so the old icon
    // and labels go first. Making both parts visible undoes the hiding in reset_eq_attr.
    for (engine::Node* part : {row, box}) {
        part->remove_all_children();
        part->set_visible(true);
    }
    const engine::Sprite* icon = add_sprite(row, icon_frame, {.at = {8, 7.5}});
    // The name begins 2 behind the icon's right edge: an icon 16 wide, centred on 8, puts it at
    // 18.
    const Look name_look{.at = {8 + icon->width() / 2 + 2, 6}, .anchor = ANCHOR_LEFT, .scale = pad_text_scale()};
    reset_label_style_one_line_JP(add_label(row, name, name_look), 0.68f);
    add_label(row, value, {.at = {96, 6}, .anchor = ANCHOR_RIGHT, .scale = 0.6528f, .font = DIGITS_FONT});
    add_label(box, next, {.at = {52, 6}, .anchor = ANCHOR_RIGHT, .scale = 0.6528f, .font = DIGITS_FONT});
}

std::string level_up_note(const Rock* unit) {
    if (unit->eq_type == EQ_NO) {
        return format_text("%s100-15%%%s", g_lang_txt[TXT_EQ_UPGRADE_RANGE], g_lang_txt[TXT_EQ_UPGRADE_RANGE_SUFFIX]);
    }
    // Comes before the chance lookups, so those are asked only about levels that can still rise.
    if (unit->eq_lv >= EQ_MAX_LEVEL) return "---";
    // Short of a certain success, the note gives the rate and the failures so far against the most
    // possible: 2 failures where 5 are the most end it in "[2/5]".
    if (eq_up_let_player_happy(unit->eq_lv, unit->eq_fail_times)) return g_lang_txt[TXT_EQ_UPGRADE_CERTAIN];
    const int most_failures = get_max_fail_time(unit->eq_lv);
    return format_text("%s%d%%%s%d%s[%d/%d]", g_lang_txt[TXT_EQ_UPGRADE_RATE],
                       get_eq_levelup_success_rate_display(unit->eq_lv), g_lang_txt[TXT_EQ_UPGRADE_FAILS],
                       most_failures, g_lang_txt[TXT_EQ_UPGRADE_TIMES_AT_MOST], unit->eq_fail_times, most_failures);
}

}  // namespace

void R_InfoPad::reset_eq() {
    const Rock* unit = focus_rock;
    const bool equipped = is_eq_type(unit->eq_type);
    // Takes away the previous unit's icon and level, also when this unit has no item and the frame
    // stays empty.
    eq_frame_->remove_all_children();
    if (equipped) {
        add_sprite(eq_frame_, get_eq_ico(unit->eq_type), {.at = middle_of(eq_frame_), .scale = 0.755f});
        add_sprite(eq_frame_, "eq_lvborder.png", {.at = {33, 7}});
        add_label(eq_frame_, format_text("+%d", unit->eq_lv),
                  {.at = {34, 7}, .scale = 0.68f, .color = COLOR_GOLD, .font = DIGITS_FONT});
        eq_description_.set_text(get_eq_instruction(unit->eq_type));
    } else {
        eq_description_.set_text(g_lang_txt[unit->is_player() ? TXT_NO_EQUIPMENT_CAN_BUY : TXT_NO_EQUIPMENT_INFO]);
    }

    eq_name_->set_text(format_text("[%s]", equipped ? get_eq_name(unit->eq_type) : g_lang_txt[TXT_NO_EQUIPMENT]));
    reset_label_style_one_line_KO(eq_name_, 1);
    eq_note_->set_text(level_up_note(unit));
    reset_label_style_short(eq_note_,
                            by_lang<float>({.en = 0.81872f, .ch = pad_text_scale() * 0.86f, .jp = 0.7f, .ko = 0.7f}));
    close_up_latin_runs(eq_note_);  // its numbers, as the other languages show them
}

void R_InfoPad::reset_eq_attr() {
    const Rock* unit = focus_rock;
    std::size_t used = 0;
    // An item with more effects than there are rows shows its last one in the last row.
    const auto add_row = [&](const char* icon, int name, const std::string& value, const std::string& next) {
        // The count runs on past the rows while the index stops at 2: for a fourth effect the
        // count is 3, and it goes into the last row over the third.
        const EqRow& line = eq_rows_[std::min(used++, eq_rows_.size() - 1)];
        update_eq_bar_info(line.row, line.next_box, icon, g_lang_txt[name], value, next);
    };
    // All three rows are filled here and update_eq_bar_info makes them visible, so this way out
    // needs no hiding first. The test also keeps a kind that is no item from indexing eq_info
    // below.
    if (!is_eq_type(unit->eq_type)) {
        add_row("att_phy.png", TXT_ATT, "-", "-");
        add_row("stamina.png", TXT_STR, "-", "-");
        add_row("eq_effect.png", TXT_EFFECT, "-", "-");
        return;
    }

    // An item with one effect fills only the first row; without this the other two would keep the
    // previous unit's effects.
    for (const EqRow& line : eq_rows_) {
        line.row->set_visible(false);
        line.next_box->set_visible(false);
    }
    const EQ_INFO& item = eq_info[unit->eq_type];
    for (const ShownEffect& shown : SHOWN_EFFECTS) {
        // A base of 0 leaves the effect out, so the item and not the unit's present value decides
        // which rows appear. The attack range is a plain number in EQ_INFO without a step, hence
        // the separate read here and the dash below.
        const int base = shown.effect ? (item.*shown.effect).base : item.attack_range;
        if (base == 0) continue;
        // With a base of 5, a step of 2 and a unit value of 9, a PercentBonus row reads "+9%" and
        // its box "+2%"; the base itself is not shown.
        add_row(shown.icon, shown.name, value_text(shown.form, shown.value(unit)),
                shown.effect ? step_text(shown.form, (item.*shown.effect).step) : "-");
    }
}
