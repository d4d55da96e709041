// Fills the informative lines of the unit info pad from the focused unit.
#include <algorithm>

#include "battle/rules/focus.h"
#include "battle/rules/growth.h"
#include "battle/rules/rock.h"
#include "battle/rules/stats.h"
#include "battle/rules/unit_kinds.h"
#include "battle/view/buff_sprite.h"
#include "campaign/regions.h"
#include "engine/log.h"
#include "menus/info_pad.h"
#include "services/storage/stored_values.h"
#include "shell/ui/label_layout.h"
#include "shell/ui/lang.h"
#include "shell/ui/pointers.h"
#include "shell/ui/text_format.h"
#include "units/equipment.h"
#include "units/extra_attributes.h"
#include "units/sub_types.h"
#include "units/upgrade_pad.h"

// Where an attribute's final value comes from. Whatever the three named parts leave over is shown as "others".
struct R_InfoPad::Breakdown {
    // The callers turn percentage bonuses into points before they fill in the parts. The total
    // comes counted from elsewhere, and any difference from the parts goes into the rest.
    int total;
    int basic;
    int passive;
    int equipment;
    int grade = EV_D;
    bool grade_is_secret = false;
    bool can_be_lowered = false;  // a total below the basic value shows in red
    bool always_plus = false;     // a negative rest reads "+-3" and not "-3"
    const char* unit = "";        // behind the total
    const char* part_unit = "";   // behind each part
    // Ready text for the end of the breakdown, such as "85%", or null for none. It is only shown:
    // fill_bar does not clamp the total to it.
    const char* cap = nullptr;
};

namespace {

constexpr int NO_POPUP = 0;

struct Aura {
    int hero;
    int name;
    int inspired_info;
    int own_info;
};
constexpr std::array AURAS{
    Aura{R_TYPE_HERO1, TXT_AURA_BRAVE, TXT_HERO1_INSPIRED, TXT_HERO1_AURA},
    Aura{R_TYPE_HERO2, TXT_AURA_MAGE, TXT_HERO2_INSPIRED, TXT_HERO2_AURA},
    Aura{R_TYPE_HERO3, TXT_AURA_CURE, TXT_HERO3_INSPIRED, TXT_HERO3_AURA},
    Aura{R_TYPE_HERO4, TXT_AURA_ARCHER, TXT_HERO4_INSPIRED, TXT_HERO4_AURA},
    Aura{R_TYPE_HERO5, TXT_AURA_BLOOD, TXT_HERO5_INSPIRED, TXT_HERO5_AURA},
};

const Aura* aura_of(int hero) {
    const auto found = std::ranges::find(AURAS, hero, &Aura::hero);
    return found == AURAS.end() ? nullptr : &*found;
}

void explain(TouchBar* bar, const char* text) {
    bar->reset_txt_visible(NO_POPUP);
    bar->reset_txt1(text);
    bar->reset_txt2(text);
}

// The life and attack of these units are raised far above their rolls, which then say nothing.
bool has_secret_rolls(const Rock* unit) {
    return unit->iskey || (unit->is_computer() && g_cur_region == ACT_REGION_TOWER);
}

// Builds the kind's text, then the value, then the rounds left. A value of 20 with 3 rounds gives
// ",value:20%,rounds:3" behind the text, with the two names taken from the current language; in
// Japanese the first piece reads " ,value : 20%".
std::string describe_buff(const BuffSlot& slot) {
    const char* what = get_buf_instruction(slot.buff_type);
    // The sprite holds the value and the rounds left, so without it there is nothing to read below
    // and a question mark stands in.
    if (!what || !slot.buf_sprite) {
        engine::log("Error,reset_buf_bar fail\n");
        return "?";
    }
    // The Japanese spacing crowds thin glyphs, so blanks set the punctuation off.
    const char* gap = g_cur_lang == LANG_JP ? " " : "";
    const auto field = [gap](int name, int value, const char* unit) {
        return format_text("%s,%s%s:%s%d%s", gap, g_lang_txt[name], gap, gap, value, unit);
    };
    const std::string rounds = field(TXT_BUFF_ROUNDS_LEFT, slot.buf_sprite->keep_turns, "");
    switch (slot.buff_type) {
        case BUFF_TYPE_SIVLERARROW_1: return format_text("%s%s[1/3]", what, gap) + rounds;
        case BUFF_TYPE_SIVLERARROW_2: return format_text("%s%s[2/3]", what, gap) + rounds;
        case BUFF_TYPE_INCSPEED:
        case BUFF_TYPE_INCGEMS: return what + field(TXT_BUFF_VALUE, slot.buf_sprite->value, "") + rounds;
        default: return what + field(TXT_BUFF_VALUE, slot.buf_sprite->value, "%") + rounds;
    }
}

}  // namespace

// Writes the total and the grade on the bar and the sum behind them into text 3. With a total of
// 130, a basic 100, 20 passive and 15 from equipment, the rest is 130-100-20-15 = -5, and the line
// reads 100+20+15-5 with a name in brackets after each number.
void R_InfoPad::fill_bar(const Bar& bar, const Breakdown& parts) {
    bar.bar->reset_txt_visible(NO_POPUP);

    bar.value->set_text(format_text("%d%s", parts.total, parts.unit));
    const bool lowered = parts.can_be_lowered && parts.total < parts.basic;
    // A total equal to the basic value is white. Below it the colour depends on can_be_lowered:
    // life, critical rate, wisdom and range leave that off and stay white.
    bar.value->set_color(parts.total > parts.basic ? COLOR_GAIN : lowered ? COLOR_WARNING : engine::WHITE);
    if (bar.grade) {
        show_grade(bar.grade, parts.grade);
        if (parts.grade_is_secret) bar.grade->set_text("[?]");
        const bool wide_grade = parts.grade == EV_SS && !parts.grade_is_secret;
        bar.value->set_x(wide_grade ? 26 : 32);
    }

    const auto part = [&parts](int amount, int name) {
        return format_text("%d%s(%s)", amount, parts.part_unit, g_lang_txt[name]);
    };
    // Fractions that the callers cut off end up here as well, so the printed parts add up to the
    // total exactly.
    const int others = parts.total - parts.basic - parts.passive - parts.equipment;
    std::string text = part(parts.basic, TXT_BREAKDOWN_BASIC) + "+" + part(parts.passive, TXT_PASSIVE) + "+" +
                       part(parts.equipment, TXT_BREAKDOWN_EQUIP) + (others < 0 && !parts.always_plus ? "" : "+") +
                       part(others, TXT_BREAKDOWN_OTHERS);
    if (parts.cap) text += format_text("[%s%s]", g_lang_txt[TXT_BREAKDOWN_MAX], parts.cap);
    bar.bar->reset_txt3(text.c_str());
}

// An unknown kind gets the last of the bars.
const R_InfoPad::Bar& R_InfoPad::attach_only(std::span<const Bar> variants, int which) {
    // All come off first, since the previous unit may have shown another one. The pad's Refs keep
    // the detached bars alive for the next unit.
    for (const Bar& variant : variants) variant.bar->remove_from_parent();
    // Needs at least one variant. The result refers into the caller's array and is no copy;
    // reset_def_bar relies on that when it compares addresses.
    const Bar& chosen = which >= 0 && which < std::ssize(variants) ? variants[which] : variants.back();
    attribute_group_->add_child(chosen.bar, 0);
    return chosen;
}

// Reads focus_rock without a test, as the other methods here do except reset_buf_bar, so a unit
// must be in focus first.
void R_InfoPad::reset_attack_bar() {
    const Rock* unit = focus_rock;
    // Passive and equipment bonuses are percentages of the basic attack and are turned into points
    // here, cut toward zero: 57 with 15 percent gives 855 / 100 = 8.
    fill_bar(attach_only(attack_bars_, unit->attack_type),
             {.total = count_attack(unit),
              .basic = unit->att,
              .passive = unit->att * get_sp_attack(unit) / 100,
              .equipment = unit->att * get_hero_eq_attack_rate(unit) / 100,
              .grade = unit->att_ev,
              .grade_is_secret = has_secret_rolls(unit),
              .can_be_lowered = true});
}

void R_InfoPad::reset_def_bar() {
    const Rock* unit = focus_rock;
    const Bar& bar = attach_only(defence_bars_, unit->army_type);
    // Defence is itself a percentage, so the passive bonus counts as points and is not scaled by
    // the basic value: 25 basic and 10 passive account for 35%.
    fill_bar(bar, {.total = count_def_rate(unit),
                   .basic = unit->def,
                   .passive = get_sp_def(unit),
                   .equipment = 0,
                   .grade = unit->def_ev,
                   .can_be_lowered = true,
                   .unit = "%",
                   .part_unit = "%",
                   .cap = "85%"});
    // Has to follow fill_bar, which writes both of these labels.
    if (&bar == &defence_bars_[ARMY_TYPE_BUILDING]) {
        bar.grade->set_text(" ");
        bar.value->set_text("--");
    }
}

void R_InfoPad::reset_str_bar() {
    const Rock* unit = focus_rock;
    fill_bar(life_bar_, {.total = count_str(unit),
                         .basic = unit->str,
                         .passive = unit->str * get_sp_str(unit) / 100,
                         .equipment = unit->str * get_hero_eq_str_rate(unit) / 100,
                         .grade = unit->str_ev,
                         .grade_is_secret = has_secret_rolls(unit),
                         .always_plus = true});
}

void R_InfoPad::reset_speed_bar() {
    const Rock* unit = focus_rock;
    fill_bar(speed_bar_, {.total = count_speed(unit),
                          .basic = unit->speed,
                          .passive = get_sp_speed(unit),
                          .equipment = get_hero_eq_speed(unit),
                          .grade = unit->speed_ev,
                          .can_be_lowered = true});
}

void R_InfoPad::reset_crit_bar() {
    const Rock* unit = focus_rock;
    const int rate = count_critical_rate(unit);
    const bool crowded = g_cur_lang == LANG_KO && rate > 99 && unit->crit_ev == EV_SS;
    fill_bar(critical_bar_, {.total = rate,
                             .basic = unit->crit,
                             .passive = get_sp_crit(unit),
                             .equipment = get_hero_eq_critical_rate(unit),
                             .grade = unit->crit_ev,
                             .unit = crowded ? "" : "%",
                             .cap = "100%"});
    // fill_bar leaves text 1 alone, so the general explanation is written here, with this unit's
    // critical damage behind it.
    critical_bar_.bar->reset_txt1(format_tmp(g_cur_lang == LANG_JP ? "%s ,%s:%d%%" : "%s,%s:%d%%",
                                             g_lang_txt[TXT_CRIT_INFO], g_lang_txt[TXT_CURRENT_CRIT_DAMAGE],
                                             count_critical_harm_rate_without_dst_consider(unit)));
}

void R_InfoPad::reset_int_bar() {
    const Rock* unit = focus_rock;
    fill_bar(wisdom_bar_, {.total = count_intel(unit),
                           .basic = unit->intel,
                           .passive = get_sp_int(unit),
                           .equipment = get_hero_eq_int(unit),
                           .grade = unit->int_ev,
                           .cap = "100"});
}

void R_InfoPad::reset_range_bar() {
    const Rock* unit = focus_rock;
    fill_bar(range_bar_, {.total = count_attack_range(unit),
                          .basic = unit->attack_range,
                          .passive = get_sp_extra_range(unit),
                          .equipment = get_hero_eq_attack_range(unit),
                          .always_plus = true});
}

void R_InfoPad::reset_lightring_bar() {
    // A received aura goes before the unit's own: a R_TYPE_HERO1 inspired by R_TYPE_HERO2 shows
    // the latter's aura name, and gets the star only when nothing inspires it.
    if (const Aura* received = aura_of(get_inspire(focus_rock))) {
        aura_bar_.value->set_text(g_lang_txt[received->name]);
        explain(aura_bar_.bar, g_lang_txt[received->inspired_info]);
    } else if (const Aura* own = aura_of(focus_rock->type)) {
        aura_bar_.value->set_text("*");
        explain(aura_bar_.bar, g_lang_txt[own->own_info]);
    } else {
        aura_bar_.value->set_text("-");
        explain(aura_bar_.bar, g_lang_txt[TXT_NOT_INSPIRED]);
    }
}

void R_InfoPad::reset_skill_bar() {
    const SP_INFO* ability = if_has_sp(focus_rock) ? get_sp_by_sptype(focus_rock->sp_type) : nullptr;
    skill_bar_.value->set_text(ability ? ability->name : "-");
    explain(skill_bar_.bar, ability ? ability->instruction : g_lang_txt[TXT_NO_PASSIVE_INFO]);

    const bool hero = get_is_hero(focus_rock->type);
    skill_bar_.bar->reset_skillbar_hero_flag(hero);
    // The order of the tests matters: g_upgrade_pad is touched only for a hero while the alert
    // flag is still false, so the upgrade pad must exist by then.
    skill_alert_bubble->set_visible(hero && !g_has_click_skill_alert_box && !g_upgrade_pad->is_running());
}

void R_InfoPad::reset_stat_bar() {
    const auto show = [this](int text, engine::Color color) {
        state_bar_.value->set_text(g_lang_txt[text]);
        state_bar_.value->set_color(color);
    };
    state_bar_.bar->reset_txt_visible(NO_POPUP);
    state_bar_.bar->set_visible(focus_rock->is_player());
    switch (focus_rock->card_stat) {
        case CARD_STAT_INBATTLE: show(TXT_IN_BATTLE, COLOR_GAIN); break;
        case CARD_STAT_SLOT: show(TXT_REST, engine::YELLOW); break;
        default: show(TXT_WOUNDED, engine::RED); break;
    }
}

void R_InfoPad::reset_type_ev_instruction_bar() {
    const int grade = get_rock_final_type_ev(focus_rock);
    // The grade is added to a text id, so the ids must follow one another in grade order. A grade
    // outside EV_D to EV_SS gets a blank instead of an unrelated text.
    explain(grade_instruction_bar_, grade >= EV_D && grade <= EV_SS ? g_lang_txt[TXT_GRADE_NORMAL_INFO + grade] : " ");
}

void R_InfoPad::reset_exp_group() {
    const Rock* unit = focus_rock;
    const int need = exp_for_next_level(unit->level);
    const bool at_top = unit->level >= MAX_PLAYER_LEVEL;
    exp_value_->set_text(at_top ? format_text("*/%d", need) : format_text("%d/%d", static_cast<int>(unit->exp), need));
    fit_to_width(exp_value_, 0.68f, 38);
    // 30 of 120 fills a quarter. A need of 0 is divided as 1, and the clamp keeps surplus
    // experience inside the frame. At the top level the bar is empty.
    exp_fill_->set_scale_x(at_top ? 0 : std::clamp(unit->exp / std::max(need, 1), 0.0f, 1.0f));
}

void R_InfoPad::reset_extra_attribute_txt() {
    const auto show = [](engine::Label* label, const std::string& text) {
        label->set_text(text);
        reset_label_style_one_line_KO(label, pad_text_scale());
    };
    const int id = focus_rock->extra_attribute_id;
    // Cleared before the checks, because both early returns below would otherwise leave the
    // previous unit's grade and maximum standing.
    extra_attr_grade_->set_text("");
    extra_attr_max_->set_text("");
    // The id indexes extra_attr_info further down, so one outside the range must not get past
    // here.
    if (id < EXTRA_ATTR_NO || id > EXTRA_ATTR_LAST) {
        engine::log("Error, reset_extra_attribute_txt focus_rock->extra_attribute_id out of range\n");
        extra_attr_text_->set_text("");
        return;
    }
    if (id == EXTRA_ATTR_NO) {
        show(extra_attr_text_, g_lang_txt[TXT_NO_EXTRA_ATTR_CLICK]);
        return;
    }

    const EXTRA_ATTR_INFO& attribute = extra_attr_info[id];
    show(extra_attr_text_, describe_extra_attr(attribute, focus_rock->extra_attribute_value));
    show_grade(extra_attr_grade_, grade_extra_attr(attribute, focus_rock->extra_attribute_value));
    show(extra_attr_max_,
         format_text(attribute.percent ? "(%s+%d%%)" : "(%s+%d)", g_lang_txt[TXT_EXTRA_ATTR_MAX], attribute.max));

    // The grade starts where the text ends and the maximum where the grade ends, so the texts must
    // be set and scaled by now, and the grade moved before its right edge is read.
    extra_attr_grade_->set_x(laid_out_right(extra_attr_text_));
    extra_attr_max_->set_x(extra_attr_grade_->bounding_box().right());
}

void R_InfoPad::reset_buf_bar() {
    if (!focus_rock) {
        engine::log("Error, reset_buf_bar, focus_rock is null\n");
        return;
    }
    // Taking every bar down first clears the buffs that have run out, also when the unit now has
    // none and the method returns below.
    for (TouchBar* bar : buf_bar_) {
        if (!bar) continue;
        bar->reset_txt_visible(NO_POPUP);
        bar->remove_from_parent();
    }
    if (focus_rock->bufs_cur_num < 1) return;

    const int pad_height = get_r_infopad_height();
    // Over the tall pad there is no room left on the screen, so there the explanation opens downward.
    const float popup_y = pad_height < TALL_HEIGHT ? 5 : -45;
    // Goes through all slots and not just the first bufs_cur_num, since an empty slot may lie
    // between two used ones.
    for (int i = 0; i < MAX_BUFFS; ++i) {
        const BuffSlot& slot = focus_rock->buffs[i];
        if (slot.buff_type == BUFF_TYPE_NONE) continue;
        if (!is_buff_type(slot.buff_type)) {
            engine::log("Error, reset_buf_bar, buf_type out of range!\n");
            continue;
        }
        TouchBar* bar = buf_bar_[slot.buff_type];
        // There is one bar per kind. If two slots hold the same kind, it is already on the panel
        // and has to come off before it is added again; the later slot then decides its place and
        // text.
        bar->remove_from_parent();
        // Placed by slot number, so an empty slot leaves a gap: slot 0 is at x 200, slot 2 at 144.
        // A pad height of 155 puts the row at y 135.
        bar->set_position({200 - 28 * i, pad_height - 20});
        explain(bar, describe_buff(slot).c_str());
        bar->reset_txt1_pos(-40, popup_y);
        bar->reset_txt2_pos(-10, popup_y);
        // Starts unseen for the fade. Each slot waits 0.075 s longer than the one before it: 0.1 s
        // for slot 0, 0.25 s for slot 2.
        bar->set_opacity(0);
        bar->run_action(engine::act::sequence({engine::act::wait(0.1f + 0.075f * i), engine::act::fade_in(0.3f)}));
        panel_->add_child(bar, 1);
    }
}
