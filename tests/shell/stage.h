/*
 * Sets up the screen, pictures and texts by hand so that widget tests can run without booting the
 * game. The frame is twice the design size, 1385.8 to 692.9, which matches the text scale of 2. A
 * sheet that fails to load ends SetUp, and the test body is then skipped.
 */
#pragma once

#include "engine/files.h"
#include "engine/texture.h"
#include "shell/app/loader.h"
#include "shell/ui/labels.h"
#include "shell/ui/lang.h"
#include "shell/ui/screen.h"
#include "support/expect.h"
#include "support/game.h"

// An empty running scene with the English texts and the interface's pictures: enough for a widget, without the game.
class Stage : public testing::Test {
protected:
    void SetUp() override {
        engine::Director& director = engine::director();
        director.set_frame_size({1385.8f, 640});
        director.set_design_resolution({692.9f, 320}, engine::ResolutionPolicy::ExactFit);
        director.set_content_scale_for({1385.8f, 640});
        g_visible_size = director.visible_size();
        txt_scale_value = 2;
        // Tests that check the frame count reckon from this 1.
        g_n_fps = 1;

        engine::files::set_search_path("iphonehd");
        for (const char* sheet :
             {"global/rgba4444/rgba4444.plist", "global/rgba44442/rgba44442.plist", "global/rgba8888/rgba8888.plist"}) {
            ASSERT_TRUE(engine::load_sheet(sheet));
        }
        load_first_policy_resource();
        set_lang_setting(LANG_EN);
        lang_init();
        init_g_longest_font();

        scene = engine::Scene::create();
        director.run_scene(scene);
    }

    engine::Scene* scene = nullptr;
};
