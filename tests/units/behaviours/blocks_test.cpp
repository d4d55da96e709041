/*
 * Tests the parts that attacks are built from: the geometry of rays and lightning, chance rolls,
 * freezing and blinding, equipment lightning, and the handling of a target that has left the grid.
 * The geometry tests are plain functions of their arguments and need no board. The others use
 * Arena to place units and dictate draws, and they watch either a unit's turn or the projectiles
 * launched.
 */
#include "battle/rules/attack.h"
#include "battle/rules/grid.h"
#include "units/behaviours/archers.h"
#include "units/behaviours/arena.h"
#include "units/behaviours/dragons.h"
#include "units/behaviours/heroes.h"
#include "units/behaviours/lightning.h"
#include "units/behaviours/shows.h"
#include "units/behaviours/top_grade.h"
#include "units/extra_attributes.h"

namespace {

using AttackBlocks = Arena;

TEST(AttackGeometry, RaysRunThreeBlocksOutThroughTheirTarget) {
    EXPECT_EQ(ray_towards({0, 0}, {-1, 0}), (Area{{-1, 0}, {-2, 0}, {-3, 0}}));
    EXPECT_EQ(ray_towards({0, 0}, {2, -2}), (Area{{1, -1}, {2, -2}, {3, -3}}));
    EXPECT_EQ(ray_towards({0, 0}, {-3, 1}), (Area{{-1, 0}, {-2, 0}, {-2, 1}, {-3, 1}}));
    // A target off the straight lines bends the ray. Both versions reach {2, 1} by the same
    // blocks; beyond it this one steps sideways first, to {2, 2}, while LATE goes straight on to
    // {3, 1}.
    EXPECT_EQ(ray_towards({0, 0}, {2, 1}), (Area{{1, 0}, {1, 1}, {2, 1}, {2, 2}, {3, 2}}));
    EXPECT_EQ(ray_towards({0, 0}, {2, 1}, RayBend::LATE), (Area{{1, 0}, {1, 1}, {2, 1}, {3, 1}, {3, 2}}));
    EXPECT_EQ(ray_towards({0, 0}, {2, 3}, RayBend::LATE), (Area{{0, 1}, {1, 1}, {1, 2}, {2, 2}, {2, 3}}));
    for (Cell target : square_around({0, 0}, 3)) {
        // The square includes its own centre, which gives a ray no direction.
        if (target != Cell{}) {
            EXPECT_THAT(ray_towards({0, 0}, target), testing::Contains(target));
        }
    }
}

TEST(AttackGeometry, LightningPointsAtItsTarget) {
    EXPECT_FLOAT_EQ(count_degree(2, 3, 5, 3), -90);
    EXPECT_FLOAT_EQ(count_degree(5, 3, 2, 3), 90);
    EXPECT_FLOAT_EQ(count_degree(4, 6, 4, 3), 0);
    // The angle is compared as it stands, so the equivalent -135 would not match.
    EXPECT_FLOAT_EQ(count_degree(0, 0, 1, 1), 225);
    // Offsets of 3 and 4 make a distance of 5, and the scale is half of that.
    EXPECT_FLOAT_EQ(count_len_scale(0, 0, 3, 4), 2.5f);
}

TEST_F(AttackBlocks, EveryRollHasItsBonusAndItsCap) {
    const struct {
        bool (*roll)(Rock*);
        int type;
        int plain;    // with the type's own luck
        int gifted;   // with the lucky ability and 6 extra luck
        int highest;  // with an own luck of 100 as well
    } cases[] = {
        {hero1_reborn_lucky, R_TYPE_HERO1, 50, 62, 62},
        {is_hero2_light_attack_lucky, R_TYPE_HERO2, 48, 67, 70},
        {is_hero2_ice_attack_lucky, R_TYPE_HERO2, 20, 39, 40},
        {hero4_blind_arrow_lucky, R_TYPE_HERO4, 26, 40, 40},
        {is_hero4_sub_type_dodge_lucky, R_TYPE_HERO4, 26, 45, 50},
        {is_achilles_sub_type_A_lucky, R_TYPE_ACHILLES, 48, 67, 70},
        {is_agni_lucky, R_TYPE_AGNI, 70, 78, 78},
        {is_boreas_sub_type_A_lucky, R_TYPE_BOREAS, 50, 69, 95},
        {is_assassin_sub_type_A_lucky, R_TYPE_ASSASSIN, 48, 67, 70},
        {is_bowmaster_lucky, R_TYPE_BOWMASTER, 38, 57, 75},
        {phoenix_reborn_lucky, R_TYPE_PHOENIX, 50, 62, 75},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        clear();
        Rock* unit = ally(c.type, {0, 0});
        const auto roll = [&] { return c.roll(unit); };
        // The three checks build on one another: the same unit gains the ability and the 6 extra
        // luck, then an own luck of 100, so their order matters. For hero4_blind_arrow_lucky the
        // chance goes from 26 to 40 and stays there, while is_boreas_sub_type_A_lucky climbs from
        // 50 to 69 and then 95.
        EXPECT_TRUE(has_chance(c.plain, roll));
        unit->sp_type = SP_LUCKY;
        unit->extra_attribute_id = EXTRA_ATTR_LUCKY;
        unit->extra_attribute_value = 6;
        EXPECT_TRUE(has_chance(c.gifted, roll));
        unit->lucky = 100;
        EXPECT_TRUE(has_chance(c.highest, roll));
    }
}

TEST_F(AttackBlocks, WhoCanBeFrozenAndBlinded) {
    Rock* key = enemy({0, 1});
    key->iskey = true;
    const struct {
        Rock* unit;
        bool freezes, blinds;
    } cases[] = {
        {enemy({0, 0}), true, true},
        {key, false, true},
        {enemy({0, 5}, R_TYPE_BOSS1), false, true},
        {enemy({0, 2}, R_TYPE_ARROW_TOWER), false, false},
        {enemy({0, 3}, R_TYPE_SERAPHIM, SUB_TYPE_SERAPHIM_B), false, false},
    };
    for (const auto& c : cases) {
        freeze_target(c.unit);
        EXPECT_EQ(c.unit->turn == 0, c.freezes) << &c - cases;
        // Freezing and blinding both show as turn 0, so the turn is restored before the second
        // effect is tried.
        c.unit->turn = 1;
        blind_target(c.unit);
        EXPECT_EQ(c.unit->turn == 0, c.blinds) << &c - cases;
    }
}

TEST_F(AttackBlocks, EquipmentLightningCarriesAtLeastTwo) {
    Rock* wearer = ally(R_TYPE_WOLF, {0, 0});
    // The reported 0,1 is row 2, column 9 of the grid, because reports are relative to ORIGIN.
    EXPECT_EQ(with_draws({}, [&] { light_eq_attack(wearer, 9, 6, 9, 2, 1, 0); }), "MAGIC2 2 wind mute: 0,1");
}

TEST_F(AttackBlocks, NoTypeLaunchesAtATargetThatIsOffTheGrid) {
    for (int type = 1; type <= R_TYPE_MAX; ++type) {
        // The Wall does nothing, and the ScorpionKing aims at a side of its own.
        if (type == R_TYPE_WALL || type == R_TYPE_BOSS4) continue;
        SCOPED_TRACE(type);
        clear();
        Rock* gone = ally(R_TYPE_SOLDIER, {0, -1});
        // Takes the unit off its block while the object itself lives on, so do_attack still gets a
        // valid pointer.
        blk_rm_rock(gone);
        // Runs outside with_draws, since the types may differ in how many draws they make before
        // they give up.
        do_attack(enemy({0, 0}, type), gone);
        // An empty action is the way to read the launches here, as launched() is private to Arena.
        EXPECT_EQ(with_draws({}, [] {}), "");
        EXPECT_ERROR("can't find");
        gone->del();
    }
}

}  // namespace
