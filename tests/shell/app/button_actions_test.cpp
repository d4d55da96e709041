/*
 * Walks through the scenes of a booted game by running button actions directly, with no touch
 * involved. Each step starts where the last one ended, so the order of the tour is part of the
 * test.
 */
#include "shell/app/button_actions.h"

#include "shell/app/new_game.h"
#include "shell/app/scene_layer.h"
#include "shell/ui/button_types.h"
#include "support/expect.h"
#include "support/game.h"

namespace {

class ButtonActions : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.boot());
        sc_first_start_new_game();
        harness::settle();
    }

    harness::Game game;
};

}  // namespace

TEST_F(ButtonActions, LeadRoundTheMenus) {
    // The second BUTTON_ADDGEM is pressed inside the shop. It must not make the shop its own
    // previous scene, or BUTTON_SCSHOP_BACK would not lead to SC_THECARDSLOT.
    const std::pair<ButtonType, SceneId> tour[]{
        {BUTTON_SCMAP_TASK, SC_TASK},         {BUTTON_SCTASK_BACK, SC_ACT_SHOW}, {BUTTON_SCMAP_HERO, SC_THECARDSLOT},
        {BUTTON_ADDGEM, SC_PURCHASE},         {BUTTON_ADDGEM, SC_PURCHASE},      {BUTTON_SCSHOP_BACK, SC_THECARDSLOT},
        {BUTTON_SCHERO_SHOP, SC_PURCHASE},    {BUTTON_SCSHOP_MAP, SC_ACT_SHOW},  {BUTTON_SCMAP_SHOP, SC_PURCHASE},
        {BUTTON_SCSHOP_HERO, SC_THECARDSLOT}, {BUTTON_SCHERO_MAP, SC_ACT_SHOW},  {BUTTON_SCMAP_BACK, SC_CHOOSEHERO},
    };
    for (const auto& [button, destination] : tour) {
        const int from = sc_manager.cur_sc;
        run_button_action(button);
        harness::settle();
        ASSERT_EQ(sc_manager.cur_sc, destination) << button;
        EXPECT_TRUE(get_cur_sc()->is_running());
        if (from != destination) {
            EXPECT_EQ(sc_manager.pre_sc, from) << button;
        }
    }
}
