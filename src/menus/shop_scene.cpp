/*
 * Builds the shop scene and feeds its three table views, of which select_list() shows one at a
 * time. The layer publishes itself and its tables through globals, which the tab click handlers
 * and the reload use. On entry, g_shop_style decides between the equipment list for the focused
 * unit and the ordinary shop, and is then reset. Changes elsewhere only raise a flag;
 * update_scene() does the reload in a later frame and starts the entry slide after it. The tables
 * ask the layer for row counts, heights and cells, which come from the shop tables and ItemList.
 */
#include "menus/shop_scene.h"

#include <utility>

#include "battle/rules/focus.h"
#include "battle/rules/unit_kinds.h"
#include "battle/view/card_view.h"
#include "engine/log.h"
#include "menus/item_list.h"
#include "menus/widgets.h"
#include "services/boxes/invite.h"
#include "shell/ui/img_button.h"
#include "shell/ui/lang.h"
#include "shell/ui/screen.h"

PurchaseLayer* g_sc_purchase = nullptr;
engine::TableView* g_tableView_item = nullptr;
engine::TableView* g_tableView_eq = nullptr;
engine::TableView* g_tableView_gem = nullptr;
int g_tableView_need_update = 0;
int g_shop_style = SHOP_STYLE_ITEM;

namespace {

constexpr engine::Size LIST_SIZE{306, 215};
constexpr std::array<float, 3> CELL_HEIGHT{56, 72, 99};  // by ShopCellKind
constexpr int ROW_TAG = 88;
constexpr engine::Color UNLIT_CAPTION{136, 136, 136};

// Takes the touches just above and below the lists, where the buy buttons of the rows scrolled out of sight lie.
class TouchGuard : public engine::Node {
public:
    TouchGuard() {
        set_content_size({200, 52});
        set_anchor(ANCHOR_CENTRE);
    }

    void onEnter() override {
        // Registered at the same priority as the shop's tabs and its add-gems button, which
        // therefore must not lie under a guard.
        register_touch(PRIORITY_INFOBOX);
        Node::onEnter();
    }

    // Returning true claims the touch, so it goes no further; a touch outside the guard is passed
    // on.
    bool onTouchBegan(const engine::Touch& touch) override {
        if (!contains_world_point(touch.location)) return false;
        engine::log("PurchaseLayer::touchDownAction,nothing to do.\n");
        return true;
    }
};

// Reads the globals at each call, so it is of use only after init_ctrls() has made the tables.
std::array<engine::TableView*, 3> all_lists() { return {g_tableView_item, g_tableView_eq, g_tableView_gem}; }

void click_tab(ShopStyle list, const char* name) {
    engine::log("shoptab_%s_click\n", name);
    // The tab of the list on show is disabled, so a tap on it ends here and does not select the
    // list again.
    if (!g_sc_purchase->is_tab_enabled(list)) return engine::log("click %s but is not enable\n", name);
    g_sc_purchase->select_list(list);
}

}  // namespace

void shoptab_item_click() { click_tab(SHOP_STYLE_ITEM, "item"); }

void shoptab_eq_click() { click_tab(SHOP_STYLE_EQ, "eq"); }

void shoptab_gem_click() { click_tab(SHOP_STYLE_GEM, "gem"); }

engine::Scene* PurchaseLayer::scene() { return make_scene(engine::make<PurchaseLayer>()); }

PurchaseLayer::PurchaseLayer() : MenuLayer(SC_PURCHASE, "PurchaseLayer") {}

// The layer and the shop tables are set before the table views are made, since the views take
// their rows from them.
bool PurchaseLayer::init() {
    g_sc_purchase = this;
    add_backdrop();
    ItemList::init_list_gem_info();
    ItemList::init_list_item_info();
    ItemList::init_list_eq_info();
    init_ctrls();
    init_ctrls2();
    return true;
}

void PurchaseLayer::init_ctrls() {
    // The loop runs over the addresses of the globals so that it can assign them. All three tables
    // share one place.
    for (engine::TableView** list : {&g_tableView_item, &g_tableView_eq, &g_tableView_gem}) {
        *list = add_table_view(this, {{screen_centre().x - 150, g_origin.y + 57}, LIST_SIZE},
                               engine::TableView::Direction::Vertical);
    }
    create_shadow_button(screen_centre().x + 128, visible_rect().top() - 18);
    // The guard is 52 high around y 26, so it covers 0 to 52 above the origin and ends just below
    // the lists, which start at 57.
    create_shadow_button(screen_centre().x + 128, g_origin.y + 26);
}

void PurchaseLayer::create_shadow_button(float at_x, float at_y) {
    add_child(engine::make<TouchGuard>())->set_position(at_x, at_y);
}

void PurchaseLayer::init_ctrls2() {
    tabs_ = add_child(SceneTabs::create({BUTTON_SCSHOP_MAP, BUTTON_SCSHOP_HERO, BUTTON_SCSHOP_SHOP}), 1);
    tabs_->add_back_icon();
    back_button_ = add_back_button(BUTTON_SCSHOP_BACK);

    // The banner's own button would lie under the upper touch guard.
    add_gem_banner();
    const engine::Vec2 corner{visible_rect().right() - banner_pos_x_adjust(), visible_rect().top()};
    IMGButton* add_gems =
        add_imgbutton(this, BUTTON_ADDGEM, "addico.png", corner - engine::Vec2{10, 15}, PRIORITY_INFOBOX);
    add_gems->set_adjust_rect_size(20, 4);
    add_gems->set_z(1);
    add_save_banner(7);

    item_tab_ = add_list_tab(BUTTON_SCSHOP_TAB_ITEM, "itemico.png", "itemico_unlight.png", g_lang_txt[TXT_HERO], 89);
    eq_tab_ = add_list_tab(BUTTON_SCSHOP_TAB_EQ, "eqico.png", "eqico_unlight.png", g_lang_txt[TXT_EQUIP], 89);
    gem_tab_ = add_list_tab(BUTTON_SCSHOP_TAB_GEM, "cashico.png", "cashico_unlight.png", g_lang_txt[TXT_GEM], 33);
    invitecode_inputbox_create();
}

// Lays the lit and the unlit icon on the same spot; ListTab::set_enabled() then keeps one of them
// visible. The item and equipment tabs are given the same inset and so lie on each other.
PurchaseLayer::ListTab PurchaseLayer::add_list_tab(int type, const char* lit_icon, const char* unlit_icon,
                                                   const char* caption, float inset) {
    const float scale = get_shop_imgbutton_scale_value();
    IMGButton* button = add_corner_tab(type, "tabnotuse.png", inset, PRIORITY_INFOBOX);
    const Look icon{.at = {0, 10 * scale}, .scale = scale};
    return {button, add_sprite(button, lit_icon, icon), add_sprite(button, unlit_icon, icon),
            add_label(button, caption, {.at = {0, -20.5 * scale}, .scale = g_lang_num[1] * 0.75f * scale})};
}

// The selected tab is the one that takes no tap.
void PurchaseLayer::ListTab::set_enabled(bool enabled) const {
    button->set_enable(enabled);
    button->set_highlight(!enabled);
    lit_icon->set_visible(!enabled);
    unlit_icon->set_visible(enabled);
    caption->set_color(enabled ? UNLIT_CAPTION : COLOR_GOLD);
}

void PurchaseLayer::onEnter() {
    engine::log("PruchaseLayer::onEnter is called\n");
    store_button_update_later();

    // Must be read before g_shop_style is reset below. Coming from the battle counts as a side
    // trip even when the ordinary list is shown.
    const bool side_trip = sc_manager.pre_sc == SC_BATTLE || g_shop_style == SHOP_STYLE_EQ;
    back_button_->set_visible(side_trip);
    rearm_button(back_button_);
    // Only notes that a slide is due; update_scene() starts it.
    slide_pending_ = side_trip || sc_manager.pre_sc == SC_ACT_SHOW;
    if (side_trip) {
        tabs_->hide();
        back_button_->set_x(g_origin.x);
    } else {
        tabs_->show(SceneTabs::SHOP);
        // With a slide to come, the tabs start at 0 and move to TUCKED_X; without one they stand
        // there from the start.
        tabs_->set_x(slide_pending_ ? 0 : SceneTabs::TUCKED_X);
    }

    // Reads g_shop_style, so it has to run before the next line sets the style back for the
    // following entry.
    reset_shop_style();
    g_shop_style = SHOP_STYLE_ITEM;
    MenuLayer::onEnter();
}

void PurchaseLayer::keyBackClicked() { engine::log("PurchaseLayer,keyBackClicked,ignore it\n"); }

// The visibility of the back button is itself the state, so there is no second flag to keep in
// step.
bool PurchaseLayer::is_back_style() const { return back_button_->is_visible(); }

void PurchaseLayer::reset_shop_style() {
    const bool for_unit = g_shop_style == SHOP_STYLE_EQ;
    // The member is cleared as the old card is removed, so it never points to a card that is gone,
    // even if no new one is made.
    if (customer_card_) std::exchange(customer_card_, nullptr)->remove_from_parent();
    if (for_unit) reset_customer_bg();
    set_item_eq_tab_visible(!for_unit, for_unit);
    select_list(static_cast<ShopStyle>(g_shop_style));
    // The equipment list stands 50 further right than the others, which leaves room for the unit's
    // card on its left.
    for (engine::TableView* list : all_lists()) list->set_x(screen_centre().x - (for_unit ? 100 : 150));
}

void PurchaseLayer::reset_customer_bg() {
    // Without a focused unit the card stays null, and the fade-in later passes over it.
    if (!focus_rock) return engine::log("Error, reset_customer_bg, focus_rock is null\n");
    customer_card_ = add_child(CardSlot::showcase_create(focus_rock), 1);
    customer_card_->set_position(screen_centre().x - 162, g_origin.y + 175);
    customer_card_->set_scale(1.2f);
}

void PurchaseLayer::do_rock_photo_action() {
    if (customer_card_) customer_card_->fade_in(0.6f);
}

void PurchaseLayer::set_item_eq_tab_visible(bool item, bool eq) {
    item_tab_.button->set_visible(item);
    eq_tab_.button->set_visible(eq);
}

bool PurchaseLayer::is_tab_enabled(ShopStyle list) const {
    return (list == SHOP_STYLE_GEM ? gem_tab_ : list == SHOP_STYLE_EQ ? eq_tab_ : item_tab_).button->isEnabled();
}

// Items and equipment share one place, and so one state.
void PurchaseLayer::select_list(ShopStyle list) {
    const bool gems = list == SHOP_STYLE_GEM;
    // Opening the gems disables their tab and enables the other two; opening either other list
    // does the reverse. Only one of those two is visible, so setting both alike does no harm.
    set_tab_enable(gems, gems, !gems);
    set_tableview_visible(list == SHOP_STYLE_ITEM, list == SHOP_STYLE_EQ, gems);
}

// Takes equipment first and the item second, while set_tableview_visible() takes them the other
// way round. All are bool, so a mix-up would compile without a word.
void PurchaseLayer::set_tab_enable(bool eq, bool item, bool gem) {
    eq_tab_.set_enabled(eq);
    item_tab_.set_enabled(item);
    gem_tab_.set_enabled(gem);
}

void PurchaseLayer::set_tableview_visible(bool item, bool eq, bool gem) {
    g_tableView_item->set_visible(item);
    g_tableView_eq->set_visible(eq);
    g_tableView_gem->set_visible(gem);
}

// Requests raised before the next update share one flag and lead to a single reload.
void PurchaseLayer::store_button_update_later() { g_tableView_need_update = 1; }

void PurchaseLayer::store_button_update() {
    // Hidden lists are reloaded too, so a switch of tabs needs no reload of its own.
    for (engine::TableView* list : all_lists()) list->reload();
}

void PurchaseLayer::update_scene(float) {
    // The slide waits for the reload, whose long frame would make it jump.
    if (take_request(g_tableView_need_update)) return store_button_update();
    // Clears the flag as it reads it, so the slide starts once for each entry. As onEnter() asks
    // for a reload, the first update reloads and a later one slides.
    if (!std::exchange(slide_pending_, false)) return;
    tabs_->slide_to(SceneTabs::TUCKED_X);
    if (is_back_style()) slide_in_back_button(back_button_);
    do_rock_photo_action();
}

int PurchaseLayer::numberOfCellsInTableView(engine::TableView* view) {
    // The number depends on the current leader, so the list must be reloaded when that changes.
    if (view == g_tableView_eq) return get_cur_shopeq_max_line_num(get_current_hero_type());
    return view == g_tableView_gem ? get_cur_shopgem_max_line_num() : static_cast<int>(shopitem.size());
}

engine::Size PurchaseLayer::tableCellSizeForIndex(engine::TableView* view, int index) {
    const shop_list_info& row = view == g_tableView_eq    ? shopeq[idx_2_shopeq_id(index)]
                                : view == g_tableView_gem ? shopgem[index]
                                                          : shopitem[index];
    // The cell kind serves as the index, so a kind added to ShopCellKind needs its height in
    // CELL_HEIGHT.
    return {LIST_SIZE.width, CELL_HEIGHT[row.bg_kind]};
}

engine::TableCell* PurchaseLayer::tableCellAtIndex(engine::TableView* view, int index) {
    // The creators get the line on the screen, not the table row, for equipment as well.
    ItemList* content = view == g_tableView_eq    ? ItemList::eq_create(index)
                        : view == g_tableView_gem ? ItemList::gem_create(index)
                                                  : ItemList::item_create(index);
    if (!content) {
        engine::log("Error,fail to create Itemlist\n");
        return nullptr;
    }
    return cell_holding(view, content, ROW_TAG);
}

// A tap on the row itself buys nothing and is only logged.
void PurchaseLayer::tableCellTouched(engine::TableView*, engine::TableCell* cell) {
    engine::log("cell touched at index: %i", cell->index());
}
