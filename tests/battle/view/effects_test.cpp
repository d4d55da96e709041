/*
 * Shows floating labels, moving labels and particles in a running battle and checks that they end,
 * return what they borrowed and carry nothing over to their next use. The effects come from pools
 * that may be exceeded, and global counters tell how many fonts, sprites and particles are out.
 * Most tests therefore start effects, let time pass or switch the scene, and then expect the
 * counters and the stage to be empty.
 */
#include "battle/view/effects.h"

#include "battle/rules/ufo.h"
#include "battle/view/float_labels.h"
#include "battle/view/info_text.h"
#include "battle/view/label_pools.h"
#include "battle/view/move_labels.h"
#include "battle/view/particle_pool.h"
#include "battle/view/stage.h"
#include "support/expect.h"
#include "support/road.h"

namespace {

using namespace harness;

struct Effects : testing::Test {
    void SetUp() override { ASSERT_TRUE(game.boot() && start_new_game() && enter_act(1)); }

    static void show_every_kind() {
        for (int type = 0; type < LABEL_TYPE_NUM; ++type) {
            if (type != LABEL_TYPE_INFOBAR) FloatLabels::show(type, 200, 100, 1, 1, "gem.png", "text");
        }
        for (int type = 0; type < MLABEL_TYPE_NUM; ++type) {
            for (int variant = 0; variant < 5; ++variant) MoveLabels::show(type, 200, 100, variant);
        }
    }

    static void expect_nothing_left() {
        // Searched from the parent, so labels hung beside the label layer are found too.
        EXPECT_TRUE(find_all<FloatLabels>(stage_labels->parent()).empty());
        EXPECT_TRUE(find_all<MoveLabels>(stage_labels).empty());
        EXPECT_EQ(stage_streak->child_count(), 0);
        EXPECT_EQ(std::tuple(exist_font, exist_font_num, exist_sprite), std::tuple(0, 0, 0));
    }

    Game game;
};

TEST_F(Effects, EverythingEndsByItselfAndReturnsWhatItBorrowed) {
    // Lets the labels from entering the act run out first, because the counts below are exact.
    run_for(7);
    show_every_kind();
    for (int i = 0; i < FONT_POOL_SIZE; ++i) ingame_infomation_midscreen_show("more than the pool holds");
    step();
    EXPECT_GT(exist_font, FONT_POOL_SIZE);
    EXPECT_EQ(exist_sprite, 10);
    EXPECT_EQ(stage_streak->child_count(), 25);
    run_for(7);
    expect_nothing_left();
}

TEST_F(Effects, ASceneSwitchClearsThemAll) {
    show_every_kind();
    // No time passes before the switch, so the effects are cut off in mid-flight and must still
    // give everything back.
    press(BUTTON_SLOT);
    expect_nothing_left();
}

TEST_F(Effects, ANumberShowsItsSignAndAReusedLabelKeepsNothingOfItsPast) {
    const auto number = [](int value) {
        return static_cast<engine::Label*>(FloatLabels::show(LABEL_TYPE_NUMBER, 0, 0, value)->content());
    };
    // The value is damage: a positive one is shown as a loss, a negative one as a gain in green.
    EXPECT_EQ(number(250)->text(), "-250");
    EXPECT_EQ(number(-250)->text(), "+250");
    EXPECT_EQ(number(-250)->color(), engine::GREEN);
    run_for(1);

    // The number has ended by now and its label can be lent again. Actions or a scale left from it
    // would show here.
    const engine::Node* miss = FloatLabels::show(LABEL_TYPE_MISS, 0, 0)->content();
    EXPECT_EQ(miss->running_action_count(), 0);
    EXPECT_EQ(miss->scale_x(), 1);
}

TEST_F(Effects, ADroppedOneCanStillBeTouchedByItsMaker) {
    // Too large a number is refused with an error, yet the caller gets a usable label that is
    // simply not on the stage.
    FloatLabels* label = FloatLabels::show(LABEL_TYPE_NUMBER, 0, 0, 1'000'001);
    label->set_txt_color(engine::WHITE);
    EXPECT_EQ(label->parent(), nullptr);
    take_errors("_value too big");

    // The kinds end one below this value, so it names none of them.
    show_thrown_effect(MLABEL_TYPE_NUM, 0, 0, 0, 50, 50);
    EXPECT_ERROR("Lable type");
    step();
}

TEST_F(Effects, AGemFliesToTheSameSpotWhateverTheScroll) {
    const auto landing = [] {
        // The reference keeps the label alive until its position is read after the flight.
        const engine::Ref<FloatLabels> gem = FloatLabels::show(LABEL_TYPE_BIGGEM_GOLD, 300, 100, 1);
        run_for(1.05f);
        return gem->to_world({});
    };
    const engine::Vec2 unscrolled = landing();
    gravelorx_mov_reset_position(-200);
    // The scroll asked for was -200; it stops at -140.
    EXPECT_EQ(g_cur_battle_mov_x, -140);
    EXPECT_LT((landing() - unscrolled).length(), 1);
}

TEST_F(Effects, AParticleEffectComesBackOnlyWhenItHasBurntOut) {
    std::vector<ParticleUnion*> lent;
    // Lends one more than the pool holds.
    for (int i = 0; i <= PARTICLE_POOL_SIZE; ++i) stage_ufo->add_child(lent.emplace_back(alloc_pu(UFO_FIRE))->particle);
    // Giving back an effect that still burns does not lower the count. It has to be handed in
    // again after it has left the stage.
    free_pu(lent.front(), UFO_FIRE);
    EXPECT_EQ(exist_particle, PARTICLE_POOL_SIZE + 1);

    ASSERT_TRUE(run_until([] { return stage_ufo->child_count() == 0; }));
    for (ParticleUnion* effect : lent) free_pu(effect, UFO_FIRE);
    EXPECT_EQ(exist_particle, 0);
    EXPECT_TRUE(alloc_pu(UFO_FIRE)->particle->is_active());
    EXPECT_EQ(alloc_pu(UFO_PLAGUE_VAMPIRE + 1), nullptr);
}

}  // namespace
