/*
 * Finds today's date online and works out which daily rewards and holiday activities apply.
 * get_curl_time tries the game server, then two public time services, until one gives a date. Each
 * path fills g_login_reward_info through set_today, and accept_today then derives the flags and
 * sets g_get_url_date_ok. reset_daily_task relies on that result, so it has to run after
 * get_curl_time.
 */
#include "services/online/calendar.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>

#include "engine/log.h"
#include "services/online/game_server.h"
#include "services/online/transport.h"
#include "services/settings.h"
#include "services/storage/concealed.h"
#include "services/storage/local_date.h"
#include "services/storage/stored_values.h"

login_reward_info g_login_reward_info;
// 1 only after a source has given a valid date; reset_daily_task renews nothing without it.
int g_get_url_date_ok = 0;
// 1 once a reply has been taken, good or bad, so that a second reply for the same request is
// refused.
int g_url_get_finish = 0;

namespace {

// The first second past the year 9999. Staying below it keeps the conversion to an integer within
// range.
constexpr double END_OF_YEAR_9999 = 253'402'300'800.0;
constexpr std::size_t MIN_TIME_REPLY_LENGTH = 26;
constexpr std::size_t MAX_TIME_REPLY_LENGTH = 999;

// The member pointer names the flag a holiday controls, so one table serves both to set the flags
// and to read them. Both days are inclusive and lie in one month; a holiday that crosses a month's
// end would need two rows.
struct Holiday {
    const char* name;
    int login_reward_info::*flag;
    int month;
    int first_day;
    int last_day;
};

constexpr Holiday HOLIDAYS[] = {
    {"5.1", &login_reward_info::may_day_on, 5, 1, 7},
    {"10.1", &login_reward_info::national_day_on, 10, 1, 7},
    {"new year", &login_reward_info::new_year_on, 1, 1, 3},
    {"love", &login_reward_info::love_day_on, 3, 14, 14},
    {"Christmas", &login_reward_info::christmas_on, 12, 24, 30},
};

void set_today(int month, int day, int weekday) {
    g_login_reward_info.month = month;
    g_login_reward_info.day = day;
    g_login_reward_info.weekday = weekday;
    engine::log("mon:%d,day:%d,weekday:%d\n", month, day, weekday);
}

// Call set_today first: the reward and holiday flags are worked out from the month, day and
// weekday it stores.
void accept_today() {
    update_reward_info();
    g_get_url_date_ok = 1;
}

// Both flags must be cleared before each source. Otherwise the finished mark of a failed source
// would make take_time_reply refuse the next one's reply.
void begin_date_source() {
    g_url_get_finish = 0;
    g_get_url_date_ok = 0;
}

// The checks that the replies of both services share. `noun` is what the service's log lines call the text.
bool take_time_reply(const char* reply, const char* caller, const char* noun) {
    if (g_url_get_finish == 1) return false;
    // Set before the checks, so a malformed reply also uses up the request.
    g_url_get_finish = 1;
    if (!reply) {
        engine::log("Error,%s json_string is null\n", caller);
        return false;
    }
    const std::string_view text = reply;
    if (text.size() > MAX_TIME_REPLY_LENGTH) {
        engine::log("Error, %s, %s len is too long\n", caller, noun);
    } else if (text.size() < MIN_TIME_REPLY_LENGTH) {
        engine::log("Error, %s, %s len is too small\n", caller, noun);
    } else if (!text.starts_with('{')) {
        engine::log("Error,%s ptr is wrong1\n", caller);
    } else if (!text.ends_with('}')) {
        engine::log("Error,%s ptr is wrong1.5\n", caller);
    } else {
        return true;
    }
    return false;
}

bool is_date(int year, int month, int day) {
    // The calendar types hold narrow fields, so the ranges come first.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return false;
    // Catches days the month does not have, such as 31 April or 29 February in a common year.
    return (std::chrono::year(year) / month / day).ok();
}

// An empty result means that the service's host is not set, and the caller then skips the request.
std::string time_service_url(int service) {
    const Settings& settings = g_settings;
    if (service == TIME_ZONE_SERVICE) {
        if (settings.time_zone_host.empty()) return "";
        return settings.scheme + "://" + settings.time_zone_host +
               "/?zone=Asia/Shanghai&format=json&key=" + url_escape(settings.time_zone_key);
    }
    if (settings.geo_time_host.empty()) return "";
    return settings.scheme + "://" + settings.geo_time_host +
           "/timezoneJSON?lat=40.0&lng=115.0&username=" + url_escape(settings.geo_time_account);
}

// A service that refuses a request tends to quote it.
std::string for_the_log(const std::string& reply) {
    const std::string& key = g_settings.time_zone_key;
    // The key travels escaped in the address, so a quoted copy may be in either form; both are
    // looked for.
    const bool quotes_key =
        !key.empty() && (reply.find(key) != std::string::npos || reply.find(url_escape(key)) != std::string::npos);
    return quotes_key ? concealed(reply) : reply;
}

bool date_from_game_server() {
    begin_date_source();
    // The timestamp is turned into text so that it passes through the same parsing and range check
    // as a service's reply. A failed request never reaches update_day_info.
    if (get_info_from_server() == REQUEST_OK && update_day_info(std::to_string(g_req1_ret_info.timestamp).c_str())) {
        g_url_get_finish = 1;
        accept_today();
    }
    engine::log(g_get_url_date_ok ? "get_info_from_shareserver success\n" : "get_info_from_shareserver fail\n");
    return g_get_url_date_ok;
}

bool date_from_service(TimeService service) {
    begin_date_source();
    engine::log("try to get curl_time from url_%d\n", service);
    try_to_get_url_time_from_extra_url(service);
    if (g_get_url_date_ok) {
        engine::log("url_%d get time success\n", service);
    } else {
        engine::log(service == GEO_TIME_SERVICE ? "url_2 get time fail.\n" : "url_1 get time fail\n");
    }
    // Judged by the date flag and not by the return value of the request, which is 1 for any reply
    // received.
    return g_get_url_date_ok;
}

}  // namespace

void get_curl_time() {
    // Clears the flags of an earlier run, since update_reward_info raises holiday flags but does
    // not lower them.
    init_login_reward_info();
    // Stops at the first source that gives a date: the time zone service is asked only when both
    // the game server and the geo service have failed.
    if (!date_from_game_server() && !date_from_service(GEO_TIME_SERVICE)) date_from_service(TIME_ZONE_SERVICE);
}

int try_to_get_url_time_from_extra_url(int service) {
    const std::string url = time_service_url(service);
    if (url.empty()) {
        engine::log("try_to_get_url_time_from_extra_url, no host is set for service %d\n", service);
        return 0;
    }
    const auto reply = get_from_url(url, "try_to_get_url_time_from_extra_url");
    if (!reply) return 0;
    engine::log("##### extra_url data:%s\n", for_the_log(*reply).c_str());
    if (service == TIME_ZONE_SERVICE) {
        write_time_url_1(reply->c_str());
    } else {
        write_time_url_2(reply->c_str());
    }
    return 1;
}

void write_time_url_1(const char* reply) {
    if (!take_time_reply(reply, "write_time_url_1", "json_string")) return;
    const std::string_view text = reply;
    const auto word = text.find("timestamp");
    const auto start = word + std::string_view("timestamp\":").size();
    // Skips the 11 characters of the word, its closing quote and the colon. If the word is missing
    // the sum wraps round, which does no harm because npos is tested first.
    if (word == std::string_view::npos || start >= text.size()) {
        engine::log("write_time_url_1 return str error\n");
        return;
    }
    // Takes everything up to the next closing brace. If other fields follow the number, strtod
    // stops at the first character that does not belong to it.
    const std::string value(text.substr(start, text.find('}', start) - start));
    if (to_timestamp(std::strtod(value.c_str(), nullptr)) == 0) {
        engine::log("write_time_url_1 return str error, seems timestamp is 0\n");
        return;
    }
    if (update_day_info(value.c_str())) accept_today();
}

void write_time_url_2(const char* reply) {
    if (!take_time_reply(reply, "write_time_url_2", "ptr")) return;
    constexpr std::string_view TIME_KEY = "\"time\":";
    const std::string_view text = reply;
    const auto key = text.find(TIME_KEY);
    if (key == std::string_view::npos) {
        engine::log("Error, write_time_url_2 ptr is wrong2\n");
        return;
    }
    // A second sign that this is a full answer from the service and not just some text with a time
    // in it.
    if (text.find("countryName") == std::string_view::npos) {
        engine::log("Error, write_time_url_2 ptr is wrong3\n");
        return;
    }
    // The format skips the value's opening quote.
    int year = 0;
    int month = 0;
    int day = 0;
    // A value that starts with "2024-05-03 gives 2024, 5 and 3; the time of day after it is not
    // read. The widths limit how many digits each number can take, and all three must be found.
    if (std::sscanf(reply + key + TIME_KEY.size(), "%*c%5d-%3d-%2d", &year, &month, &day) != 3 ||
        !is_date(year, month, day)) {
        engine::log("write_time_url_2 return str error\n");
        return;
    }
    engine::log("year,month,day is %d-%d-%d\n", year, month, day);
    // The reply's date is used without a weekday, so it is worked out here. It counts from Sunday
    // as 0, as tm_wday does on the timestamp path.
    set_today(month, day, calculateweekday(year, month, day));
    accept_today();
}

// 0 stands for "no valid time": negative values, NaN and anything past the year 9999 give it, and
// so does a fraction below 1, because the decimals are cut off.
std::uint64_t to_timestamp(double seconds) {
    return seconds >= 0 && seconds < END_OF_YEAR_9999 ? static_cast<std::uint64_t>(seconds) : 0;
}

void init_login_reward_info() { g_login_reward_info = {}; }

// Stores month, day and weekday only if the timestamp is usable; on failure the earlier values
// stay. The caller still has to call accept_today.
bool update_day_info(const char* timestamp) {
    if (!timestamp) {
        engine::log("Error, update_day_info,param is null\n");
        return false;
    }
    const auto seconds = static_cast<std::time_t>(to_timestamp(std::strtod(timestamp, nullptr)));
    if (seconds == 0) {
        engine::log("Error, update_day_info,timestamp_value is 0\n");
        return false;
    }
    std::tm parts{};
    // Does not apply the device's time zone, so the same timestamp gives the same day on every
    // device.
    if (!gmtime_r(&seconds, &parts)) {
        engine::log("Error,update_login_time, ptm out of range\n");
        return false;
    }
    set_today(parts.tm_mon + 1, parts.tm_mday, parts.tm_wday);
    engine::log("year:%d,hour:%d,min:%d\n", parts.tm_year + 1900, parts.tm_hour, parts.tm_min);
    return true;
}

int calculateweekday(int year, int month, int day) {
    return static_cast<int>(std::chrono::weekday(std::chrono::year(year) / month / day).c_encoding());
}

// With a last day of 14, day 15 makes the reward available and day 14 does not. A last_day below 1
// passes the check and matches no real day, so the reward is available then too.
void check_daily_reward(int last_day, int day) {
    if (day < 1 || day > 31 || last_day > 31) {
        engine::log("Error,check_daily_reward,input param out of range\n");
        return;
    }
    g_login_reward_info.reward_available = day != last_day;
    engine::log(day != last_day ? "daily reward and task can be updated!\n"
                                : "daily reward and task can NOT be updated!\n");
}

void update_reward_info() {
    login_reward_info& today = g_login_reward_info;
    // Compares with the stored day of the last login, which changes only when give_daily_reward
    // records a new one.
    check_daily_reward(g_lastlogin_day, today.day);
    if (is_weekend(today.weekday)) {
        today.weekend_on = 1;
        engine::log("weekend activity is ON\n");
    }
    for (const Holiday& holiday : HOLIDAYS) {
        if (today.month != holiday.month || today.day < holiday.first_day || today.day > holiday.last_day) continue;
        today.*holiday.flag = 1;
        engine::log("%s activity is ON\n", holiday.name);
    }
}

// A plain weekend counts as a holiday here as well.
int check_is_holiday() {
    for (const Holiday& holiday : HOLIDAYS) {
        if (g_login_reward_info.*holiday.flag) return 1;
    }
    return g_login_reward_info.weekend_on != 0;
}

// Hands out nothing itself: it uses up the availability and stores the day. Clearing the flag
// first makes a second call end at the warning.
void give_daily_reward() {
    if (g_login_reward_info.reward_available != 1) {
        engine::log("Warning.give_daily_reward, daily reward is not available\n");
        return;
    }
    g_login_reward_info.reward_available = 0;
    update_lastloginday_info(g_login_reward_info.day);
    engine::log("daily task and reward is updated, login day submitted\n");
}

void reset_daily_task() {
    // Without a confirmed online date nothing is renewed, so the device's own clock cannot bring
    // on a new day.
    if (g_get_url_date_ok == 1 && g_login_reward_info.reward_available == 1) {
        update_all_daily_info(1);
        give_daily_reward();
    }
    // Runs in either case, after a renewal has been made.
    get_all_daily_info();
}
