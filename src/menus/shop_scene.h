// The shop: heroes and summons, equipment for the focused unit, and gems, each a list under a tab.
#pragma once

#include "engine/label.h"
#include "menus/menu_layer.h"

class CardSlot;
class Rock;
class SavedChange;

enum ShopStyle : int { SHOP_STYLE_ITEM = 0, SHOP_STYLE_GEM = 1, SHOP_STYLE_EQ = 2 };

class PurchaseLayer : public MenuLayer, public engine::TableSource {
public:
    static engine::Scene* scene();
    PurchaseLayer();

    // Reloads the lists in the scene's next frame.
    static void store_button_update_later();

    // The shop is a side trip, from the battle or from a unit's pad, and offers only the way back.
    bool is_back_style() const;
    // Shows the list of a style and lights its tab.
    void select_list(ShopStyle list);
    bool is_tab_enabled(ShopStyle list) const;

    // Equipment, gold and the invitation gifts, in shop_purchases.cpp
    void button_buy_eq_callback(int eq_id);
    void button_buy_gemtogold_callback();
    void button_buy_invite_gift_gem();
    void button_buy_invite_gift_1();
    void button_buy_invite_gift_2();
    static void add_payed_gold(int gold);
    static void add_payed_gem(int gems);

    // New units, in shop_summons.cpp. `special` grants a special ability for sure.
    void button_buy_hero_in_shop_callback(int type, bool special, bool pay_gem, int amount);
    void button_summon_rock_callback(int tier, bool special, bool pay_gem, int amount);
    void give_gift_hero_after_buy_finish(int type, bool unique, SavedChange& change);

    void onEnter() override;
    void keyBackClicked() override;

    int numberOfCellsInTableView(engine::TableView* view) override;
    engine::Size tableCellSizeForIndex(engine::TableView* view, int index) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* view, int index) override;
    void tableCellTouched(engine::TableView* view, engine::TableCell* cell) override;

private:
    struct ListTab {
        void set_enabled(bool enabled) const;

        IMGButton* button = nullptr;
        engine::Sprite* lit_icon = nullptr;
        engine::Sprite* unlit_icon = nullptr;
        engine::Label* caption = nullptr;
    };

    bool init() override;
    void init_ctrls();
    void init_ctrls2();
    void create_shadow_button(float at_x, float at_y);
    ListTab add_list_tab(int type, const char* lit_icon, const char* unlit_icon, const char* caption, float inset);
    void update_scene(float dt) override;
    static void store_button_update();

    void reset_shop_style();
    void set_item_eq_tab_visible(bool item, bool eq);
    void set_tab_enable(bool eq, bool item, bool gem);
    static void set_tableview_visible(bool item, bool eq, bool gem);
    void reset_customer_bg();
    void do_rock_photo_action();

    SceneTabs* tabs_ = nullptr;
    IMGButton* back_button_ = nullptr;
    bool slide_pending_ = false;
    CardSlot* customer_card_ = nullptr;  // the focused unit, beside the equipment list
    ListTab item_tab_;
    ListTab eq_tab_;
    ListTab gem_tab_;
};

extern PurchaseLayer* g_sc_purchase;
extern engine::TableView* g_tableView_item;
extern engine::TableView* g_tableView_eq;
extern engine::TableView* g_tableView_gem;
extern int g_tableView_need_update;
// The ShopStyle of the next entry, which resets it.
extern int g_shop_style;
// Chosen, and waiting for the player's consent to replace the unit's item.
extern int g_current_eq_to_buy;
// The unit of the latest purchase, for the box that shows it.
extern Rock* g_summon_rock;

void shoptab_item_click();
void shoptab_eq_click();
void shoptab_gem_click();

void do_buy_current_eq();
void infobox_button_continue_to_buy_eq_click();
void infobox_button_buyeqsuccess_click();

// The top-grade type of a lucky summon; it favours what the roster lacks.
int get_ss_summon_rock_type();
void infobox_button_summonshown_click();
