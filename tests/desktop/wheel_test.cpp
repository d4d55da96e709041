/*
 * Sends synthetic SDL wheel events at points of the game world and checks how far the lists of
 * four scenes scroll. One table of scenes drives a single sequence: past the start, on by whole,
 * half and flipped notches, away from the list, to the far end and back. Offsets are measured from
 * where the list stood when opened, so the checks build on each other and depend on their order. A
 * second part covers two of the lists and expects the wheel to leave them still.
 */
#include "desktop/wheel.h"

#include <SDL.h>

#include <functional>

#include "menus/act_select_scene.h"
#include "menus/camp.h"
#include "menus/task_scene.h"
#include "support/road.h"

using namespace camp;
using namespace harness;

namespace {

constexpr float NOTCH = 30;  // points: 60 pixels of a window of 1386 by 640, which shows 692.9 by 320

// Notches count away from the user; a touchpad gives fractions of one.
void turn_wheel_at(engine::Vec2 world, float notches, bool flipped = false) {
    // World y grows upwards and mouse y downwards, so y is measured from the visible top. A point
    // 5 right of and 5 above the visible origin becomes pixel 10 across and 630 down in a window
    // of 1386 by 640.
    const engine::Director& director = engine::director();
    const engine::Rect visible{director.visible_origin(), director.visible_size()};
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    // The cast drops fractions: -0.5 becomes 0 here, so only preciseY carries half a notch.
    event.wheel.y = static_cast<Sint32>(notches);
    event.wheel.preciseY = notches;
    event.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    event.wheel.mouseX =
        static_cast<Sint32>((world.x - visible.left()) / visible.size.width * director.frame_size().width);
    event.wheel.mouseY =
        static_cast<Sint32>((visible.top() - world.y) / visible.size.height * director.frame_size().height);
    desktop::turn_wheel(event.wheel);
    step();
}

// The view is looked up by a call made after open, while followers are copied as the table is
// built, so those must exist before their scene is opened.
struct List {
    const char* name;
    std::function<void()> open;
    std::function<engine::TableView*()> view;
    std::vector<engine::TableView*> followers;
};

// How far the view has scrolled on from its first cell.
float scrolled(const engine::TableView* view, engine::Vec2 at_start) {
    // One formula serves both directions, as a list moves along one axis: y rises as a vertical
    // list scrolls on, x falls as a horizontal one does. From x 0 to -30 gives 30.
    const engine::Vec2 moved = view->content_offset() - at_start;
    return moved.y - moved.x;
}

std::vector<bool> highlights() {
    std::vector<bool> lit;
    for (const IMGButton* button : find_all<IMGButton>()) lit.push_back(button->is_highlighted());
    return lit;
}

}  // namespace

TEST(Wheel, EachListScrollsUnderThePointerAsADragWithinItsEndsAndNothingIsPressed) {
    Camp camp;
    const std::vector<List> lists{
        {"shop", [] { enter_shop(SHOP_STYLE_ITEM); }, [] { return g_tableView_item; }, {}},
        {"tasks", [] { go_to(SC_TASK); }, [] { return g_tableView_task; }, {}},
        {"army",
         [] { go_to(SC_THECARDSLOT); },
         [] { return g_tableView_card[1]; },
         {g_tableView_card.begin(), g_tableView_card.end()}},
        {"acts",
         [] {
             go_to(SC_ACT_SHOW);
             ASSERT_TRUE(show_act_node(150));
             // Puts the rows at a common offset, since they are compared with each other at the
             // far end.
             for (engine::TableView* row : g_tableView_actselect) row->set_content_offset({0, 0});
         },
         [] { return g_tableView_actselect[2]; },
         {g_tableView_actselect.begin(), g_tableView_actselect.end()}},
    };
    for (const List& list : lists) {
        SCOPED_TRACE(list.name);
        list.open();
        engine::TableView* view = list.view();
        const int scene = sc_manager.cur_sc;
        const std::vector<bool> lit = highlights();
        const engine::Vec2 start = view->content_offset();
        const engine::Vec2 middle = centre_of(view);

        turn_wheel_at(middle, 1);  // nothing lies before the first cell
        EXPECT_EQ(scrolled(view, start), 0);
        turn_wheel_at(middle, -1);
        EXPECT_NEAR(scrolled(view, start), NOTCH, 0.1f);
        // The total is now 30 + 15 = 45 points.
        turn_wheel_at(middle, -0.5f);
        EXPECT_NEAR(scrolled(view, start), 1.5f * NOTCH, 0.1f);
        // Flipped reverses the sign, so +1 scrolls on as -1 does: 45 + 30 = 75.
        turn_wheel_at(middle, 1, true);
        EXPECT_NEAR(scrolled(view, start), 2.5f * NOTCH, 0.1f);
        turn_wheel_at(engine::director().visible_origin() + engine::Vec2{5, 5}, -1);  // in a corner, away from the list
        EXPECT_NEAR(scrolled(view, start), 2.5f * NOTCH, 0.1f);

        // 100 notches ask for 3000 points; the second that follows gives the list time to come to
        // rest before its end is measured.
        for (int i = 0; i < 100; ++i) turn_wheel_at(middle, -1);
        run_for(1);
        const float far_end = scrolled(view, start);
        EXPECT_GT(far_end, 3 * NOTCH);
        turn_wheel_at(middle, -1);
        EXPECT_EQ(scrolled(view, start), far_end);
        for (engine::TableView* row : list.followers) EXPECT_EQ(row->content_offset(), view->content_offset());

        for (int i = 0; i < 100; ++i) turn_wheel_at(middle, 1);
        run_for(1);
        EXPECT_EQ(scrolled(view, start), 0);
        EXPECT_TRUE(g_all_imgbutton_enabled);
        EXPECT_EQ(get_top_infobox(), nullptr);
        EXPECT_EQ(sc_manager.cur_sc, scene);
        EXPECT_EQ(highlights(), lit);
    }

    // A box or a pad keeps the wheel from the list beneath it, as it keeps its touches.
    for (const auto& [list, cover] :
         {std::pair{lists[0], std::function<void()>([] { infobox_show(INFOBOX_MESSAGE, get_cur_sc(), "", ""); })},
          std::pair{lists[2], std::function<void()>([] { open_pad(get_cur_hero_from_slot()); })}}) {
        SCOPED_TRACE(list.name);
        list.open();
        cover();
        run_for(0.3f);
        // Read after the cover has had time to open, so only the wheel can account for a
        // difference.
        const engine::Vec2 start = list.view()->content_offset();
        turn_wheel_at(centre_of(list.view()), -1);
        EXPECT_EQ(list.view()->content_offset(), start);
    }
}
