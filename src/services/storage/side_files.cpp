/*
 * Keeps a few small records in memory and mirrors each one whole into its own file. A load reads
 * the file into the global and, if that fails, calls the function that resets the record and
 * writes it out at once. Updates compare with or add to what is in memory, so the load has to come
 * first. The login count has no global: it is read from its file, raised and written back. The
 * logout marker is judged by its first bytes alone.
 */
#include "services/storage/side_files.h"

#include <climits>
#include <utility>

#include "services/storage/device_identity.h"
#include "services/storage/record_file.h"

int g_policyinfo = 0;
std::array<std::uint8_t, 1040> g_act_star{};
share_info g_wxinfo{};
share_info g_twtinfo{};

namespace {

constexpr std::int32_t TERMINATED = 1;

// Sets the score without comparing, so a lower one would replace a higher one; the two top score
// functions compare first. The flag can only be raised here: with reward_given 0 a stored 1 stays,
// and the new_ functions clear it by emptying the record before the call.
void write_share_record(const char* file, share_info& record, std::uint64_t score, int reward_given,
                        const char* caller) {
    record.top_score = score;
    if (reward_given == 1) record.reward_has_given = 1;
    // The record is written as it lies in memory, so the number has to be in place before the
    // write.
    record.magic_num = magic_number_for_write();
    write_record_file(file, record, caller);
}

void dump_share_record(const char* name, const share_info& record) {
    engine::log("%s.top_score=%lu, %s.reward_has_given=%d\n", name, static_cast<unsigned long>(record.top_score), name,
                record.reward_has_given);
}

}  // namespace

void get_policyinfo() {
    if (!read_record_file(POLICY_FILE, g_policyinfo, "get_policyinfo")) new_policyinfo();
}

void new_policyinfo() {
    g_policyinfo = 0;
    write_record_file(POLICY_FILE, g_policyinfo, "new_policyinfo");
}

void update_policyinfo(int policy_has_agree) {
    if (policy_has_agree != 0 && policy_has_agree != 1) {
        engine::log("Error, update_policyinfo policy_has_agree out of range\n");
    }
    // A value out of range is reported but still used: 7 is logged and then kept as 1.
    g_policyinfo = policy_has_agree != 0;
    write_record_file(POLICY_FILE, g_policyinfo, "update_policyinfo");
}

void dump_policyinfo() { engine::log("g_policyinfo.policy_has_agree=%d\n", g_policyinfo); }

void get_act_star_info() {
    if (!read_record_file(STAR_FILE, g_act_star, "get_act_star_info")) new_act_star_info();
}

void new_act_star_info() {
    g_act_star = {};
    write_record_file(STAR_FILE, g_act_star, "new_act_star_info");
}

void update_act_star_info(int act_id, int stars) {
    if (act_id < 0 || std::cmp_greater_equal(act_id, g_act_star.size())) {
        engine::log("update_act_star_info, act_id out of range\n");
        return;
    }
    // An equal count stops here too, which spares a write that would change nothing.
    if (stars <= g_act_star[act_id]) return;
    g_act_star[act_id] = static_cast<std::uint8_t>(stars);
    if (write_record_file(STAR_FILE, g_act_star, "update_act_star_info")) {
        engine::log("act %d star update to %d\n", act_id, stars);
    }
}

void get_wxinfo() {
    if (!read_record_file(WECHAT_SHARE_FILE, g_wxinfo, "get_wx_info", "payed file")) new_wx_info();
}

void new_wx_info() {
    g_wxinfo = {};
    write_share_record(WECHAT_SHARE_FILE, g_wxinfo, 0, 0, "new_wx_info");
}

void update_wxinfo(std::uint64_t score, int reward_given) {
    write_share_record(WECHAT_SHARE_FILE, g_wxinfo, score, reward_given, "update_wxinfo");
}

int wx_write_top_score_to_file(std::uint64_t score) {
    // An equal score returns 0 as well. A new top score passes 0 for the reward, which leaves a
    // flag already set as it is.
    if (score <= g_wxinfo.top_score) return 0;
    update_wxinfo(score, 0);
    return 1;
}

void dump_wxinfo() { dump_share_record("g_wx_info", g_wxinfo); }

void get_twtinfo() {
    if (!read_record_file(SECOND_SHARE_FILE, g_twtinfo, "get_twtinfo", "payed file")) new_twtinfo();
}

void new_twtinfo() {
    g_twtinfo = {};
    write_share_record(SECOND_SHARE_FILE, g_twtinfo, 0, 0, "new_twtinfo");
}

void update_twtinfo(std::uint64_t score, int reward_given) {
    write_share_record(SECOND_SHARE_FILE, g_twtinfo, score, reward_given, "update_twtinfo");
}

int twt_write_top_score_to_file(std::uint64_t score) {
    if (score <= g_twtinfo.top_score) return 0;
    update_twtinfo(score, 0);
    return 1;
}

void dump_twtinfo() { dump_share_record("g_twtinfo", g_twtinfo); }

int get_login_times() {
    std::int32_t times = 0;
    if (const std::string path = writable_file(LOGIN_TIMES_FILE); !is_file_exist(path)) {
        engine::log("get_login_times file: %s,not exist\n", path.c_str());
    } else {
        read_record_file(LOGIN_TIMES_FILE, times, "get_login_times");
    }
    return times;
}

void inc_login_times() {
    std::int32_t times = get_login_times();
    // Stays at the largest value, as one more would overflow a signed integer.
    if (times < INT32_MAX) ++times;
    if (write_record_file(LOGIN_TIMES_FILE, times, "inc_login_times")) engine::log("inc login times to %d\n", times);
}

bool side_file_would_load(std::string_view name, std::string_view bytes) {
    // The sizes come from the globals that the loads fill, so they follow a changed record. The
    // logout marker is not listed and gives false, like an unknown name.
    const std::pair<const char*, std::size_t> records[] = {
        {POLICY_FILE, sizeof g_policyinfo},       {STAR_FILE, sizeof g_act_star},
        {WECHAT_SHARE_FILE, sizeof g_wxinfo},     {SECOND_SHARE_FILE, sizeof g_twtinfo},
        {LOGIN_TIMES_FILE, sizeof(std::int32_t)},
    };
    for (const auto& [file, size] : records) {
        if (name == file) return record_file_would_load(bytes, size);
    }
    return false;
}

bool check_has_logout_before() {
    const std::string path = writable_file(LOGOUT_FILE);
    if (!is_file_exist(path)) return false;
    const auto content = read_whole_file(path);
    if (!content) {
        engine::log("check_has_logout_before fopen error, file: %s\n", path.c_str());
        return false;
    }
    // Only the leading four bytes count: a longer file still matches, an empty or shorter one does
    // not.
    return content->starts_with(bytes_of(TERMINATED));
}

bool create_logout_file() {
    return write_file_or_log(writable_file(LOGOUT_FILE), bytes_of(TERMINATED),
                             {"create_logout_file fail to create file: %s\n",
                              "create_logout_file write error, write_n != 1, write_n=%lu\n"});
}
