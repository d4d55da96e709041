/*
 * Sets a frame or visible size and checks the screen type, layout flags and button scale derived
 * from it. The results live in globals, which guess_system_type fills from the director's frame
 * size.
 */
#include "shell/ui/screen.h"

#include "engine/director.h"
#include "support/expect.h"

TEST(Screen, IsClassifiedByItsAspect) {
    struct Case {
        engine::Size pixels;
        int type, very_long, move_bg, folded;
    };
    // The flags do not depend on a known type: 2400 by 1080 (2.22) is unknown yet very long, and
    // 2200 by 1900 (1.16) is unknown yet folded.
    for (const Case& c : {Case{{960, 640}, SYS_TYPE_3_2, 0, 1, 0}, Case{{1280, 720}, SYS_TYPE_16_9, 1, 0, 0},
                          Case{{2340, 1080}, SYS_TYPE_LONG, 1, 0, 0}, Case{{2400, 1080}, SYS_TYPE_UNKNOWN, 1, 0, 0},
                          Case{{1024, 768}, SYS_TYPE_4_3, 0, 1, 0}, Case{{2200, 1900}, SYS_TYPE_UNKNOWN, 0, 1, 1}}) {
        SCOPED_TRACE(c.pixels.width);
        // Cleared so that no flag carries over from the case before.
        g_very_long_screen = g_move_bg_screen = g_fold_mix_inner_screen = 0;
        engine::director().set_frame_size(c.pixels);
        guess_system_type(&engine::director());
        EXPECT_EQ(g_sys_type, c.type);
        EXPECT_EQ(banner_pos_x_adjust(), c.very_long * 25);
        EXPECT_EQ(g_move_bg_screen, c.move_bg);
        EXPECT_EQ(g_fold_mix_inner_screen, c.folded);
    }
}

TEST(Screen, ShopButtonsShrinkOnNarrowScreens) {
    for (const auto& [width, scale] : {std::pair{120, 0.72f}, {140, 0.8323f}, {150, 1.0f}, {216, 1.0f}}) {
        g_visible_size = {width, 100};
        EXPECT_NEAR(get_shop_imgbutton_scale_value(), scale, 0.0001) << width;
    }
}
