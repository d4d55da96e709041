// The scripts that say when, where and from which roster slot an act's enemies appear.
#pragma once

#include <array>
#include <cstdint>

#include "campaign/stage_table.h"

inline constexpr int X_EVT_NUM = 50;
inline constexpr int XEV_GROUP_NO = 0;
inline constexpr int XEV_GROUP_NUM = 41;  // with the empty XEV_GROUP_NO
inline constexpr int X_EVT_ROCK_TYPE_NUM = 6;

enum EventType : int {
    EV_TYPE_SINGLE = 1,      // one unit at (x, y)
    EV_TYPE_RANDOMY_FIXEDX,  // some units at random rows of column x
    EV_TYPE_LINE_FIXEDX,     // a unit on every row of the range in column x
    EV_TYPE_INARRAY_LINES,   // inside the player's crowded columns
    EV_TYPE_INARRAY_FRONT,   // just in front of the player's army
    EV_TYPE_INARRAY_BACK,    // just behind it
};

struct X_Evt {
    static constexpr std::uint16_t NEVER_FIRED = 0xFFFF;

    std::uint16_t pos_begin = 0;
    std::uint16_t pos_end = 0;
    std::uint8_t do_times_each_pos = 1;

    // These three change while an act runs.
    std::uint8_t cur_pos_do_times = 0;
    std::uint16_t last_queue_position = NEVER_FIRED;
    std::uint8_t active = 0;

    std::uint8_t type = 0;
    std::array<std::uint8_t, X_EVT_ROCK_TYPE_NUM> r_random_type{};  // XEV_ROCK_*
    std::uint8_t r_random_type_num = 1;
    std::uint8_t r_num_random_min = 1;  // for the in-array shapes, the chance in tenths for each empty block
    std::uint8_t r_num_random_max = 1;
    std::uint8_t r_lv_inc = 0;
    std::int8_t x = -1;
    std::int8_t y = -1;
    std::int8_t x_random_begin = 0;
    std::int8_t x_random_end = 0;
    std::int8_t y_random_begin = 0;
    std::int8_t y_random_end = 0;
    std::int8_t r_mov_policy = 0;
};

struct X_Evt_Grp {
    std::uint32_t step_num = 0;  // the map width, in queue positions, of the acts that use the group
    std::array<X_Evt, X_EVT_NUM> ev{};
};

extern std::array<X_Evt_Grp, XEV_GROUP_NUM> g_x_evt_grp;

// Rebuilds the whole table, so that every act starts with freshly armed events.
void reset_x_evts();
void clear_an_x_evt(X_Evt& evt);
void clear_all_x_evt();
void active_x_evt(int grp, int n, int type, int pos_begin, int pos_end);

// Validation only logs: a faulty event stays armed.
bool check_xevt(const X_Evt& evt, int grp);
bool chk_all_xevts();
