// Holds the authored rosters and events to the rules that the campaign's design and its guide rely on.

#include <map>
#include <set>

#include "battle/rules/unit_kinds.h"
#include "campaign/event_groups.h"
#include "data/event_rows.h"
#include "data/stage_rows.h"
#include "support/expect.h"
#include "support/game.h"
#include "units/equipment.h"
#include "units/unit_types.h"

using testing::ElementsAre;

namespace {

// The six chapters and the three tower tiers.
struct Band {
    int first_act;
    int last_act;
    int first_level;
    int last_level;
    // Share of the filled roster slots whose unit carries equipment, rounded to a whole percent.
    int equipped_percent;
    std::vector<int> newcomers;  // in order of first appearance
};

// Newcomers are counted across all bands in this order, so bringing a type forward into an earlier
// band changes both lists. The last band is empty because every type has been met by act 630.
// Levels drop back to 15 where the tower begins.
const std::vector<Band> BANDS{
    {0, 29, 1, 26, 22, {19, 4,  56, 3,  55, 60, 61, 25, 23, 21, 5,  24, 66, 1,  44, 29, 68,
                        33, 59, 58, 43, 35, 48, 65, 49, 39, 36, 47, 50, 57, 34, 28, 2,  11}},
    {30, 89, 26, 48, 25, {38, 46, 31, 42, 69, 70, 20, 22, 13}},
    {90, 149, 49, 63, 68, {45, 30, 27, 52, 54, 26, 18, 62, 63, 37, 12}},
    {150, 239, 64, 80, 80, {41, 32, 40, 51, 53, 14}},
    {240, 329, 81, 100, 91, {15}},
    {330, 419, 101, 125, 89, {16}},
    {450, 539, 15, 100, 70, {67}},
    {540, 629, 101, 110, 92, {64}},
    {630, 719, 111, 125, 94, {}},
};

// The map is sorted by slot, which settles the order in which newcomers of the same act are
// listed.
std::map<int, STAGE_ROCK> filled_slots(int act) {
    std::map<int, STAGE_ROCK> filled;
    for (int slot = 1; slot <= STAGE_SLOT_NUM; ++slot) {
        if (g_stage[act].slot(slot).r_type != R_TYPE_NONE) filled[slot] = g_stage[act].slot(slot);
    }
    return filled;
}

// Collects the slots that a group's events can draw from, counting events whose first position is
// no later than by_position. The default lies beyond the positions in use and so takes the whole
// group.
std::set<int> offered_slots(int group, int by_position = 99) {
    std::set<int> offered;
    for (const EventRow& event : EVENT_GROUP_ROWS[group].events) {
        if (event.positions.first <= by_position) offered.insert(event.slots.begin(), event.slots.end());
    }
    offered.erase(XEV_ROCK_NO);
    return offered;
}

// One key unit, and one more from each listed act on: act 449 wants 1, act 600 wants 1 + 2 = 3,
// and act 704 wants all 6.
int wanted_keys(int act) {
    return 1 + static_cast<int>(
                   std::ranges::count_if(std::array{450, 540, 630, 680, 704}, [act](int from) { return act >= from; }));
}

class CampaignContent : public testing::Test {
protected:
    // The loader fills and validates both tables, and any error that it logs fails the test.
    void SetUp() override { ASSERT_TRUE(game_.boot()); }

private:
    harness::Game game_;
};

}  // namespace

TEST_F(CampaignContent, EachChapterHasItsLevelsItsNewcomersAndItsShareOfEquipment) {
    // Lives outside the loop over the bands, so a type counts as new only once in the whole
    // campaign.
    std::set<int> met;
    for (const Band& band : BANDS) {
        SCOPED_TRACE(band.first_act);
        std::vector<int> newcomers;
        int units = 0;
        int equipped = 0;
        for (int act = band.first_act; act <= band.last_act; ++act) {
            // The first act of each region has no predecessor to compare its level with.
            if (act != 0 && act != FIRST_TOWER_ACT) {
                EXPECT_THAT(g_stage[act].stage_lv - g_stage[act - 1].stage_lv, testing::AnyOf(0, 1, 2));
            }
            for (const auto& [slot, unit] : filled_slots(act)) {
                // The insertion succeeds only at the first sight of a type.
                if (met.insert(unit.r_type).second) newcomers.push_back(unit.r_type);
                ++units;
                equipped += unit.eq_type != EQ_NO;
            }
        }
        EXPECT_EQ(g_stage[band.first_act].stage_lv, band.first_level);
        EXPECT_EQ(g_stage[band.last_act].stage_lv, band.last_level);
        EXPECT_EQ(newcomers, band.newcomers);
        EXPECT_NEAR(100.0 * equipped / units, band.equipped_percent, 0.5);
    }
}

TEST_F(CampaignContent, EveryRosterFitsItsRegionAndItsEvents) {
    std::map<bool, int> units;  // by whether they are the tower's
    std::map<bool, int> variants;
    std::vector<int> boss_acts;
    std::vector<std::pair<bool, bool>> priest_boots;  // whether in the tower, whether on a key unit
    for (const StageRow& row : STAGE_ROWS) {
        SCOPED_TRACE(row.act);
        const bool tower = row.act >= FIRST_TOWER_ACT;
        const std::set<int> offered = offered_slots(row.ev_array_id);
        const auto filled = filled_slots(row.act);
        // An offered slot must be filled, or the event could draw an empty one. Only slots above
        // XEV_ROCK_KEY may stay empty, since groups are shared by acts with different numbers of
        // key units.
        for (const int slot : offered) EXPECT_TRUE(slot > XEV_ROCK_KEY || filled.contains(slot)) << slot;
        // Outside the tower every fifth act has a goblin: 4, 9, 14 and so on.
        EXPECT_EQ(filled.contains(XEV_ROCK_GOBLIN), !tower && row.act % 5 == 4);
        EXPECT_TRUE(tower ? filled.size() >= 7 && filled.size() <= 15 : filled.size() >= 4 && filled.size() <= 11);

        int keys = 0;
        for (const auto& [slot, unit] : filled) {
            SCOPED_TRACE(slot);
            const auto is = [type = unit.r_type](const std::set<int>& types) { return types.contains(type); };
            // The reverse of the check above: a unit in a slot that no event offers would never
            // appear.
            EXPECT_TRUE(offered.contains(slot));
            // A unit without equipment must have equipment level 0 and can't stand in a key slot,
            // so every key unit is equipped.
            EXPECT_TRUE(unit.eq_type != EQ_NO || (unit.eq_lv == 0 && !is_key_slot(slot)));
            EXPECT_TRUE(tower || unit.sub_type == SUB_TYPE_NONE || slot == XEV_ROCK_KEY || slot == XEV_ROCK_GOBLIN);
            EXPECT_FALSE(tower ? is({R_TYPE_SLIME, R_TYPE_SNAKE, R_TYPE_BEAR, R_TYPE_GOBLIN})
                               : is({R_TYPE_ATHENA, R_TYPE_NINJA}));
            // These three slots belong to the tower, except that the last normal act may use
            // XEV_ROCK_HIGH_MAGIC_2.
            EXPECT_FALSE(!tower && (slot == XEV_ROCK_HIGH_ARCHER_2 || slot == XEV_ROCK_CURE_2 ||
                                    (slot == XEV_ROCK_HIGH_MAGIC_2 && row.act != LAST_NORMAL_ACT)));
            if (get_is_boss(unit.r_type)) {
                boss_acts.push_back(row.act);
                EXPECT_EQ(unit.sub_type, SUB_TYPE_NONE);
            }
            if (unit.eq_type == EQ_PRIEST_BOOTS) priest_boots.emplace_back(tower, is_key_slot(slot));
            keys += is_key_slot(slot);
            ++units[tower];
            // Goblins are left out because their variants follow a schedule of their own.
            variants[tower] += unit.sub_type != SUB_TYPE_NONE && slot != XEV_ROCK_GOBLIN;
        }
        EXPECT_EQ(keys, wanted_keys(row.act));
    }
    // These are the last acts of the six chapters. The list also relies on STAGE_ROWS being in
    // order of acts.
    EXPECT_THAT(boss_acts, ElementsAre(29, 89, 149, 239, 329, 419));
    // Exactly one unit wears these boots, a key unit in the tower.
    EXPECT_THAT(priest_boots, ElementsAre(std::pair(true, true)));
    EXPECT_EQ(variants[false], 378);
    EXPECT_EQ(units[true], 2790);
    // So 2702 of the tower's 2790 units are variants.
    EXPECT_EQ(units[true] - variants[true], 88);
}

TEST_F(CampaignContent, TheTowersLevelsTheGoblinsAndTheBossesFollowTheirSchedules) {
    EXPECT_LT(g_stage[533].stage_lv, 100);
    for (const auto& [type, first_act] : {std::pair{R_TYPE_NINJA, 456}, std::pair{R_TYPE_ATHENA, 611}}) {
        int act = FIRST_TOWER_ACT;
        // The bound ends the search for a type that never appears, and the comparison then fails
        // with the act after the last.
        while (act < FIRST_TOWER_ACT + TOWER_ACT_NUM &&
               !std::ranges::any_of(filled_slots(act),
                                    [wanted = type](const auto& slot) { return slot.second.r_type == wanted; }))
            ++act;
        EXPECT_EQ(act, first_act) << type;
    }
    for (int act = 534; act <= 719; ++act) {
        // From 540 the level rises every 9 acts and from 630 every 6. Act 600 gives 101 + 60 / 9 =
        // 107, and act 719 gives 111 + 89 / 6 = 125, with the divisions rounded down.
        const int level = act < 540 ? 100 : act < 630 ? 101 + (act - 540) / 9 : 111 + (act - 630) / 6;
        EXPECT_EQ(g_stage[act].stage_lv, level) << act;
    }
    for (int act = 4; act <= LAST_NORMAL_ACT; act += 5) {
        const STAGE_ROCK& goblin = g_stage[act].slot(XEV_ROCK_GOBLIN);
        // The unary plus turns the enumerators into plain integers, so the branches share one
        // type.
        const int variant = act < 240 ? +SUB_TYPE_NONE : act < 330 ? +SUB_TYPE_GOBLIN_A : +SUB_TYPE_GOBLIN_B;
        EXPECT_THAT(goblin, testing::FieldsAre(R_TYPE_GOBLIN, EQ_NO, 0, variant)) << act;
    }
    std::vector<int> bosses;
    for (const int act : {29, 89, 149, 239, 329, 419}) bosses.push_back(g_stage[act].slot(XEV_ROCK_KEY).r_type);
    EXPECT_THAT(bosses,
                ElementsAre(R_TYPE_BOSS1, R_TYPE_BOSS3, R_TYPE_BOSS2, R_TYPE_BOSS4, R_TYPE_BOSS5, R_TYPE_BOSS6));
}

TEST_F(CampaignContent, EventsStayWithinWhatTheBattlefieldAndTheBalanceAllowFor) {
    using testing::AllOf, testing::AnyOf, testing::Ge, testing::Le;
    // Group 0 is the empty one and has no events to check.
    for (int group = 1; group < XEV_GROUP_NUM; ++group) {
        SCOPED_TRACE(group);
        for (const EventRow& event : EVENT_GROUP_ROWS[group].events) {
            EXPECT_GT(event.positions.first, FIRST_QUEUE_POSITION);
            EXPECT_THAT(event.times, AllOf(Ge(1), Le(6)));
            EXPECT_THAT((std::array{event.count.first, event.count.last}), testing::Each(AllOf(Ge(1), Le(8))));
            EXPECT_THAT(event.extra_levels, AnyOf(0, 1, 2));
            EXPECT_THAT(event.slots, testing::Each(testing::Ne(XEV_ROCK_LOW_ARCHER_2)));
            // The shapes that follow the army's own formation occur in group 10 alone. The other
            // events must name a column near either edge, which keeps 3 to 6 free of arrivals.
            if (event.type >= EV_TYPE_INARRAY_LINES)
                EXPECT_EQ(group, 10);
            else
                EXPECT_THAT(event.column, AnyOf(0, 1, 2, 7, 8, 9, 10, 11));
        }
    }
}

TEST_F(CampaignContent, KeyUnitsComeOnceTogetherOnBlocksOfTheirOwn) {
    std::map<int, int> shapes;
    for (int group = 1; group < XEV_GROUP_NUM; ++group) {
        SCOPED_TRACE(group);
        const std::span<const EventRow> events = EVENT_GROUP_ROWS[group].events;
        const EventRow& key = events.front();
        EXPECT_EQ(key.slots[0], XEV_ROCK_KEY);
        std::set<std::pair<int, int>> taken;
        // In these groups the key unit covers three by three blocks. Block 0 is skipped because
        // the loop below adds the key's own corner, and block 5, for example, reserves column + 2
        // and row + 1.
        if (std::set{12, 17, 18, 21}.contains(group)) {
            for (int block = 1; block < 9; ++block) taken.emplace(key.column + block % 3, key.row + block / 3);
        }
        for (const EventRow& event : events) {
            // The in-array types are counted together under the first of them.
            ++shapes[std::min(event.type, EV_TYPE_INARRAY_LINES)];
            if (event.slots[0] < XEV_ROCK_KEY) continue;
            // An event that starts and ends at the first key's position brings its unit at that
            // one moment, so all these units arrive together.
            EXPECT_THAT((std::array{event.positions.first, event.positions.last}), testing::Each(key.positions.first));
            EXPECT_TRUE(event.type == EV_TYPE_SINGLE && event.times == 1);
            // The insertion fails if another of these units, or the large one, already has the
            // block.
            EXPECT_TRUE(taken.emplace(event.column, event.row).second);
        }
    }
    // The four counts add up to 615, as do the group sizes in the next test, so adding or removing
    // an event means changing both.
    EXPECT_EQ(shapes, (std::map<int, int>{{EV_TYPE_SINGLE, 295},
                                          {EV_TYPE_RANDOMY_FIXEDX, 187},
                                          {EV_TYPE_LINE_FIXEDX, 125},
                                          {EV_TYPE_INARRAY_LINES, 8}}));
}

TEST_F(CampaignContent, EveryGroupOpensWithItsKeysAndThenFollowsTheArmysAdvance) {
    // Indexed by group number, with 0 for the empty group.
    constexpr std::array<int, XEV_GROUP_NUM> EVENTS{0,  5,  11, 9,  11, 9,  16, 10, 9,  10, 11, 11, 9,  9,
                                                    8,  12, 14, 14, 16, 15, 15, 16, 13, 17, 13, 16, 16, 18,
                                                    28, 17, 16, 20, 22, 17, 23, 22, 18, 25, 28, 24, 22};
    const std::set<int> with_five_more_keys{2,  6,  22, 23, 24, 25, 26, 27, 28, 29,
                                            30, 31, 32, 34, 35, 36, 37, 38, 39, 40};
    // Groups 12's boss brings his guards at once; 10, 27 and 38 run through the map twice.
    const std::set<int> starting_over{10, 12, 27, 38};
    std::set<int> used_slots;
    int goblin_groups = 0;
    for (int group = 1; group < XEV_GROUP_NUM; ++group) {
        SCOPED_TRACE(group);
        const std::span<const EventRow> events = EVENT_GROUP_ROWS[group].events;
        EXPECT_EQ(EVENT_GROUP_ROWS[group].step_num, group == 1 ? 23u : 25u);
        ASSERT_EQ(std::ssize(events), EVENTS[group]);

        const EventRow& key = events.front();
        const int key_position = group == 1 ? 18 : group == 9 || group == 28 ? 21 : 20;
        EXPECT_TRUE(key.type == EV_TYPE_SINGLE && key.slots[0] == XEV_ROCK_KEY && key.row == 2);
        EXPECT_THAT(key.column, testing::AnyOf(8, 9, 10));
        EXPECT_EQ(key.positions.first, key_position);
        EXPECT_EQ(key.policy, MOV_POLICY_NEAREST);
        EXPECT_EQ(key.extra_levels, 0);
        // Where there are six, events 1 to 5 must hold the further key slots in order, right
        // behind the first.
        const int keys = with_five_more_keys.contains(group) ? 6 : 1;
        for (int n = 1; n < keys; ++n) EXPECT_EQ(events[n].slots[0], XEV_ROCK_KEY + n) << n;

        int restarts = 0;
        int last_position = 0;
        for (int n = 0; const EventRow& event : events) {
            SCOPED_TRACE(n++);
            used_slots.insert(event.slots.begin(), event.slots.end());
            EXPECT_THAT(event.policy, testing::AnyOf(MOV_POLICY_NONE, MOV_POLICY_NEAREST));
            if (event.type == EV_TYPE_RANDOMY_FIXEDX || event.type == EV_TYPE_LINE_FIXEDX) {
                EXPECT_EQ(event.row, -1);
            }
            goblin_groups += event.slots[0] == XEV_ROCK_GOBLIN;
            // Key units and goblins each need an event of their own, with no second slot to draw
            // from, and must stand ahead of the ordinary events. The continue keeps their late
            // positions, such as 20, out of the order checked below.
            if (std::ranges::any_of(event.slots, [](int slot) { return slot >= XEV_ROCK_KEY; })) {
                EXPECT_EQ(event.slots[1], XEV_ROCK_NO);
                EXPECT_EQ(last_position, 0) << "the keys and the goblin come first";
                continue;
            }
            // Counts each step back in position: 5, 9, 14, 5 would be one restart. Equal
            // neighbours don't count.
            restarts += event.positions.first < last_position;
            last_position = event.positions.first;
        }
        EXPECT_EQ(restarts, starting_over.contains(group) ? 1 : 0);
    }
    EXPECT_EQ(goblin_groups, 26);
    used_slots.erase(XEV_ROCK_NO);
    // Every slot but one is used by some event, and the next check names the one left out.
    EXPECT_EQ(std::ssize(used_slots), STAGE_SLOT_NUM - 1);
    EXPECT_FALSE(used_slots.contains(XEV_ROCK_LOW_ARCHER_2));
}

TEST_F(CampaignContent, WhatTheGuideSpeaksOfHasAppearedByThen) {
    for (const auto& [act, position, type] : std::vector<std::array<int, 3>>{{1, 16, R_TYPE_MAGIC_FIRE},
                                                                             {2, 16, R_TYPE_MAGIC_ICE},
                                                                             {2, 17, R_TYPE_SAMURAI},
                                                                             {3, 11, R_TYPE_SAMURAI},
                                                                             {4, 17, R_TYPE_MAGIC_LIGHT},
                                                                             {6, 14, R_TYPE_GUARD},
                                                                             {6, 15, R_TYPE_PRIEST},
                                                                             {9, 16, R_TYPE_WALL},
                                                                             {9, 20, R_TYPE_WIND},
                                                                             {13, 11, R_TYPE_ARCHER},
                                                                             {14, 16, R_TYPE_PEGASUS},
                                                                             {16, 11, R_TYPE_SKELETON},
                                                                             {21, 17, R_TYPE_GUARD}}) {
        // Every type that could have arrived by this position, whether or not the draw picks it.
        std::set<int> types;
        for (const int slot : offered_slots(g_stage[act].ev_array_id, position))
            types.insert(g_stage[act].slot(slot).r_type);
        EXPECT_TRUE(types.contains(type)) << "act " << act << ", type " << type;
    }
    // The tip of act 26 speaks of enemies that appear behind the army.
    EXPECT_TRUE(std::ranges::any_of(EVENT_GROUP_ROWS[g_stage[26].ev_array_id].events, [](const EventRow& event) {
        // Columns 0 to 2 lie at the army's back. The lower bound keeps out events that name no
        // column and hold -1.
        return event.column >= 0 && event.column <= 2 && event.slots[0] < XEV_ROCK_KEY;
    }));
}

TEST_F(CampaignContent, TheValidationsNameWhatIsWrong) {
    // A valid unit comes first, to show that the check stays silent when nothing is wrong.
    check_all_stages_helper(R_TYPE_BERSERK, EQ_SIVLER_ARROW, 0, SUB_TYPE_BERSERK_A, 3, "key");
    EXPECT_THAT(harness::untaken_errors(), testing::IsEmpty());
    // This one call must report all four faults, so the check may not stop at the first.
    check_all_stages_helper(R_TYPE_WALL, EQ_SIVLER_ARROW, 10, SUB_TYPE_BERSERK_A, 3, "wall");
    for (const char* fault : {"eq_lv out of range", "not belongs to r_type", "building has a eq",
                              "EQ_SIVLER_ARROW give wrong unit, stage=3"})
        EXPECT_ERROR(fault);

    // X_EVT_NUM is one past the last index, so the call must be refused before it touches the
    // array.
    active_x_evt(5, X_EVT_NUM, EV_TYPE_SINGLE, 20, 20);
    EXPECT_EQ(harness::count_log("active_x_evt,n>=X_EVT_NUM, begin,end[20-20]"), 1);
    // Event 0 of group 2 is already armed by the loaded tables. The second attempt is logged, and
    // the checks below show that the first setting stays.
    active_x_evt(2, 0, EV_TYPE_LINE_FIXEDX, 11, 12);
    EXPECT_ERROR("ev is re-active!, begin=11,end=12");
    const X_Evt& armed = g_x_evt_grp[2].ev[0];
    EXPECT_EQ(std::tuple(armed.pos_begin, armed.pos_end, armed.type), std::tuple(20, 20, EV_TYPE_SINGLE));
    EXPECT_EQ(g_x_evt_grp[XEV_GROUP_NO].step_num, 0u);
    EXPECT_TRUE(std::ranges::none_of(g_x_evt_grp[XEV_GROUP_NO].ev, [](const X_Evt& evt) { return evt.active; }));

    // Each entry spoils one thing in an otherwise valid event, and is paired with a part of the
    // message it must cause.
    const std::vector<std::pair<void (*)(X_Evt&), const char*>> faults{
        {[](X_Evt& evt) { evt.x = 11; }, "(8-10)"},
        {[](X_Evt& evt) { evt.r_random_type_num = 2; }, "r_random_type[1] is XEV_ROCK_NO"},
        {[](X_Evt& evt) { evt.pos_end = 25; }, "pos_begin out of range,(25)"},
        {[](X_Evt& evt) { evt.type = EV_TYPE_INARRAY_BACK; }, "x or y != -1"}};
    for (const auto& [spoil, fault] : faults) {
        // A copy, so that each fault starts from the valid event and the shared table keeps its
        // contents.
        X_Evt evt = g_x_evt_grp[2].ev[0];
        spoil(evt);
        EXPECT_FALSE(check_xevt(evt, 2));
        EXPECT_ERROR(fault);
    }
}

TEST(TowerIncrease, FollowsItsCurve) {
    // No game is booted here, so the table has to be filled by hand before it is read.
    init_tower_attr_inc_array();
    // With a base of 100 the result is the percentage itself. Life grows from the lowest floors
    // on, while attack is still 0 at floor 5. Floor 269 is the last, act 719 being 450 + 269.
    for (const auto& [floor, attack, life] : std::vector<std::array<int, 3>>{{0, 0, 0},
                                                                             {5, 0, 10},
                                                                             {63, 6, 68},
                                                                             {89, 9, 120},
                                                                             {110, 30, 162},
                                                                             {179, 60, 300},
                                                                             {180, 73, 303},
                                                                             {190, 103, 334},
                                                                             {259, 310, 820},
                                                                             {269, 340, 1070}}) {
        EXPECT_EQ(get_tower_extra_att(floor, 100), attack) << floor;
        EXPECT_EQ(get_tower_extra_str(floor, 100), life) << floor;
    }
    // A negative base gives 0 rather than a negative bonus.
    EXPECT_EQ(get_tower_extra_str(269, -5), 0);
    // One floor too far gives no bonus and logs an error.
    EXPECT_EQ(get_tower_extra_att(270, 100), 0);
    EXPECT_ERROR("get_tower_extra_att tower_act_id out of range");
}
