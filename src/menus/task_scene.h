// The day's tasks, as tiles on one sheet that scrolls sideways.
#pragma once

#include "menus/menu_layer.h"

class TaskLayer : public MenuLayer, public engine::TableSource {
public:
    static engine::Scene* scene();
    TaskLayer();

    // Rebuilds the sheet in the scene's next frame.
    static void sc_task_task_update_later();
    void task_get_pass_all_acts_rewards_clicked();

    void onEnter() override;

    int numberOfCellsInTableView(engine::TableView* view) override;
    engine::Size tableCellSizeForIndex(engine::TableView* view, int index) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* view, int index) override;

private:
    bool init() override;
    void update_scene(float dt) override;

    IMGButton* back_button_ = nullptr;
};

extern TaskLayer* g_sc_task;
extern engine::TableView* g_tableView_task;
extern int g_tableView_task_need_update;
