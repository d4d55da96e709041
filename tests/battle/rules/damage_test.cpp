/*
 * Fires single projectiles at staged targets and measures the life lost, then tests the rewards
 * for a kill. A test places the units, scripts the rolls, launches, and runs frames until no
 * projectile or follow-up is left. The order matters: births draw random numbers and would use up
 * a script set earlier, and the settings of a projectile must be made before the next frame moves
 * it. Ufo objects live in a global list headed by uforoot, so each measurement has to end quiet
 * before the next begins.
 */
#include "battle/rules/fixture.h"
#include "battle/rules/rewards.h"
#include "battle/rules/stats.h"
#include "battle/view/particle_pool.h"
#include "campaign/regions.h"
#include "services/storage/stored_values.h"
#include "units/equipment.h"

namespace {

using harness::ALL_LUCK;
using harness::NO_LUCK;
using harness::place_dummy;
using harness::script_random;

// Launches without an attack of the unit itself, so that the power and the kind of a hit are
// exactly those of the test.
class Damage : public RulesTest {
protected:
    // Aims at the block where the target stands now, not at the unit, and the column comes before
    // the row. The caller may still change the returned projectile until frames run.
    static Ufo* shoot(int kind, const Rock* attacker, const Rock* target, int power) {
        return Ufo::launch(kind, attacker, rock_blk_x(target), rock_blk_y(target), power, false);
    }

    // The life that one projectile and its follow-ups take from a target that survives them.
    static int harm(int kind, const Rock* attacker, Rock* target, int power) {
        const int before = target->life;
        shoot(kind, attacker, target, power);
        // Waits for everything that the hit sets off, so repeats and extra strikes are part of the
        // sum. A heal comes out negative.
        EXPECT_TRUE(harness::run_until_quiet());
        return before - target->life;
    }

    // A unit that keeps its type's skills but nothing else that would reduce a hit.
    static Rock* bare(int type, int variant = SUB_TYPE_NONE) {
        Rock* rock = enemy(type, 2, 5, variant);
        rock->def = -1;
        rock->army_type = ARMY_TYPE_LIGHT;
        rock->str = 10000;
        // Half of full life leaves room both to survive a hit of 1000 and to show a gain.
        rock->life = 5000;
        return rock;
    }
};

TEST_F(Damage, DefenceArmourAndAbilityApplyInTurnDownToTwo) {
    const Rock* bear = player(R_TYPE_BEAR, 2, 4);
    Rock* target = place_dummy(2, 5);
    script_random({}, NO_LUCK);
    // A def of 50 halves 135 to 67.5, which becomes 68. Matching armour and ability lower that to
    // 43, while magic armour raises a physical hit to 74. The last row would leave 1.5 of 10 and
    // is lifted to the minimum of 2.
    const struct {
        int kind, power, def, armour, ability, expected;
    } cases[] = {
        {UFO_FAKE_PHY, 135, 50, ARMY_TYPE_LIGHT, SP_NONE, 68},
        {UFO_FAKE_PHY, 135, 50, ARMY_TYPE_PHY, SP_DEF_PHY, 43},
        {UFO_FAKE_PHY, 135, 50, ARMY_TYPE_MAGIC, SP_DEF_MAGIC, 74},
        {UFO_FAKE_MAGIC, 135, 50, ARMY_TYPE_PHY, SP_DEF_MAGIC, 53},
        {UFO_FAKE_PHY, 10, 85, ARMY_TYPE_PHY, SP_NONE, 2},
    };
    for (const auto& c : cases) {
        target->def = c.def;
        target->army_type = c.armour;
        target->sp_type = c.ability;
        EXPECT_EQ(harm(c.kind, bear, target, c.power), c.expected);
    }
}

// Every hit has a power of 1000, so the expected value shows directly what a skill lets through.
// Pairs such as the guard, 0 from a physical hit and 1000 from magic, show that the skill looks at
// the kind of hit.
TEST_F(Damage, DefensiveSkillsAnswerTheRightHits) {
    const struct {
        int type, variant, attacker, kind, expected;
    } cases[] = {
        {R_TYPE_KNIGHT, SUB_TYPE_KNIGHT_A, R_TYPE_BEAR, UFO_FAKE_PHY, 800},
        {R_TYPE_DRAGON, 0, R_TYPE_BEAR, UFO_FAKE_PHY, 1000},
        {R_TYPE_DRAGON, 0, R_TYPE_BEAR, UFO_FAKE_MAGIC, 800},
        {R_TYPE_DRAGON, 0, R_TYPE_WIND, UFO_FAKE_LIGHTNING, 300},
        {R_TYPE_NEREUS, SUB_TYPE_NEREUS_A, R_TYPE_FLAREON, UFO_FIRE_S, 400},
        {R_TYPE_GUARD, 0, R_TYPE_BEAR, UFO_FAKE_PHY, 0},
        {R_TYPE_GUARD, 0, R_TYPE_BEAR, UFO_FAKE_MAGIC, 1000},
        {R_TYPE_ANUBIS, 0, R_TYPE_BEAR, UFO_FAKE_MAGIC, 0},
        {R_TYPE_GHOST, 0, R_TYPE_ARCHER, UFO_ARROW, 100},
        {R_TYPE_GHOST, 0, R_TYPE_BEAR, UFO_FAKE_PHY, 1000},
        {R_TYPE_PHARAOH, 0, R_TYPE_BEAR, UFO_FAKE_PHY, 300},
        {R_TYPE_ROCKMAN, 0, R_TYPE_BEAR, UFO_FAKE_PHY, 400},
        {R_TYPE_SKELETON, SUB_TYPE_SKELETON_B, R_TYPE_BEAR, UFO_FAKE_PHY, 450},
        {R_TYPE_SAND, 0, R_TYPE_VAPOREON, UFO_ICEBALL_S, 50},
        {R_TYPE_ASSASSIN, 0, R_TYPE_BEAR, UFO_FAKE_PHY, 0},
    };
    for (const auto& c : cases) {
        Rock* attacker = player(c.attacker, 2, 4);
        // ALL_LUCK makes the skills of the target succeed, but would give the attacker its
        // critical hit as well. A crit of -1 rules that out.
        attacker->crit = -1;
        Rock* target = bare(c.type, c.variant);
        script_random({}, ALL_LUCK);
        EXPECT_EQ(harm(c.kind, attacker, target, 1000), c.expected) << "type " << c.type << ", kind " << c.kind;
        // Each case uses the same two blocks, so they must be empty before the next one.
        del_all_rocks();
    }
}

TEST_F(Damage, TrueDamagePassesABlockButNotADodge) {
    Rock* bear = player(R_TYPE_BEAR, 2, 4);
    harness::equip(bear, EQ_CRACK_GOD);
    Rock* target = place_dummy(2, 5);
    harness::equip(target, EQ_QUADRUPOLE_SHIELD);
    // The roll of 23 blocks the hit, and only the 18 points of true damage get through. The roll
    // of 5 further down is a dodge, which stops those too.
    script_random({23}, NO_LUCK);
    EXPECT_EQ(harm(UFO_FAKE_PHY, bear, target, 200), 18);
    harness::equip(target, EQ_NINJA_BLADE);
    script_random({5}, NO_LUCK);
    EXPECT_EQ(harm(UFO_FAKE_PHY, bear, target, 200), 0);
    // The dodged hit counts as well as the blocked one.
    EXPECT_EQ(target->hit_exp_times, 2);

    const Rock* ambusher = player(R_TYPE_SAMURAI, 3, 6, SUB_TYPE_SAMURAI_A);
    script_random({}, NO_LUCK);
    // Without luck the blade doesn't dodge, and this variant turns 200 into 300.
    EXPECT_EQ(harm(UFO_FAKE_PHY, ambusher, target, 200), 300);
}

TEST_F(Damage, OnlyOneWeaknessAppliesAndEveryWard) {
    const Rock* archer = player(R_TYPE_ARCHER, 2, 4);
    Rock* target = place_dummy(2, 5);
    add_buff_incfire(target, 25, 4);
    add_buff_incarrow(target, 10);
    add_buff_decmagic(target, 50);
    add_buff_decdamage(target, 30, 1);
    script_random({}, NO_LUCK);
    // The archer's hit takes the arrow weakness of 10 percent and the general ward of 30: 1000 to
    // 1100 to 770.
    EXPECT_EQ(harm(UFO_FAKE_PHY, archer, target, 1000), 770);
    // Fire takes its own weakness of 25 percent in place of the arrow's, and then both wards: 1000
    // to 1250, halved to 625, less 30 percent is 437.5, rounded to 438. The kind of magic must be
    // set before the projectile lands.
    shoot(UFO_FAKE_MAGIC, archer, target, 1000)->set_ufo_magickind(MAGIC_KIND_FIRE);
    harness::run_until_quiet();
    EXPECT_EQ(target->life, 10000 - 770 - 438);
}

TEST_F(Damage, TheThirdSilverArrowStrikesTrue) {
    Rock* archer = player(R_TYPE_ARCHER, 2, 4);
    harness::equip(archer, EQ_SIVLER_ARROW);
    Rock* target = place_dummy(2, 5);
    script_random({}, NO_LUCK);
    // The third hit adds 39, and the fourth is back at 100, so the count starts again after the
    // strong arrow.
    for (const int expected : {100, 100, 139, 100}) EXPECT_EQ(harm(UFO_ARROW, archer, target, 100), expected);
    EXPECT_EQ(exist_particle, 0);
}

TEST_F(Damage, BuildingsLoseOnePointToAHit) {
    Rock* wall = enemy(R_TYPE_WALL, 2, 5);
    wall->str = wall->life = 20;
    const Rock* bear = player(R_TYPE_BEAR, 2, 4);
    const Rock* atlas = player(R_TYPE_GIANT, 2, 3, SUB_TYPE_GIANT_B);
    const Rock* priest = enemy(R_TYPE_PRIEST, 2, 6);
    script_random({}, NO_LUCK);
    EXPECT_EQ(harm(UFO_FAKE_PHY, bear, wall, 5000), 1);
    // A building ignores the power of the hit: 5000 takes one point, or five from this giant
    // variant.
    EXPECT_EQ(harm(UFO_FAKE_PHY, atlas, wall, 5000), 5);
    // The wall is damaged by now and on the priest's side, so it has room for a heal. The result
    // of 0 means that prayers do nothing to buildings.
    EXPECT_EQ(harm(UFO_FAKE_PRAY, priest, wall, 5000), 0);
    EXPECT_EQ(wall->bufs_cur_num, 0);
}

TEST_F(Damage, HealsGrowWithBlessingAndCriticalsUpToFullLife) {
    const Rock* priest = player(R_TYPE_PRIEST, 2, 4);
    Rock* ally = place_dummy(2, 5, 600, OWNER_PLAYER);
    // The life goes from 1 to 111, then by 330 to 441. The third heal can add only the 159 that
    // are missing from 600.
    ally->life = 1;
    script_random({}, NO_LUCK);
    EXPECT_EQ(harm(UFO_HOLYLIGHT, priest, ally, 10), -110);
    ally->sp_type = SP_BLESS;
    // One lucky roll makes the first prayer critical. The next prayer falls back to NO_LUCK.
    script_random({ALL_LUCK}, NO_LUCK);
    EXPECT_EQ(harm(UFO_FAKE_PRAY, priest, ally, 10), -330);
    EXPECT_EQ(harm(UFO_FAKE_PRAY, priest, ally, 10), -159);
    // A projectile that harms does nothing to a unit of its own side.
    EXPECT_EQ(harm(UFO_FAKE_PHY, priest, ally, 10), 0);

    shoot(UFO_FAKE_PRAY2, priest, ally, 10)->set_ufoflag(1);
    harness::run_until_quiet();
    EXPECT_EQ(ally->turn, 3);
}

TEST_F(Damage, RepeatsStopWithTheirTargetAndExperienceWithTheTenthHit) {
    const Rock* bear = harness::place(R_TYPE_BEAR, OWNER_PLAYER, 2, 4, 3);
    const Rock* target = place_dummy(2, 5);
    const Rock* frail = place_dummy(3, 5, 15);
    script_random({}, NO_LUCK);
    // Eleven repeats follow the first hit, so twelve hits of 10 land, but the attacker earns
    // experience for the first ten only.
    shoot(UFO_FAKE_PHY, bear, target, 10)->set_repeat_time(11);
    ASSERT_TRUE(harness::run_until_quiet());
    EXPECT_EQ(target->life, 10000 - 12 * 10);
    EXPECT_FLOAT_EQ(bear->exp, 10);

    // The target with 15 life falls to the second hit. The repeats must end there, since a
    // thousand of them would keep the battle from going quiet in time.
    shoot(UFO_FAKE_PHY, bear, frail, 10)->set_repeat_time(1000);
    EXPECT_TRUE(harness::run_until_quiet());
    EXPECT_EQ(getrock(3, 5), nullptr);
}

// The newest projectile is handled first. It kills the target and earns the experience, and the
// older one then reaches an empty block and earns nothing.
TEST_F(Damage, OfTwoEqualFlightsTheLaterLandsFirst) {
    const Rock* first = player(R_TYPE_BEAR, 2, 4);
    const Rock* second = player(R_TYPE_BEAR, 3, 4);
    const Rock* target = place_dummy(2, 5, 5);
    shoot(UFO_FAKE_PHY, first, target, 10);
    shoot(UFO_FAKE_PHY, second, target, 10);
    harness::run_until_quiet();
    EXPECT_FLOAT_EQ(first->exp, 0);
    EXPECT_FLOAT_EQ(second->exp, 2);
}

TEST_F(Damage, ARepeatBeginsToFlyInTheFrameAfterItsLaunch) {
    const Rock* bear = player(R_TYPE_BEAR, 2, 4);
    const Rock* target = place_dummy(2, 5);
    script_random({}, NO_LUCK);
    // Frames of 0.04 s make the flights countable: 0.1 s takes three frames, and 0.23 s takes six,
    // here frames 5 to 10.
    harness::set_frame_time(0.04f);
    shoot(UFO_FAKE_PHY, bear, target, 10)->set_repeat_time(1);
    const Rock* bystander = place_dummy(3, 5);
    // A second shot in the air keeps the list from ending at the first one, which is the case
    // where a new repeat could be moved too early.
    Ufo::launch(UFO_FAKE_PHY, bear, rock_blk_x(bystander), rock_blk_y(bystander), 10, false, 1);

    // 0.1 s of flight lands in the third frame; the spent shot goes in the fourth and its repeat, 0.23 s long, ages
    // from the fifth, although the walk of the fourth frame goes on to the later shot.
    std::vector<int> hit_frames;
    for (int frame = 1, life = target->life; frame <= 12; ++frame) {
        harness::step();
        if (target->life != life) hit_frames.push_back(frame);
        life = target->life;
    }
    EXPECT_EQ(hit_frames, (std::vector{3, 10}));
}

// The hit arrives while the bear's own attack is under way. The shaking must not swallow the end
// of that attack, or the bear would never be idle again and its turn would never finish.
TEST_F(Damage, AnAttackerShakenByAHitStillEndsItsAttack) {
    Rock* bear = player(R_TYPE_BEAR, 2, 4);
    Rock* dummy = place_dummy(2, 5);
    script_random({}, NO_LUCK);
    ASSERT_TRUE(bear->rock_stat_go(ROCK_STAT_IDLE, ROCK_STAT_ATTACK, "test", dummy));
    Ufo::launch(UFO_FAKE_PHY, dummy, rock_blk_x(bear), rock_blk_y(bear), 50, false, 0.05f);

    ASSERT_TRUE(harness::run_until_quiet());
    EXPECT_LT(bear->life, count_str(bear));
    EXPECT_EQ(bear->rock_stat, ROCK_STAT_IDLE);
}

// Covers a shot whose attacker is deleted in flight, a kind that does no harm, one that is only
// for show, and one aimed outside the grid. Each must disappear, even with repeats set, and take
// its particles along.
TEST_F(Damage, StrayProjectilesHitNobodyAndGoAway) {
    Rock* gone = player(R_TYPE_BEAR, 2, 4);
    const Rock* bear = player(R_TYPE_BEAR, 3, 4);
    const Rock* target = place_dummy(2, 5);
    shoot(UFO_FIRE, gone, target, 10);
    gone->del();
    shoot(18, bear, target, 10)->set_repeat_time(3);
    shoot(UFO_FIRE, bear, target, 10)->set_if_just_show(true);
    Ufo::launch(UFO_FLAME, bear, -2, GRID_ROWS + 1, 10, false);
    EXPECT_TRUE(harness::run_until_quiet());
    EXPECT_EQ(target->life, 10000);
    EXPECT_EQ(exist_particle, 0);
}

TEST_F(Damage, EveryDrawnKindOutlastsItsFlight) {
    const Rock* bear = player(R_TYPE_BEAR, 2, 4);
    place_dummy(2, 5);
    for (int kind = 0; kind < PARTICLE_KIND_NUM; ++kind) {
        // Kinds without a name have nothing to draw and are skipped.
        if (!name_of(kind)) continue;
        const Ufo* ufo = Ufo::launch(kind, bear, 5, 2, 10, false);
        ASSERT_TRUE(ufo->look) << kind;
        // The wait ends when the effect is done or the list is empty. The condition reads the
        // projectile only while uforoot is set, because an empty list means that it has been
        // deleted. The final check of uforoot tells the two endings apart: the effect has to
        // finish first.
        EXPECT_TRUE(harness::run_until([&] { return !uforoot || ufo->effect_done; }) && uforoot) << kind;
        // Emptying the list here is what lets uforoot stand for the next projectile alone.
        ASSERT_TRUE(harness::run_until_quiet()) << kind;
    }
}

TEST_F(Damage, AFallenPlayerUnitIsWoundedUnlessReborn) {
    const Rock* bear = enemy(R_TYPE_BEAR, 2, 5);
    Rock* phoenix = player(R_TYPE_PHOENIX, 2, 4, SUB_TYPE_PHOENIX_B);
    script_random({}, ALL_LUCK);
    harm(UFO_FAKE_PHY, bear, phoenix, 5000);
    // The lucky roll brings the unit back with 144 life on its own block.
    EXPECT_EQ(phoenix->life, 144);

    script_random({}, NO_LUCK);
    harm(UFO_FAKE_PHY, bear, phoenix, 5000);
    // Without luck it falls. A player unit keeps its card when it leaves the grid, so the pointer
    // is still good to read.
    EXPECT_EQ(phoenix->card_stat, CARD_STAT_WOUD);
    EXPECT_EQ(getrock(2, 4), nullptr);
    EXPECT_EQ(e_a_data.wounded_count, 1);
    EXPECT_EQ(g_has_shown_wounded_msg, 1);
}

TEST_F(Damage, OnlyTheLastLeaderToFallWinsTheAct) {
    const Rock* bear = player(R_TYPE_BEAR, 2, 4);
    const Rock* boss = enemy(R_TYPE_BOSS1, 1, 5);
    Rock* key = enemy(R_TYPE_SLIME, 0, 5);
    key->set_iskey(true);
    // Uses shoot, since harm reads the life of its target afterwards and needs one that survives.
    shoot(UFO_FAKE_PHY, bear, boss, 100000);
    harness::run_until_quiet();
    EXPECT_FALSE(check_boss());
    // The key unit still stands, so the fall of the boss alone doesn't win. The same would hold
    // the other way round: not_won drops to 0 with the last of them.
    EXPECT_EQ(e_a_data.not_won, 1);
    shoot(UFO_FAKE_PHY, bear, key, 100000);
    harness::run_until_quiet();
    EXPECT_EQ(e_a_data.not_won, 0);
}

TEST_F(Damage, SurvivorsTakeTheAttackersDebuff) {
    const struct {
        int type, variant, kind, buff;
        // Each reader turns the buffs of a unit into one rate, so a row checks both the kind of
        // buff and its strength.
        int (*read)(const Rock*);
        int value;
    } cases[] = {
        {R_TYPE_HERO5, 0, UFO_FAKE_MAGIC, BUFF_TYPE_CUTDEF, get_buffs_reduce_def_rate, 10},
        {R_TYPE_GIANT, 0, UFO_FAKE_PHY, BUFF_TYPE_DECSPEED, get_buffs_change_speed_rate, -30},
        {R_TYPE_GIANT, SUB_TYPE_GIANT_A, UFO_FAKE_PHY, BUFF_TYPE_DECSPEED, get_buffs_change_speed_rate, -50},
        {R_TYPE_GENIE, 0, UFO_FAKE_LIGHTNING, BUFF_TYPE_INCLIGHT, get_buffs_inc_light_rate, 20},
        {R_TYPE_PHOENIX, 0, UFO_FLAME, BUFF_TYPE_INCFIRE, get_buffs_inc_fire_rate, 6},
        {R_TYPE_MAGIC_DEATH, 0, UFO_FAKE_MAGIC, BUFF_TYPE_DECATTACK, get_buffs_dec_attack_rate, 8},
    };
    for (const auto& c : cases) {
        const Rock* attacker = player(c.type, 2, 4, c.variant);
        Rock* berserk = bare(R_TYPE_BERSERK);
        // Starts without an action, because a berserk that survives a hit gains one, which the
        // last check reads.
        berserk->turn = 0;
        // These debuffs need no luck: they come even when all rolls fail.
        script_random({}, NO_LUCK);
        harm(c.kind, attacker, berserk, 10);
        EXPECT_EQ(berserk->buffs[0].buff_type, c.buff) << "type " << c.type;
        EXPECT_EQ(c.read(berserk), c.value) << "type " << c.type;
        EXPECT_EQ(berserk->turn, 1);
        del_all_rocks();
    }
}

TEST_F(Damage, TheThunderRingStrikesOnceAndVampiresDrink) {
    Rock* vampire = player(R_TYPE_VAMPIRE, 2, 4);
    Rock* bear = player(R_TYPE_BEAR, 3, 4);
    harness::equip(bear, EQ_THUNDER_RING);
    Rock* target = place_dummy(2, 5);
    script_random({}, ALL_LUCK);
    // All rolls succeed, so a strike that could set off another would go on without end. The fixed
    // total of 200 shows that it doesn't.
    EXPECT_EQ(harm(UFO_FAKE_PHY, bear, target, 100), 200);

    vampire->life = 1;
    script_random({}, NO_LUCK);
    EXPECT_EQ(harm(UFO_FAKE_MAGIC, vampire, target, 13), 13 + 27);
    // The target loses 40 in all and the vampire rises from 1 to 61. The low starting life keeps
    // the gain clear of the limit.
    EXPECT_EQ(vampire->life, 61);
}

using Rewards = RulesTest;

TEST_F(Rewards, GoldAndTheGemOddsFollowLevelAndRegion) {
    // The gem range is the upper end of the draw, so a larger value means worse odds. A killer
    // three levels above the fallen adds 1400 in both regions: 8500 becomes 9900, and 16500
    // becomes 17900. Two levels above adds nothing.
    const struct {
        int region, act, killer_level, level, ability, gold, gem_range;
    } cases[] = {
        {ACT_REGION_NORMAL, 1, 12, 10, SP_NONE, 13, 8500},    {ACT_REGION_NORMAL, 1, 13, 10, SP_NONE, 13, 9900},
        {ACT_REGION_NORMAL, 295, 13, 10, SP_NONE, 13, 12000}, {ACT_REGION_NORMAL, 295, 17, 10, SP_NONE, 13, 12700},
        {ACT_REGION_NORMAL, 1, 90, 1, SP_NONE, 1, 22000},     {ACT_REGION_NORMAL, 1, 1, 150, SP_WEALTH, 280, 8500},
        {ACT_REGION_TOWER, 450, 1, 10, SP_NONE, 6, 16500},    {ACT_REGION_TOWER, 450, 4, 1, SP_NONE, 1, 17900},
    };
    Rock* killer = player(R_TYPE_KNIGHT, 0, 2);
    Rock* fallen = enemy(R_TYPE_SLIME, 0, 3);
    for (const auto& c : cases) {
        g_cur_region = c.region;
        g_cur_act = c.act;
        killer->level = c.killer_level;
        killer->sp_type = c.ability;
        fallen->level = c.level;
        set_gold(-5);
        record_draws();
        give_enemy_reward(killer, fallen);
        EXPECT_EQ(g_gold_num, c.gold);
        // The gem is the only draw of a reward, so the gold must follow from the levels, the
        // region and the ability alone.
        EXPECT_THAT(draws, testing::ElementsAre(Range(1, c.gem_range)));
    }
}

TEST_F(Rewards, GemsDropBelowTheMagicFindAndOnceForANewKeyUnit) {
    const Rock* killer = player(R_TYPE_KNIGHT, 0, 2);
    Rock* fallen = enemy(R_TYPE_SLIME, 0, 3);
    const auto gems_for_roll = [&](int roll) {
        set_gem(0);
        script_random({roll});
        give_enemy_reward(killer, fallen);
        return g_gem_num;
    };
    // The roll must be below the limit of 100, so 99 wins and 100 doesn't. The higher g_mf_rate
    // moves the limit to 629.
    EXPECT_EQ(gems_for_roll(99), 1);
    EXPECT_EQ(gems_for_roll(100), 0);
    g_mf_rate = 5000;
    EXPECT_EQ(gems_for_roll(628), 1);
    EXPECT_EQ(gems_for_roll(629), 0);

    set_act(4, 4);
    fallen->set_iskey(true);
    // A roll of 8000 wins nothing by itself, so the two gems come from the key unit. The same unit
    // gives none the second time.
    EXPECT_EQ(gems_for_roll(8000), 2);
    EXPECT_EQ(gems_for_roll(8000), 0);
}

}  // namespace
