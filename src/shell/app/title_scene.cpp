/*
 * Draws the title screen and drives the loading from its per-frame update. After a short idle
 * time, each frame asks the start gates, runs one loader step or finishes; gates_passed_ and step_
 * carry the position from frame to frame. The gates are asked again until they hold, so file-level
 * flags remember which dialogs were already opened. Once the steps are used up, the layer marks
 * the start as finished and switches to SC_FIRST.
 */
#include "shell/app/title_scene.h"

#include <algorithm>
#include <utility>

#include "engine/log.h"
#include "engine/utf8.h"
#include "services/bridge/bridge.h"
#include "services/storage/side_files.h"
#include "services/storage/start_limits.h"
#include "shell/app/button_actions.h"
#include "shell/app/loader.h"
#include "shell/app/policy_line.h"
#include "shell/ui/infobox.h"
#include "shell/ui/input_gate.h"
#include "shell/ui/labels.h"
#include "shell/ui/lang.h"
#include "shell/ui/menu_button.h"
#include "shell/ui/screen.h"
#include "shell/ui/sound.h"

TitleLayer* g_sc_title = nullptr;
int g_check_has_logout_before = 0;
int g_game_frequently_start_msgbox_confirm_clicked = 0;

namespace {

constexpr float IDLE_SECONDS = 1.5f;
constexpr float PROGRESS_AFTER_GATES = 0.05f;
constexpr std::size_t MAX_STATUS_BYTES = 254;

bool g_has_not_set_android_screen_orient = false;  // true once it has been set
bool g_first_policy_box_has_shown = false;
bool g_has_logout_box_has_shown = false;
bool g_boot_times_reach_limit_box_has_shown = false;
bool g_game_frequently_start_msgbox_has_shown = false;
bool g_check_android_id_fail_msgbox_has_shown = false;

// Holds the loader at a dialog, which it shows the first time.
bool stop_at(InfoBoxType kind, TextId reason, bool& has_shown) {
    // std::exchange returns the old flag while setting it: the first call opens the box and later
    // frames skip it. The result is false both times, so a gate can return it directly.
    if (!std::exchange(has_shown, true)) infobox_show_message(kind, g_sc_title, g_lang_txt[reason]);
    return false;
}

engine::Vec2 above_bottom(float height) { return {screen_centre().x, g_origin.y + height}; }

}  // namespace

engine::Scene* TitleLayer::scene() { return make_scene(engine::make<TitleLayer>()); }

TitleLayer::TitleLayer() : SceneLayer(SC_TITLE, "TitleLayer") {}

bool TitleLayer::init() {
    // Set first, because stop_at hangs its boxes on this pointer.
    g_sc_title = this;
    load_title_resource();
    add_sprite(this, "first_back.png", {.at = screen_centre(), .z = -1});
    add_label(this, g_lang_txt[TXT_TITLE_TOP_LINE],
              {.at = above_bottom(g_visible_size.height - 1),
               .anchor = ANCHOR_TOP,
               .scale = 0.487f,
               .color = COLOR_HIGHLIGHT})
        ->set_visible(g_cur_lang == LANG_CH);
    // A blank text, because set_txt creates the label that the next two lines fade in. A later
    // set_txt makes a new label, which does not take part in this fade.
    set_txt(" ");
    status_->set_opacity(50);
    status_->run_action(engine::act::fade_to(0.5f, 255));
    create_progress_bar();

    // The policy state and pictures come before the block, which reads g_policyinfo for its tick
    // mark and builds its buttons from those pictures.
    get_policyinfo();
    dump_policyinfo();
    load_first_policy_resource();
    create_first_policy_block();

    reset_boot_info(false, true);
    // Asked once and kept; pass_start_gates reads the kept answer in every frame.
    g_check_has_logout_before = check_has_logout_before();
    return true;
}

void TitleLayer::create_progress_bar() {
    const engine::Vec2 centre = above_bottom(45);
    const engine::Sprite* track =
        add_sprite(this, "pbarindex.png", {.at = centre, .color = engine::BLACK, .opacity = 128});
    add_sprite(this, "pbarbody.png", {.at = centre, .z = 1});
    // Anchored at its left end, so that scaling in x makes it grow to the right. For a track 200
    // wide centred at 400 the fill starts at 300, and a progress of 0.25 takes it to 350.
    progress_fill_ =
        add_sprite(this, "pbarindex.png", {.at = {centre.x - track->width() / 2, centre.y}, .anchor = ANCHOR_LEFT});
    set_progress_bar(0);
}

void TitleLayer::create_first_policy_block() {
    const PolicyLine line = add_policy_line(this);
    policy_block_ = line.node;
    // Hidden until pass_policy_gate finds no agreement and opens the dialog.
    policy_block_->set_visible(false);

    const auto create_link = [](engine::Vec2 at, void (*callback)()) {
        engine::MenuItem* link = create_button("policy/gotopolicy2.png", callback);
        link->set_position(at);
        // The links are transparent, so only what add_policy_line has drawn is seen at these
        // places.
        link->set_opacity(0);
        return link;
    };
    engine::MenuItem* tick_box = create_button("policy/checkpolicy2.png", [this] { button_check_policy_callback(); });
    tick_box->set_position(line.tick_box);
    tick_mark_ = add_sprite(tick_box, "policy/yes_normal2.png",
                            {.at = {-2.5f, -2.5f}, .anchor = ANCHOR_BOTTOM_LEFT, .scale = 0.45f});
    // Only the value 1 shows the tick, while pass_policy_gate lets any value but 0 through.
    tick_mark_->set_visible(g_policyinfo == 1);
    policy_block_->add_child(
        engine::Menu::create({create_link(line.policy_link, button_goto_policy_callback),
                              create_link(line.agreement_link, button_goto_agreement_callback), tick_box}));
}

void TitleLayer::set_txt(const char* text) {
    if (!text) return;
    if (status_) status_->remove_from_parent();
    // The limit counts bytes, not characters: a character of three bytes uses three of the 254.
    status_ = add_label(this, std::string(engine::utf8::cut(text, MAX_STATUS_BYTES)),
                        {.at = above_bottom(45), .scale = 0.6f, .font = get_main_font()});
}

void TitleLayer::set_txt2(const char* text) {
    if (!text) return;
    if (second_status_) second_status_->remove_from_parent();
    second_status_ = add_label(
        this, text, {.at = above_bottom(31), .scale = lang_is_jp_or_ko() ? 0.45f : 0.5f, .font = get_main_font()});
}

void TitleLayer::set_progress_bar(float value) {
    // Values outside the range are clamped, so 1.2 gives a full bar and not one that runs past its
    // track.
    if (progress_fill_) progress_fill_->set_scale_x(std::clamp(value, 0.0f, 1.0f));
}

void TitleLayer::check_first_policy_clicked() {
    engine::log("check_first_policy_clicked\n");
    toggle_policy_agreement(tick_mark_);
}

void TitleLayer::button_check_policy_callback() {
    if (gate_is_open(__func__)) check_first_policy_clicked();
}

void TitleLayer::button_goto_policy_callback() {
    if (gate_is_open(__func__)) button_goto_policy();
}

void TitleLayer::button_goto_agreement_callback() {
    if (gate_is_open(__func__)) button_goto_agreement();
}

void TitleLayer::update_scene(float dt) {
    elapsed_ += dt;
    // The first 1.5 seconds only add up time, so neither a gate nor a loader step holds up the
    // first frames.
    if (elapsed_ <= IDLE_SECONDS) return;
    if (!std::exchange(g_has_not_set_android_screen_orient, true)) C_J_func(JFUNC_SET_SCREEN_ORIENT, 0, nullptr);

    // One branch runs in each frame, so the screen can be redrawn between steps. The frame that
    // passes the gates runs no loader step; step 0 comes in the next one.
    if (!gates_passed_) {
        gates_passed_ = pass_start_gates();
        if (gates_passed_) set_progress_bar(PROGRESS_AFTER_GATES);
    } else if (step_ < loader_steps().size()) {
        run_loader_step();
    } else {
        finish_loading();
    }
}

// Asked in every frame until it holds. A refusal is a dead end: its box's only button quits.
bool TitleLayer::pass_start_gates() {
    // The policy comes first: until it is agreed, none of the checks below is made.
    if (!pass_policy_gate()) return false;
    if (g_check_has_logout_before)
        return stop_at(INFOBOX_START_REFUSED, TXT_GAME_TERMINATED, g_has_logout_box_has_shown);
    // Once the box has been shown, the flag short-circuits the check. The start stays refused even
    // if the hour's limit would no longer apply.
    if (g_boot_times_reach_limit_box_has_shown || check_boot_times_reach_limit_this_hour()) {
        return stop_at(INFOBOX_START_REFUSED, TXT_STARTED_TOO_OFTEN, g_boot_times_reach_limit_box_has_shown);
    }
    // This gate can open again: a nonzero confirm flag skips the check, and the device id is asked
    // next.
    if (!g_game_frequently_start_msgbox_confirm_clicked && check_if_game_start_frequently()) {
        return stop_at(INFOBOX_FREQUENTLY_START, TXT_RESTART_LOOP_WARNING, g_game_frequently_start_msgbox_has_shown);
    }

    // The platform may read the device id only once the policy is agreed.
    if (g_check_android_id_fail_msgbox_has_shown) return false;
    // Zero means failure. It is asked once at most: success opens the gates for good, and failure
    // sets the flag tested above.
    if (C_J_func(JFUNC_CHECK_ANDROID_ID_AFTER_POLICY, 0, nullptr) != 0) return true;
    engine::log("## JFUNC_CHECK_ANDROID_ID_AFTER_POLICY fail.\n");
    return stop_at(INFOBOX_START_REFUSED, TXT_NO_DEVICE_ID, g_check_android_id_fail_msgbox_has_shown);
}

bool TitleLayer::pass_policy_gate() {
    if (g_policyinfo != 0) {
        // The tick box agrees without closing the dialog.
        del_infobox_by_kind(INFOBOX_FIRST_POLICY);
        return true;
    }
    if (!std::exchange(g_first_policy_box_has_shown, true)) {
        // Ranked behind the menus, or its background would keep every touch from the tick box.
        infobox_show(INFOBOX_FIRST_POLICY, this, g_lang_txt[TXT_USER_AGREEMENT], nullptr,
                     engine::Menu::TOUCH_PRIORITY + 1);
        // Shown together with the dialog, so the player can agree through either of them.
        policy_block_->set_visible(true);
    }
    return false;
}

void TitleLayer::run_loader_step() {
    const LoaderStep& step = loader_steps()[step_];
    if (step.work) step.work(*this);
    // A step that is not done keeps step_ where it is, so its work runs again in the next frame
    // and must bear repeating. If is_done first holds in the third frame, work has run three
    // times. A step without is_done takes one frame.
    if (step.is_done && !step.is_done()) return;
    set_progress_bar(step.progress);
    ++step_;
}

void TitleLayer::finish_loading() {
    // The layer stays alive in the scene table after the switch, so its update is stopped here.
    unschedule_update();
    play_music(SOUND_GRAVELOR_BG);
    // Set before the switch, so that code run by it already sees the loader as finished.
    g_init_finish = 1;
    goto_sc(SC_TITLE, SC_FIRST);
}
