/*
 * Builds the furniture that the menu scenes share and keeps it in step with scrolling and tapping.
 * Most of the layer's helpers create a node, hand it to the layer as a child and return it for the
 * scene to use further. The tab row is built once and brought up to date by each show(), which
 * resets its buttons before it lights one. The scrolling helpers at the end share one convention:
 * the content offset is 0 at the start of a row and grows more negative towards its end.
 */
#include "menus/menu_layer.h"

#include <algorithm>
#include <utility>

#include "battle/rules/unit_kinds.h"
#include "menus/widgets.h"
#include "services/storage/save_banner.h"
#include "shell/ui/backdrop.h"
#include "shell/ui/gem_banner.h"
#include "shell/ui/img_button.h"
#include "shell/ui/labels.h"
#include "shell/ui/lang.h"
#include "shell/ui/pointers.h"
#include "shell/ui/screen.h"
#include "units/unit_types.h"

namespace {

// Shared by the tab row and the back button, so that both take the same time to slide.
constexpr float SLIDE_SECONDS = 0.2f;
// A row this close to its end counts as being there.
constexpr float ARROW_MARGIN = 40;
// One look for the three tab pictures, so that the leader's lands on the same spot of its tab as
// the others.
constexpr Look TAB_ICON{.at = {-57, -10}, .anchor = ANCHOR_BOTTOM_LEFT};

float banner_y() { return visible_rect().top() - 15; }

// The button comes back without a parent or a position. Its callers need it first, because they
// place it by its own size.
IMGButton* create_back_button(int type, float caption_x) {
    IMGButton* button = IMGButton::imgbutton_create(type, "backico_unlight.png", "backico_light.png");
    add_label(button, g_lang_txt[TXT_BACK], {.at = {caption_x, 0}});
    return button;
}

}  // namespace

void MenuLayer::add_backdrop() {
    add_child(create_bg(), -1);
    add_child(create_bg_border(), 1);
}

void MenuLayer::add_gem_banner(bool with_add_button) {
    GemBanner* banner = add_child(GemBanner::gembanner_create(), 1);
    banner->set_position({visible_rect().right() - banner_pos_x_adjust(), banner_y()});
    banner->set_button_addgem_enable(with_add_button);
}

void MenuLayer::add_save_banner(int z) {
    add_child(SaveBanner::savebanner_create(), z)->set_position(screen_centre().x - 29, banner_y());
}

LeftRightPointer* MenuLayer::add_scroll_arrows() {
    LeftRightPointer* arrows = add_child(LeftRightPointer::leftrightpointer_create(), 1);
    arrows->set_position(screen_centre() + engine::Vec2{0, 6});
    return arrows;
}

IMGButton* MenuLayer::add_back_button(int type) {
    IMGButton* button = add_child(create_back_button(type, 0), 1);
    button->set_position(g_origin + middle_of(button) + engine::Vec2{0, 7});
    return button;
}

// The inset is scaled together with the button. With a scale of 0.8, no banner adjustment and an
// inset of 50, the button stands 40 from the right edge.
IMGButton* MenuLayer::add_corner_tab(int type, const char* unlit_frame, float inset, int priority) {
    const float scale = get_shop_imgbutton_scale_value();
    IMGButton* button = IMGButton::imgbutton_create(type, unlit_frame, "tablight.png", priority);
    button->set_position({visible_rect().right() - scale * (banner_pos_x_adjust() + inset), g_origin.y + 31});
    button->set_scale_value(scale);
    return add_child(button, 1);
}

engine::TableView* MenuLayer::add_table_view(engine::TableSource* source, engine::Rect area,
                                             engine::TableView::Direction direction) {
    engine::TableView* view = add_child(engine::TableView::create(source, area.size, direction));
    view->set_position(area.origin);
    return view;
}

SceneTabs::SceneTabs(const std::array<int, TAB_COUNT>& types) {
    // In the order of Tab, since one index picks the type, the caption and the place.
    constexpr std::array<int, TAB_COUNT> CAPTIONS{TXT_MAP, TXT_CAMP, TXT_SHOP};
    for (int i = 0; i < TAB_COUNT; ++i) {
        IMGButton* button = IMGButton::imgbutton_create(types[i], "mapbutton_unlight.png", "mapbutton_light.png");
        button->set_position(g_origin + engine::Vec2{86 + 100 * i, button->height() / 2 + 9});
        add_label(button, g_lang_txt[CAPTIONS[i]], {.at = {12, 0}, .z = 1});
        tabs_[i] = add_child(button, 1);
    }
    // The camp tab gets no picture here, because show() puts the current leader's on it.
    add_sprite(tabs_[MAP], "mapico.png", TAB_ICON);
    add_sprite(tabs_[SHOP], "shop.png", TAB_ICON);
}

IMGButton* SceneTabs::add_back_button(int type) {
    IMGButton* button = add_child(create_back_button(type, 5));
    button->set_position(g_origin + engine::Vec2{10, button->height() / 2 + 7});
    return button;
}

void SceneTabs::add_back_icon() {
    engine::Sprite* icon = add_sprite(this, "backico_unlight.png");
    icon->set_position(g_origin + engine::Vec2{10, icon->height() / 2 + 7});
    add_label(icon, g_lang_txt[TXT_BACK], {.at = middle_of(icon) + engine::Vec2{5, 0}});
}

void SceneTabs::show(Tab current) {
    set_visible(true);
    for (IMGButton* button : tabs_) {
        // hide() hides each button on its own, so showing the row alone would not bring them back.
        button->set_visible(true);
        rearm_button(button);
    }
    // After the loop, which would otherwise rearm this tab too. The loop also clears the tab lit
    // by an earlier call.
    tabs_[current]->set_enable(false);
    tabs_[current]->set_highlight(true);

    // The leader may have changed since the last call, so the picture is made anew. It is null
    // only before the first one.
    if (leader_icon_) leader_icon_->remove_from_parent();
    leader_icon_ = add_unit_picture(tabs_[CAMP], r_info[get_current_hero_type()].animation_file, TAB_ICON);
}

void SceneTabs::hide() {
    set_visible(false);
    // A button under a hidden parent would still take taps.
    for (IMGButton* button : tabs_) button->set_visible(false);
}

void SceneTabs::slide_to(float at_x) {
    // An earlier slide still under way would pull the row towards its own target.
    stop_all_actions();
    run_action(engine::act::move_to(SLIDE_SECONDS, {at_x, 0}));
}

void rearm_button(IMGButton* button) {
    button->set_enable(true);
    button->set_highlight(false);
}

void slide_in_back_button(IMGButton* button) {
    button->set_visible(true);
    rearm_button(button);
    // Only x is set, so the slide starts from the button's present height.
    button->set_x(g_origin.x);
    button->run_action(engine::act::move_to(SLIDE_SECONDS, g_origin + middle_of(button) + engine::Vec2{0, 9}));
}

engine::TableCell* cell_holding(engine::TableView* view, engine::Node* content, int tag) {
    engine::TableCell* cell = view->free_cell();
    // A reused cell still holds the content of the row it showed before.
    cell->remove_all_children();
    cell->add_child(content, 0, tag);
    return cell;
}

// Reading and clearing are one step. Two raises before a call give a single true.
bool take_request(int& flag) { return std::exchange(flag, 0) != 0; }

void point_scroll_arrows(LeftRightPointer* arrows, const engine::TableView* view, float content_width) {
    const float scrolled = -view->content_offset().x;
    const bool near_start = scrolled < ARROW_MARGIN;
    // For a view 400 wide and content of 1000 the scroll runs from 0 to 600. The left arrow
    // appears at 40 and the right one goes once the scroll passes 560.
    const bool near_end = scrolled > content_width - view->width() - ARROW_MARGIN;
    arrows->set_pointer(!near_start, near_start || !near_end);
}

void follow_row(std::span<engine::TableView* const> rows, const engine::TableView* leader) {
    if (!leader) return;
    for (engine::TableView* row : rows) {
        if (row != leader) row->set_content_offset(leader->content_offset());
    }
}

void clamp_row_scroll(engine::TableView* view, float content_width) {
    const float offset = view->content_offset().x;
    // With a view of 400 and content of 1000, -650 becomes -600 and 20 becomes 0. Content narrower
    // than the view stays at 0, because the outer min has the last word.
    const float allowed = std::min(0.0f, std::max(offset, view->width() - content_width));
    if (allowed != offset) view->set_content_offset({allowed, 0});
}
