#pragma once

#include <array>

#include "campaign/act_node.h"
#include "campaign/regions.h"
#include "engine/table_view.h"
#include "menus/menu_layer.h"

class ActInfobox;
class GuidePointer;
class IMGButton;

// Offers the acts of the current map in three rows that scroll together, and starts the chosen one.
class ActSelectLayer : public MenuLayer, public engine::TableSource {
public:
    static engine::Scene* scene();
    ActSelectLayer();
    ~ActSelectLayer() override;

    void onEnter() override;

    // The next frame rebuilds the rows.
    static void sc_actselect_update_later();

    // `number_in_map` counts from 0; the tower's tier tabs add to it.
    void actinfo_box_show(const char* title, int number_in_map);
    void actinfo_box_hide();

    void button_back_clicked();
    void actinfo_box_button_yes_clicked();
    void actinfo_box_button_exit_clicked();
    void actinfo_box_button_tab_normal_clicked() { tab_clicked(HARD_LEVEL_NORMAL); }
    void actinfo_box_button_tab_hard_clicked() { tab_clicked(HARD_LEVEL_HARD); }
    void actinfo_box_button_tab_hell_clicked() { tab_clicked(HARD_LEVEL_HELL); }

    int numberOfCellsInTableView(engine::TableView* view) override;
    engine::Size tableCellSizeForIndex(engine::TableView* view, int index) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* view, int index) override;
    void scrollViewDidScroll(engine::TableView* view) override;
    void tableCellHighlight(engine::TableView* view, engine::TableCell* cell) override;
    void scrollViewWillWheel(engine::TableView* view) override;
    void tableCellTouched(engine::TableView* view, engine::TableCell* cell) override;

private:
    bool init() override;
    void update_scene(float dt) override;
    void init_ctrls();
    void init_ctrls2();
    void sc_actselect_update();
    void tab_clicked(HardLevel tier);

    int selected_act_number_ = 0;
    int shown_map_ = -1;
    IMGButton* back_button_ = nullptr;
    GuidePointer* guide_pointer_ = nullptr;
    engine::Ref<ActInfobox> actinfo_box_;
};

extern ActSelectLayer* g_sc_actselect;
extern std::array<engine::TableView*, ACT_NODE_ROWS> g_tableView_actselect;  // row 0 is the top one

// The view's row, or -1.
int get_actselect_table_number(const engine::TableView* view);
void init_guard_script_data();
