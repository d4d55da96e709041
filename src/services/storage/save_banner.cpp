/*
 * Polls g_save_banner_is_show at each update, clears it and blinks the icon, so several saves
 * between two updates give one blink sequence.
 */
#include "services/storage/save_banner.h"

#include "services/storage/save_files.h"
#include "shell/ui/labels.h"

SaveBanner::SaveBanner() : icon_(add_sprite(this, "saveico.png", {.opacity = 0})) { schedule_update(); }

void SaveBanner::update(float) {
    if (g_save_banner_is_show != 1) return;
    g_save_banner_is_show = 0;

    namespace act = engine::act;
    const engine::Action blink = act::sequence({act::fade_in(0.1f), act::wait(0.2f), act::fade_out(0.2f)});
    // A save during a running blink starts it over from transparent.
    icon_->stop_all_actions();
    icon_->set_opacity(0);
    icon_->run_action(act::sequence({act::wait(0.5f), act::repeat(blink, 2)}));
}
