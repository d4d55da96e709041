/*
 * Places mages, healers and their targets around a common origin and compares what they launch, as
 * text, with what is expected. attack returns the shots of one attack, and land returns the shots
 * that follow once those arrive. Both can take scripted draws, which pins a chance to a winning or
 * losing number. The board carries over between the steps of a test, so later expectations depend
 * on units placed earlier.
 */
#include "battle/rules/buffs.h"
#include "campaign/regions.h"
#include "units/behaviours/arena.h"
#include "units/behaviours/healers.h"

namespace {

using Magic = Arena;

// A launch reads as weapon, power, element, marks such as mute, then target cells as row,column
// from the origin.
TEST_F(Magic, Attacks) {
    // clang-format off
    const AttackCase cases[] = {
        {.type = R_TYPE_MAGIC_FIRE, .launches = "FIRE 100 fire: 0,1"},
        {.type = R_TYPE_MAGIC_ICE, .others = {{2, -1}}, .launches = "ICEBALL 100 water: 0,1",
         .landing_draws = {MISS, 50, 0}, .then = "ICEBALL 100 water: 2,-1"},
        {.type = R_TYPE_MAGIC_BLACK, .others = {{0, 2}, {1, 0}, {0, 3}}, .launches = "BLACKBALL 100 any: 0,1",
         .landing_draws = {MISS}, .then = "BLACKBALL_SUB 25 any mute exp=0.25: 1,0 0,2"},

        {.type = R_TYPE_MAGIC_DEATH, .crowd = true, .launches = "PLAGUE_DEATH 100 death: 0,1",
         .landing_draws = {MISS}, .then = "MAGIC 10 death mute exp=0.1: -1,1 -1,0 -1,2"},
        {.type = R_TYPE_MAGIC_DEATH, .sub_type = SUB_TYPE_MAGIC_DEATH_A, .others = {{-1, 2}},
         .launches = "PLAGUE_DEATH 100 death: 0,1",
         .landing_draws = {MISS}, .then = "MAGIC 100 death mute exp=0.1: -1,2"},
        {.type = R_TYPE_MAGIC_DEATH, .sub_type = SUB_TYPE_MAGIC_DEATH_B, .owner = OWNER_COMPUTER,
         .others = {{0, 3}, {2, 3}}, .launches = "PLAGUE_DEATH 100 death: 0,1", .landing_draws = {MISS, 45},
         .lethal = true, .then = "EXPLOSION3 0 show: 0,1 | MAGIC 1050 mute exp=0.2: 0,3"},

        {.type = R_TYPE_GENIE, .sub_type = SUB_TYPE_GENIE_A, .launches = "PHY 100: 0,1",
         .landing_draws = {MISS, 80}, .then = "LIGHTNING 100 wind mute exp=0.8: 0,1"},
        {.type = R_TYPE_FAIRY, .launches = "MAGIC 100: 0,1"},
        {.type = R_TYPE_FAIRY, .sub_type = SUB_TYPE_FAIRY_A, .launches = "FAIRYBALL 100: 0,1"},
        {.type = R_TYPE_VAPOREON, .sub_type = SUB_TYPE_VAPOREON_B, .launches = "MAGIC 370: 0,1"},
    };
    // clang-format on
    check(cases);
}

TEST_F(Magic, LightningJumpsTwiceAwayFromItsCasterAndWeakens) {
    for (Cell cell : {Cell{0, -1}, {0, 3}, {1, 5}, {1, 7}}) enemy(cell);
    EXPECT_EQ(attack(ally(R_TYPE_MAGIC_LIGHT, {0, 0}), enemy({0, 1})), "LIGHTNING 100 wind exp=0.8 flag=2: 0,1");
    // A jump keeps 70% of the power, 100 to 70 to 49, and lowers flag by one; with none left, 1,7
    // is spared. The enemy at 0,-1 is as near to 0,1 as 0,3 is, yet the bolt passes it over.
    EXPECT_EQ(land({MISS, 0}), "LIGHTNING 70 wind exp=0.8 flag=1: 0,3");
    EXPECT_EQ(land({MISS, 0}), "LIGHTNING 49 wind exp=0.8: 1,5");
    EXPECT_EQ(land({MISS}), "");
}

TEST_F(Magic, TheWarlockFinishesOffTheWounded) {
    Rock* target = enemy({0, 2});
    target->life = 999;
    EXPECT_EQ(attack(ally(R_TYPE_MAGIC_DEATH, {0, 0}, SUB_TYPE_MAGIC_DEATH_B), target), "PLAGUE_DEATH 190 death: 0,2");
}

TEST_F(Magic, ElementsOfTheRightKindAssistWithinFourBlocks) {
    Rock* target = enemy({-2, 1});
    ally(R_TYPE_FLAREON, {-1, 0}, SUB_TYPE_FLAREON_A);
    ally(R_TYPE_VAPOREON, {0, 0}, SUB_TYPE_VAPOREON_A);
    // Four rows and four columns from the target, so reach is counted per axis; the flareon at
    // -2,6 is five columns off.
    Rock* wind = ally(R_TYPE_WIND, {2, 5});
    ally(R_TYPE_FLAREON, {-2, 6});
    enemy({1, 0}, R_TYPE_FLAREON);

    attack(ally(R_TYPE_MAGIC_FIRE, {-2, 0}), target);
    EXPECT_EQ(land({MISS, 50}), "FIRE_S 125: -2,1");
    Rock* black_mage = ally(R_TYPE_MAGIC_BLACK, {-2, -1});
    attack(black_mage, target);
    // Three elements roll in turn for the black mage: 51 loses the flareon's shot, 50 wins the
    // other two.
    EXPECT_EQ(land({MISS, 51, 50, 50}), "ICEBALL_S 120: -2,1 | LIGHTNING 100 mute: -2,1");

    // This pushes the wind's chance from at least 50 to below 26.
    add_buff_element_declucky(wind, 50, 1);
    attack(black_mage, target);
    EXPECT_EQ(land({MISS, MISS, MISS, 26}), "");

    attack(black_mage, target);
    target->del();
    EXPECT_EQ(land({}), "");
}

TEST_F(Magic, TheMermaidHealsOnlyWhoNeedsIt) {
    Rock* mermaid = ally(R_TYPE_MERMAID, {0, 0});
    ally(R_TYPE_SOLDIER, {0, 1});
    // The wall and the enemy are as wounded as the soldier, so kind and side alone must rule them
    // out.
    for (Rock* unit : {ally(R_TYPE_SOLDIER, {1, 1}), ally(R_TYPE_WALL, {1, 0}), enemy({-1, 0})}) unit->life = 1;
    EXPECT_EQ(attack(mermaid, at({1, 1})), "BIGCURELIGHT 100 show: 0,0 | PRAY 100 mute: 1,1");
    mermaid->life = 1;
    EXPECT_EQ(attack(mermaid, mermaid), "BIGCURELIGHT 100: 0,0 | PRAY 100 mute: 1,1");
}

TEST_F(Magic, FairiesAndFlamensHealTheirSideEachRound) {
    Rock* soldier = ally(R_TYPE_SOLDIER, {0, 0});
    Rock* boss = enemy({0, 3}, R_TYPE_BOSS1);
    soldier->life = boss->life = 100;
    ally(R_TYPE_FAIRY, {0, -8});
    ally(R_TYPE_PRIEST, {1, -8}, SUB_TYPE_PRIEST_B);
    ally(R_TYPE_PRIEST, {2, -8});
    do_newturn_extra_life_recover();
    // One fairy heals 220, as the boss shows below; the soldier's 440 is that plus 220 from the
    // two priests, eight columns away.
    EXPECT_EQ(soldier->life, 540);
    EXPECT_EQ(boss->life, 100);

    enemy({0, 9}, R_TYPE_FAIRY);
    do_newturn_extra_life_recover();
    EXPECT_EQ(boss->life, 320);
}

TEST_F(Magic, AFairyPointsOutAnEnemyWorthRecruiting) {
    const auto shows_love = [] {
        // Without this, a message from an earlier call would answer for the current one.
        harness::clear_log();
        fairy_detect_enemies_with_skill();
        return harness::logged("a fairy show love");
    };
    g_cur_region = ACT_REGION_NORMAL;
    ally(R_TYPE_FAIRY, {0, 0});
    enemy({0, 1}, R_TYPE_KNIGHT, SUB_TYPE_KNIGHT_A)->sp_type = SP_STR;
    enemy({0, 2}, R_TYPE_ACHILLES)->sp_type = SP_STR;
    Rock* knight = enemy({0, 3}, R_TYPE_KNIGHT);
    EXPECT_FALSE(shows_love());
    knight->sp_type = SP_STR;
    EXPECT_TRUE(shows_love());
    g_cur_region = ACT_REGION_TOWER;
    EXPECT_FALSE(shows_love());
}

}  // namespace
