// Whole rounds between random armies, which bring together more rules than any staged case can.

#include <random>

#include "battle/rules/battle_state.h"
#include "battle/rules/fixture.h"
#include "battle/rules/roster.h"
#include "battle/rules/stats.h"
#include "battle/rules/unit_kinds.h"
#include "battle/view/buff_sprite.h"
#include "units/equipment.h"
#include "units/unit_types.h"

namespace {

// Builds a random battle from a seed and checks the state that the rounds leave behind. The armies
// and the rules draw from the same generator, so a seed replays the whole battle, and one more or
// one fewer draw anywhere changes all that follows.
class Brawl : public RulesTest {
protected:
    void muster(unsigned seed) {
        dice.seed(seed);
        // Installed before the first unit is placed, since births draw too. Ranges with min at or
        // above max are answered here because draw needs at least one value to choose from.
        set_random_source([this](int min, int max) { return min >= max ? min : draw(min, max); });
        del_all_rocks();
        // Out of everybody's reach, the hero and a key unit keep the battle from being decided.
        harness::place(R_TYPE_HERO1, OWNER_PLAYER, 0, 17)->attack_range = -9;
        harness::place(R_TYPE_WALL, OWNER_COMPUTER, 5, 17)->set_iskey(true);
        // The boss comes first, as it needs nine free blocks: from row 3 at most it reaches row 5,
        // the last one. The loop below then skips the blocks it covers.
        enlist(draw(R_TYPE_BOSS1, R_TYPE_BOSS7), OWNER_COMPUTER, draw(0, 3), 6);
        for (int row = 0; row < GRID_ROWS; ++row) {
            for (int col = 1; col <= 9; ++col) {
                const int type = draw(1, R_TYPE_MAX);
                // Bosses are left out because the field takes only one. Such a block simply stays
                // empty.
                if (getrock(row, col) || get_is_boss(type)) continue;
                // No hero fights for the computer, and no more than one goblin a day.
                const bool own = col <= 4 || get_is_hero(type) || type == R_TYPE_GOBLIN;
                enlist(type, own ? OWNER_PLAYER : OWNER_COMPUTER, row, col);
            }
        }
    }

    static void expect_a_sound_field() {
        int buffs = 0;
        for (const ScreenBlock& block : screen_block) {
            const Rock* rock = block.rock;
            // A boss is found in nine blocks, but only the block that getblk names is let through,
            // so its life and buffs are counted once.
            if (!rock || getblk(rock) != &block) continue;
            SCOPED_TRACE(get_rock_final_name(rock));
            EXPECT_GT(rock->life, 0);
            EXPECT_LE(rock->life, count_str(rock));
            EXPECT_EQ(rock->card_stat, CARD_STAT_INBATTLE);
            EXPECT_EQ(rock->position(), engine::Vec2(block2pos_x(block.col), block2pos_y(block.row)));
            buffs += rock->bufs_cur_num;
        }
        // Compares the global sprite count with the buffs of the units on the field, so a sprite
        // that outlives its unit shows up here.
        EXPECT_EQ(exist_buff_sprite, buffs);
    }

private:
    static constexpr int LEVEL = 20;

    // Both ends are included: draw(0, 3) takes a remainder by 4. Max must not be below min.
    int draw(int min, int max) { return min + static_cast<int>(dice() % static_cast<unsigned>(max - min + 1)); }

    // The block must be free, since the placed unit is used without a check.
    void enlist(int type, int owner, int row, int col) {
        const int variants[] = {SUB_TYPE_NONE, r_info[type].sub_type_A.sub_type, r_info[type].sub_type_B.sub_type};
        Rock* rock = harness::place(type, owner, row, col, LEVEL, variants[draw(0, 2)]);
        if (!get_is_building(type)) rock->mov_policy = MOV_POLICY_NEAREST;
        rock->sp_type = get_sp_type_must_success(type);
        const int eq = draw(EQ_ARMY_SWORD, EQ_COUNT - 1);
        harness::equip(rock, eq, draw(0, EQ_MAX_LEVEL));
    }

    // The C++ standard fixes the output of this generator, so a seed means the same battle with
    // every library.
    std::mt19937 dice;
};

TEST_F(Brawl, EveryRoundEndsAndLeavesASoundField) {
    for (unsigned seed = 1; seed <= 25; ++seed) {
        // The trace names the seed of a failure, which is enough to replay it.
        SCOPED_TRACE(seed);
        muster(seed);
        for (int round = 0; round < 3; ++round) {
            ASSERT_TRUE(harness::stay_one_round());
            ASSERT_EQ(get_stat(), G_STAT_QUEUEING);
            expect_a_sound_field();
        }
    }
}

}  // namespace
