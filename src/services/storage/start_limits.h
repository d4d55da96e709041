#pragma once

#include <array>
#include <cstdint>

inline constexpr const char* BOOT_FILE = "qzrwbtin";

struct boot_info {
    std::int32_t year, month, day, hour, min;  // of the last count
    std::int32_t boot_times;                   // starts in that clock hour after the first
    std::int32_t start_year, start_month, start_day, start_hour, start_min, start_sec;
    std::array<std::int32_t, 3> start_times;  // seconds of the start day, oldest first; -1 is none
};
static_assert(sizeof(boot_info) == 60);

extern boot_info g_boot_info;

void reset_boot_info(bool clear_boot_times, bool record_start);
void clear_boot_info();
void dump_boot_info();
void init_boot_info_and_create_file(int year, int month, int day, int hour, int min, int sec);

bool check_boot_times_reach_limit_this_hour();
bool check_if_game_start_frequently();
