#pragma once

// Today's date, taken from the network so that the device's clock cannot reopen the daily tasks.

#include <cstdint>

struct login_reward_info {
    int day = 0;
    int weekday = 0;  // 0 is Sunday
    int month = 0;
    int reward_available = 0;
    int weekend_on = 0;
    int may_day_on = 0;
    int national_day_on = 0;
    int new_year_on = 0;
    int love_day_on = 0;
    int christmas_on = 0;
};

enum TimeService : int { TIME_ZONE_SERVICE = 1, GEO_TIME_SERVICE = 2 };

extern login_reward_info g_login_reward_info;
extern int g_get_url_date_ok;
extern int g_url_get_finish;

// Sends the start-up request and, when that brings no date, asks the time services. Blocks.
void get_curl_time();
void reset_daily_task();
int check_is_holiday();

int try_to_get_url_time_from_extra_url(int service);
void write_time_url_1(const char* reply);
void write_time_url_2(const char* reply);

void init_login_reward_info();
bool update_day_info(const char* timestamp);  // false when the text is no date
void update_reward_info();
void check_daily_reward(int last_day, int day);
void give_daily_reward();
int calculateweekday(int year, int month, int day);

// 0 for a count of seconds that lies outside the years 1970 to 9999.
std::uint64_t to_timestamp(double seconds);
