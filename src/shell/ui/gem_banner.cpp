/*
 * Shows three counters, each an icon with a number beside it, and keeps them current by comparing
 * the global values with what was last drawn on every update. gembanner_create builds all the
 * children and then schedules the updates, so update can rely on the counters and the help bubble
 * being there. A tap on the magic-find icon reaches the banner only through g_mf_ico_clicked,
 * which update polls and clears.
 */
#include "shell/ui/gem_banner.h"

#include "battle/rules/battle_state.h"
#include "engine/log.h"
#include "services/storage/stored_values.h"
#include "shell/app/scene_manager.h"
#include "shell/ui/img_button.h"
#include "shell/ui/labels.h"
#include "shell/ui/lang.h"
#include "shell/ui/pointers.h"
#include "shell/ui/screen.h"
#include "shell/ui/text_format.h"

namespace act = engine::act;

int g_mf_ico_clicked = 0;

namespace {

constexpr float BUTTON_FADE_SECONDS = 0.38f;

float count_scale() { return 0.6f * static_cast<float>(txt_scale_value); }

// With a rate of 10 and an extra rate of 5 the text begins "10+5%", and the explanation follows
// directly.
std::string magic_find_help() {
    return format_text("%d+%d%%%s", g_mf_rate, g_extra_mf_rate, g_lang_txt[TXT_MAGIC_FIND_INFO]);
}

// The wait lets the dropped coins arrive first.
void pop(ShadowLabel& count) {
    // The label swells to twice its normal scale in 0.03 s and settles back over 0.3 s.
    const engine::Action action =
        act::sequence({act::wait(0.6f), act::scale_to(0.03f, 2 * count_scale()), act::scale_to(0.3f, count_scale())});
    // A second gain may arrive in the middle of a pop. Without the stop and the reset, the new pop
    // would start from an enlarged label and run alongside the old one.
    count.stopAllActions();
    count.setScale(count_scale());
    count.runAction(action, action);
}

}  // namespace

GemBanner* GemBanner::gembanner_create() {
    auto* banner = engine::make<GemBanner>();
    banner->gembanner_init();
    return banner;
}

void GemBanner::gembanner_init() {
    gems_ = add_counter("gem.png", -72);
    add_gem_button_ = add_imgbutton(gems_.icon, BUTTON_ADDGEM, "addico.png", {72, gems_.icon->height() / 2});
    add_gem_button_->set_adjust_rect_size(20, 4);
    gems_.label.BeAdded(gems_.icon);

    gold_ = add_counter("goldpacket.png", -152);
    gold_.label.BeAdded(gold_.icon);

    magic_find_ = add_counter("luckyico.png", -222);
    magic_find_.label.BeAdded(magic_find_.icon);
    add_magic_find_help();
    schedule_update();
}

GemBanner::Counter GemBanner::add_counter(const char* icon_frame, float at_x) {
    // The label starts empty, because a scene may be drawn once before its banner's first update.
    Counter counter{.icon = add_sprite(this, icon_frame, {.at = {at_x, 0}, .z = -1}),
                    .label = ShadowLabel::create("", COUNT_FONT)};
    counter.label.setScale(count_scale());
    counter.label.setColor(COLOR_HIGHLIGHT);
    return counter;
}

void GemBanner::add_magic_find_help() {
    engine::Sprite* icon = magic_find_.icon;
    IMGButton* touch_area =
        add_imgbutton(icon, BUTTON_MAGIC_FIND, "luckyico.png", middle_of(icon) + engine::Vec2{8, 0});
    touch_area->set_play_effect_sound(false);
    touch_area->set_color(engine::RED);
    // Zero opacity hides the button yet leaves its visible flag set, which onTouchBegan requires.
    // Hiding it with set_visible(false) would stop the taps as well.
    touch_area->set_opacity(0);

    magic_find_bubble_ = icon->add_child(GuidePointer::guidepointer_create(POINTERBOX, get_longest_font()));
    magic_find_bubble_->reset_txt(magic_find_help().c_str());
    magic_find_bubble_->set_flip(true, true);
    magic_find_bubble_->set_position(-60, -26);
    // The English text takes three lines, which the other languages keep to two.
    magic_find_bubble_->set_bg_scale(by_lang<float>({.en = 1.25f, .ch = 0.92f, .jp = 1.1f, .ko = 1.15f}));
    magic_find_bubble_->set_txt_pos(-81, by_lang<float>({.en = -5, .ch = -11, .jp = -6.8f, .ko = -6.8f}));
    magic_find_bubble_->set_opacity(0);
}

void GemBanner::set_button_addgem_enable(bool on) {
    add_gem_button_->set_visible(on);
    add_gem_button_->set_enable(on);
}

void GemBanner::set_button_addgem_enable_fade(bool on) {
    // A repeated call with the same state returns here, so callers can call this often without
    // restarting the fade.
    if (add_gem_button_->isEnabled() == on) return;
    add_gem_button_->stop_all_actions();
    if (on) {
        add_gem_button_->run_action(act::fade_in(BUTTON_FADE_SECONDS));
    } else if (get_stat() != G_STAT_ALPHY) {
        add_gem_button_->run_action(act::fade_out(BUTTON_FADE_SECONDS));
    }
    // The flag changes at once, so a button that is still fading out already ignores taps.
    add_gem_button_->set_enable(on);
}

void GemBanner::Counter::show(int value, const std::string& text) {
    shown = value;
    label.setString(text);
    const engine::Size size = label.getContentSize();
    // Half the text's width is part of x, so a longer number grows to the right and not over the
    // icon. With an icon 30 wide, a text 40 wide is put at x = 52 and one 60 wide at x = 62.
    label.setPosition(icon->width() + 2 + size.width / 2, size.height / 2 + 2);
}

void GemBanner::update_purse(Counter& counter, int amount) {
    if (counter.shown == amount) return;
    // This has to compare before show() overwrites the old value. A counter starts at -1, so a
    // first update during a battle counts as a gain even when the amount is 0.
    if (amount > counter.shown && sc_manager.cur_sc == SC_BATTLE) pop(counter.label);
    counter.show(amount, std::to_string(amount));
}

void GemBanner::update(float) {
    update_purse(gems_, g_gem_num);
    update_purse(gold_, g_gold_num);

    if (const int rate = g_mf_rate + g_extra_mf_rate; magic_find_.shown != rate) {
        magic_find_.show(rate, format_text("%d%%", rate));
        magic_find_bubble_->reset_txt(magic_find_help().c_str());
    }
    if (g_mf_ico_clicked == 1) {
        // Cleared before the bubble is started, so one tap shows it once and not on every
        // following frame.
        g_mf_ico_clicked = 0;
        magic_find_bubble_->do_action(0);
        engine::log("g_mf_ico_clicked, show instruction label\n");
    }
}
