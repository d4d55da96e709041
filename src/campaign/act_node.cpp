/*
 * Draws one act on the selection map and turns a tap on it into the choice of that act. A tap
 * closes the shared input gates, plays a short pulse and starts a timer; do_func then reopens the
 * gates, sets the current act and opens the act box or, first, a strategy tip. Nodes don't notify
 * each other: each one's update watches g_cur_act and redraws when it changes. end_pending_tap is
 * the one place where a tap's gates reopen, whether the timer fired or the node left the stage.
 */
#include "campaign/act_node.h"

#include <string>

#include "campaign/regions.h"
#include "engine/log.h"
#include "menus/act_select_scene.h"
#include "services/storage/side_files.h"
#include "services/storage/user_behavior.h"
#include "shell/app/scene_manager.h"
#include "shell/ui/guard_script_data.h"
#include "shell/ui/infobox.h"
#include "shell/ui/infobox_types.h"
#include "shell/ui/input_gate.h"
#include "shell/ui/labels.h"
#include "shell/ui/lang.h"
#include "shell/ui/text_format.h"

bool all_node_enabled = true;
int g_act_do_func_tmp_act_num_in_map = 0;

namespace {

constexpr int TAP_TIMER = 1;
constexpr float TAP_DELAY = 0.22f;
constexpr int LOCKED_OPACITY = 128;
constexpr int ACTS_BETWEEN_HARD_MARKS = 5;

bool in_tower() { return g_cur_region == ACT_REGION_TOWER; }

int first_act_of_map() {
    return g_cur_region == ACT_REGION_NORMAL ? CHAPTER_FIRST_ACT[g_cur_map] : act_regions[g_cur_region].begin_act;
}

std::string act_title(int number_in_map) {
    // Numbers are counted from zero and shown from one: map 2 with number 4 reads "3-5" after the
    // stage word.
    if (g_cur_region != ACT_REGION_NORMAL) return format_text("%s-%d", get_cur_region_name(), number_in_map + 1);
    return format_text("%s%d-%d", g_lang_txt[TXT_STAGE], g_cur_map + 1, number_in_map + 1);
}

// A tower node stands for its floor in all three tiers.
bool stands_for_current_act(int act) {
    // If TOWER_FLOOR_NUM were 10, the node of act 203 would be lit for acts 203, 213 and 223.
    return in_tower() ? g_cur_act == act + get_tower_hard_level(g_cur_act) * TOWER_FLOOR_NUM : g_cur_act == act;
}

// Climbs to the same floor one tier up for as long as that act has been reached. With 10 floors
// and act 215 reachable, 203 becomes 213, while 207 stays, as 217 is still locked.
int in_highest_tier_reached(int act) {
    while (in_tower() && act + TOWER_FLOOR_NUM <= g_reachable_act) act += TOWER_FLOOR_NUM;
    return act;
}

void set_gates_open(bool open) {
    g_all_imgbutton_enabled = open;
    all_node_enabled = open;
    g_block_rock_touch = !open;
}

}  // namespace

// A bad row gives null. An act number out of range is found only in actnode_init, and then the
// node is returned without pictures or updates.
ActNode* ActNode::actnode_create(int row, int i) {
    if (row < 0 || row >= ACT_NODE_ROWS) {
        engine::log("Error,actnode_create, n out of range\n");
        return nullptr;
    }
    auto* node = engine::make<ActNode>();
    node->actnode_init(row, i);
    return node;
}

void ActNode::actnode_init(int row, int i) {
    // With 5 acts to a row, row 2 and i 3 give number 13.
    number_in_map_ = get_act_num_inline(g_cur_map) * row + i;
    if (number_in_map_ < 0 || number_in_map_ >= ACT_NUM) return engine::log("Error, actnode_init, num out of range\n");
    act_id_ = first_act_of_map() + number_in_map_;
    if (!check_act_range_in_cur_region(act_id_))
        return engine::log("Error, actnode_init, act_id out of range,act_id=%d\n", act_id_);

    build_look();
    last_seen_act_ = g_cur_act;
    reset_stat();
    schedule_update();
}

void ActNode::build_look() {
    icon_ = add_sprite(this, in_tower() ? "gate_unlight.png" : "actico_unlight.png");
    icon_->set_position(middle_of(icon_));
    lit_icon_ = add_sprite(this, in_tower() ? "gate_light.png" : "actico_light.png", {.at = icon_->position()});

    // Act ids count from zero, so the marks fall on ids 4, 9, 14 and so on.
    if (g_cur_region == ACT_REGION_NORMAL && (act_id_ + 1) % ACTS_BETWEEN_HARD_MARKS == 0) {
        const Look mark{.at = {52, 46}, .scale = is_boss_stage(act_id_) ? 1.25f : 1, .z = 1};
        hard_mark_ = add_sprite(this, "hardico_unlight.png", mark);
        lit_hard_mark_ = add_sprite(this, "hardico_light.png", mark);
    }

    title_ = add_label(this, act_title(number_in_map_),
                       {.at = {icon_->x(), 13},
                        .scale = by_lang<float>({.en = 0.8f, .ch = 0.68f, .jp = 0.6f, .ko = 0.6f}),
                        .color = engine::YELLOW,
                        .font = g_cur_lang == LANG_EN ? COUNT_FONT : g_lang_txt[TXT_FONT_FILE]});

    for (int i = 0; i < MAX_ACT_STARS; ++i) {
        stars_[i] = add_sprite(this, "star.png");
        stars_[i]->set_position(10 + static_cast<float>(i) * stars_[i]->width() * 0.5f, 48);
    }
}

void ActNode::reset_stat() {
    set_enabled(act_id_ <= g_reachable_act);
    if (!enabled_) {
        icon_->set_opacity(LOCKED_OPACITY);
        title_->set_opacity(LOCKED_OPACITY);
        for (engine::Sprite* star : stars_) star->set_opacity(LOCKED_OPACITY);
        if (hard_mark_) hard_mark_->set_opacity(LOCKED_OPACITY);
    }
    set_lit(stands_for_current_act(act_id_));
    for (int i = 0; i < MAX_ACT_STARS; ++i) stars_[i]->set_visible(!in_tower() && i < g_act_star[act_id_]);
}

void ActNode::set_lit(bool lit) {
    icon_->set_visible(!lit);
    lit_icon_->set_visible(lit);
    // The two marks are created together, so testing one covers both.
    if (!hard_mark_) return;
    hard_mark_->set_visible(!lit);
    lit_hard_mark_->set_visible(lit);
}

void ActNode::node_clicked() {
    if (!enabled_ || !all_node_enabled || !g_all_imgbutton_enabled) return;
    // Closed until the timer fires, so that a second tap can't choose something else meanwhile.
    // The pulse takes 0.192 seconds and so ends within the 0.22 of TAP_DELAY.
    set_gates_open(false);
    tap_pending_ = true;
    set_lit(true);
    lit_icon_->stop_all_actions();
    lit_icon_->run_action(
        engine::act::sequence({engine::act::scale_to(0.096f, 1.12f), engine::act::scale_to(0.096f, 1)}));
    schedule(
        TAP_TIMER, [this](float) { do_func(); }, TAP_DELAY, 0);
}

void ActNode::end_pending_tap() {
    // Only the node that closed the gates may open them; without this test, any node leaving the
    // stage would reopen gates closed for another reason.
    if (!tap_pending_) return;
    tap_pending_ = false;
    unschedule(TAP_TIMER);
    set_gates_open(true);
}

void ActNode::do_func() {
    end_pending_tap();
    set_act(in_highest_tier_reached(act_id_), g_reachable_act);
    engine::log("cur act_id = %d, g_cur_act=%d, g_reachable_act=%d\n", act_id_, g_cur_act, g_reachable_act);
    // Stored before the branch, because the tip box is not given the act's number.
    g_act_do_func_tmp_act_num_in_map = number_in_map_;
    if (user_behavior_check_to_show_guard_script_msgbox())
        infobox_show(INFOBOX_STRATEGY_TIP, g_sc_actselect, g_lang_txt[TXT_MESSAGE], g_lang_txt[TXT_TIP_HARD_STAGE]);
    else
        _act_node_do_func(number_in_map_);
}

void ActNode::update(float) {
    if (sc_manager.cur_sc != SC_ACTSELECT || g_cur_act == last_seen_act_) return;
    last_seen_act_ = g_cur_act;
    reset_stat();
}

// A coasting row can recycle the cell before the tap's timer fires, and nobody else would open the gates.
void ActNode::onExit() {
    end_pending_tap();
    Node::onExit();
}

void _act_node_do_func(int number_in_map) {
    engine::log("act_node_do_func\n");
    // Picking a different act starts the counter afresh, while picking the same one again keeps
    // it.
    if (g_guard_script_data.last_picked_act != number_in_map) {
        g_guard_script_data.last_picked_act = number_in_map;
        g_guard_script_data.counter = 0;
    }
    // The title is a temporary string that lives only until this call returns, so its pointer must
    // not be kept.
    g_sc_actselect->actinfo_box_show(act_title(number_in_map).c_str(), number_in_map);
}
