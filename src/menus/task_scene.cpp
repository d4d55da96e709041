/*
 * Shows the daily tasks as a sideways table with a single wide cell that holds the whole sheet of
 * tiles. Tiles are replaced rather than updated: a request sets a flag, and the next update_scene
 * reloads the table, which asks for a new sheet. init fills the globals for the layer, the table
 * and the arrows, so it has to run before the methods that use them.
 */
#include "menus/task_scene.h"

#include "engine/log.h"
#include "menus/daily_tasks.h"
#include "menus/task_sheet.h"
#include "shell/ui/infobox.h"
#include "shell/ui/screen.h"

TaskLayer* g_sc_task = nullptr;
engine::TableView* g_tableView_task = nullptr;
int g_tableView_task_need_update = 0;

namespace {

constexpr int SHEET_TAG = 299;

LeftRightPointer* g_l_r_pointer_task = nullptr;

}  // namespace

engine::Scene* TaskLayer::scene() { return make_scene(engine::make<TaskLayer>()); }

TaskLayer::TaskLayer() : MenuLayer(SC_TASK, "TaskLayer") {}

bool TaskLayer::init() {
    g_sc_task = this;
    add_backdrop();
    init_daily_task_info();
    const engine::Rect area{g_origin + engine::Vec2{0, 57}, {g_visible_size.width, TaskItem::SIZE.height}};
    g_tableView_task = add_table_view(this, area, engine::TableView::Direction::Horizontal);
    back_button_ = add_back_button(BUTTON_SCTASK_BACK);
    add_gem_banner();
    g_l_r_pointer_task = add_scroll_arrows();
    return true;
}

void TaskLayer::onEnter() {
    slide_in_back_button(back_button_);
    // Asks for new tiles on every entry, since a task may have been finished while another scene
    // was showing.
    sc_task_task_update_later();
    MenuLayer::onEnter();
}

void TaskLayer::sc_task_task_update_later() { g_tableView_task_need_update = 1; }

void TaskLayer::update_scene(float) {
    // A frame that reloads stops here; the arrows and the scroll limit wait for the next one.
    if (take_request(g_tableView_task_need_update)) return g_tableView_task->reload();
    point_scroll_arrows(g_l_r_pointer_task, g_tableView_task, TaskItem::SIZE.width);
    clamp_row_scroll(g_tableView_task, TaskItem::SIZE.width);
}

void TaskLayer::task_get_pass_all_acts_rewards_clicked() {
    engine::log("task_get_pass_all_acts_rewards_clicked\n");
    if (!check_task_is_finished(TASK_PASS_ALL_ACTS)) infobox_show_message(INFOBOX_PASS_ALL_ACTS_REWARD, this, nullptr);
}

int TaskLayer::numberOfCellsInTableView(engine::TableView*) { return 1; }

engine::Size TaskLayer::tableCellSizeForIndex(engine::TableView*, int) { return TaskItem::SIZE; }

engine::TableCell* TaskLayer::tableCellAtIndex(engine::TableView* view, int) {
    return cell_holding(view, TaskItem::taskitem_create(), SHEET_TAG);
}
