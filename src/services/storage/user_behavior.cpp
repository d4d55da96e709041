/*
 * Counts the acts entered within one clock hour and decides when a strategy tip is due. The
 * functions share one global record, which get_user_behavior loads and user_behavior_enter_new_act
 * fills. The check for a tip first drops the counts of another hour, then applies the hourly
 * limit, then looks for a single act entered often, and last at the total. Entries and tips are
 * counted in memory and reach the file through update_user_behavior_in_savefile, while a new
 * record is written at once.
 */
#include "services/storage/user_behavior.h"

#include <algorithm>

#include "services/storage/local_date.h"
#include "services/storage/record_file.h"
#include "shell/ui/random.h"

user_behavior_record g_user_behavior_record;

namespace {

constexpr int MAX_TIPS_IN_AN_HOUR = 2;
constexpr int ENTRIES_BEFORE_A_TIP = 10;
constexpr int FURTHER_ENTRIES_FOR_EACH_TIP = 15;
constexpr int MANY_DIFFERENT_ACTS = 20;

bool is_used(const act_entry_record& entry) { return entry.this_record_has_used == 1; }

bool one_in(int chances) { return RANDOMX(1, chances) == chances; }

// Gives the act's own entry, else the first unused one. With all 30 in use, a randomly picked
// entry is blanked and handed out: the act it held loses its counts, but enter_act_total_times
// still includes them. The caller has to set the id and the used mark.
act_entry_record& entry_for(int act_id) {
    auto& acts = g_user_behavior_record.acts;
    const auto own = std::ranges::find_if(acts, [&](auto& entry) { return is_used(entry) && entry.act_id == act_id; });
    if (own != acts.end()) return *own;
    if (const auto free = std::ranges::find_if_not(acts, is_used); free != acts.end()) return *free;
    return acts[RANDOMX(0, static_cast<int>(acts.size()) - 1)] = {};
}

bool tip_for_one_act() {
    for (act_entry_record& entry : g_user_behavior_record.acts) {
        // Each tip raises the bar by 15 entries. The first can come from entry 10 on, the second
        // from entry 25 on, as 25 - 15 * 1 = 10. After a tip at entry 12 the result is -3.
        const int unanswered =
            entry.enter_act_times - FURTHER_ENTRIES_FOR_EACH_TIP * entry.msgbox_times_due_to_enter_this_act;
        if (is_used(entry) && unanswered >= ENTRIES_BEFORE_A_TIP && one_in(5)) {
            ++entry.msgbox_times_due_to_enter_this_act;
            engine::log("act_id=%d, show behavior msgbox due to enter_act_times\n", entry.act_id);
            return true;
        }
    }
    return false;
}

// The rule that asks for a tip, as the log words it; null for none.
const char* rule_for_total(int total) {
    // From 50 entries on a tip is certain; 45 to 49 give one chance in two, 35 to 44 one in five.
    // A total of 30 also gives one in five, but only with fewer than 20 different acts.
    if (total >= 50) return ">= 50";
    if (total >= 45) return one_in(2) ? ">= 45" : nullptr;
    if (total >= 35) return one_in(5) ? ">= 35" : nullptr;
    if (total < 25) {
        engine::log("g_user_behavior_record.enter_act_total_times=%d, skip total times check\n", total);
        return nullptr;
    }
    if (user_behavior_count_different_act_num() >= MANY_DIFFERENT_ACTS) {
        engine::log(
            "show behavior msgbox due to enter act_total_time >= 25 but different_act >= 20, skip total times check\n");
        return nullptr;
    }
    return one_in(5) ? ">= 25 and different_act < 20" : nullptr;
}

}  // namespace

void get_user_behavior() {
    if (!read_record_file(BEHAVIOR_FILE, g_user_behavior_record, "get_user_behavior")) new_user_behavior();
}

void new_user_behavior() {
    const LocalTime now = local_now();
    g_user_behavior_record = {.year = now.year, .month = now.month, .day = now.day, .hour = now.hour};
    write_record_file(BEHAVIOR_FILE, g_user_behavior_record, "new_user_behavior");
}

void update_user_behavior_in_savefile() {
    write_record_file(BEHAVIOR_FILE, g_user_behavior_record, "update_user_behavior_in_savefile");
}

void user_behavior_check_hour_with_reset() {
    const LocalTime now = local_now();
    const user_behavior_record& record = g_user_behavior_record;
    // All four fields must match, so the same hour of the next day starts a new record too.
    if (record.year == now.year && record.month == now.month && record.day == now.day && record.hour == now.hour) {
        engine::log("user_behavior_check_hour_with_reset,hour NOT changed, just skip\n");
        return;
    }
    engine::log("user_behavior_check_hour_with_reset,hour changed, do reset\n");
    new_user_behavior();
}

// An entry counted before the hour check is wiped by that check if the hour has turned.
void user_behavior_enter_new_act(int act_id) {
    if (act_id < 0) {
        engine::log("error, user_behavior_enter_new_act, new_add_act_id < 0\n");
        return;
    }
    act_entry_record& entry = entry_for(act_id);
    entry.this_record_has_used = 1;
    entry.act_id = act_id;
    ++entry.enter_act_times;
    ++g_user_behavior_record.enter_act_total_times;
    engine::log("user_behavior_enter_new_act,selected_slot_mark=%d,act_id=%d,enter_act_times=%d\n",
                static_cast<int>(&entry - g_user_behavior_record.acts.data()), act_id, entry.enter_act_times);
}

// A true answer has already used up one of the hour's tips, and the chances are drawn anew at each
// call, so ask once per occasion.
bool user_behavior_check_to_show_guard_script_msgbox() {
    engine::log("enter user_behavior_check_to_show_guard_script_msgbox\n");
    user_behavior_check_hour_with_reset();
    if (user_behavior_get_show_msgbox_total_times() >= MAX_TIPS_IN_AN_HOUR) {
        engine::log("user_behavior_check_to_show_guard_script_msgbox, show msgbox total times >= 2, return false\n");
        return false;
    }
    if (tip_for_one_act()) return true;

    const char* rule = rule_for_total(g_user_behavior_record.enter_act_total_times);
    if (!rule) return false;
    engine::log("show behavior msgbox due to enter act_total_time %s\n", rule);
    ++g_user_behavior_record.msgbox_times_due_to_enter_act_totol_times;
    return true;
}

int user_behavior_get_show_msgbox_total_times() {
    int tips = g_user_behavior_record.msgbox_times_due_to_enter_act_totol_times;
    for (const act_entry_record& entry : g_user_behavior_record.acts) {
        // A negative count in a loaded record must not lower the sum and let further tips through.
        if (is_used(entry)) tips += std::max(entry.msgbox_times_due_to_enter_this_act, 0);
    }
    return tips;
}

int user_behavior_count_different_act_num() {
    return static_cast<int>(std::ranges::count_if(g_user_behavior_record.acts, is_used));
}

void user_behavior_dump_data() {
    const user_behavior_record& record = g_user_behavior_record;
    engine::log("user behavior of %d-%d-%d, hour %d: enter_act_total_times=%d, tips for the total=%d\n", record.year,
                record.month, record.day, record.hour, record.enter_act_total_times,
                record.msgbox_times_due_to_enter_act_totol_times);
    for (const act_entry_record& entry : record.acts) {
        if (!is_used(entry)) continue;
        engine::log("act_id=%d, enter_act_times=%d, tips=%d\n", entry.act_id, entry.enter_act_times,
                    entry.msgbox_times_due_to_enter_this_act);
    }
}
