#pragma once

#include <string>

struct LocalTime {
    int year = 0;
    int month = 0;  // 1..12
    int day = 0;
    int hour = 0;
    int min = 0;
    int sec = 0;
    int weekday = 0;  // 0 is Sunday
};

LocalTime local_now();

// Friday, Saturday or Sunday.
constexpr bool is_weekend(int weekday) { return weekday == 5 || weekday == 6 || weekday == 0; }

// Days are kept and compared as "year-month-day" without leading zeros.
std::string local_day_string();

extern std::string g_local_today_string;
void update_local_today_string();
