/*
 * Counts the starts of the game within a clock hour and keeps the times of the last three starts
 * of a day, all in one record held in g_boot_info and in a file. reset_boot_info reads the file,
 * brings the record up to the present and writes it back; a file that cannot be read is made anew
 * with this start as the first. The two checks look only at the record in memory, so
 * reset_boot_info must run before them.
 */
#include "services/storage/start_limits.h"

#include <climits>

#include "engine/log.h"
#include "services/storage/files.h"
#include "services/storage/local_date.h"

boot_info g_boot_info{};

namespace {

constexpr int NO_START = -1;
constexpr int MAX_FURTHER_STARTS_IN_AN_HOUR = 8;
constexpr int FREQUENT_START_SECONDS = 270;

bool read_boot_file(const std::string& path) {
    const auto content = read_whole_file(path);
    if (!content) {
        engine::log("reset_boot_info fopen error, file: %s\n", path.c_str());
        return false;
    }
    std::string_view bytes = *content;
    if (take_record(bytes, g_boot_info)) return true;
    engine::log("reset_boot_info error, read_n != 1, read_n=%lu\n", 0UL);
    return false;
}

// A start is a further one only if year, month, day and hour all match the stored ones; the same
// hour of another day begins again at 0, which stands for the hour's first start.
void count_start(const LocalTime& now, bool clear_boot_times) {
    boot_info& info = g_boot_info;
    if (info.year != now.year || info.month != now.month || info.day != now.day || info.hour != now.hour) {
        engine::log("hour change, set boot_times to 0\n");
        info.boot_times = 0;
    } else if (clear_boot_times) {
        engine::log("hour not change, clear_boot_times is true, set boot_times to 0\n");
        info.boot_times = 0;
    } else if (info.boot_times < INT32_MAX) {
        ++info.boot_times;
    }
}

void note_count_time(const LocalTime& now) {
    boot_info& info = g_boot_info;
    info.year = now.year;
    info.month = now.month;
    info.day = now.day;
    info.hour = now.hour;
    info.min = now.min;
}

void note_start_time(const LocalTime& now) {
    boot_info& info = g_boot_info;
    // The times are seconds of one day and cannot be compared across midnight, so a new day drops
    // the old ones.
    if (info.start_year != now.year || info.start_month != now.month || info.start_day != now.day) {
        info.start_times.fill(NO_START);
    }
    // The right side is built in full before it is assigned, so the shift reads the old values. A
    // day's first start at 10:00:00 gives -1, -1, 36000.
    info.start_times = {info.start_times[1], info.start_times[2], now.hour * 3600 + now.min * 60 + now.sec};
    info.start_year = now.year;
    info.start_month = now.month;
    info.start_day = now.day;
    info.start_hour = now.hour;
    info.start_min = now.min;
    info.start_sec = now.sec;
}

}  // namespace

void clear_boot_info() {
    g_boot_info = {};
    // Zeros would read as three starts at midnight, which check_if_game_start_frequently would
    // report.
    g_boot_info.start_times.fill(NO_START);
}

void dump_boot_info() {
    const boot_info& info = g_boot_info;
    engine::log("dump_boot_info:\n");
    engine::log(
        "g_boot_info.year=%d, g_boot_info.month=%d, g_boot_info.day=%d, g_boot_info.hour=%d, g_boot_info.min=%d, "
        "g_boot_info.boot_times=%d\n",
        info.year, info.month, info.day, info.hour, info.min, info.boot_times);
}

void init_boot_info_and_create_file(int year, int month, int day, int hour, int min, int sec) {
    const LocalTime now{.year = year, .month = month, .day = day, .hour = hour, .min = min, .sec = sec};
    clear_boot_info();
    note_count_time(now);
    note_start_time(now);

    constexpr WriteFaults FAULTS{"init_boot_info_and_create_file fail to create file: %s\n",
                                 "reset_boot_info write error, write_n != 1, write_n=%lu\n"};
    if (write_file_or_log(writable_file(BOOT_FILE), bytes_of(g_boot_info), FAULTS)) {
        engine::log("init_boot_info_and_create_file create a record file\n");
    }
    dump_boot_info();
}

void reset_boot_info(bool clear_boot_times, bool record_start) {
    const LocalTime now = local_now();
    const std::string path = writable_file(BOOT_FILE);
    clear_boot_info();
    if (!read_boot_file(path)) {
        init_boot_info_and_create_file(now.year, now.month, now.day, now.hour, now.min, now.sec);
        return;
    }

    // count_start compares with the stored hour, so it has to run before note_count_time
    // overwrites that hour.
    count_start(now, clear_boot_times);
    note_count_time(now);
    if (record_start) note_start_time(now);

    constexpr WriteFaults FAULTS{"reset_boot_info fail to open file p2: %s\n",
                                 "reset_boot_info write error p2, write_n != 1, write_n=%lu\n"};
    // A count that cannot be rewritten would lock the player out for the rest of the hour.
    if (!write_file_or_log(path, bytes_of(g_boot_info), FAULTS)) clear_boot_info();
    dump_boot_info();
}

// The hour's first start has boot_times 0, so the ninth start passes with 8 and the tenth, with 9,
// reaches the limit.
bool check_boot_times_reach_limit_this_hour() { return g_boot_info.boot_times > MAX_FURTHER_STARTS_IN_AN_HOUR; }

bool check_if_game_start_frequently() {
    const std::int64_t oldest = g_boot_info.start_times.front();
    const std::int64_t newest = g_boot_info.start_times.back();
    // With fewer than three starts today the oldest place is still empty. Starts at 36000, 36100
    // and 36270 span 270 seconds and count as frequent; with 36271 as the last they do not.
    return oldest != NO_START && newest - oldest <= FREQUENT_START_SECONDS;
}
