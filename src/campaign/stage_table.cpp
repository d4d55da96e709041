/*
 * Fills the table of stages from STAGE_ROWS, checks it, and supplies the tower's bonus
 * percentages. init_all_stages copies the rows and runs the checks, which write to the log and
 * reject nothing. Those checks ask the region table which acts are enabled, so init_regions has to
 * come first; otherwise no act is checked. Spawning code later reads units through
 * get_STAGE_ROCK_by_xev_rock_type and bonuses through the two get_tower_extra functions, which
 * need init_tower_attr_inc_array to have run.
 */
#include "campaign/stage_table.h"

#include <algorithm>

#include "battle/rules/unit_kinds.h"
#include "campaign/event_groups.h"
#include "data/stage_rows.h"
#include "data/unit_ids.h"
#include "engine/log.h"
#include "units/equipment.h"
#include "units/sub_types.h"

// Indexed by act id across all regions. Entries without a row keep their initial values.
std::array<STAGE, ACT_NUM> g_stage;
// Percentages by tower act, counted from 0. Entry 0 is never written and stays at zero, so the
// lowest floor adds nothing.
std::array<TowerIncrease, TOWER_ACT_NUM> tower_attr_inc_rate;
// Counts stages without a key unit; the other faults are logged but not counted.
int error_counter = 0;

namespace {

constexpr int HIGHEST_STAGE_LEVEL = 150;

// Of the slots that are validated, from slot 1 on: all but the goblin's.
constexpr std::array SLOT_NAMES{"low_combat_1", "low_archer_1", "low_magic_1",   "high_combat_1", "high_archer_1",
                                "high_magic_1", "cure_1",       "assist_1",      "tower_1",       "low_combat_2",
                                "low_archer_2", "low_magic_2",  "high_combat_2", "high_archer_2", "high_magic_2",
                                "cure_2",       "assist_2",     "tower_2",       "wall",          "key",
                                "key2",         "key3",         "key4",          "key5",          "key6"};

// The name under which the log reports the item when the unit may not carry it; null when it may.
const char* misfit_item(int eq_type, int r_type, int sub_type) {
    const auto is_one_of = [r_type](std::initializer_list<int> types) { return std::ranges::count(types, r_type) > 0; };
    // Turns a fit into null and a misfit into the words for the log.
    const auto unless = [](bool fits, const char* words) { return fits ? nullptr : words; };
    // Used in both directions: the healing types are the only ones allowed EQ_PRAY_BOOK and are
    // barred from EQ_CRACK_GOD and EQ_THUNDER_RING.
    const bool heals = is_one_of({R_TYPE_PRIEST, R_TYPE_HERO3, R_TYPE_MERMAID});
    switch (eq_type) {
        case EQ_WIND_BLESS:
        case EQ_SIVLER_ARROW: return unless(get_is_archer(r_type, sub_type), "EQ_WIND_BLESS or EQ_SIVLER_ARROW");
        case EQ_CRACK_GOD: return unless(!heals, "EQ_CRACK_GOD");
        case EQ_THUNDER_RING:
            return unless(
                !heals && !is_one_of({R_TYPE_HERO5, R_TYPE_VAPOREON, R_TYPE_FLAREON, R_TYPE_WIND, R_TYPE_ATHENA}),
                "EQ_THUNDER_RING");
        case EQ_GOD_AREA: return unless(!get_is_boss(r_type), "EQ_GOD_AREA");
        case EQ_ATHENA_SHIELD:
        case EQ_ATHENA_STAFF: return unless(r_type == R_TYPE_ATHENA, "EQ_ATHENA_SHIELD or EQ_ATHENA_STAFF");
        case EQ_PRAY_BOOK: return unless(heals, "EQ_PRAY_BOOK");
        case EQ_HERO2_RING: return unless(r_type == R_TYPE_HERO2, "EQ_HERO2_RING");
        case EQ_HERO1_SWORD: return unless(r_type == R_TYPE_HERO1, "EQ_HERO1_SWORD");
        case EQ_HERO3_CUP: return unless(r_type == R_TYPE_HERO3, "EQ_HERO3_CUP");
        case EQ_HERO4_BOW: return unless(r_type == R_TYPE_HERO4, "EQ_HERO4_BOW");
        case EQ_HERO5_DARKCUP: return unless(r_type == R_TYPE_HERO5, "EQ_HERO5_DARKCUP");
        case EQ_NINJA_BLADE: return unless(r_type == R_TYPE_NINJA, "EQ_NINJA_BLADE");
        // Items not named above may go to any unit.
        default: return nullptr;
    }
}

void check_stage(int act) {
    const STAGE& stage = g_stage[act];
    if (stage.stage_lv > HIGHEST_STAGE_LEVEL) {
        engine::log("Error,check_all_stages, stage_lv out of range, stage=%d, stage_lv=%d\n", act, stage.stage_lv);
    }
    // Levels are expected not to fall from one act to the next. Equal levels pass, and act 0 has
    // no predecessor to compare with.
    if (act > 0 && stage.stage_lv < g_stage[act - 1].stage_lv) {
        engine::log("Warning, check_all_stages, g_stage[%d].stage_lv(%d) > g_stage[%d].stage_lv(%d)\n", act - 1,
                    g_stage[act - 1].stage_lv, act, stage.stage_lv);
    }
    // Names and slots are paired by position, so the order of SLOT_NAMES must match the slots. The
    // loop ends with the names, which leaves the goblin's slot out.
    for (std::size_t i = 0; i < SLOT_NAMES.size(); ++i) {
        const STAGE_ROCK& unit = stage.slots[i];
        check_all_stages_helper(unit.r_type, unit.eq_type, unit.eq_lv, unit.sub_type, act, SLOT_NAMES[i]);
    }
    // A key unit is needed in every enabled act, so an empty key slot is an error here, while
    // other slots may be empty.
    if (stage.slot(XEV_ROCK_KEY).r_type == R_TYPE_NONE) {
        engine::log("Error, check_all_stages, stage=%d, key_type=0!\n", act);
        engine::log("Error, check_all_stages, error_counter=%d\n", ++error_counter);
    }
    if (stage.ev_array_id == XEV_GROUP_NO) {
        engine::log("Error, check_all_stages, ev_array_id is XEV_GROUP_NO, stage=%d, ev_array_id=XEV_GROUP_NO\n", act);
    } else if (stage.ev_array_id >= XEV_GROUP_NUM) {
        engine::log("Error, check_all_stages, ev_array_id out of range, stage=%d, ev_array_id=%d\n", act,
                    stage.ev_array_id);
    }
}

int tower_attack_increase(int i) {
    // The result is a percentage that climbs in stretches: 7 at 79, 8 at 80, 10 at 90, 30 at 110,
    // 51 at 152 and 60 at 179. It jumps to 73 at 180, where the third tier begins, and then grows
    // by 3 per floor up to 340 at 269. Integer division makes the plateaus, such as 0 for floors 0
    // to 9.
    if (i < 80) return i / 10;
    if (i < 90) return 8 + (i - 80) / 5;
    if (i < 111) return i - 80;
    if (i < 153) return 31 + (i - 111) / 2;
    if (i < 180) return 52 + (i - 153) / 3;
    return 73 + 3 * (i - 180);
}

// What floor i adds to the floor below it.
int tower_life_step(int i) {
    // These steps add up to 10 at floor 5, 68 at 63, 300 at 179, 820 at 259 and 1070 at 269, which
    // fits the 16-bit rate. Changing an early step shifts the total of each floor above it.
    if (i < 6) return 2;
    if (i < 64) return 1;
    if (i < 180) return 2;
    // The step itself grows by 1 every ten floors: 3 for 180 to 189, up to 10 for 250 to 259.
    if (i < 260) return 3 + (i - 180) / 10;
    return i < 265 ? 20 : 30;
}

int tower_extra(const char* caller, std::uint16_t TowerIncrease::*rate, int tower_act_id, int value) {
    if (tower_act_id < 0 || tower_act_id >= TOWER_ACT_NUM) {
        engine::log("Error, %s tower_act_id out of range\n", caller);
        return 0;
    }
    // The rate is a percentage and the result is only the addition, not the new total. Rate 10 on
    // a value of 250 gives 25; on a value of 9 it gives 0, as the fraction is dropped. A negative
    // value yields 0, so the bonus never weakens a unit.
    return std::max(tower_attr_inc_rate[tower_act_id].*rate * value / 100, 0);
}

void check_never_falls(const char* column, std::uint16_t TowerIncrease::*rate, int i) {
    // Needs i of at least 1, because it looks at the entry before. Equal neighbours are fine, as
    // the attack plateaus produce them.
    if (tower_attr_inc_rate[i].*rate >= tower_attr_inc_rate[i - 1].*rate) return;
    engine::log("### Error, check_tower_attr_inc_array, tower_attr_inc_rate[%d].%s < tower_attr_inc_rate[%d].%s\n", i,
                column, i - 1, column);
}

}  // namespace

void init_all_stages() {
    for (const StageRow& row : STAGE_ROWS) {
        STAGE& stage = g_stage[row.act];
        stage.stage_lv = row.stage_lv;
        stage.ev_array_id = row.ev_array_id;
        for (const StageRow::Unit& unit : row.units) {
            // Unit entries marked XEV_ROCK_NO are unused places in the row and are skipped. Slots
            // that the row does not name keep what they held.
            if (unit.slot != XEV_ROCK_NO)
                stage.slot(unit.slot) = {unit.r_type, unit.eq_type, unit.eq_lv, unit.sub_type};
        }
    }
    // Runs after the whole table is filled, because a stage is also compared with the act before
    // it.
    check_all_stages();
}

void check_all_stages() {
    for (int act = 0; act < ACT_NUM; ++act) {
        // Acts in gaps or in regions without content would only fill the log with missing keys.
        if (check_act_range_in_all_region_enabled(act)) check_stage(act);
    }
}

void check_all_stages_helper(int r_type, int eq_type, int eq_lv, int sub_type, int stage, const char* instruction) {
    // Faults are independent of each other, so one unit can produce several lines. The item name
    // is filled in only for a misfit.
    const auto report = [&](const char* fault, const char* field, int value, const char* item = "") {
        engine::log("####Error, check_stage_rock %s%s, stage=%d, instruction=%s, %s=%d\n", item, fault, stage,
                    instruction, field, value);
    };
    if (r_type > R_TYPE_MAX) report("r_type out of range", "r_type", r_type);
    if (eq_type >= EQ_COUNT) report("eq_type out of range", "eq_type", eq_type);
    if (eq_lv > EQ_MAX_LEVEL) report("eq_lv out of range", "eq_lv", eq_lv);
    if (sub_type > SUB_TYPE_MAX) report("_sub_type out of range", "sub_type", sub_type);
    // SUB_TYPE_NONE suits every type; another value must be one of the two variants of this very
    // type.
    if (sub_type != SUB_TYPE_NONE && sub_type != _get_rock_sub_type(VARIANT_A, r_type) &&
        sub_type != _get_rock_sub_type(VARIANT_B, r_type)) {
        report("_sub_type not belongs to r_type", "sub_type", sub_type);
    }
    if (get_is_building(r_type) && eq_type != EQ_NO) report("building has a eq", "r_type", r_type);
    if (const char* item = misfit_item(eq_type, r_type, sub_type)) report(" give wrong unit", "r_type", r_type, item);
}

const STAGE_ROCK* get_STAGE_ROCK_by_xev_rock_type(int act, int xev_rock_type) {
    // Slot numbers run up to and including STAGE_SLOT_NUM, since they are counted from 1.
    if (xev_rock_type < 0 || xev_rock_type > STAGE_SLOT_NUM || act < 0 || act >= ACT_NUM) {
        engine::log("Error, get_STAGE_ROCK_by_xev_rock_type input param out of range\n");
        return nullptr;
    }
    // Accepts acts of regions that are not enabled, unlike the start-up checks.
    if (!check_act_range_in_all_region(act)) {
        engine::log("Error, get_STAGE_ROCK_by_xev_rock_type stage_num out of range,stage_num=%d\n", act);
        return nullptr;
    }
    // XEV_ROCK_NO gives null without a log line, so callers must test the result. Otherwise the
    // pointer leads into g_stage itself; the caller does not own it, and later changes to the
    // table show through it.
    return xev_rock_type == XEV_ROCK_NO ? nullptr : &g_stage[act].slot(xev_rock_type);
}

void init_tower_attr_inc_array() {
    // Must go upwards from 1: each life rate builds on the entry before it, while the attack rate
    // comes from the index alone. Running it again gives the same table.
    for (int i = 1; i < TOWER_ACT_NUM; ++i) {
        tower_attr_inc_rate[i].attack_inc_rate = tower_attack_increase(i);
        tower_attr_inc_rate[i].str_inc_rate = tower_attr_inc_rate[i - 1].str_inc_rate + tower_life_step(i);
        check_never_falls("attack_inc_rate", &TowerIncrease::attack_inc_rate, i);
        check_never_falls("str_inc_rate", &TowerIncrease::str_inc_rate, i);
    }
}

int get_tower_extra_str(int tower_act_id, int value) {
    // Passes its own name along, so that a range error in the shared helper is logged under the
    // function that was called.
    return tower_extra(__func__, &TowerIncrease::str_inc_rate, tower_act_id, value);
}

int get_tower_extra_att(int tower_act_id, int value) {
    return tower_extra(__func__, &TowerIncrease::attack_inc_rate, tower_act_id, value);
}
