/*
 * Keeps track of where the player stands in each region and answers questions about act numbers.
 * Fixed ranges in REGIONS are copied by init_regions into act_regions, which also holds a current
 * and a reachable act per region. The current region's two acts are played through the globals;
 * sync_cur_region and goto_region write them back to the row. init_regions has to run first, since
 * range checks read act_regions. Several lookups depend on g_cur_region, so it must be switched
 * before they are asked about a new region.
 */
#include "campaign/regions.h"

#include <algorithm>

#include "campaign/event_groups.h"
#include "campaign/stage_table.h"
#include "engine/log.h"
#include "services/storage/save_records.h"
#include "shell/ui/lang.h"

std::array<_act_region, ACT_REGION_NUM> act_regions{};
int g_cur_region = 0;
int g_cur_act = 0;
int g_reachable_act = 0;
int g_cur_map = 0;
// Set as the last step of init_regions, when the rows are complete.
int g_region_init_finish = 0;
_each_act_data e_a_data;

namespace {

// Marks a region without a text; it must be tested before a name is used as an index into
// g_lang_txt.
constexpr int NO_NAME = -1;

// The fixed part of a region. Both act bounds belong to the region, and a row that leaves out the
// last field is not enabled.
struct RegionRow {
    const char* log_name;
    int name;
    int begin_act;
    int end_act;
    int map_id;
    bool enabled = false;
};

// The position in this table is the region id, so the order must match ActRegion. Ranges do not
// overlap but leave gaps: the tower covers 450 to 719, and acts such as 425 or 725 belong to no
// region.
constexpr std::array<RegionRow, ACT_REGION_NUM> REGIONS{{
    {"normal", NO_NAME, 0, LAST_NORMAL_ACT, -1, true},
    {"tower", TXT_REGION_TOWER, FIRST_TOWER_ACT, FIRST_TOWER_ACT + TOWER_ACT_NUM - 1, MAP_TOWER, true},
    {"ex1", TXT_REGION_ISLAND, 730, 759, 7},
    {"ex2", TXT_REGION_SHELTER, 770, 799, 8},
    {"ex3", TXT_REGION_ICE_BRIDGE, 810, 839, 9},
    {"ex4", TXT_REGION_DUNE, 850, 879, 10},
    {"ex5", TXT_REGION_CONFLUX, 890, 919, 11},
    {"ex6", TXT_REGION_TEMPLE, 930, 959, 12},
    {"rsv1", TXT_REGION_ARENA, 970, 999, 13},
    {"rsv2", TXT_REGION_SECRET, 1010, 1039, 14},
}};

bool is_act(int act) { return act >= 0 && act < ACT_NUM; }
bool is_region(int region) { return region >= 0 && region < ACT_REGION_NUM; }
bool holds(const _act_region& region, int act) { return act >= region.begin_act && act <= region.end_act; }

int chapter_of(int act) {
    // Finds the first chapter that starts after the act and steps back one. Act 29 stops at the
    // start 30 and gives chapter 0; act 30 stops at 90 and gives chapter 1; from 330 on, the
    // search reaches the end and gives 5. Leaving out the first entry keeps the result from
    // dropping below 0.
    const auto later = std::upper_bound(CHAPTER_FIRST_ACT.begin() + 1, CHAPTER_FIRST_ACT.end(), act);
    return static_cast<int>(later - CHAPTER_FIRST_ACT.begin()) - 1;
}

void restore_in_all_regions(const RegionActs& acts, int _act_region::*field, int& live_value, const char* field_name) {
    // All values are checked before the first one is written. A single act outside its region,
    // such as 449 for the tower, leaves the rows and the live value as they were.
    for (int i = 0; i < ACT_REGION_NUM; ++i) {
        if (!holds(act_regions[i], acts[i])) {
            engine::log("Error, restore_%s_in_all_region, %s_%s out of range\n", field_name, field_name,
                        REGIONS[i].log_name);
            return;
        }
    }
    if (!is_region(g_cur_region)) {
        engine::log("Error, restore_%s_in_all_region g_cur_region out of range\n", field_name);
        return;
    }
    for (int i = 0; i < ACT_REGION_NUM; ++i) act_regions[i].*field = acts[i];
    // The live value has to follow its row, or the next sync would write the old act back over the
    // restored one.
    live_value = acts[g_cur_region];
}

}  // namespace

void init_regions() {
    engine::log("init regions\n");
    for (int i = 0; i < ACT_REGION_NUM; ++i) {
        const RegionRow& row = REGIONS[i];
        // Progress in every region goes back to its first act.
        act_regions[i] = {.region_id = i,
                          .cur_act = row.begin_act,
                          .reachable_act = row.begin_act,
                          .map_id = row.map_id,
                          .begin_act = row.begin_act,
                          .end_act = row.end_act,
                          .enabled = row.enabled};
    }
    // Only the region is chosen here. The live acts and g_cur_map keep their values until set_act,
    // goto_region or a restore changes them.
    g_cur_region = ACT_REGION_NORMAL;
    g_region_init_finish = 1;
}

void dump_regions() {
    engine::log("dump all regions:\n");
    for (const _act_region& region : act_regions)
        engine::log("region_id=%d, cur_act=%d, reachable_act=%d\n", region.region_id, region.cur_act,
                    region.reachable_act);
}

// Assigning an empty value brings back the member defaults, not zeros: queue_position becomes 10
// and not_won becomes 1.
void reset_each_act_data() { e_a_data = {}; }

void set_act(int act, int reachable_act) {
    // The four checks come before any assignment, so a rejected call changes nothing. Both acts
    // must lie in the current region; moving to another one takes goto_region.
    if (!is_act(act)) return engine::log("Error, set_act _g_cur_act param out of range\n");
    if (!is_act(reachable_act)) return engine::log("Error, set_act _reachable_act param out of range\n");
    if (!check_act_range_in_cur_region(act)) return engine::log("Error, set_act _g_cur_act param out of range p2\n");
    if (!check_act_range_in_cur_region(reachable_act))
        return engine::log("Error, set_act _reachable_act param out of range p2\n");

    g_cur_act = act;
    // With act 31 and reachable act 30 the frontier moves to 31; with act 5 and reachable act 30
    // it stays at 30.
    g_reachable_act = std::max(act, reachable_act);
    if (act > reachable_act) engine::log("g_reachable_act inc 1, reachable act=%d\n", act);
    sync_cur_region(g_cur_act, g_reachable_act);
}

// Writes the given acts into the current region's row and leaves the globals alone. If either act
// is outside the region, neither is stored.
void sync_cur_region(int act, int reachable_act) {
    if (!is_region(g_cur_region)) return engine::log("Error, reset_cur_region region_id out of range\n");
    _act_region& region = act_regions[g_cur_region];
    if (!holds(region, act)) return engine::log("Error, reset_cur_region _cur_act out of range\n");
    if (!holds(region, reachable_act)) return engine::log("Error, reset_cur_region _reachable_act out of range\n");
    region.cur_act = act;
    region.reachable_act = reachable_act;
}

void goto_region(int dst) {
    engine::log("##### goto region from [%d] to [%d] ####\n", g_cur_region, dst);
    if (!is_region(dst)) return engine::log("Error, goto_region dst_region out of range\n");
    if (!is_region(g_cur_region)) return engine::log("Error, goto_region g_cur_region out of range\n");
    if (dst == g_cur_region) engine::log("goto_region, goto the same region, just save region info\n");

    // The region being left must be saved before the globals are overwritten. When the destination
    // is the same region, the values just stored are read straight back.
    act_regions[g_cur_region].cur_act = g_cur_act;
    act_regions[g_cur_region].reachable_act = g_reachable_act;
    g_cur_region = dst;
    g_cur_act = act_regions[dst].cur_act;
    g_reachable_act = act_regions[dst].reachable_act;
    // Has to follow the change of g_cur_region, because get_act_xmap answers for the current
    // region.
    g_cur_map = get_act_xmap(g_cur_act);

    engine::log("goto_region [%d] finish, g_cur_map=%d, g_cur_act=%d, g_reachable_act=%d\n", dst, g_cur_map, g_cur_act,
                g_reachable_act);
    engine::log("#####################\n");
}

// Indexes without a check, so g_cur_region must be valid.
int cur_region_end_act() { return act_regions[g_cur_region].end_act; }

const char* get_cur_region_name() {
    // An invalid region is treated like one without a name, and the caller gets a single space
    // rather than null.
    const int name = is_region(g_cur_region) ? REGIONS[g_cur_region].name : NO_NAME;
    return name == NO_NAME ? " " : g_lang_txt[name];
}

// The region is tested first, which keeps a bad g_cur_region from being used as an index.
bool check_act_range_in_cur_region(int act) { return is_region(g_cur_region) && holds(act_regions[g_cur_region], act); }

bool check_act_range_in_all_region(int act) {
    return std::ranges::any_of(act_regions, [act](const _act_region& region) { return holds(region, act); });
}

// Narrower than the check above: act 735 lies in a region but fails here, because only the normal
// region and the tower are enabled in REGIONS.
bool check_act_range_in_all_region_enabled(int act) {
    return std::ranges::any_of(act_regions,
                               [act](const _act_region& region) { return region.enabled && holds(region, act); });
}

bool check_map_id_in_cur_region(int map) {
    // The normal region spans several maps, one per chapter, so 0 to 5 are accepted; other regions
    // have exactly one.
    if (g_cur_region == ACT_REGION_NORMAL) return map >= 0 && map < CHAPTER_NUM;
    return map == act_regions[g_cur_region].map_id;
}

bool check_is_an_end_act(int act) {
    return std::ranges::any_of(act_regions, [act](const _act_region& region) { return region.end_act == act; });
}

bool is_boss_stage(int act) {
    // An act is a boss stage when the next act opens another chapter, as 29 does before 30. Act
    // 419 is named separately because chapter_of puts 420 in the same chapter. Acts beyond it, the
    // tower's included, give false.
    return act == LAST_NORMAL_ACT || (act >= 0 && act < LAST_NORMAL_ACT && chapter_of(act) != chapter_of(act + 1));
}

HardLevel get_tower_hard_level(int act) {
    // Acts 450 to 539 give tier 0, 540 to 629 tier 1 and 630 to 719 tier 2. The clamp keeps other
    // acts inside the enum, so the result can index a table of names.
    return static_cast<HardLevel>(std::clamp((act - FIRST_TOWER_ACT) / TOWER_FLOOR_NUM, 0, HARD_LEVEL_NUM - 1));
}

const char* get_hard_level_name(HardLevel tier) {
    // Indexed by tier, so the order must follow HardLevel, and the tier must be one of its three
    // values.
    static constexpr std::array<int, HARD_LEVEL_NUM> NAMES{TXT_LEVEL_NORMAL, TXT_LEVEL_HARD, TXT_LEVEL_HELL};
    return g_lang_txt[NAMES[tier]];
}

int get_act_xmap(int act) {
    if (!is_region(g_cur_region)) {
        engine::log("Error, get_act_xmap g_cur_region out of range\n");
        return 0;
    }
    // Outside the normal region the act is not looked at: the map belongs to the region as a
    // whole.
    if (g_cur_region != ACT_REGION_NORMAL) return act_regions[g_cur_region].map_id;
    if (act > LAST_NORMAL_ACT) {
        engine::log("Error. get_act_xmap, region_normal, act_id out of range\n");
        return 0;
    }
    return chapter_of(act);
}

int get_actid_in_stage(int act) {
    // Act 450 in the tower is number 1. In the normal region counting restarts with each chapter:
    // act 89 is 89 + 1 - 30 = 60, and act 90 is 1 again.
    if (g_cur_region != ACT_REGION_NORMAL) return act + 1 - act_regions[g_cur_region].begin_act;
    return act > LAST_NORMAL_ACT ? 1 : act + 1 - CHAPTER_FIRST_ACT[chapter_of(act)];
}

int get_act_num_inline(int map) {
    // Three rows of this length make up a map's acts: chapter 0 has 30 acts, so 10 per row,
    // chapters 1 and 2 have 60, and chapters 3 to 5 and the tower's tiers have 90.
    if (map == 1 || map == 2) return 20;
    return map >= 3 && map <= MAP_TOWER ? 30 : 10;
}

int get_stage_map_width(int act) {
    // Guards the index into g_stage; the second check turns away acts that fall into a gap between
    // regions.
    if (!is_act(act)) {
        engine::log("Error, get_stage_map_width stage_num out of range\n");
        return 0;
    }
    if (!check_act_range_in_all_region(act)) {
        engine::log("Error, get_stage_map_width stage_num out of range p 2\n");
        return 0;
    }
    return static_cast<int>(g_x_evt_grp[g_stage[act].ev_array_id].step_num);
}

int get_cur_stage_map_width() { return get_stage_map_width(g_cur_act); }

RegionActs region_acts(int _act_region::*field) {
    RegionActs acts{};
    // The member pointer serves as the function that is applied to each region, so one routine can
    // read whichever field is asked for.
    std::ranges::transform(act_regions, acts.begin(), field);
    return acts;
}

void save_reachable_act_in_all_region() {
    // The current region's row may lag behind the live value. Without this step the save would get
    // the older frontier.
    sync_cur_region(g_cur_act, g_reachable_act);
    std::ranges::copy(region_acts(&_act_region::reachable_act), std::begin(s_g_stat.reachable_act));
}

void restore_reachable_act_in_all_region(const RegionActs& acts) {
    restore_in_all_regions(acts, &_act_region::reachable_act, g_reachable_act, "reachable_act");
}

void restore_cur_act_in_all_region(const RegionActs& acts) {
    restore_in_all_regions(acts, &_act_region::cur_act, g_cur_act, "cur_act");
}
