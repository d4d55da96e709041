// The camp: the whole roster as three rows of cards that scroll together.
#pragma once

#include "battle/rules/roster.h"
#include "menus/menu_layer.h"

class GuidePointer;

class SC_CARDSLOT : public MenuLayer, public engine::TableSource {
public:
    static engine::Scene* scene();
    SC_CARDSLOT();

    // Reloads the rows in the scene's next frame.
    static void sc_card_update_later();
    void button_cureall_clicked();

    void onEnter() override;

    int numberOfCellsInTableView(engine::TableView* view) override;
    engine::Size tableCellSizeForIndex(engine::TableView* view, int index) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* view, int index) override;
    void scrollViewDidScroll(engine::TableView* view) override;
    void tableCellHighlight(engine::TableView* view, engine::TableCell* cell) override;
    void scrollViewWillWheel(engine::TableView* view) override;
    void tableCellTouched(engine::TableView* view, engine::TableCell* cell) override;

    // Set by an entry from the battle, and kept through trips to the shop until the back button clears it. The scene
    // then shows that button in place of the tabs, and no card may change its state.
    bool back_style = false;

private:
    bool init() override;
    void init_ctrls();
    void init_ctrls2();
    void add_cure_all_button();
    void update_scene(float dt) override;
    static void sc_card_update();
    void set_show_button_back_style(bool on);

    SceneTabs* tabs_ = nullptr;
    IMGButton* back_button_ = nullptr;
    IMGButton* cure_all_button_ = nullptr;
    GuidePointer* cure_all_hint_ = nullptr;
};

extern SC_CARDSLOT* g_sc_cardslot;
extern std::array<engine::TableView*, CARD_PAGES> g_tableView_card;
extern int g_tableView_card_need_update;

// -1 for a view that is none of the rows.
int get_cardslot_table_number(const engine::TableView* view);
