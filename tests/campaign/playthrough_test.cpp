// The campaign, played by the automatic player: every act ends, and none is a wall.
//
// The whole way, with figures for each chapter, is a long run:
//     kelvarion_tests --gtest_also_run_disabled_tests --gtest_filter='LongRun.*'

#include <cstdio>

#include "battle/rules/grid.h"
#include "battle/rules/rock.h"
#include "battle/rules/roster.h"
#include "battle/rules/unit_kinds.h"
#include "battle/view/starting_army.h"
#include "campaign/regions.h"
#include "campaign/stage_table.h"
#include "data/stage_rows.h"
#include "services/storage/save_files.h"
#include "support/battle.h"
#include "support/expect.h"
#include "support/player_camp.h"
#include "support/player_career.h"
#include "support/road.h"
#include "units/equipment.h"
#include "units/sub_types.h"

namespace {

using namespace harness;

constexpr int LEADER_COUNT = R_TYPE_HERO5 - R_TYPE_HERO1 + 1;
const auto EVERY_LEADER = testing::Range<int>(R_TYPE_HERO1, R_TYPE_HERO5 + 1);

// Every run plays the same games. The device's id takes part in some rolls.
void start_playing(std::optional<Game>& game, int leader) {
    write_file(temp_dir() + "device_id", "0123456789abcdef0123456789abcdef");
    ASSERT_TRUE(game.emplace().boot() && start_new_game(leader));
    set_frame_time(engine::Director::MAX_FRAME_TIME);
    script_random({});
}

class Playthrough : public testing::TestWithParam<int> {
protected:
    void start(int leader) { start_playing(game_, leader); }

private:
    std::optional<Game> game_;
};

// Every act ends

// In the order in which they join, each with the type that takes its place in the later chapters.
constexpr std::pair<RockType, RockType> COMPANY[]{
    {R_TYPE_GUARD, R_TYPE_SERAPHIM},  {R_TYPE_ARCHER, R_TYPE_ARES},        {R_TYPE_SOLDIER, R_TYPE_DRAGON},
    {R_TYPE_BOWMASTER, R_TYPE_AGNI},  {R_TYPE_SOLDIER, R_TYPE_NEREUS},     {R_TYPE_PRIEST, R_TYPE_PRIEST},
    {R_TYPE_MAGIC_FIRE, R_TYPE_THOR}, {R_TYPE_SAMURAI, R_TYPE_DEATH},      {R_TYPE_MAGIC_ICE, R_TYPE_GIANT},
    {R_TYPE_GUARD, R_TYPE_KNIGHT},    {R_TYPE_PRIEST, R_TYPE_PRIEST},      {R_TYPE_MAGIC_LIGHT, R_TYPE_ASSASSIN},
    {R_TYPE_KNIGHT, R_TYPE_KNIGHT},   {R_TYPE_ARCHER, R_TYPE_MAGIC_DEATH}, {R_TYPE_SAMURAI, R_TYPE_SAMURAI},
    {R_TYPE_GIANT, R_TYPE_GIANT},     {R_TYPE_UNICORN, R_TYPE_DINOSAUR},   {R_TYPE_ASSASSIN, R_TYPE_ASSASSIN},
    {R_TYPE_PRIEST, R_TYPE_PRIEST},   {R_TYPE_DULLARON, R_TYPE_BERSERK},   {R_TYPE_VAMPIRE, R_TYPE_VAMPIRE},
    {R_TYPE_PEGASUS, R_TYPE_PHOENIX}, {R_TYPE_BOWMASTER, R_TYPE_ARES},
};

// About what the game's gems pay for: the army grows in numbers through the first chapter, and from then on in rank
// and gear, one unit after another. The tower is climbed by armies well above its level.
void muster_army_for(int act) {
    const int level = g_stage[act].stage_lv + (act < FIRST_TOWER_ACT ? 0 : 8 + (act - FIRST_TOWER_ACT) / 3);
    del_all_rocks();
    create_init_rocks();
    for (Rock* unit : g_cardslot) {
        if (unit && unit != get_hero()) unit->del();
    }
    const int size = std::min<int>(STARTING_TEAM_SIZE + level, std::ssize(COMPANY));
    for (int i = 0; i < size; ++i) {
        const int type = level >= 40 + 3 * i ? COMPANY[i].second : COMPANY[i].first;
        turn_card_stat_to_inbattle(Rock::spawn(-type, 1, MOV_POLICY_NONE, 0, 0, CARD_STAT_SLOT));
    }

    for (int i = 0; Rock * unit : g_cardslot) {
        if (!unit) continue;
        while (unit->level < std::min(level, MAX_PLAYER_LEVEL)) unit->do_level_up(true);
        if (level >= 18 + i) unit->sub_type = _get_rock_sub_type(VARIANT_A, unit);
        if (level >= 82 + 3 * i) {
            if (check_rock_sub_type_B_exist(unit)) unit->sub_type = _get_rock_sub_type(VARIANT_B, unit);
            equip(unit, level >= 160 + 2 * i ? EQ_GOD_AREA : EQ_THREE_FORCE, std::min(level / 15, EQ_MAX_LEVEL));
        } else if (level >= 20 + 2 * i) {
            equip(unit, EQ_ARMY_SWORD, level / 17);
        }
        ++i;
    }
    save_game();
}

constexpr int SHARDS = 15;
using EveryAct = Playthrough;

TEST_P(EveryAct, EndsInAWinOrALoss) {
    ASSERT_NO_FATAL_FAILURE(start(R_TYPE_HERO1 + GetParam() % LEADER_COUNT));
    for (int row = GetParam(); row < STAGE_ROW_NUM; row += SHARDS) {
        const int act = STAGE_ROWS[row].act;
        SCOPED_TRACE(testing::Message() << "act " << act);
        // Now and then healers hold an army to a draw, which a player ends by starting over.
        Outcome outcome = Outcome::Stalemate;
        for (int attempt = 0; attempt < 5 && outcome == Outcome::Stalemate; ++attempt) {
            muster_army_for(act);
            ASSERT_TRUE(enter_act(act));
            outcome = fight_act().outcome;
        }
        ASSERT_THAT(outcome, testing::AnyOf(Outcome::Won, Outcome::Lost));
        ASSERT_THAT(untaken_errors(), testing::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, EveryAct, testing::Range(0, SHARDS));

// The campaign is fair

using NewGame = Playthrough;

// One of each, in the acts in which the guide recommends them.
Tactics newcomer_in(int act) {
    static const std::multimap<int, int> RECOMMENDED{{1, R_TYPE_MAGIC_FIRE}, {2, R_TYPE_MAGIC_ICE},
                                                     {2, R_TYPE_SAMURAI},    {4, R_TYPE_MAGIC_LIGHT},
                                                     {6, R_TYPE_GUARD},      {6, R_TYPE_PRIEST}};
    const auto is_recommended = [act, wanted = RECOMMENDED](const Rock& enemy) mutable {
        return std::erase_if(wanted, [&](const auto& advice) {
                   return advice == std::pair<const int, int>{act, enemy.type};
               }) > 0;
    };
    return {.recruits = is_recommended, .manoeuvres = false};
}

TEST_P(NewGame, ANewcomerWhoOnlyMarchesAndCuresWinsTheFirstTenActs) {
    ASSERT_NO_FATAL_FAILURE(start(GetParam()));
    int defeats = 0;
    while (g_reachable_act < 10) {
        const int act = g_reachable_act;
        ASSERT_TRUE(enter_act(act));
        const ActReport report = fight_act(newcomer_in(act));
        ASSERT_NE(report.outcome, Outcome::Stuck) << "act " << act;
        defeats += report.outcome != Outcome::Won;
        ASSERT_LE(defeats, 15) << "act " << act;
        cure_army();
    }
}

TEST_P(NewGame, ClearsTheFirstChapter) {
    ASSERT_NO_FATAL_FAILURE(start(GetParam()));
    Career career;
    EXPECT_TRUE(career.advance_through(CHAPTER_FIRST_ACT[1] - 1)) << "stopped at act " << g_cur_act;
}

INSTANTIATE_TEST_SUITE_P(Leaders, NewGame, EVERY_LEADER);

void print_figures(const std::string& title, const Career& career, int first_act, int last_act) {
    int won = 0, attempts = 0, wounded = 0, replays = 0, days = 0, hardest = first_act;
    const auto& records = career.records();
    for (const auto& [act, record] : records) {
        if (act < first_act || act > last_act) continue;
        won += record.last_attempt.outcome == Outcome::Won;
        attempts += record.attempts;
        wounded += record.last_attempt.wounded;
        replays += record.replays;
        days += record.days;
        if (record.attempts > records.at(hardest).attempts) hardest = act;
    }
    std::printf(
        "%-22s won %2d of %3d (%3d %%), %4.1f wounded a win, %2d replays, %2d days, army level %3d, "
        "most attempts %d (act %d)\n",
        title.c_str(), won, attempts, 100 * won / attempts, 1.0 * wounded / std::max(won, 1), replays, days,
        get_player_average_lv(), records.at(hardest).attempts, hardest);
    std::fflush(stdout);
}

// The long runs share their suite with the monkey's, whose test is a plain one, and so are plain tests too.
void play_the_whole_campaign(int leader) {
    std::optional<Game> game;
    ASSERT_NO_FATAL_FAILURE(start_playing(game, leader));
    Career career;
    const auto play = [&](const std::string& part, int first_act, int last_act) {
        const bool passed = career.advance_through(last_act);
        print_figures(get_rockname(leader) + (", " + part), career, first_act, last_act);
        return passed;
    };
    for (int chapter = 0; chapter < CHAPTER_NUM; ++chapter) {
        const int last_act = chapter + 1 < CHAPTER_NUM ? CHAPTER_FIRST_ACT[chapter + 1] - 1 : LAST_NORMAL_ACT;
        ASSERT_TRUE(play("chapter " + std::to_string(chapter + 1), CHAPTER_FIRST_ACT[chapter], last_act));
    }
    EXPECT_TRUE(play("tower", FIRST_TOWER_ACT, FIRST_TOWER_ACT + TOWER_FLOOR_NUM - 1));
}

TEST(LongRun, DISABLED_ArthurThroughTheLastChapterAndTheTowersFirstTier) { play_the_whole_campaign(R_TYPE_HERO1); }
TEST(LongRun, DISABLED_MerlinThroughTheLastChapterAndTheTowersFirstTier) { play_the_whole_campaign(R_TYPE_HERO2); }
TEST(LongRun, DISABLED_GuinevereThroughTheLastChapterAndTheTowersFirstTier) { play_the_whole_campaign(R_TYPE_HERO3); }
TEST(LongRun, DISABLED_LancelotThroughTheLastChapterAndTheTowersFirstTier) { play_the_whole_campaign(R_TYPE_HERO4); }
TEST(LongRun, DISABLED_DraculaThroughTheLastChapterAndTheTowersFirstTier) { play_the_whole_campaign(R_TYPE_HERO5); }

}  // namespace
