#pragma once

#include "engine/table_view.h"
#include "menus/menu_layer.h"

class GuidePointer;
class IMGButton;

// The campaign's hub between battles: the region map, and the ways to the camp, the shop and the tasks.
class ActShowLayer : public MenuLayer, public engine::TableSource {
public:
    static engine::Scene* scene();
    ActShowLayer();

    void onEnter() override;

    // The next frame reloads the map where it is scrolled to.
    static void sc_actshow_map_update_later();

    int numberOfCellsInTableView(engine::TableView*) override { return 1; }
    engine::Size tableCellSizeForIndex(engine::TableView* view, int index) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* view, int index) override;

private:
    bool init() override;
    void update_scene(float dt) override;
    void init_ctrls();
    void init_ctrls2();
    void add_task_button();
    void add_wound_pointer();

    IMGButton* start_button_ = nullptr;
    IMGButton* task_button_ = nullptr;
    IMGButton* back_button_ = nullptr;
    SceneTabs* tabs_ = nullptr;
    GuidePointer* wound_pointer_ = nullptr;
    GuidePointer* task_pointer_ = nullptr;
};

extern ActShowLayer* g_act_show;
extern engine::TableView* g_tableView_map;
// Once the player has looked at the tasks or the tower, the map stops pointing at them.
extern int g_player_has_checked_task;
extern int g_player_has_checked_tower;

// Where a scene's start button stands.
engine::Vec2 start_button_place(const engine::Node* button);
// Makes the node hop for ever, to invite a tap.
void set_jump_action(engine::Node* node, float delay);
inline constexpr float START_BUTTON_JUMP_DELAY = 0.9f;

// Cures, for free, a leader that a save has left wounded: no act could be won without one.
void check_hero_stat_and_correct();
