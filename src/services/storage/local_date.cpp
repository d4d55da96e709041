/*
 * Turns the wall clock into local calendar parts and into the day string, of which
 * g_local_today_string keeps a copy that changes only when update_local_today_string runs.
 */
#include "services/storage/local_date.h"

#include <algorithm>
#include <ctime>

#include "engine/clock.h"
#include "engine/log.h"

std::string g_local_today_string;

LocalTime local_now() {
    const std::time_t now = engine::wall_clock();
    std::tm parts{};
    if (!localtime_r(&now, &parts)) return {};
    return {.year = parts.tm_year + 1900,
            .month = parts.tm_mon + 1,
            .day = parts.tm_mday,
            .hour = parts.tm_hour,
            .min = parts.tm_min,
            .sec = parts.tm_sec,
            .weekday = parts.tm_wday};
}

std::string local_day_string() {
    const LocalTime now = local_now();
    // Keeps the year at four digits. Month 3 and day 7 end the string as "-3-7".
    return std::to_string(std::clamp(now.year, 1900, 9999)) + '-' + std::to_string(now.month) + '-' +
           std::to_string(now.day);
}

void update_local_today_string() {
    g_local_today_string = local_day_string();
    engine::log("g_local_today_string update to %s\n", g_local_today_string.c_str());
}
