/*
 * Checks the effects that units spread over the blocks around them: shields, revival, weaker cures
 * and healing. The shield, revival and cure queries answer from state that the reset functions
 * build from the board, so a test places its units, calls the resets and then asks. Units that are
 * added or changed later need another reset before they count.
 */
#include "units/behaviours/auras.h"

#include "battle/rules/unit_kinds.h"
#include "units/behaviours/arena.h"

namespace {

class Auras : public Arena {
protected:
    template <typename Query, typename... Side>
    static auto ask(Query query, Cell cell, Side... side) {
        // The queries take the column before the row, the reverse of Cell. `side` may be empty, as
        // the query for Dracula's shield takes no side.
        return query(ORIGIN.col + cell.col, ORIGIN.row + cell.row, side...);
    }
};

TEST_F(Auras, RowShieldsCoverTheAlliesBehindAndDoNotAddUp) {
    ally(R_TYPE_SERAPHIM, {0, 0});
    ally(R_TYPE_SERAPHIM, {1, 0})->intel = 30;
    enemy({0, 4}, R_TYPE_WARRIOR, SUB_TYPE_WARRIOR_B)->intel = 35;
    enemy({3, 4}, R_TYPE_WARRIOR);
    for (Cell cell : {Cell{1, -1}, {2, -1}, {0, 1}}) ally(R_TYPE_SOLDIER, cell);
    for (Cell cell : {Cell{-1, 5}, {3, 5}, {0, 3}, {-1, -1}}) enemy(cell);
    reset_seraphim_shield_array();
    reset_warrior_shield_array();
    // Stands behind a Seraphim but arrives after the resets, so it is expected to have no shield
    // below.
    ally(R_TYPE_SOLDIER, {0, -1});

    // Both Seraphim reach this block, with 30 and 10; the stronger shield counts, not the sum of
    // 40. The next block is reached by the weaker one alone.
    EXPECT_EQ(ask(seraphim_get_reduce_magic_damage_rate, {1, -1}, OWNER_PLAYER), 30);
    EXPECT_EQ(ask(seraphim_get_reduce_magic_damage_rate, {2, -1}, OWNER_PLAYER), 10);
    EXPECT_EQ(ask(warrior_get_reduce_phy_damage_rate, {-1, 5}, OWNER_COMPUTER), 20);
    // Units in front of the shields, the late soldier, an enemy behind the Seraphim, a soldier
    // behind a plain Warrior, and blocks without a unit. {0, -9} is column -1, off the grid.
    for (Cell cell : {Cell{0, 1}, {0, -1}, {-1, -1}, {3, 5}, {0, 3}, {4, 0}, {0, -9}}) {
        for (int side : {0, 1, 2}) {
            EXPECT_EQ(ask(seraphim_get_reduce_magic_damage_rate, cell, side), 0);
            EXPECT_EQ(ask(warrior_get_reduce_phy_damage_rate, cell, side), 0);
        }
    }
}

TEST_F(Auras, AthenaShieldsWithHerShieldAndRevivesAsLifeGoddess) {
    Rock* athena = ally(R_TYPE_ATHENA, {0, 0}, SUB_TYPE_ATHENA_B);
    ally(R_TYPE_SOLDIER, {1, 1});
    ally(R_TYPE_SOLDIER, {0, 2});
    reset_athena_shield_array();
    reset_athena_reborn_array();
    EXPECT_EQ(ask(if_athena_shield_on_and_get_reduce_rate, {1, 1}, OWNER_PLAYER), 0);
    EXPECT_TRUE(ask(if_athena_sub_type_B_reborn_is_on, {0, 0}, OWNER_PLAYER));
    EXPECT_TRUE(ask(if_athena_sub_type_B_reborn_is_on, {1, 1}, OWNER_PLAYER));
    EXPECT_FALSE(ask(if_athena_sub_type_B_reborn_is_on, {0, 2}, OWNER_PLAYER));

    // The same unit trades one effect for the other, so both arrays have to be rebuilt.
    athena->eq_type = EQ_ATHENA_SHIELD;
    athena->sub_type = SUB_TYPE_NONE;
    reset_athena_shield_array();
    reset_athena_reborn_array();
    EXPECT_GT(ask(if_athena_shield_on_and_get_reduce_rate, {1, 1}, OWNER_PLAYER), 0);
    EXPECT_FALSE(ask(if_athena_sub_type_B_reborn_is_on, {1, 1}, OWNER_PLAYER));
}

TEST_F(Auras, BatWingsCoverTheUndeadWhileDraculaLeads) {
    ally(R_TYPE_HERO5, {0, 0}, SUB_TYPE_HERO5_B);
    ally(R_TYPE_ZOMBIE, {1, 1});
    ally(R_TYPE_KNIGHT, {0, 1});
    set_current_hero_type(R_TYPE_HERO5);
    reset_hero5_shield_array();
    EXPECT_TRUE(ask(if_hero5_sub_type_B_shield_is_on, {0, 0}));
    EXPECT_TRUE(ask(if_hero5_sub_type_B_shield_is_on, {1, 1}));
    EXPECT_FALSE(ask(if_hero5_sub_type_B_shield_is_on, {0, 1}));
    set_current_hero_type(R_TYPE_HERO1);
    // Nothing is rebuilt here: the change of leader alone has to end the shield.
    EXPECT_FALSE(ask(if_hero5_sub_type_B_shield_is_on, {0, 0}));
}

TEST_F(Auras, CureCutsAddUpButNeverCancelAHeal) {
    enemy({0, 0}, R_TYPE_MAGIC_BLACK, SUB_TYPE_MAGIC_BLACK_B);
    enemy({0, 1}, R_TYPE_PRIEST, SUB_TYPE_PRIEST_A);
    reset_reduce_cure_units_num();
    // Healing is a negative amount. The two enemies leave 35 percent: 199 becomes 69.65, cut to
    // 69, and 800 becomes 280 below. A recovery of 2 would be 0.7 and is held at 1.
    EXPECT_EQ(count_cure_life_with_reduce_cure_units(-199, OWNER_PLAYER, true), -69);
    EXPECT_EQ(count_cure_life_with_reduce_cure_units(-199, OWNER_COMPUTER, true), -199);
    EXPECT_EQ(count_recover_with_reduce_cure_units(2, OWNER_PLAYER), 1);
    EXPECT_EQ(count_reborn_life_with_reduce_cure_units(800, OWNER_PLAYER), 280);

    enemy({0, 2}, R_TYPE_MAGIC_DEATH, SUB_TYPE_MAGIC_DEATH_A);
    enemy({0, 3}, R_TYPE_MAGIC_DEATH, SUB_TYPE_MAGIC_DEATH_B);
    reset_reduce_cure_units_num();
    EXPECT_EQ(count_cure_life_with_reduce_cure_units(-5000, OWNER_PLAYER, false), -1);
}

TEST_F(Auras, CenturionsHealEachNeighbourOnce) {
    const std::array units{enemy({0, 0}), enemy({-1, 2}, R_TYPE_BOSS1), ally(R_TYPE_SOLDIER, {1, 0}), enemy({0, -1})};
    for (Rock* unit : units) unit->life = 100;
    enemy({0, 1}, R_TYPE_WARRIOR, SUB_TYPE_WARRIOR_A);
    enemy({1, 1}, R_TYPE_WARRIOR, SUB_TYPE_WARRIOR_A);
    do_newturn_SUB_TYPE_WARRIOR_A_nearby_life_recover();
    // The soldier next to both Centurions gains 333 once, not twice, and the boss gains 100. The
    // unit of the other side and the soldier two columns away keep their 100.
    EXPECT_THAT((std::array{units[0]->life, units[1]->life, units[2]->life, units[3]->life}),
                testing::ElementsAre(433, 200, 100, 100));
}

}  // namespace
