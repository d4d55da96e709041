/*
 * Sets up the screen, languages, events and sound at launch, then hands over to the title scene.
 * Screen fitting comes first because the visible area and text scale are stored in globals. Going
 * to the background records whether music was on and stops it; coming back restores it from that
 * record. Both do no more than switch animation until g_init_finish is 1.
 */
#include "shell/app/game_app.h"

#include "battle/view/unit_touch.h"
#include "campaign/event_groups.h"
#include "engine/audio.h"
#include "engine/files.h"
#include "engine/log.h"
#include "services/bridge/visit_task.h"
#include "services/storage/save_files.h"
#include "shell/app/scene_manager.h"
#include "shell/ui/lang.h"
#include "shell/ui/screen.h"
#include "shell/ui/sound.h"

namespace {

constexpr engine::Size DESIGN_SIZE{692.9f, 320};
// Twice DESIGN_SIZE on both axes: 2 x 692.9 = 1385.8 and 2 x 320 = 640. Change the two together to
// keep the proportions.
constexpr engine::Size RESOURCE_SIZE{1385.8f, 640};
constexpr float FRAMES_PER_SECOND = 60;

void fit_design_to_screen(engine::Director& director) {
    director.set_design_resolution(DESIGN_SIZE, engine::ResolutionPolicy::NoBorder);
    const float aspect = guess_system_type(&director);
    // Only long screens of an unrecognised system are stretched to fit; the rest keep NoBorder,
    // which fills the screen and may crop the edges.
    if (aspect > LONG_SCREEN_ASPECT && g_sys_type == SYS_TYPE_UNKNOWN) {
        director.set_design_resolution(DESIGN_SIZE, engine::ResolutionPolicy::ExactFit);
    }

    // Read after the policy is settled, since the policy decides what is visible.
    g_visible_size = director.visible_size();
    g_origin = director.visible_origin();
    engine::log("origin(x=%f,y=%f), visible(w=%f,h=%f)\n", g_origin.x, g_origin.y, g_visible_size.width,
                g_visible_size.height);
    engine::log("frameSize(%f,%f),desigSize(%f,%f)\n", director.frame_size().width, director.frame_size().height,
                DESIGN_SIZE.width, DESIGN_SIZE.height);
}

void choose_resources(engine::Director& director) {
    engine::files::set_search_path("iphonehd");
    director.set_content_scale_for(RESOURCE_SIZE);
    engine::log("save path and base_filename is:%s\n", (engine::files::writable_path() + SAVE_FILE_PREFIX).c_str());

    // The cast drops any fraction, so a scale of 2.5 would be stored as 2.
    txt_scale_value = static_cast<int>(director.content_scale());
    engine::log("\n");
    engine::log("Gravelor:getContentScaleFactor = %d\n", txt_scale_value);
}

// The end of a touch that was held while the app lost the screen never arrives.
void end_lost_touches() {
    correct_rocks_drag_stat();
    correct_touch_stat();
}

}  // namespace

GameApp::~GameApp() { engine::audio::close_device(); }

bool GameApp::on_launch() {
    engine::Director& director = engine::director();
    fit_design_to_screen(director);
    choose_resources(director);
    director.set_frame_interval(1 / FRAMES_PER_SECOND);

    lang_init();
    test_lang();
    reset_x_evts();
    chk_all_xevts();
    init_effect_and_music();
    create_first_sc();
    return run_first_sc();
}

void GameApp::on_enter_background() {
    engine::log("######applicationDidEnterBackground\n");
    engine::director().set_animating(false);
    if (g_init_finish != 1) return;

    // Recorded before stop_music, so the record shows the player's setting and not the pause.
    bg_music_stat_before_swap_out = get_music_enabled() ? MusicState::On : MusicState::Off;
    stop_music();
    g_mask_enabled = false;
    end_lost_touches();
}

void GameApp::on_enter_foreground() {
    engine::log("######applicationWillEnterForeground\n");
    engine::director().set_animating(true);
    if (g_init_finish != 1) return;

    // Unknown means that no background call was recorded since the last return, so there is no
    // setting to restore and the music is left alone.
    if (bg_music_stat_before_swap_out == MusicState::Unknown) {
        engine::log("restore bg_music but not call applicationDidEnterBackground before, ignore\n");
    } else {
        // Off and on again restarts the current piece.
        set_music_enable(false);
        set_music_enable(bg_music_stat_before_swap_out == MusicState::On);
    }
    // Each record is used once; a second return without a new background call takes the branch
    // above.
    bg_music_stat_before_swap_out = MusicState::Unknown;
    g_mask_enabled = true;
    end_lost_touches();
    try_to_add_tap_gem();
}
