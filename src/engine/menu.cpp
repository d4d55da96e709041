/*
 * Follows a touch across the items of a menu: as it begins or moves, the item under it is
 * highlighted, and its release clears the highlight and activates that item. The menu changes its
 * highlighted item only in select, which unmarks the old one before it marks the new. An item's
 * state changes go through show_state, which picks the frame.
 */
#include "engine/menu.h"

namespace engine {

MenuItem* MenuItem::create(const char* normal, const char* selected, const char* disabled, Callback callback) {
    const auto frame_of = [](const char* name) { return name ? find_frame(name) : nullptr; };
    const Frame* frame = frame_of(normal);
    return frame ? make<MenuItem>(frame, frame_of(selected), frame_of(disabled), std::move(callback)) : nullptr;
}

MenuItem::MenuItem(const Frame* normal, const Frame* selected, const Frame* disabled, Callback callback)
    : Sprite(normal),
      normal_(normal),
      selected_frame_(selected ? selected : normal),
      disabled_frame_(disabled ? disabled : normal),
      callback_(std::move(callback)) {}

void MenuItem::set_enabled(bool enabled) {
    enabled_ = enabled;
    show_state();
}

void MenuItem::set_selected(bool selected) {
    selected_ = selected;
    show_state();
}

void MenuItem::show_state() {
    if (enabled_) {
        set_frame(selected_ ? selected_frame_ : normal_);
    } else {
        set_frame(disabled_frame_);
    }
}

void MenuItem::activate() {
    // Keeps the item alive when its callback removes it from the menu.
    const Ref<MenuItem> self = this;
    if (enabled_ && callback_) callback_(this);
}

Menu* Menu::create(std::initializer_list<MenuItem*> items) {
    auto* menu = make<Menu>();
    for (MenuItem* item : items) menu->add_child(item);
    return menu;
}

void Menu::onEnter() {
    register_touch(TOUCH_PRIORITY);
    Node::onEnter();
}

void Menu::onExit() {
    // An item must not stay highlighted when the menu leaves in the middle of a touch.
    select(nullptr);
    Node::onExit();
}

bool Menu::onTouchBegan(const Touch& touch) {
    onTouchMoved(touch);
    return selected_ != nullptr;
}

void Menu::onTouchMoved(const Touch& touch) { select(item_at(touch.location)); }

void Menu::onTouchEnded(const Touch&) {
    // Held here because select(nullptr) drops the menu's own reference. The place of the release
    // is not looked up: the item found by the last move counts, unless it was hidden or disabled
    // since.
    const Ref<MenuItem> item = selected_;
    select(nullptr);
    if (item && item->is_visible_with_ancestors()) item->activate();
}

MenuItem* Menu::item_at(Vec2 world) const {
    for (Node* child : children()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (item && item->is_enabled() && item->is_visible_with_ancestors() && item->contains_world_point(world))
            return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    if (selected_) selected_->set_selected(false);
    selected_ = item;
    if (selected_) selected_->set_selected(true);
}

}  // namespace engine
