/*
 * Lays out the player's cards in rows that scroll together, and opens the info pad for the card
 * that is tapped. The tap sets the focus, and the pad's buttons then work on the focused unit.
 * Changes to cards raise a flag, and the next update reloads the rows. Coming from a battle, the
 * screen offers a way back; otherwise it shows the tabs and the button that cures all units.
 */
#include "menus/card_slot_scene.h"

#include <algorithm>

#include "battle/rules/focus.h"
#include "battle/rules/rock.h"
#include "battle/view/card_view.h"
#include "engine/log.h"
#include "menus/info_pad.h"
#include "shell/ui/img_button.h"
#include "shell/ui/infobox.h"
#include "shell/ui/lang.h"
#include "shell/ui/pointers.h"
#include "shell/ui/screen.h"
#include "shell/ui/sound.h"
#include "units/upgrade_pad.h"

SC_CARDSLOT* g_sc_cardslot = nullptr;
std::array<engine::TableView*, CARD_PAGES> g_tableView_card{};
// Set by sc_card_update_later, which needs no scene object, and taken by update_scene.
int g_tableView_card_need_update = 0;

namespace {

constexpr engine::Size CARD_CELL{90, 72};
constexpr int CARD_TAG = 99;

// The row that the player touched last; the other two follow it.
engine::TableView* cur_cardslot_tableview = nullptr;
LeftRightPointer* g_l_r_pointer_cardslot = nullptr;

}  // namespace

int get_cardslot_table_number(const engine::TableView* view) {
    // The views are told apart by their place in the array, so a row must be stored there before
    // its cells can be served.
    const auto found = std::ranges::find(g_tableView_card, view);
    if (found != g_tableView_card.end()) return static_cast<int>(found - g_tableView_card.begin());
    engine::log("Error.fail to get_cardslot_table_number.\n");
    return -1;
}

engine::Scene* SC_CARDSLOT::scene() { return make_scene(engine::make<SC_CARDSLOT>()); }

SC_CARDSLOT::SC_CARDSLOT() : MenuLayer(SC_THECARDSLOT, "SC_CARDSLOT") {}

bool SC_CARDSLOT::init() {
    g_sc_cardslot = this;
    add_backdrop();
    init_ctrls();
    init_ctrls2();
    return true;
}

void SC_CARDSLOT::init_ctrls() {
    for (int row = 0; row < CARD_PAGES; ++row) {
        // The corners lie 44 above the centre, then 28 and 100 below it, one cell height apart.
        const engine::Rect area{{g_origin.x, screen_centre().y + 44 - CARD_CELL.height * row},
                                {g_visible_size.width, CARD_CELL.height}};
        g_tableView_card[row] = add_table_view(this, area, engine::TableView::Direction::Horizontal);
    }
}

void SC_CARDSLOT::init_ctrls2() {
    tabs_ = add_child(SceneTabs::create({BUTTON_SCHERO_MAP, BUTTON_SCHERO_HERO, BUTTON_SCHERO_SHOP}), 1);
    tabs_->add_back_icon();
    back_button_ = add_back_button(BUTTON_SCHERO_BACK);
    add_cure_all_button();
    add_gem_banner();
    add_save_banner();
    g_l_r_pointer_cardslot = add_scroll_arrows();

    // Both pads are reached through globals that the card actions use without a null test, so they
    // have to exist before a button can be pressed.
    g_card_infopad = R_InfoPad::r_infopad_create();
    g_card_infopad->set_position(screen_centre());
    g_upgrade_pad = UPGRAD_Pad::upgrade_pad_create();
}

void SC_CARDSLOT::add_cure_all_button() {
    const float scale = get_shop_imgbutton_scale_value();
    cure_all_button_ = add_corner_tab(BUTTON_SCHERO_CUREALL, "tabunlight.png", 33, PRIORITY_BUTTON);
    add_sprite(cure_all_button_, "cureico.png", {.at = {0, 10 * scale}, .scale = scale});
    add_label(cure_all_button_, g_lang_txt[TXT_CURE_ALL],
              {.at = {0, -20.5 * scale}, .scale = g_lang_num[0] * 0.75f * scale, .color = COLOR_GOLD});

    BubbleLook hint{.at = cure_all_button_->position() + engine::Vec2{-90, 55}, .flip_x = true, .z = 1};
    // English keeps the default place of the text; the other languages have their own.
    hint.text_at = by_lang<engine::Vec2>({.en = hint.text_at, .ch = {-52, 2}, .jp = {-79, 2}, .ko = {-77, 2}});
    cure_all_hint_ = add_bubble(this, g_lang_txt[TXT_CLICK_TO_CURE_ALL], hint);
}

void SC_CARDSLOT::onEnter() {
    engine::log("SC_CARDSLOT::onEnter is called\n");
    // Cards may have changed since the last visit, for example in a battle.
    sc_card_update_later();
    // Once set, the style survives a trip to the shop, when the previous scene is no longer the
    // battle. Nothing in this method clears it.
    set_show_button_back_style(back_style || sc_manager.pre_sc == SC_BATTLE);
    // Has to follow the call above, which settles back_style. In that style the button the hint
    // points at is hidden.
    cure_all_hint_->set_visible(!back_style && count_cure_all_price() > 0);
    r_infopad_hide();
    MenuLayer::onEnter();
}

void SC_CARDSLOT::set_show_button_back_style(bool on) {
    back_style = on;
    back_button_->set_visible(on);
    cure_all_button_->set_visible(!on);
    if (on) {
        tabs_->hide();
        slide_in_back_button(back_button_);
        return;
    }
    tabs_->show(SceneTabs::CAMP);
    // Coming from the map, the tabs start at 0 and slide to their tucked place. From elsewhere
    // they start there already, so the slide covers no distance.
    tabs_->set_x(sc_manager.pre_sc == SC_ACT_SHOW ? 0 : SceneTabs::TUCKED_X);
    tabs_->slide_to(SceneTabs::TUCKED_X);
}

void SC_CARDSLOT::sc_card_update_later() { g_tableView_card_need_update = 1; }

void SC_CARDSLOT::sc_card_update() {
    for (engine::TableView* row : g_tableView_card) row->reload();
}

void SC_CARDSLOT::update_scene(float dt) {
    // The frame that reloads the rows does nothing else: it neither aligns them nor counts towards
    // the idle time.
    if (take_request(g_tableView_card_need_update)) return sc_card_update();
    // Null until a row is first touched or wheeled; before that there is nothing to follow.
    if (cur_cardslot_tableview) {
        // The width passed is that of a row's whole content: with 10 cards it would be 10 * 90 =
        // 900.
        point_scroll_arrows(g_l_r_pointer_cardslot, cur_cardslot_tableview, CARDS_PER_PAGE * CARD_CELL.width);
        follow_row(g_tableView_card, cur_cardslot_tableview);
    }
    g_speak_idle_time += dt;
}

void SC_CARDSLOT::button_cureall_clicked() {
    engine::log("button_cureall_clicked\n");
    cure_all_button_->set_highlight(false);
    cure_all_hint_->set_visible(false);
    // With nothing to pay there is nobody to cure, so the question is not asked.
    if (count_cure_all_price() < 1) return show_message_on_scene(this, g_lang_txt[TXT_NO_CURE_NEEDED]);
    infobox_show_message(INFOBOX_CUREALL, this, g_lang_txt[TXT_ASK_CURE_ALL]);
}

// Empty places count as cells too; a tap on one is ignored in tableCellTouched.
int SC_CARDSLOT::numberOfCellsInTableView(engine::TableView*) { return CARDS_PER_PAGE; }

engine::Size SC_CARDSLOT::tableCellSizeForIndex(engine::TableView*, int) { return CARD_CELL; }

engine::TableCell* SC_CARDSLOT::tableCellAtIndex(engine::TableView* view, int index) {
    const int row = get_cardslot_table_number(view);
    if (row < 0) {
        engine::log("Error.line_num < 0\n");
        return nullptr;
    }
    CardSlot* card = CardSlot::card_create(row, index);
    if (!card) {
        engine::log("Error, card_create fail\n");
        return nullptr;
    }
    return cell_holding(view, card, CARD_TAG);
}

// A coasting row moves after the scene's update, which alone would leave the others a frame behind.
void SC_CARDSLOT::scrollViewDidScroll(engine::TableView* view) {
    // Movement of the rows that follow is left alone, so that only the leader sets the others'
    // offsets.
    if (view == cur_cardslot_tableview) follow_row(g_tableView_card, view);
}

void SC_CARDSLOT::tableCellHighlight(engine::TableView* view, engine::TableCell*) {
    engine::log("Highlight is called\n");
    cur_cardslot_tableview = view;
}

// The wheel leads the rows as a finger would.
void SC_CARDSLOT::scrollViewWillWheel(engine::TableView* view) { cur_cardslot_tableview = view; }

void SC_CARDSLOT::tableCellTouched(engine::TableView* view, engine::TableCell* cell) {
    // While the gate is closed, the tap is dropped before the focus can change.
    if (!gate_is_open("tableCellTouched")) return;
    const int row = get_cardslot_table_number(view);
    if (row < 0) return;
    engine::log("cell touched at line:%d, index: %i\n", row, cell->index());
    // The cards lie in one array, row after row: with 10 to a page, index 3 in row 2 is card 2 *
    // 10 + 3 = 23.
    Rock* card = g_cardslot[row * CARDS_PER_PAGE + cell->index()];
    if (!card) return;

    engine::log("p1,card_slot_r->card_stat=%d\n", card->card_stat);
    // Comes before the pad is shown, because the pad and its buttons work on the focused unit.
    set_focus(card);
    r_infopad_show(this);
    cure_all_hint_->set_visible(false);
}
