/*
 * Builds the battle scene once and tidies it again on each entry. init() prepares tables and
 * pools, then the stage, the controls and the hints, while onEnter() clears boxes, tips and sounds
 * that an earlier visit left behind. update_scene() passes the frame time to the rules and to the
 * idle clocks. The strategy tip works by attaching a prepared block, which a click, a new tip or
 * the next entry detaches again.
 */
#include "battle/view/battle_layer.h"

#include <algorithm>

#include "battle/rules/abilities.h"
#include "battle/rules/battle_state.h"
#include "battle/rules/focus.h"
#include "battle/rules/grid.h"
#include "battle/rules/rewards.h"
#include "battle/rules/ufo.h"
#include "battle/view/battle_menu.h"
#include "battle/view/buff_sprite.h"
#include "battle/view/controls.h"
#include "battle/view/guide.h"
#include "battle/view/label_pools.h"
#include "battle/view/particle_pool.h"
#include "battle/view/stage.h"
#include "battle/view/static_labels.h"
#include "battle/view/unit_look.h"
#include "battle/view/unit_touch.h"
#include "campaign/act_infobox.h"
#include "campaign/backgrounds.h"
#include "engine/log.h"
#include "menus/info_pad.h"
#include "services/bridge/bridge.h"
#include "shell/app/scene_manager.h"
#include "shell/ui/battle_msgbox.h"
#include "shell/ui/button_types.h"
#include "shell/ui/guard_script_data.h"
#include "shell/ui/img_button.h"
#include "shell/ui/infobox.h"
#include "shell/ui/infobox_types.h"
#include "shell/ui/labels.h"
#include "shell/ui/lang.h"
#include "shell/ui/pointers.h"
#include "shell/ui/random.h"
#include "shell/ui/screen.h"
#include "shell/ui/sound.h"
#include "units/unit_types.h"

Gravelor* g_game = nullptr;
Gravelor* g_sc_battle = nullptr;

namespace {

// Key of the scheduled coin sounds; onEnter() cancels them by the same key.
constexpr int GOLDIN_TIMER = 1;

// The place is an offset from g_origin, not an absolute point. The parent holds the pointer as its
// child, and the returned address is for later access.
GuidePointer* add_pointer(engine::Node* parent, int text, engine::Vec2 from_origin, int z) {
    GuidePointer* pointer = parent->add_child(GuidePointer::guidepointer_create(POINTERBOX, g_lang_txt[text]), z);
    pointer->set_position(g_origin + from_origin);
    return pointer;
}

void refit(GuidePointer* pointer, float bubble_scale, float text_y) {
    pointer->set_bg_scale(bubble_scale);
    pointer->set_txt_pos(-80, text_y);
}

}  // namespace

engine::Scene* Gravelor::scene() { return make_scene(engine::make<Gravelor>()); }

Gravelor::Gravelor() : SceneLayer(SC_BATTLE, "Gravelor") {}

Gravelor::~Gravelor() = default;

bool Gravelor::init() {
    seed_random();
    engine::log("\n");
    // Set before anything is built, so that the create functions below can already reach the layer
    // by either name.
    g_game = g_sc_battle = this;

    init_roles_info();
    create_sp_map();
    createAnimations();
    create_particlepool();
    create_fontpool();
    create_font_num_pool();
    create_spritepool();
    create_bufs_pool();

    create_stage(this);
    init_xmap();
    create_ctrls(this);
    create_staticlabels(this);
    // Hangs its pointers on stage_ctrls and stage_labels, so both nodes must exist by now.
    init_ctrls2();
    create_strategy_block();
    return true;
}

void Gravelor::init_ctrls2() {
    // The two boxes are made here but not attached. Their Ref members keep them alive until a show
    // function adds them to the layer, and after a hide function takes them off.
    actresult_box = ActInfobox::actinfobox_create(ACTINFOBOX_RESULT);
    actresult_box->set_position(screen_centre());
    actgameover_box = ActInfobox::actinfobox_create(ACTINFOBOX_GAMEOVER);
    actgameover_box->set_position(screen_centre());
    create_guide_pointers();
    create_toast_block();
}

void Gravelor::create_guide_pointers() {
    guide_wounded_pointer = add_pointer(stage_ctrls, TXT_UNIT_DEFEATED, {128, 200}, 1);
    guide_go_pointer = add_pointer(stage_ctrls, TXT_GUIDE_GO, {128, 93}, 1);
    guide_stay_pointer = add_pointer(stage_ctrls, TXT_GUIDE_STAY, {128, 148}, 0);
    guide_finish_pointer = add_pointer(stage_ctrls, TXT_GUIDE_FINISH, {128, 93}, 0);
    guide_drag_pointer = add_pointer(stage_labels, TXT_GUIDE_DRAG, {300, 90}, 1);
    guide_buy_pointer = add_pointer(stage_labels, TXT_GUIDE_BUY, {275, 80}, 1);
    guide_buy_pointer->set_flip(true, false);
    // With this anchor, a position given to the finger names a point near the middle of its upper
    // edge.
    guide_finger = add_sprite(stage_labels, "finger.png", {.anchor = {0.5f, 0.92f}, .z = 1});

    // Japanese and Korean get their own bubble size and text height; the other languages keep what
    // add_pointer() made.
    if (g_cur_lang == LANG_JP) {
        refit(guide_wounded_pointer, 1.1f, 15);
        refit(guide_buy_pointer, 1.1f, 15);
    } else if (g_cur_lang == LANG_KO) {
        refit(guide_wounded_pointer, 1.12f, 16.1f);
        refit(guide_buy_pointer, 1, 8);
    }
    set_guide_group_visible(false);
}

// Passing true shows the six bubbles but does not bring the finger back.
void Gravelor::set_guide_group_visible(bool visible) {
    for (GuidePointer* pointer : {guide_wounded_pointer, guide_go_pointer, guide_stay_pointer, guide_finish_pointer,
                                  guide_drag_pointer, guide_buy_pointer})
        pointer->set_visible(visible);
    if (!visible) hide_guide_finger();
}

void Gravelor::hide_guide_finger() {
    // Stopped as well as hidden, so that no running action goes on moving the finger unseen.
    guide_finger->stop_all_actions();
    guide_finger->set_visible(false);
}

void Gravelor::update_scene(float dt) {
    map_ufos_stat_update(dt);
    g_stat_update(dt);
    g_press_time += dt;
    g_speak_idle_time += dt;
    g_inbattle_touch_idle += dt;
    // Comes last, when the three clocks above have taken in this frame's time.
    check_idle(dt);
}

void Gravelor::onEnter() {
    black_block_node->remove_from_parent(false);
    // A player who went to the shop for gems still has the revive question to answer.
    if (sc_manager.pre_sc != SC_PURCHASE) sc_battle_msgbox_node->remove_from_parent(false);
    close_bigmenu();
    engine::log("here should show a msgbox warning\n");
    del_all_msgbox_d();
    r_infopad_hide();
    clear_strategy_tips();
    g_labelclear = 0;
    // Coin sounds still pending from the last visit would otherwise ring in this one.
    unschedule(GOLDIN_TIMER);

    // An arrival from the act selection restarts the guide, and a return from the shop leaves the
    // bubbles as they were. They are hidden first so that guide_event() starts from a blank state.
    if (sc_manager.pre_sc == SC_ACTSELECT) {
        set_guide_group_visible(false);
        guide_event();
        g_guard_script_data.look = {};
    }
    // Without a hero the focus is left alone.
    if (Rock* hero = get_hero()) deal_set_focus(hero, false);
    SceneLayer::onEnter();
}

void Gravelor::keyBackClicked() {
    engine::log("Gravelor,keyBackClicked\n");
    // The back key opens the menu but does not close it.
    if (bigmenu_node->parent()) return;
    // The menu would hide a box of the unit pad, which would still take every touch. A pending click may open one.
    const InfoBox* box = get_top_infobox();
    if ((box && box->is_running()) || !g_all_imgbutton_enabled) return;
    play_button_effect();
    reset_idle();
    open_bigmenu();
}

void Gravelor::schedule_goldin_sounds() {
    // The more coins, the earlier the first, so that they ring around the moment when the icons reach the banner.
    const int repeats = std::max(g_goldin_effect_num - 1, 0);
    schedule(
        GOLDIN_TIMER, [this](float dt) { play_goldin_sound(dt); }, 0.21f, repeats,
        0.6f - 0.1f * static_cast<float>(repeats));
}

void Gravelor::play_goldin_sound(float) {
    engine::log("play_goldin_sound\n");
    // Each ring takes one off, so the counter holds the sounds still to come and a new schedule
    // can be worked out from it.
    g_goldin_effect_num = std::max(g_goldin_effect_num - 1, 0);
    play_effect(SOUND_GOLDIN);
}

void Gravelor::create_strategy_block() {
    strategy_block_ = engine::Node::create();
    // Stays attached at z 8, above the 7 of the tip block, so that the box opened by a click lies
    // over the tip.
    strategy_box_parent_ = add_child(engine::Node::create(), 8);
    strategy_bg_ = add_sprite(strategy_block_, "strategybg.png",
                              {.at = {visible_rect().right() - 1, g_origin.y + 3}, .anchor = ANCHOR_BOTTOM_RIGHT});

    // Middle of the background's right edge. The button and the labels are measured leftwards from
    // it, so they keep their distance to that edge if the picture gets wider.
    const engine::Vec2 right_end{strategy_bg_->width(), strategy_bg_->height() / 2};
    add_imgbutton(strategy_bg_, BUTTON_STRATEGY_TIPS, "strategyico.png", right_end + engine::Vec2{-18, 0},
                  PRIORITY_STRATEGY_TIPS);
    add_label(strategy_bg_, g_lang_txt[TXT_TIPS],
              {.at = right_end + engine::Vec2{-40, 6}, .anchor = ANCHOR_RIGHT, .scale = 0.8f * g_lang_num[1]});
    add_label(strategy_bg_, g_lang_txt[TXT_LEARN_STRATEGY],
              {.at = right_end + engine::Vec2{-36, -7}, .anchor = ANCHOR_RIGHT, .scale = 0.66f * g_lang_num[1]});
}

void Gravelor::show_strategy_tips(int index) {
    // Detaches the block before it is added again, and stops a slide that may be half way.
    clear_strategy_tips();
    will_shown_strategy_num_ = index;
    add_child(strategy_block_, 7);
    // The tip starts 40 below the origin and slides up to 3 above it, the place
    // create_strategy_block() gave it.
    strategy_bg_->set_y(g_origin.y - 40);
    strategy_bg_->run_action(engine::act::move_to(1.2f, {strategy_bg_->x(), g_origin.y + 3}));
    play_effect(SOUND_TIPS);
}

void Gravelor::clear_strategy_tips() {
    strategy_bg_->stop_all_actions();
    strategy_block_->remove_from_parent(false);
}

void Gravelor::strategy_tips_clicked() {
    engine::log("strategy_tips_clicked\n");
    // show_strategy_tips() stores its index unchecked, so the range is tested here, before the
    // lookup; a bad index falls back to tip 0.
    if (will_shown_strategy_num_ < 0 || will_shown_strategy_num_ >= STRATEGY_TIP_NUM) {
        engine::log("Error, strategy_tips_clicked, will_shown_strategy_num out of range.\n");
        will_shown_strategy_num_ = 0;
    }
    infobox_show(INFOBOX_MESSAGE, strategy_box_parent_, g_lang_txt[TXT_TIPS],
                 g_strategy_tips[will_shown_strategy_num_].txt, PRIORITY_STRATEGY_TIPS);
    clear_strategy_tips();
}

void Gravelor::goto_taptap_BBS() {
    engine::log("goto_taptap_BBS clicked\n");
    engine::log("android open the web\n");
    // In other languages the click is only logged.
    if (lang_is_chinese()) C_J_func(JFUNC_OPEN_FORUM, 0, nullptr);
}
