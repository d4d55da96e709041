/*
 * Changes the globals that the banner shows, steps a frame, and reads the result off its labels.
 */
#include "shell/ui/gem_banner.h"

#include "services/storage/stored_values.h"
#include "shell/app/scene_manager.h"
#include "shell/stage.h"
#include "shell/ui/button_types.h"
#include "shell/ui/pointers.h"

namespace {

class Banner : public Stage {
protected:
    void SetUp() override {
        Stage::SetUp();
        scene->add_child(GemBanner::gembanner_create())->set_position(500, 300);
        harness::step();
    }

    // Takes a label scaled above 1.5 within a second as a pop, then waits another second so that
    // one pop is not mistaken for the next.
    static bool gold_pops_on_becoming(int gold) {
        g_gold_num = gold;
        harness::step();
        EXPECT_TRUE(harness::shows_text(std::to_string(gold)));
        const auto enlarged = [gold](const engine::Label* label) {
            return label->text() == std::to_string(gold) && label->scale_x() > 1.5f;
        };
        const bool popped =
            harness::run_until([&] { return std::ranges::any_of(harness::find_all<engine::Label>(), enlarged); }, 1);
        harness::run_for(1);
        return popped;
    }
};

}  // namespace

TEST_F(Banner, OnlyAGainInBattlePops) {
    EXPECT_FALSE(gold_pops_on_becoming(120));
    sc_manager.cur_sc = SC_BATTLE;
    EXPECT_TRUE(gold_pops_on_becoming(150));
    EXPECT_FALSE(gold_pops_on_becoming(130));
}

TEST_F(Banner, TheMagicFindHelpShowsForAWhileAfterEachTap) {
    g_mf_rate = 12;
    g_extra_mf_rate = 5;
    harness::step();
    const engine::Label* help = harness::find_all<GuidePointer>().at(0)->label();
    EXPECT_TRUE(harness::shows_text("17%"));
    EXPECT_TRUE(help->text().starts_with("12+5%"));
    EXPECT_EQ(help->opacity(), 0);

    // The second tap comes after 4 seconds, while the help is still up, and the help must last 4
    // more: a tap starts the time again. Five seconds after the last tap it is gone.
    for (int tap = 0; tap < 2; ++tap) {
        harness::press(BUTTON_MAGIC_FIND);
        harness::run_for(4);
        EXPECT_EQ(help->opacity(), 255);
    }
    harness::run_for(1);
    EXPECT_EQ(help->opacity(), 0);
}
