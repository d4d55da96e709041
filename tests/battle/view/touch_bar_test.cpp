/*
 * Holds a touch bar at different points and checks which of its texts are visible: the left half
 * shows one text, the right half two, and a point outside none.
 */
#include "battle/view/touch_bar.h"

#include "support/expect.h"
#include "support/game.h"

namespace {

using namespace harness;

TEST(TouchBars, EachHalfShowsItsOwnTextsWhileItIsHeld) {
    Game game;
    ASSERT_TRUE(game.boot());
    engine::Director& director = engine::director();
    director.run_scene(engine::Scene::create());
    TouchBar* bar = director.running_scene()->add_child(TouchBar::touchbar_create(1, "rangebg.png", "one", "two"));
    bar->set_position(200, 100);
    bar->reset_txt3("three");

    // The texts are read between touch and release, as they show only while the bar is held.
    const auto shown_while_held = [&](float x) {
        director.touch_began({x, 100});
        const std::tuple shown{shows_text("one"), shows_text("two"), shows_text("three")};
        director.touch_ended({x, 100});
        return shown;
    };
    EXPECT_EQ(shown_while_held(190), std::tuple(true, false, false));
    EXPECT_EQ(shown_while_held(210), std::tuple(false, true, true));
    EXPECT_EQ(shown_while_held(230), std::tuple(false, false, false));
    // 20 more in width brings x = 230, a miss just before, into the right half.
    bar->set_adjust_rect_size(20, 0);
    EXPECT_EQ(shown_while_held(230), std::tuple(false, true, true));

    bar->set_visible(false);
    // Called directly, so the hidden bar itself has to refuse a touch at its centre.
    EXPECT_FALSE(bar->onTouchBegan({.location = {200, 100}, .previous = {}, .start = {}}));
}

}  // namespace
