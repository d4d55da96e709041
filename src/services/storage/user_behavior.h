/*
 * Declares the record of one clock hour and the functions that load, fill, question and store it.
 */
#pragma once

// How often acts were entered in this clock hour. A player who seems stuck is shown a strategy tip.

#include <array>
#include <cstdint>

inline constexpr const char* BEHAVIOR_FILE = "qzrbhvr";

struct act_entry_record {
    std::int32_t this_record_has_used = 0;
    std::int32_t act_id = -1;
    std::int32_t enter_act_times = 0;
    std::int32_t msgbox_times_due_to_enter_this_act = 0;
};

struct user_behavior_record {
    std::int32_t year = 0, month = 0, day = 0, hour = 0;
    std::int32_t enter_act_total_times = 0;
    std::int32_t msgbox_times_due_to_enter_act_totol_times = 0;
    std::int32_t reserv1 = 0, reserv2 = 0, reserv3 = 0, reserv4 = 0, reserv5 = 0, reserv6 = 0;
    std::array<act_entry_record, 30> acts{};
};
// The whole record is handed to the file functions, so its layout matters to stored files. Twelve
// leading integers take 48 bytes and 30 entries of 16 bytes take 480; a field added or dropped
// stops the build here.
static_assert(sizeof(user_behavior_record) == 528);

extern user_behavior_record g_user_behavior_record;

void get_user_behavior();
void new_user_behavior();
void update_user_behavior_in_savefile();
void user_behavior_check_hour_with_reset();
void user_behavior_enter_new_act(int act_id);
bool user_behavior_check_to_show_guard_script_msgbox();
int user_behavior_get_show_msgbox_total_times();
int user_behavior_count_different_act_num();
void user_behavior_dump_data();
