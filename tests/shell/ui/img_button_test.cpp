/*
 * Tests when a touched button acts and what it shuts out until then. A tap closes a gate that the
 * buttons share, g_all_imgbutton_enabled together with g_block_rock_touch; the action follows some
 * frames later and the gate opens again. Whatever drops a pending click must open the gate too, or
 * the other buttons would stay shut out.
 */
#include "shell/ui/img_button.h"

#include "shell/stage.h"
#include "shell/ui/gem_banner.h"

namespace {

class ImgButton : public Stage {
protected:
    // Its action sets g_mf_ico_clicked and does nothing else.
    IMGButton* add_probe(engine::Vec2 at = {100, 100}) {
        return add_imgbutton(scene, BUTTON_MAGIC_FIND, "actinfobutton.png", at);
    }

    // Touches whatever lies at the button's place, so the action may be that of a button
    // underneath. The count stops at 60, so a click that is never carried out cannot hang the
    // test.
    static int frames_until_action(const IMGButton* button) {
        g_mf_ico_clicked = 0;
        engine::director().touch_began(button->position());
        engine::director().touch_ended(button->position());
        int frames = 0;
        for (; !g_mf_ico_clicked && frames < 60; ++frames) harness::step();
        return frames;
    }
};

}  // namespace

TEST_F(ImgButton, ActsAfterItsDelayAndStaysHighlighted) {
    IMGButton* button = add_probe();
    EXPECT_EQ(frames_until_action(button), 14);
    EXPECT_TRUE(button->is_highlighted());
    EXPECT_EQ(button->scale_x(), 1);
    button->set_use_short_delay(true);
    EXPECT_EQ(frames_until_action(button), 3);
    button->set_delay_effect(false);
    EXPECT_EQ(frames_until_action(button), 1);
}

TEST_F(ImgButton, APendingClickShutsOutEveryOtherButton) {
    harness::tap(add_probe());
    EXPECT_EQ(g_block_rock_touch, 1);
    harness::tap(add_imgbutton(scene, BUTTON_SCMAP_MAP, "actinfobutton.png", {400, 100}));
    harness::run_for(1);
    EXPECT_EQ(g_mf_ico_clicked, 1);
    EXPECT_FALSE(harness::logged("button_scmap_map_func"));
    EXPECT_TRUE(g_all_imgbutton_enabled);
    EXPECT_EQ(g_block_rock_touch, 0);
}

TEST_F(ImgButton, ADisabledOnePassesTheTouchOnAndABlackBlockNeverDoes) {
    add_probe();
    // Added later at the same place, so it lies on top. Disabled, it lets the touch through and
    // the probe acts after its usual 14 frames; as a BLACKBLOCK it swallows the touch although it
    // is still disabled.
    IMGButton* cover = add_imgbutton(scene, BUTTON_SCMAP_MAP, "actinfobutton.png", {100, 100});
    cover->set_enable(false);
    EXPECT_EQ(frames_until_action(cover), 14);

    cover->button_type = BLACKBLOCK;
    frames_until_action(cover);
    EXPECT_EQ(g_mf_ico_clicked, 0);
}

TEST_F(ImgButton, TheTouchAreaFollowsScaleAndEnlargement) {
    IMGButton* button = add_probe();
    button->set_scale_value(0.5f);
    button->set_adjust_rect_size(20, 10);
    // Half of the width with the extra 20, at a scale of 0.5, hence the division by 4.
    const float edge = 100 + (button->width() + 20) / 4;
    EXPECT_TRUE(button->containsTouchLocation({.location = {edge - 1, 100}}));
    EXPECT_FALSE(button->containsTouchLocation({.location = {edge + 1, 100}}));
}

TEST_F(ImgButton, LeavingWithAClickPendingDropsItAndOpensTheGate) {
    for (const bool with_cleanup : {true, false}) {
        // The reference keeps the button alive after it leaves, so that it can be put back.
        const engine::Ref<IMGButton> button = add_probe();
        harness::tap(button);
        ASSERT_FALSE(g_all_imgbutton_enabled);
        button->remove_from_parent(with_cleanup);
        EXPECT_TRUE(g_all_imgbutton_enabled);
        EXPECT_EQ(g_block_rock_touch, 0);

        scene->add_child(button);
        // Long enough for the dropped click to act if it were still waiting.
        harness::run_for(1);
        EXPECT_EQ(g_mf_ico_clicked, 0);
        EXPECT_FALSE(button->is_highlighted());
        EXPECT_EQ(button->scale_x(), 1);
    }
}

TEST_F(ImgButton, AnIdleOneLeavingDoesNotOpenTheGateOnAnother) {
    IMGButton* idle = add_probe({400, 100});
    harness::tap(add_probe());
    idle->remove_from_parent();
    // The gate was closed by the other button's click, which is still pending, so the idle one
    // must leave it shut.
    EXPECT_FALSE(g_all_imgbutton_enabled);
}

TEST_F(ImgButton, BadTypesAreRefusedOrHarmless) {
    EXPECT_EQ(IMGButton::imgbutton_create(BUTTON_TYPE_COUNT, "gem.png", "gem.png"), nullptr);
    EXPECT_EQ(IMGButton::imgbutton_create(-1, "gem.png", "gem.png"), nullptr);
    EXPECT_ERROR("type out of range");
    EXPECT_EQ(IMGButton::imgbutton_create(BUTTON_GO, "gem.png", nullptr), nullptr);

    // A type with no action of its own must still open the gate when its delay is over.
    harness::tap(add_imgbutton(scene, BUTTON_RESERVED_91, "gem.png", {100, 100}));
    harness::run_for(1);
    EXPECT_TRUE(harness::logged("unknow button_type!"));
    EXPECT_TRUE(g_all_imgbutton_enabled);
}
