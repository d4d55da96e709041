/*
 * Shows the acts of the current map in rows of equal length and turns a tap on one into an info
 * box, from which the act is started as a battle. One layer is the source for all the rows and
 * tells them apart by searching the shared array of views. A change of map only raises a flag, and
 * the next update reloads the rows. The row last touched or wheeled leads, and the others copy its
 * scroll position. The info box is built once, then added to and taken off the layer as needed.
 */
#include "menus/act_select_scene.h"

#include <algorithm>
#include <string>

#include "battle/rules/battle_state.h"
#include "campaign/act_infobox.h"
#include "campaign/act_result.h"
#include "campaign/event_groups.h"
#include "engine/log.h"
#include "menus/act_map_scene.h"
#include "menus/widgets.h"
#include "services/bridge/bridge.h"
#include "services/storage/user_behavior.h"
#include "shell/app/scene_manager.h"
#include "shell/ui/button_types.h"
#include "shell/ui/guard_script_data.h"
#include "shell/ui/infobox.h"
#include "shell/ui/infobox_types.h"
#include "shell/ui/lang.h"
#include "shell/ui/pointers.h"
#include "shell/ui/screen.h"
#include "shell/ui/sound.h"
#include "shell/ui/text_format.h"

ActSelectLayer* g_sc_actselect = nullptr;
std::array<engine::TableView*, ACT_NODE_ROWS> g_tableView_actselect{};

namespace {

constexpr int ACT_NODE_TAG = 101;
constexpr int CELL_SIZE = 60;

// Raised from static code that needs no layer at hand, and taken by update_scene, so several
// requests in one frame cost one reload.
int g_tableView_actselect_need_update = 0;
engine::TableView* cur_actselect_tableview = nullptr;  // the row last touched, which the others follow

// What a map's rows leave free on either side of the screen; 0 for rows that scroll.
float row_margin(int map) {
    // Five columns take 300, so a screen 480 wide leaves 180, or 90 on each side. Ten columns take
    // 600, and the clamp turns the negative rest into exactly 0, which update_scene compares
    // against.
    return std::max(g_visible_size.width - static_cast<float>(CELL_SIZE * get_act_num_inline(map)), 0.0f) / 2;
}

bool check_target_act(int target_act) {
    // The first two refusals are logged as errors, while the third is the ordinary case of an act
    // not yet reached. An act equal to g_reachable_act passes.
    if (g_cur_region != ACT_REGION_TOWER)
        engine::log("Error, check_target_act, g_cur_region != ACT_REGION_TOWER\n");
    else if (target_act > cur_region_end_act())
        engine::log("Error, check_target_act, target_act > act_regions[g_cur_region].end_act\n");
    else if (target_act > g_reachable_act)
        engine::log("target_act(%d) > g_reachable_act(%d), return false\n", target_act, g_reachable_act);
    else
        return true;
    return false;
}

std::string locked_tier_text(HardLevel tier, int act) {
    // The gem count is the act's place in the tower counted from 1: the act FIRST_TOWER_ACT + 4
    // gives 5.
    return format_text("%s%s%d,%s", g_lang_txt[TXT_STAGE_REWARD_GEM], g_cur_lang == LANG_EN ? " x " : "x",
                       act - FIRST_TOWER_ACT + 1,
                       tier == HARD_LEVEL_HARD ? g_lang_txt[TXT_HARD_LOCKED] : g_lang_txt[TXT_HELL_LOCKED]);
}

}  // namespace

engine::Scene* ActSelectLayer::scene() { return make_scene(engine::make<ActSelectLayer>()); }

ActSelectLayer::ActSelectLayer() : MenuLayer(SC_ACTSELECT, "ActSelectLayer") {}

ActSelectLayer::~ActSelectLayer() = default;

bool ActSelectLayer::init() {
    g_sc_actselect = this;
    add_backdrop();
    init_ctrls();
    init_ctrls2();
    init_guard_script_data();
    return true;
}

void ActSelectLayer::init_ctrls() {
    for (int row = 0; row < ACT_NODE_ROWS; ++row) {
        // The rows' corners stand 35 above the centre, then 25 and 85 below it, so a higher row
        // number lies lower on the screen.
        const engine::Vec2 corner{g_origin.x, screen_centre().y + static_cast<float>(35 - CELL_SIZE * row)};
        g_tableView_actselect[row] =
            add_table_view(this, {corner, {g_visible_size.width, CELL_SIZE}}, engine::TableView::Direction::Horizontal);
    }
}

void ActSelectLayer::init_ctrls2() {
    back_button_ = add_back_button(BUTTON_SCACTSELECT_BACK);
    add_gem_banner();
    // Not added to the layer yet. The Ref member keeps the box alive while it has no parent.
    actinfo_box_ = ActInfobox::actinfobox_create(ACTINFOBOX_CONDITION);
    actinfo_box_->set_position(screen_centre());
    // The place is worked out once, from the margin of map 0, and does not follow later changes of
    // map. onEnter shows the bubble only while the reach is still at the tutorial act.
    guide_pointer_ = add_bubble(this, g_lang_txt[TXT_CLICK_TO_CHOOSE_STAGE],
                                {.at = {g_origin.x + row_margin(0) + 123, visible_rect().top() - 48}, .z = 1});
}

void ActSelectLayer::onEnter() {
    engine::log("ActSelectLayer::onEnter is called\n");
    sc_actselect_update_later();
    slide_in_back_button(back_button_);
    guide_pointer_->set_visible(g_cur_region == ACT_REGION_NORMAL && g_reachable_act == TUTORIAL_ACT);
    if (sc_manager.pre_sc == SC_BATTLE) change_music(SOUND_GRAVELOR_BG);
    if (g_cur_region == ACT_REGION_TOWER) g_player_has_checked_tower = 1;
    MenuLayer::onEnter();
}

void ActSelectLayer::sc_actselect_update_later() { g_tableView_actselect_need_update = 1; }

void ActSelectLayer::update_scene(float) {
    // The reload comes before the rows are aligned, so that the others copy the leader's offset as
    // it is after the reload.
    if (take_request(g_tableView_actselect_need_update)) sc_actselect_update();
    follow_row(g_tableView_actselect, cur_actselect_tableview);
    // The margin is 0 for rows that fill the screen or are wider. These keep the offset to which
    // the player scrolled them.
    if (row_margin(g_cur_map) == 0) return;
    // Rows that fit on the screen stay in its middle.
    for (engine::TableView* row : g_tableView_actselect) row->set_content_offset({0, 0});
}

void ActSelectLayer::sc_actselect_update() {
    for (engine::TableView* row : g_tableView_actselect) {
        row->set_x(g_origin.x + row_margin(g_cur_map));
        row->reload();
        // Only a change of map scrolls back to the first act, so a reload of the same map keeps
        // the player's place. shown_map_ starts at -1, which makes the first reload count as a
        // change.
        if (g_cur_map != shown_map_) row->set_content_offset({0, 0});
    }
    // Set after the loop, because each row has to make the same comparison with the old value.
    shown_map_ = g_cur_map;
}

int ActSelectLayer::numberOfCellsInTableView(engine::TableView*) { return get_act_num_inline(g_cur_map); }

engine::Size ActSelectLayer::tableCellSizeForIndex(engine::TableView*, int) { return {CELL_SIZE, CELL_SIZE}; }

engine::TableCell* ActSelectLayer::tableCellAtIndex(engine::TableView* view, int index) {
    const int row = get_actselect_table_number(view);
    if (row < 0) {
        engine::log("Error.line_num < 0\n");
        return nullptr;
    }
    // tableCellTouched finds the node again by this tag.
    return cell_holding(view, ActNode::actnode_create(row, index), ACT_NODE_TAG);
}

// A coasting row moves after the scene's update, which alone would leave the others a frame behind.
void ActSelectLayer::scrollViewDidScroll(engine::TableView* view) {
    // Scrolling reported by a row that merely follows is ignored, so that the rows do not push
    // each other about.
    if (view == cur_actselect_tableview) follow_row(g_tableView_actselect, view);
}

void ActSelectLayer::tableCellHighlight(engine::TableView* view, engine::TableCell*) {
    cur_actselect_tableview = view;
    guide_pointer_->set_visible(false);
}

// Like a finger, the wheel leads the other rows; and it scrolls the first act away from the guide's bubble.
void ActSelectLayer::scrollViewWillWheel(engine::TableView* view) {
    cur_actselect_tableview = view;
    guide_pointer_->set_visible(false);
}

void ActSelectLayer::tableCellTouched(engine::TableView*, engine::TableCell* cell) {
    // The cast keeps a null pointer null, so a cell without a tagged node ends in the log line.
    if (auto* node = static_cast<ActNode*>(cell->child_by_tag(ACT_NODE_TAG)))
        node->node_clicked();
    else
        engine::log("Error, tableCellHighlight actnode is zero\n");
}

void ActSelectLayer::actinfo_box_show(const char* title, int number_in_map) {
    // Kept for the tier tabs: tab_clicked needs the number again to find the same floor in another
    // tier.
    selected_act_number_ = number_in_map;
    // A node has one parent at a time, so the box is taken off first. This lets the method be
    // called while the box is already up.
    actinfo_box_hide();
    add_child(actinfo_box_, 1);
    actinfo_box_->set_title(title);
    actinfo_box_->reset_infobox_condition();
    actinfo_box_->pulse_main_button();
}

void ActSelectLayer::actinfo_box_hide() { actinfo_box_->remove_from_parent(false); }

void ActSelectLayer::actinfo_box_button_yes_clicked() {
    engine::log("actinfo_box_button_yes_clicked\n");
    actinfo_box_hide();
    reset_cur_act_items();
    reset_x_evts();
    has_shown_txt_not_attack_after_drag = 0;

    engine::log("UMENG_EVT_STARTLV : %d\n", g_cur_act);
    umeng_stage_action_stat(UMENG_EVT_STARTLV, g_cur_act);
    // Only the counter starts anew here. The other fields, last_picked_act among them, are left as
    // they are.
    g_guard_script_data.counter = 0;
    // The new act is noted first and then written to the save, both before the change of scene.
    user_behavior_enter_new_act(g_cur_act);
    update_user_behavior_in_savefile();
    goto_sc(SC_ACTSELECT, SC_BATTLE);
}

void ActSelectLayer::actinfo_box_button_exit_clicked() { actinfo_box_hide(); }

void ActSelectLayer::tab_clicked(HardLevel tier) {
    static constexpr std::array<const char*, HARD_LEVEL_NUM> TAB_NAMES{"normal", "hard", "hell"};
    // The tiers follow each other in blocks of TOWER_FLOOR_NUM acts. If the region began at act
    // 100 and a block had 30, number 4 on the hard tab (tier 1) would be 100 + 30 + 4 = 134.
    const int target_act = act_regions[g_cur_region].begin_act + tier * TOWER_FLOOR_NUM + selected_act_number_;
    engine::log("tab_%s_clicked, selected act = %d, g_reachable_act = %d\n", TAB_NAMES[tier], target_act,
                g_reachable_act);

    // Tested before set_act, so that a locked tier leaves the current act as it was.
    if (check_target_act(target_act)) {
        set_act(target_act, g_reachable_act);
        engine::log("reset finish:g_cur_act=%d, g_reachable_act=%d, g_cur_region=%d\n", g_cur_act, g_reachable_act,
                    g_cur_region);
        return actinfo_box_->reset_infobox_condition();
    }
    actinfo_box_->keep_tab_stat();
    // locked_tier_text has words for the hard and hell tiers only and would take the normal one
    // for hell, so a refusal there shows no message.
    if (tier != HARD_LEVEL_NORMAL)
        infobox_show(INFOBOX_MESSAGE, this, g_lang_txt[TXT_MESSAGE], locked_tier_text(tier, target_act).c_str(),
                     PRIORITY_OVER_ACTINFOBOX);
}

void ActSelectLayer::button_back_clicked() {
    engine::log("ActSelectLayer::button_back_clicked\n");
    goto_sc(SC_ACTSELECT, SC_ACT_SHOW);
}

// A view is known once init_ctrls has stored it in the array. Before that the answer is -1, for
// which tableCellAtIndex returns no cell.
int get_actselect_table_number(const engine::TableView* view) {
    const auto row = std::ranges::find(g_tableView_actselect, view);
    if (row != g_tableView_actselect.end()) return static_cast<int>(row - g_tableView_actselect.begin());
    engine::log("Error.fail to get_actselect_table_number.\n");
    return -1;
}

void init_guard_script_data() {
    engine::log("guard script data init\n");
    g_guard_script_data = {};
    // No act has been picked yet, and 0 could be taken for one.
    g_guard_script_data.last_picked_act = -1;
}
