/*
 * Shows one text, or two in turn, over a bar, with timed fades that run as actions on the parts.
 * Both forms of show go through show_bar first, which cancels what is running and hides every
 * part, so a new message can cut off an old one.
 */
#include "shell/ui/toast.h"

#include "shell/ui/labels.h"
#include "shell/ui/screen.h"

namespace act = engine::act;

namespace {

constexpr float FADE_SECONDS = 0.1f;
constexpr int TEXT_OPACITY = 250;
constexpr Look TEXT_LOOK{.scale = 0.75f, .color = {227, 227, 227}, .opacity = 0};

engine::Action fade_out_after(float seconds) {
    return act::sequence({act::wait(seconds), act::fade_out(FADE_SECONDS)});
}

}  // namespace

Toast::Toast()
    : bar_(add_sprite(this, "fcm_button2.png", {.color = {81, 82, 84}, .opacity = 0})),
      first_label_(add_label(this, get_mid_font(), TEXT_LOOK)),
      second_label_(add_label(this, get_mid_font(), TEXT_LOOK)) {
    set_position(screen_centre().x, g_origin.y + 60);
    bar_->set_scale_x(1.35f);
}

void Toast::show_bar(float seconds) {
    for (const auto& part : children()) {
        // A fade left running would go on changing the opacity set below.
        part->stop_all_actions();
        part->set_opacity(0);
    }
    bar_->set_opacity(220);
    bar_->run_action(fade_out_after(seconds));
}

void Toast::show(const char* text) {
    constexpr float SECONDS = 2.9f;
    show_bar(SECONDS);
    first_label_->set_text(text);
    first_label_->set_opacity(TEXT_OPACITY);
    first_label_->run_action(fade_out_after(SECONDS));
}

void Toast::show(const char* first, const char* second) {
    show_bar(3.5f);
    second_label_->set_text(second);
    second_label_->set_opacity(TEXT_OPACITY);
    second_label_->run_action(fade_out_after(0.5f));
    first_label_->set_text(first);
    // The second text is gone at 0.5 + 0.1 = 0.6 seconds, just as this one starts to appear. It
    // starts to fade at 0.6 + 0.1 + 2.8 = 3.5, together with the bar.
    first_label_->run_action(act::sequence({act::wait(0.6f), act::fade_in(FADE_SECONDS), fade_out_after(2.8f)}));
}
