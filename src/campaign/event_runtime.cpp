/*
 * Turns the event group of the current act into units on the battle grid. xevts_run offers every
 * event of the group to deal_with_xevt, where take_firing decides from the army's queue position
 * whether it may act now. The event's type then picks a helper that chooses cells, and the helpers
 * place units through xevt_create_rock. Results flow back as visibility flags or sums of them, so
 * a positive total only says that a spawn was tried in a visible column. Firing counters are kept
 * inside the events themselves and so carry over from one call to the next.
 */
#include "campaign/event_runtime.h"

#include "battle/rules/grid.h"
#include "battle/rules/rock.h"
#include "battle/rules/stats.h"
#include "battle/rules/turns.h"
#include "battle/rules/unit_kinds.h"
#include "battle/rules/unit_state.h"
#include "battle/view/effects.h"
#include "battle/view/guide.h"
#include "battle/view/info_text.h"
#include "campaign/event_groups.h"
#include "campaign/regions.h"
#include "campaign/stage_table.h"
#include "data/unit_ids.h"
#include "engine/log.h"
#include "shell/ui/lang.h"
#include "shell/ui/random.h"
#include "shell/ui/sound.h"
#include "units/behaviours/goblin.h"
#include "units/equipment.h"
#include "units/extra_attributes.h"
#include "units/sub_types.h"

namespace {

// The last grid column, GRID_COLS - 1, counts as out of sight.
constexpr int LAST_VISIBLE_COL = GRID_COLS - 2;
constexpr int GUIDE_PRIEST_COL = 7;
// EV_TYPE_INARRAY_LINES fills the columns that hold more player units than this.
constexpr int CROWDED_COLUMN = 2;

// Counts a firing when the event has one left at the army's position.
bool take_firing(X_Evt& evt, int n) {
    const int position = e_a_data.queue_position;
    const auto trace = [&](int step) {
        engine::log("######P%d,g_cur_act=%d, event=%d,queue_position=%d\n", step, g_cur_act, n, position);
    };

    // An event that is still ahead of the army stays active and uses up nothing.
    if (!evt.active || position < evt.pos_begin) return false;
    trace(1);
    // Passing pos_end switches the event off for good as far as this code goes: moving back does
    // not make it active again.
    if (position > evt.pos_end) {
        evt.active = 0;
        return false;
    }
    trace(2);
    // The quota belongs to one position. With pos_begin 10, pos_end 11 and do_times_each_pos 2, an
    // event called every round fires twice at 10, is then refused, and gets two more firings once
    // the position becomes 11.
    if (position != evt.last_queue_position) {
        evt.last_queue_position = static_cast<std::uint16_t>(position);
        evt.cur_pos_do_times = 0;
    } else if (evt.cur_pos_do_times >= evt.do_times_each_pos) {
        return false;
    }
    trace(3);
    // Counted before anything is placed, so a firing that finds no free cell is still spent.
    ++evt.cur_pos_do_times;
    return true;
}

// Takes column before row, while check_rock_on_blk and getrock take row before column. The result
// tells only whether the column is visible; xevt_create_rock may still decline to place a unit.
int spawn_if_free(const X_Evt& evt, int col, int row) {
    if (!check_rock_on_blk(row, col)) return 0;
    xevt_create_rock(evt, col, row);
    return get_xevt_ret(col);
}

int spawn_single(const X_Evt& evt) {
    int col = evt.x;
    // During the buying step of the guide an occupied cell in column 7 moves the spawn to column
    // 8. The test below then looks at the new cell.
    if (check_in_guide_step(GUIDE_STEP_BUY) && col == GUIDE_PRIEST_COL && getrock(evt.y, col)) {
        engine::log("The guide priest postion is not empty, try r_x = 8 place\n");
        ++col;
    }
    // An ordinary unit gives way to whatever stands here. A key unit goes ahead, because
    // xevt_create_rock clears its landing place first.
    if (getrock(evt.y, col)) {
        if (!is_key_slot(evt.r_random_type[0])) {
            engine::log("A EV_TYPE_SINGLE can't create new rock(not key). place not null\n");
            return 0;
        }
        engine::log("Warning, a key rock born in a Not null place\n");
    }
    xevt_create_rock(evt, col, evt.y);
    return get_xevt_ret(col);
}

// The count is an upper limit: rows are drawn independently, so the same row can come up twice,
// and a draw that hits a taken cell is lost rather than repeated.
int spawn_at_random_rows(const X_Evt& evt, int count) {
    int seen = 0;
    for (int i = 0; i < count; ++i) seen |= spawn_if_free(evt, evt.x, RANDOMX(evt.y_random_begin, evt.y_random_end));
    return seen;
}

int spawn_line(const X_Evt& evt) {
    int seen = 0;
    // Both ends of the row range are included, so y_random_begin 1 and y_random_end 3 try three
    // cells.
    for (int row = evt.y_random_begin; row <= evt.y_random_end; ++row) seen |= spawn_if_free(evt, evt.x, row);
    return seen;
}

int fill_column(const X_Evt& evt, int col) {
    int seen = 0;
    for (int row = 0; row < GRID_ROWS; ++row) {
        // Here r_num_random_min is a chance in tenths, not a number of units: with 3, a free cell
        // is filled when the draw from 1 to 10 is 3 or less. Taken cells are skipped before the
        // draw.
        if (check_rock_on_blk(row, col) && evt.r_num_random_min >= RANDOMX(1, 10)) seen += spawn_if_free(evt, col, row);
    }
    return seen;
}

int fill_crowded_columns(const X_Evt& evt) {
    int seen = 0;
    for (int col = FORMATION_FIRST_COL; col <= FORMATION_LAST_COL; ++col) {
        // A column qualifies from three player units on.
        if (get_player_line_rock_num(col) > CROWDED_COLUMN) seen += fill_column(evt, col);
    }
    return seen;
}

int fill_front_column(const X_Evt& evt) {
    const int col = get_player_team_font();
    // Without a front column there is no valid index for fill_column, so the firing ends with no
    // spawn.
    if (col != NO_TEAM_FRONT) return fill_column(evt, col);
    engine::log("Error,get_player_team_font return unexpected value\n");
    return 0;
}

int fill_back_column(const X_Evt& evt) {
    const int col = get_player_team_back();
    if (col != NO_TEAM_BACK) return fill_column(evt, col);
    engine::log("Error,get_player_team_back return unexpected value\n");
    return 0;
}

void crush(Rock* rock) {
    // The label needs the unit's position, and the card update needs its owner, so both come
    // before the removal.
    show_label(LABEL_TYPE_DEAD, rock->pos_x - 67, rock->pos_y - 105);
    if (rock->is_player()) {
        rock->card_stat = CARD_STAT_WOUD;
        ++e_a_data.wounded_count;
    }
    rock->remove_from_battle();
}

// The act cannot be won without its key units, so they land on whatever is in their way.
void clear_key_landing(bool is_boss, int col, int row) {
    const int span = is_boss ? BOSS_SPAN : 1;
    for (int r = row; r < row + span; ++r) {
        for (int c = col; c < col + span; ++c) {
            // Column and row name the first corner, and a boss covers BOSS_SPAN cells from there
            // in both directions. The grid is read again for each cell, after earlier removals.
            Rock* rock = getrock(r, c);
            if (!rock) continue;
            crush(rock);
            engine::log(is_boss ? "broken a rock at boss place\n" : "broken a rock at key rock place\n");
        }
    }
}

bool slot_yields_unit(const STAGE_ROCK* slot) {
    if (!slot || slot->r_type == R_TYPE_NONE) return false;
    if (slot->r_type > R_TYPE_MAX) {
        engine::log("Warning, xevt_create_rock rock type out of range!,rock_type=%d\n", slot->r_type);
        return false;
    }
    // The luck roll is made only for goblin slots; other valid types pass without one.
    return slot->r_type != R_TYPE_GOBLIN || lucky_to_create_goblin();
}

void give_variant(Rock* rock, int sub_type) {
    if (sub_type == SUB_TYPE_NONE) return;
    // A unit type has two variants, and the slot's sub type must be one of them. Otherwise the
    // unit stays in play with the sub type it was spawned with.
    if (sub_type != _get_rock_sub_type(VARIANT_A, rock) && sub_type != _get_rock_sub_type(VARIANT_B, rock))
        return engine::log("####Error,xevt_create_rock rock_sub_type Error\n");
    rock->sub_type = sub_type;
    reset_extra_attr(rock, false);
}

void give_equipment(Rock* rock, const STAGE_ROCK& slot) {
    if (slot.eq_type == EQ_NO) return;
    set_rock_eq(rock, slot.eq_type);
    // A level above the maximum falls back to 0, not to the maximum; the item itself is kept.
    rock->eq_lv = slot.eq_lv <= EQ_MAX_LEVEL ? slot.eq_lv : 0;
    // Life is computed again after the item is on, so that the unit starts at the full value that
    // count_str gives with it.
    rock->life = count_str(rock);
    reset_turn(rock);
}

void strengthen_for_tower(Rock* rock) {
    // Numbers shown to the player start at 1 and the increase table at 0: act 450 is number 1 and
    // uses index 0, act 540 is number 91 and uses index 90.
    int floor = get_actid_in_stage(g_cur_act) - 1;
    if (floor < 0 || floor >= TOWER_ACT_NUM) {
        engine::log("Error, xevt_create_rock wrong tmp_id rang\n");
        floor = 0;
    }
    if (!get_is_building(rock->type)) {
        const int extra_life = get_tower_extra_str(floor, rock->str);
        // Boss and key units get half of the extra life, rounded down, so 25 becomes 12. Buildings
        // skip this block and gain attack only.
        rock->str += rock->is_boss_or_key() ? extra_life / 2 : extra_life;
        rock->life = count_str(rock);
    }
    rock->att += get_tower_extra_att(floor, rock->att);
}

}  // namespace

int xevts_run() {
    // A reference, not a copy: take_firing has to change the counters in the table itself.
    X_Evt_Grp& group = g_x_evt_grp[g_stage[g_cur_act].ev_array_id];
    int seen = 0;
    for (int n = 0; n < X_EVT_NUM; ++n) seen += deal_with_xevt(group.ev[n], n);
    return seen;
}

int deal_with_xevt(X_Evt& evt, int n) {
    // An event that is refused here makes no random draw.
    if (!take_firing(evt, n)) return 0;
    const int count = RANDOMX(evt.r_num_random_min, evt.r_num_random_max);  // drawn whether or not the shape uses it
    switch (evt.type) {
        case EV_TYPE_SINGLE: return spawn_single(evt);
        case EV_TYPE_RANDOMY_FIXEDX: return spawn_at_random_rows(evt, count);
        case EV_TYPE_LINE_FIXEDX: return spawn_line(evt);
        case EV_TYPE_INARRAY_LINES: return fill_crowded_columns(evt);
        case EV_TYPE_INARRAY_FRONT: return fill_front_column(evt);
        case EV_TYPE_INARRAY_BACK: return fill_back_column(evt);
        default: engine::log("error deal_with_xevt, unknow event\n"); return 0;
    }
}

void xevt_create_rock(const X_Evt& evt, int x, int y) {
    // The slot number is drawn once and kept, because it decides below whether the unit counts as
    // a key unit, even if the guide has replaced the type.
    const int slot_number = get_evt_random_type(evt);
    const STAGE_ROCK* slot = get_STAGE_ROCK_by_xev_rock_type(g_cur_act, slot_number);
    if (!slot_yields_unit(slot)) return;

    const int type = deal_with_guide_event_priest(slot->r_type);
    // Landing cells are cleared before the spawn, and the size to clear follows from the final
    // type. Only key slots may push units aside; others stop at an occupied cell.
    if (is_key_slot(slot_number))
        clear_key_landing(get_is_boss(type), x, y);
    else if (getrock(y, x))
        return engine::log("Error, a rock(not boss or key), born at a place has a rock already\n");

    // The spawn takes row before column, the reverse of this function's own parameters. It can
    // yield null, and then nothing below may touch the unit.
    Rock* rock = Rock::spawn(type, get_xevt_lv(evt), evt.r_mov_policy, y, x, CARD_STAT_INBATTLE);
    if (!rock) return;

    // A boss from a key slot is not flagged as key as well.
    if (is_key_slot(slot_number) && !rock->is_boss) rock->set_iskey(true);
    if (slot_number == XEV_ROCK_KEY) {
        key_rock_coming_guide();
        change_music(SOUND_KEYCOMING);
    }
    // Variant and equipment come before the tower bonus, which adds percentages of the strength
    // and attack the unit has by then. The last reset_turn runs after all of these changes.
    give_variant(rock, slot->sub_type);
    give_equipment(rock, *slot);
    if (type == R_TYPE_GOBLIN) {
        set_goblin_gems_buff(rock);
        ingame_infomation_bottomscreen_show(g_lang_txt[TXT_GOBLIN_APPEARS], 5);
    }
    if (g_cur_region == ACT_REGION_TOWER) strengthen_for_tower(rock);
    reset_turn(rock);
}

// Needs at least one listed slot, since the upper bound is the count minus one. With three entries
// the index is drawn from 0 to 2.
int get_evt_random_type(const X_Evt& evt) { return evt.r_random_type[RANDOMX(0, evt.r_random_type_num - 1)]; }

int get_xevt_lv(const X_Evt& evt) {
    // This test must come before g_stage is indexed; a bad act gives level 1 instead.
    if (g_cur_act < 0 || g_cur_act >= ACT_NUM) {
        engine::log("Error, get_xevt_lv g_cur_act out of range p1\n");
        return 1;
    }
    if (!check_act_range_in_cur_region(g_cur_act)) {
        engine::log("Error, get_xevt_lv g_cur_act out of range p2\n");
        return 1;
    }
    // Stage level 12 with an increase of 3 gives level 15; a sum of exactly 0 is lifted to 1.
    const int level = g_stage[g_cur_act].stage_lv + evt.r_lv_inc;
    return level == 0 ? 1 : level;
}

// The comparison turns into 1 or 0, which lets callers either add results up or combine them with
// OR.
int get_xevt_ret(int x) { return x <= LAST_VISIBLE_COL; }
