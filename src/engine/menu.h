#pragma once

#include <functional>
#include <initializer_list>

#include "engine/sprite.h"

namespace engine {

// A picture that calls back when a touch is released on it. It works only as a child of a Menu.
class MenuItem : public Sprite {
public:
    using Callback = std::function<void(MenuItem*)>;

    // Frame names; the last two may be null. A missing normal frame is logged and gives null.
    static MenuItem* create(const char* normal, const char* selected, const char* disabled, Callback callback);
    MenuItem(const Frame* normal, const Frame* selected, const Frame* disabled, Callback callback);

    bool is_enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    void set_selected(bool selected);
    void activate();

private:
    void show_state();

    const Frame* normal_;
    const Frame* selected_frame_;
    const Frame* disabled_frame_;
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

// Gives a touch to the first of its items, in drawing order, that is visible, enabled and under it. Starts at (0, 0).
class Menu : public Node {
public:
    static constexpr int TOUCH_PRIORITY = -128;

    static Menu* create(std::initializer_list<MenuItem*> items = {});

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    MenuItem* item_at(Vec2 world) const;
    void select(MenuItem* item);

    Ref<MenuItem> selected_;
};

}  // namespace engine
