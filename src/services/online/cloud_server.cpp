/*
 * Sends the account query and the transfer report to the cloud server and turns the replies into
 * the global records that the cloud archive's steps read. A request first resets its reply record
 * and then needs g_cloudsave_account_md5, so after a failure the record's ok is 0. The reply to
 * the query also yields the storage keys, which are unscrambled into a record of their own. The
 * day and week functions serve the cooldown checks.
 */
#include "services/online/cloud_server.h"

#include <array>
#include <charconv>
#include <chrono>
#include <optional>

#include "engine/log.h"
#include "services/online/access_text.h"
#include "services/online/game_server.h"
#include "services/online/json.h"
#include "services/online/remote_config.h"
#include "services/online/request_body.h"
#include "services/online/transport.h"
#include "services/storage/concealed.h"
#include "services/storage/stored_values.h"

std::string g_cloudsave_account_md5;
req7_ret_info g_req7_ret_info;
req8_ret_info g_req8_ret_info;
req7_accessinfo g_req7_accessinfo;

namespace {

constexpr std::size_t MAX_FIELD_LENGTH = 30;
constexpr std::size_t MAX_ACCESS_TEXT_LENGTH = 510;
constexpr std::size_t MAX_DAY_STRING_LENGTH = 10;

bool has_account(const char* caller) {
    if (g_cloudsave_account_md5.empty()) engine::log("Error, %s, the cloud account is empty\n", caller);
    return !g_cloudsave_account_md5.empty();
}

// With both directions false the body is that of the plain query. An invite code that
// check_invite_code rejects is sent as empty text and does not stop the request.
std::optional<std::string> send(int req, bool download, bool upload, const char* caller) {
    std::string json;
    build_cloud_post_data(json, {
                                    .req = req,
                                    .accountuuid = g_cloudsave_account_md5,
                                    .accounttype = get_cloud_account_type(),
                                    .downloadtime = download,
                                    .uploadtime = upload,
                                    .invitecode = check_invite_code(g_usercode_str) ? g_usercode_str : "",
                                });
    return post_to_server(qzr_cloudserver_url, json, caller);
}

template <class Value>
Value or_empty(const char* key, const std::optional<Value>& value) {
    // A missing field does not reject the reply: it is logged and read as 0 or as empty text.
    if (!value) engine::log("Error, cloud server reply need sub_%s\n", key);
    return value.value_or(Value{});
}

// The day is not held to the month's length: 2023-2-30 counts as the 2nd of March.
std::optional<std::chrono::sys_days> parse_day(const std::string& text) {
    if (text.size() > MAX_DAY_STRING_LENGTH) return std::nullopt;
    std::array<int, 3> numbers{};
    const char* next = text.data();
    const char* end = next + text.size();
    for (int& number : numbers) {
        // The second and third numbers must follow a dash, and the end is tested before a
        // character is read. 2024-3-5 gives 2024, 3 and 5, while 2024-3 fails for want of the
        // second dash.
        if (&number != &numbers.front() && (next == end || *next++ != '-')) return std::nullopt;
        const auto parsed = std::from_chars(next, end, number);
        if (parsed.ec != std::errc{}) return std::nullopt;
        next = parsed.ptr;
    }
    const auto [year, month, day] = numbers;
    // Text left over is refused, so 2024-3-5_1 is no day. from_chars accepts a minus sign:
    // 2024--3-5 reads the month as -3, which the range check turns away.
    if (next != end || year < 1900 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    return std::chrono::sys_days(std::chrono::year(year) / month / day);
}

}  // namespace

void init_req7_ret_info() { g_req7_ret_info = {}; }

void init_req8_ret_info() { g_req8_ret_info = {}; }

void clear_req7_accessinfo() { g_req7_accessinfo = {}; }

void reset_req7_accessinfo() { g_req7_accessinfo = unscramble_access_text(g_req7_ret_info.accessinfo); }

const char* get_cloud_account_type() { return "wx"; }

int get_req7_response_from_cloud_server() {
    init_req7_ret_info();
    if (!has_account(__func__)) return REQUEST_NOT_BUILT;
    const auto reply = send(REQ_CLOUD_QUERY, false, false, __func__);
    if (!reply) return REQUEST_NETWORK_FAILURE;

    // This reply carries the access text, so it is logged only through concealed.
    engine::log("#####post data:%s\n", concealed(*reply).c_str());
    req7_parse_json(reply->c_str());
    return REQUEST_OK;
}

void req7_parse_json(const char* reply) {
    const auto root = parse_reply(reply);
    if (!root) return;
    const auto integer = [&](const char* key) { return or_empty(key, root->integer(key)); };
    // A longer text is cut, not refused. The access text has a larger limit of its own.
    const auto text = [&](const char* key, std::size_t max_length = MAX_FIELD_LENGTH) {
        return or_empty(key, root->text(key)).substr(0, max_length);
    };
    g_req7_ret_info = {
        .ok = 1,
        .exist = integer("exist"),
        .banflg = integer("banflg"),
        .downloadtime = text("downloadtime"),
        .uploadtime = text("uploadtime"),
        .curtime = text("curtime"),
        .accounttype = text("accounttype"),
        .accessinfo = text("accessinfo", MAX_ACCESS_TEXT_LENGTH),
        .invitecode = text("invitecode"),
    };
    // Must follow the assignment, since it unscrambles the accessinfo that was just stored in the
    // record.
    reset_req7_accessinfo();
}

int get_req8_response_from_cloud_server(bool download, bool upload) {
    init_req8_ret_info();
    // Exactly one direction must be set. The record has been reset by now, so a caller finds ok at
    // 0.
    if (download == upload) {
        engine::log("Error, build_post_data_request_8_for_cloudserver, both downloadtime and uploadtime == %d\n",
                    upload);
        return REQUEST_NOT_BUILT;
    }
    if (!has_account(__func__)) return REQUEST_NOT_BUILT;
    const auto reply = send(REQ_CLOUD_REPORT, download, upload, __func__);
    if (!reply) return REQUEST_NETWORK_FAILURE;

    engine::log("#####post data:%s\n", reply->c_str());
    req8_parse_json(reply->c_str());
    return REQUEST_OK;
}

void req8_parse_json(const char* reply) {
    if (const auto root = parse_reply(reply)) {
        g_req8_ret_info = {.ok = 1, .success = or_empty("success", root->integer("success"))};
    }
}

bool check_daystring(const std::string& day) { return parse_day(day).has_value(); }

int get_week_number_from_daystring(const std::string& day) {
    // This day was a Monday, so the division by 7 moves on with each Monday: 1900-1-7 is day 6 in
    // week 0, and 1900-1-8 is day 7 in week 1. parse_day takes no year before 1900, which keeps -1
    // free for a bad day.
    constexpr std::chrono::sys_days FIRST_MONDAY = std::chrono::year(1900) / 1 / 1;
    const auto date = parse_day(day);
    return date ? static_cast<int>((*date - FIRST_MONDAY).count() / 7) : -1;
}
