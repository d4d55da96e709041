/*
 * Fills the table of enemy events from EVENT_GROUP_ROWS and checks it for contradictions.
 * reset_x_evts clears all events and then writes them group by group, arming each through
 * active_x_evt, which refuses one that is still armed; the clearing therefore has to come first.
 * The check walks the finished table, so it belongs after a reset. It puts each armed event
 * through general rules on place, slots and numbers, then through the rules of its type, and stops
 * at the first one broken.
 */
#include "campaign/event_groups.h"

#include <algorithm>
#include <span>
#include <utility>

#include "battle/rules/grid.h"
#include "data/event_rows.h"
#include "engine/log.h"

std::array<X_Evt_Grp, XEV_GROUP_NUM> g_x_evt_grp;

namespace {

constexpr int LAST_EVENT_TYPE = 7;  // passes the validation, though nothing runs it
constexpr int MOST_UNITS = 100;
constexpr int MOST_EXTRA_LEVELS = 49;
constexpr int MOST_TIMES = 30;
// Exceeding this only draws a warning; the event still counts as valid.
constexpr int LONG_DISTANCE = 30;
constexpr int SHORTEST_MAP = 20;
// In-array events give a chance in tenths instead of a count, so 10 means certainty.
constexpr int CERTAIN_TENTHS = 10;

// Where the last valid event of the group being checked ended.
int g_previous_pos_end = 0;

void fill_event(int grp, int n, const EventRow& row) {
    X_Evt& evt = g_x_evt_grp[grp].ev[n];
    evt.do_times_each_pos = row.times;
    std::ranges::copy(row.slots, evt.r_random_type.begin());
    // Counts the filled slots: six slots of which four are XEV_ROCK_NO leave 2. The x_random range
    // is not set here and keeps its cleared value of 0 to 0.
    evt.r_random_type_num = row.slots.size() - std::ranges::count(row.slots, XEV_ROCK_NO);
    evt.r_num_random_min = row.count.first;
    evt.r_num_random_max = row.count.last;
    evt.r_lv_inc = row.extra_levels;
    evt.x = row.column;
    evt.y = row.row;
    evt.y_random_begin = row.rows.first;
    evt.y_random_end = row.rows.last;
    evt.r_mov_policy = row.policy;
    // Sets the type and the positions and raises the active flag, after the other fields are in
    // place.
    active_x_evt(grp, n, row.type, row.positions.first, row.positions.last);
}

// Logs the text, which may take the numbers, unless the rule holds.
bool require(bool holds, const char* text, int first = 0, int second = 0) {
    if (!holds) engine::log(text, first, second);
    // Handing the verdict back lets the rules be chained with &&: the first broken one is logged
    // and those after it are not tested.
    return holds;
}

// Both ends belong to the range.
constexpr bool within(int value, int first, int last) { return value >= first && value <= last; }

bool check_place(const X_Evt& evt) {
    // -1 passes for x and y because it stands for no fixed place; whether a type allows that is
    // left to check_shape.
    return require(within(evt.x, -1, GRID_COLS - 1), "########Error,ev->x out of range\n") &&
           require(within(evt.y, -1, GRID_ROWS - 1), "########Error,ev->y out of range\n") &&
           require(within(evt.x_random_begin, 0, GRID_COLS - 1), "########Error,ev->x_random_begin out of range\n") &&
           require(within(evt.x_random_end, 0, GRID_COLS - 1), "########Error,ev->x_random_end out of range\n") &&
           require(evt.x_random_begin <= evt.x_random_end, "########ev->x_random_begin > ev->x_random_end\n") &&
           require(within(evt.y_random_begin, 0, GRID_ROWS - 1), "########Error,ev->y_random_begin out of range\n") &&
           require(within(evt.y_random_end, 0, GRID_ROWS - 1), "########Error,ev->y_random_end out of range\n") &&
           require(evt.y_random_begin <= evt.y_random_end, "########ev->y_random_begin > ev->y_random_end\n");
}

bool check_slots(const X_Evt& evt) {
    const int offered = evt.r_random_type_num;
    const auto& slots = evt.r_random_type;
    // The searches give X_EVT_ROCK_TYPE_NUM when nothing is found, so that value means no unknown
    // slot here, and no empty one below.
    const auto first_unknown =
        static_cast<int>(std::ranges::find_if(slots, [](int slot) { return slot > STAGE_SLOT_NUM; }) - slots.begin());
    const auto first_empty = static_cast<int>(std::ranges::find(slots, XEV_ROCK_NO) - slots.begin());
    return require(within(offered, 1, X_EVT_ROCK_TYPE_NUM), "########Error,ev->r_random_type_num out of range\n") &&
           require(first_unknown == X_EVT_ROCK_TYPE_NUM, "########Error,ev->r_random_type[%d] out of range\n",
                   first_unknown) &&
           require(first_empty >= offered, "########Error, r_random_type_num=%d,but r_random_type[%d] is XEV_ROCK_NO\n",
                   offered, first_empty);
}

bool check_numbers(const X_Evt& evt, unsigned step_num) {
    constexpr const char* POSITION_FAULT = "########Error,ev->pos_begin out of range,(%d)\n";
    // Positions count from 0, so with a step_num of 60 the last valid one is 59. A group whose
    // step_num is 0 fails every armed event. The positions are unsigned and need no lower limit.
    return require(evt.pos_begin < step_num, POSITION_FAULT, evt.pos_begin) &&
           require(evt.pos_end < step_num, POSITION_FAULT, evt.pos_end) &&
           require(evt.pos_begin <= evt.pos_end, "########Error,ev->pos_begin > ev->pos_end\n") &&
           require(evt.r_num_random_min <= MOST_UNITS, "########Error,ev->r_num_random_min out of range\n") &&
           require(evt.r_num_random_max <= MOST_UNITS, "########Error,ev->r_num_random_max out of range\n") &&
           require(evt.r_num_random_min <= evt.r_num_random_max,
                   "########Error,ev->r_num_random_min > ev->r_num_random_max\n") &&
           require(evt.r_mov_policy <= MOV_POLICY_LEFT, "########Error,ev->r_mov_policy out of range\n") &&
           require(evt.r_lv_inc <= MOST_EXTRA_LEVELS, "########Error,ev->r_lv_inc seems too big\n") &&
           require(evt.do_times_each_pos <= MOST_TIMES, "########Error,ev->do_times_each_pos out of range\n");
}

bool check_shape(const X_Evt& evt) {
    // Minimum and maximum must both equal the count, which leaves nothing to chance.
    const auto spawns_exactly = [&evt](int count) {
        return evt.r_num_random_min == count && evt.r_num_random_max == count;
    };
    switch (evt.type) {
        case EV_TYPE_LINE_FIXEDX:
            // One unit for each row, both ends included: rows 2 to 5 need a count of 4.
            return require(spawns_exactly(evt.y_random_end - evt.y_random_begin + 1),
                           "########Error,EV_TYPE_LINE_FIXEDX,r_num_random_min or max != num\n");
        case EV_TYPE_SINGLE:
            // A single unit leaves nothing open: one slot, one unit and a fixed cell, and a key
            // only in columns 8 to 10.
            return require(evt.r_random_type_num == 1, "########Error,EV_TYPE_SINGLE,ev->r_random_type_num != 1\n") &&
                   require(spawns_exactly(1), "########Error,EV_TYPE_SINGLE,r_num_random_min or max != 1\n") &&
                   require(evt.x != -1 && evt.y != -1, "########Error,EV_TYPE_SINGLE,ev->x or ev->y out of range\n") &&
                   require(evt.r_random_type[0] != XEV_ROCK_KEY || within(evt.x, 8, 10),
                           "########Error,EV_TYPE_SINGLE, XEV_ROCK_KEY x pos out of range(8-10)\n");
        case EV_TYPE_INARRAY_LINES:
        case EV_TYPE_INARRAY_FRONT:
        case EV_TYPE_INARRAY_BACK:
            // Comparing with its own minimum simply asks that minimum and maximum agree, since the
            // number is one chance and not a range.
            return require(spawns_exactly(evt.r_num_random_min),
                           "########Error,EV_TYPE_INARRAY, ev->r_num_random_min != ev->r_num_random_max\n") &&
                   require(evt.r_num_random_min <= CERTAIN_TENTHS,
                           "########Error,EV_TYPE_INARRAY, ev->r_num_random_min out of range(0-10),num=%d\n",
                           evt.r_num_random_min) &&
                   require(evt.x == -1 && evt.y == -1, "########Error,EV_TYPE_INARRAY, x or y != -1\n") &&
                   require(evt.y_random_begin == 0 && evt.y_random_end == 0,
                           "########Error,EV_TYPE_INARRAY,y_random != 0\n");
        // The remaining types have no rules beyond the general ones.
        default: return true;
    }
}

}  // namespace

void reset_x_evts() {
    // Without this, a second reset would find the events still armed, and active_x_evt would
    // refuse to arm them anew.
    clear_all_x_evt();
    for (int grp = 0; grp < XEV_GROUP_NUM; ++grp) {
        g_x_evt_grp[grp].step_num = EVENT_GROUP_ROWS[grp].step_num;
        // Events take the slots from 0 upwards in the order of their rows; the slots after the
        // last row stay inactive.
        for (int n = 0; const EventRow& row : EVENT_GROUP_ROWS[grp].events) fill_event(grp, n++, row);
    }
}

void clear_an_x_evt(X_Evt& evt) {
    // Position range, type and policy survive; all else returns to the struct's defaults, so the
    // event is disarmed and its firing record is NEVER_FIRED again. The new value is complete
    // before it is assigned, so reading evt inside the braces works.
    evt = {.pos_begin = evt.pos_begin, .pos_end = evt.pos_end, .type = evt.type, .r_mov_policy = evt.r_mov_policy};
}

void clear_all_x_evt() {
    // Each group keeps its step_num; only its events are cleared.
    for (X_Evt_Grp& group : g_x_evt_grp) std::ranges::for_each(group.ev, clear_an_x_evt);
}

void active_x_evt(int grp, int n, int type, int pos_begin, int pos_end) {
    if (!require(within(n, 0, X_EVT_NUM - 1), "active_x_evt,n>=X_EVT_NUM, begin,end[%d-%d]\n", pos_begin, pos_end))
        return;
    X_Evt& evt = g_x_evt_grp[grp].ev[n];
    // A refused event keeps the type and range it was first armed with.
    if (!require(!evt.active, "Error,ev is re-active!, begin=%d,end=%d\n", pos_begin, pos_end)) return;
    evt.pos_begin = pos_begin;
    evt.pos_end = pos_end;
    evt.type = type;
    evt.active = 1;
}

bool check_xevt(const X_Evt& evt, int grp) {
    // Unused slots count as valid and leave g_previous_pos_end alone.
    if (!evt.active) return true;
    const bool valid = require(within(evt.type, EV_TYPE_SINGLE, LAST_EVENT_TYPE),
                               "########Error,ev->type out of range (%d)\n", evt.type) &&
                       check_place(evt) && check_slots(evt) && check_numbers(evt, g_x_evt_grp[grp].step_num) &&
                       check_shape(evt);
    if (!valid) return false;
    // Positions 10 to 40 pass silently, 10 to 41 draw the warning.
    if (evt.pos_end - evt.pos_begin > LONG_DISTANCE)
        engine::log("Warning, there is a long distance ev. ev pos[%d-%d]\n", evt.pos_begin, evt.pos_end);
    // The exchange stores this end and compares it with the one before, whichever is larger. For
    // ends of 20, 35, 30 and 32 only the third warns, as 32 is measured against 30. Events that
    // failed above never get this far.
    if (evt.pos_end < std::exchange(g_previous_pos_end, evt.pos_end))
        engine::log("Warning, back ev is written in front. ev pos[%d-%d]\n", evt.pos_begin, evt.pos_end);
    return true;
}

bool chk_all_xevts() {
    engine::log("begin check all xevts\n");
    for (int grp = 0; grp < XEV_GROUP_NUM; ++grp) {
        const X_Evt_Grp& group = g_x_evt_grp[grp];
        engine::log("check g_x_evt_grp[%d] ev....\n", grp);
        // XEV_GROUP_NO is empty by design, so its width is not judged.
        if (grp != XEV_GROUP_NO && group.step_num < SHORTEST_MAP) {
            engine::log("Error happen, chk_all_xevts: g_x_evt_grp[%d].step_num = %d too small,maybe not init\n", grp,
                        static_cast<int>(group.step_num));
        }
        // Starts afresh for each group, so its first event is not compared with the end of the
        // group before.
        g_previous_pos_end = 0;
        for (int n = 0; n < X_EVT_NUM; ++n) {
            const X_Evt& evt = group.ev[n];
            if (!check_xevt(evt, grp))
                engine::log("Error happen,chk_all_xevts: ev[%d][%d],pos[%d-%d]\n", grp, n, evt.pos_begin, evt.pos_end);
        }
    }
    engine::log("xevts check end\n");
    return true;
}
