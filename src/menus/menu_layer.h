// What the menu scenes have in common. Spending and earning is in payment.h, small controls are in widgets.h.
#pragma once

#include <array>
#include <span>

#include "engine/table_view.h"
#include "shell/app/scene_layer.h"

class IMGButton;
class LeftRightPointer;

class MenuLayer : public SceneLayer {
protected:
    using SceneLayer::SceneLayer;

    // The moving background and the border.
    void add_backdrop();
    void add_gem_banner(bool with_add_button = false);
    void add_save_banner(int z = 3);
    LeftRightPointer* add_scroll_arrows();
    // In the lower-left corner; see slide_in_back_button.
    IMGButton* add_back_button(int type);
    // A tall button, `inset` from the lower-right corner, that shrinks on a narrow screen.
    IMGButton* add_corner_tab(int type, const char* unlit_frame, float inset, int priority);
    // The view stays empty until its first reload, which every scene asks for on entry. So no cell is made while
    // the game is still loading.
    engine::TableView* add_table_view(engine::TableSource* source, engine::Rect area,
                                      engine::TableView::Direction direction);
};

// The row of tabs, map, camp and shop, along the bottom of those three scenes.
class SceneTabs : public engine::Node {
public:
    enum Tab : int { MAP, CAMP, SHOP, TAB_COUNT };

    // Where the row rests in the camp and the shop, with its back icon half out of sight.
    static constexpr float TUCKED_X = -30;

    // One ButtonType for each tab.
    static SceneTabs* create(const std::array<int, TAB_COUNT>& types) { return engine::make<SceneTabs>(types); }
    explicit SceneTabs(const std::array<int, TAB_COUNT>& types);

    // Left of the tabs stands a back button on the map, and only its picture in the other two scenes.
    IMGButton* add_back_button(int type);
    void add_back_icon();

    IMGButton* tab(Tab which) const { return tabs_[which]; }
    // Shows the row with the current leader on the camp tab. The scene's own tab is lit and takes no tap.
    void show(Tab current);
    void hide();
    void slide_to(float at_x);

private:
    std::array<IMGButton*, TAB_COUNT> tabs_{};
    engine::Node* leader_icon_ = nullptr;
};

// Makes the button ready for a tap again, as a scene does on entry.
void rearm_button(IMGButton* button);
// Shows and rearms it, and slides it in from the screen's edge.
void slide_in_back_button(IMGButton* button);

// A cell of the view, new or reused, that holds only `content`, under that tag.
engine::TableCell* cell_holding(engine::TableView* view, engine::Node* content, int tag);
// Serves a one-shot request such as a deferred reload: true once for each time that the flag was raised.
[[nodiscard]] bool take_request(int& flag);
// Shows each arrow while there is more to see on its side.
void point_scroll_arrows(LeftRightPointer* arrows, const engine::TableView* view, float content_width);
// Scrolls every other row to where `leader` is.
void follow_row(std::span<engine::TableView* const> rows, const engine::TableView* leader);
// Keeps a row from being pulled past either end.
void clamp_row_scroll(engine::TableView* view, float content_width);
