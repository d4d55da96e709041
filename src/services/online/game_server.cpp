/*
 * Exchanges the start-up data, an inviter's code and the low-id update with the game server. The
 * three requests share send, which fills the body from the statistics record and stored values, so
 * general_statistics_info_init has to run first for the figures to be there. A start-up reply is
 * taken whole or not at all and then written into the stored settings. The reply to an inviter's
 * code can pay gems once, and the low-id update gives nothing but a result.
 */
#include "services/online/game_server.h"

#include <algorithm>

#include "battle/rules/rewards.h"
#include "data/version.h"
#include "engine/log.h"
#include "menus/payment.h"
#include "services/online/calendar.h"
#include "services/online/json.h"
#include "services/online/remote_config.h"
#include "services/online/request_body.h"
#include "services/online/transport.h"
#include "services/storage/device_identity.h"
#include "services/storage/stored_values.h"
#include "services/storage/xdb.h"
#include "shell/ui/sound.h"

general_statistics_info g_gen_statistics_info;
req1_ret_info g_req1_ret_info;
req2_ret_info g_req2_ret_info;

namespace {

constexpr std::size_t MAX_FIELD_LENGTH = 30;
constexpr int LAST_ACT_OF_LOW_PROGRESS = 238;
constexpr std::size_t MIN_CODE_LENGTH = 3;
constexpr std::size_t MAX_CODE_LENGTH = 63;

enum GameBanOrder : int { GAME_BAN_SET = 1, GAME_BAN_LIFT = 2 };

// The figures come from the copy that general_statistics_info_init took, so later changes are not
// sent until it runs again. The progress level is worked out afresh for each request. Nothing is
// returned when the post fails.
std::optional<std::string> send(int req, const std::string& uuid, const std::string& upperusercode,
                                const char* caller) {
    const general_statistics_info& statistics = g_gen_statistics_info;
    std::string json;
    build_post_data(json, {
                              .req = req,
                              .uuid = uuid,
                              .progresslevel = get_progress_level(),
                              .upperusercode = upperusercode,
                              .lowid = get_magic_num_for_lowid(),
                              .passactnum = statistics.pass_act_num,
                              .gemnum = statistics.gem_num,
                              .mfrate = statistics.mf_rate,
                              .paytimes = statistics.total_pay_times,
                              .paynum = statistics.total_pay_num,
                              .lastpaynum = statistics.last_pay_num,
                              .lastpaytime = statistics.last_pay_time,
                              .version = statistics.version + statistics.pay_channel,
                              .channel = CHANNEL_NAME,
                          });
    auto reply = post_to_server(qzr_current_url, json, caller);
    if (reply)
        engine::log(req == REQ_LOW_ID_UPDATE ? "#####req6 post data:%s\n" : "#####post data:%s\n", reply->c_str());
    return reply;
}

std::optional<req1_ret_info> read_start_up_reply(const JsonObject& root) {
    bool complete = true;
    // Notes a missing field and carries on, so that one pass logs all the missing keys. What
    // counts is whether the field is there, not its value: 0 or an empty text is complete.
    const auto need = [&](const char* key, auto value) {
        if (!value) engine::log("Error,json need sub_%s\n", key);
        complete = complete && value;
        return value.value_or(typename decltype(value)::value_type{});
    };
    const auto integer = [&](const char* key) { return need(key, root.integer(key)); };
    const auto text = [&](const char* key) { return need(key, root.text(key)); };

    const req1_ret_info info{
        .ok = 1,
        .sharetimes = integer("sharetimes"),
        .addgem = integer("addgem"),
        .unlockgift = integer("unlockgift"),
        .usercode = text("usercode"),
        .upperunlock = integer("upperunlock"),
        .timestamp = to_timestamp(need("timestamp", root.number("timestamp"))),
        .bangameflg = integer("bangameflg"),
        .bandevflg = integer("bandevflg"),
        .min_version = integer("min_version"),
        .update_web = text("update_web"),
        .update_apk = text("update_apk"),
        .update_force = integer("update_force"),
        .skip_rn = integer("skip_rn"),
    };
    // Must be read after the record is built, because building it is what runs need on the fields.
    // One missing field discards the whole reply.
    return complete ? std::optional(info) : std::nullopt;
}

// Only logs the difference; req1_syn_the_db takes over the server's value either way.
void warn_if_different(const char* key, int from_server, int from_configuration) {
    if (from_server != from_configuration) engine::log("Warning, server has different value with OSS for %s\n", key);
}

void req1_syn_the_db(const req1_ret_info& info) {
    // Added in 64 bits, so that two large values cannot overflow before the clamp. The total stays
    // between 0 and MAX_CURRENCY: 100 stored gems and an addgem of -150 give 0.
    const std::int64_t gems = std::int64_t{g_shareserver_addgem} + info.addgem;
    update_shareserver_addgem_info(static_cast<int>(std::clamp<std::int64_t>(gems, 0, MAX_CURRENCY)));
    engine::log("req1_syn_the_db, share_addgem new added:%d, total:%d\n", info.addgem, g_shareserver_addgem);
    // An empty code keeps the one already stored.
    if (!info.usercode.empty()) update_usercode_info(info.usercode.c_str());

    // 1 sets the ban and 2 lifts it; any other value, 0 included, leaves the stored flag alone.
    if (info.bangameflg == GAME_BAN_SET || info.bangameflg == GAME_BAN_LIFT) {
        update_bangameflg_info(info.bangameflg == GAME_BAN_SET);
    } else {
        engine::log("g_bangameflg=%d, keep NOT change.\n", g_bangameflg);
    }
    // Has no value for leaving things as they are: anything but 1 clears the flag.
    update_bandevflg_info(info.bandevflg == 1);

    // Compared before the update, while g_min_version still holds the earlier value.
    warn_if_different("min_version", info.min_version, g_min_version);
    update_min_version_info(info.min_version);
    // An empty address is logged but still stored, and so replaces the earlier one. The same holds
    // for update_apk.
    if (info.update_web.empty()) engine::log("Warning, server update_web is NULL or blank\n");
    update_update_web_info(info.update_web.c_str());
    if (info.update_apk.empty()) engine::log("Warning, server update_apk is NULL or blank\n");
    update_update_apk_info(info.update_apk.c_str());
    warn_if_different("update_force", info.update_force != 0, g_is_force_update);
    update_is_force_update_info(info.update_force);

    warn_if_different("skip_rn", info.skip_rn, g_skip_realname);
    // Set directly in the global, without an update function as used for the values above.
    g_skip_realname = info.skip_rn;
    engine::log("reset g_skip_realname to %d\n", g_skip_realname);
}

// Pays only for an accepted code with a positive number of gems, and only while the flag for an
// earlier gift is not set. With code_available at 1 and addgem at 0, nothing is paid and the flag
// stays unset, so another code can still be offered.
void req2_syn_the_db(const req2_ret_info& info) {
    if (info.code_available != 1) {
        engine::log("req2_syn_the_db, get gem fail,g_req2_ret_info.code_available != 1\n");
    } else if (info.addgem <= 0) {
        engine::log("req2_syn_the_db, get gem fail,g_req2_ret_info.addgem <= 0\n");
    } else if (g_has_got_gem_by_offer_upperusercode == 1) {
        engine::log("req2_syn_the_db, get gem fail,g_has_got_gem_by_offer_upperusercode == 1\n");
    } else {
        // Lives to the end of the block and so spans both the gems and the flag. Gems stored
        // without the flag would let the gift be paid a second time.
        const StoreTransaction gift;
        earn_gems(info.addgem);
        play_effect(SOUND_GEMEF);
        update_has_got_gem_by_offer_upperusercode_info(1);
    }
}

// REQUEST_OK when the code is worth sending.
RequestResult judge_inviter_code(const std::string& code) {
    // Logs the reason and hands back the result, so that each check below fits on one line.
    const auto refuse = [](const char* reason, RequestResult result) {
        engine::log("Warning,build_post_data_request_2 upperusercode %s\n", reason);
        return result;
    };
    if (code.empty()) return refuse("is NULL", INVITE_CODE_UNUSABLE);
    if (code.size() < MIN_CODE_LENGTH) return refuse("len < 3", INVITE_CODE_UNUSABLE);
    if (code.size() > MAX_CODE_LENGTH) return refuse("len >= 64", INVITE_CODE_UNUSABLE);
    // Comes before the checks on the first letter, so the player's own code is reported as such
    // whatever it begins with.
    if (code == g_usercode_str) return refuse("should not equal owner's invite code", INVITE_CODE_IS_OWN);
    // A small s is accepted here as a sign of an old code, though small letters are refused
    // otherwise: sAB gives INVITE_CODE_OLD_VERSION, while l12 fails at the next check and L1a at
    // the one after it.
    if (code[0] == 'S' || code[0] == 's') return refuse("begin with S(old version code)", INVITE_CODE_OLD_VERSION);
    if (code[0] != 'L' && code[0] != 'E') return refuse("begin not with E or L", INVITE_CODE_UNUSABLE);
    if (!check_invite_code(code)) {
        engine::log("upperusercode input char out of range, should be 0-9 or A-Z\n");
        return INVITE_CODE_UNUSABLE;
    }
    return REQUEST_OK;
}

}  // namespace

void general_statistics_info_init() {
    // The reference is bound to the global record itself, so the log below prints what was stored.
    // The record is a copy of the stored values at this moment and does not follow them.
    const general_statistics_info& info = g_gen_statistics_info = {
        .pay_channel = DISTRIBUTION_TAG,
        .version = GAME_VERSION,
        .pass_act_num = g_pass_act_num,
        .gem_num = g_gem_num,
        .mf_rate = g_mf_rate,
        .total_pay_times = g_total_pay_times,
        .total_pay_num = g_total_pay_num,
        .last_pay_num = g_last_pay_num,
        .last_pay_time = g_last_pay_time.substr(0, MAX_FIELD_LENGTH),
    };
    engine::log(
        "pay_channel=%s, version=%s, pass_act_num=%d, gem_num=%d, mf_rate=%d, total_pay_times=%d, total_pay_num=%d, "
        "last_pay_num=%d, last_pay_time=%s\n",
        info.pay_channel.c_str(), info.version.c_str(), info.pass_act_num, info.gem_num, info.mf_rate,
        info.total_pay_times, info.total_pay_num, info.last_pay_num, info.last_pay_time.c_str());
}

void init_req1_ret_info() { g_req1_ret_info = {}; }

void init_req2_ret_info() { g_req2_ret_info = {}; }

// Gives 0 up to and including act 238 and 1 from act 239 on.
int get_progress_level() { return g_pass_act_num > LAST_ACT_OF_LOW_PROGRESS; }

// Takes 3 to 63 digits or capital letters. The rule on the first letter is added by
// judge_inviter_code; the cloud request uses this check alone for the player's own code.
bool check_invite_code(const std::string& code) {
    return code.size() >= MIN_CODE_LENGTH && code.size() <= MAX_CODE_LENGTH &&
           std::ranges::all_of(code, [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); });
}

int get_info_from_server() {
    const auto reply = send(REQ_START_UP, get_dev_uuid(), "", "get_info_from_server");
    // Passes on the parser's 1 for a stored reply or 0 for a bad one, so a caller should not read
    // these two as a RequestResult.
    return reply ? req1_parse_json_to_struct_and_syn_db(reply->c_str()) : REQUEST_NETWORK_FAILURE;
}

int req1_parse_json_to_struct_and_syn_db(const char* reply) {
    const auto root = parse_reply(reply);
    if (!root) return 0;
    const auto info = read_start_up_reply(*root);
    if (!info) {
        engine::log("ret_data has error. ret_data_error_num > 0\n");
        return 0;
    }
    // Nothing is changed before this point: after a bad reply the record and the stored settings
    // are still those of the last good one.
    g_req1_ret_info = *info;
    req1_syn_the_db(*info);
    return 1;
}

int get_req2_response_from_server(const std::string& upperusercode) {
    // Reset before the code is judged, so that a refused code does not leave an earlier reply to
    // be taken for its own.
    init_req2_ret_info();
    if (const RequestResult verdict = judge_inviter_code(upperusercode); verdict != REQUEST_OK) return verdict;
    const auto reply = send(REQ_INVITER_CODE, get_dev_uuid(), upperusercode, "get_req2_response_from_server");
    if (!reply) return REQUEST_NETWORK_FAILURE;
    req2_parse_json_to_struct_and_syn_db(reply->c_str());
    // Says that a reply arrived, not that the code was accepted or gems were paid. An unreadable
    // reply also ends here, with ok still 0 in the record.
    return REQUEST_OK;
}

void req2_parse_json_to_struct_and_syn_db(const char* reply) {
    const auto root = parse_reply(reply);
    if (!root) return;
    const auto integer = [&](const char* key) {
        const auto value = root->integer(key);
        if (!value) engine::log("Error, req2_parse_json_to_struct_and_syn_db need sub_%s\n", key);
        // A missing field becomes 0, which req2_syn_the_db refuses for either field, so an
        // incomplete reply pays nothing.
        return value.value_or(0);
    };
    g_req2_ret_info = {.ok = 1, .code_available = integer("code_available"), .addgem = integer("addgem")};
    engine::log("code_available=%d,addgem=%d\n", g_req2_ret_info.code_available, g_req2_ret_info.addgem);
    req2_syn_the_db(g_req2_ret_info);
}

int get_req6_response_from_server() {
    // Takes the id from the store and not from get_dev_uuid, as the other two requests do. An
    // absent or empty id ends the call before anything is sent.
    const auto uuid = xdb_get_item_without_check(DEVICE_UUID_KEY);
    if (!uuid || uuid->empty()) {
        engine::log(uuid ? "Error, build_post_data_request_6, strlen db_dev_uuid is 0\n"
                         : "Error, build_post_data_request_6, db_dev_uuid is 0\n");
        engine::log("Error,get_req6_response_from_server db_dev_uuid is NULL\n");
        return REQUEST_NOT_BUILT;
    }
    const auto reply = send(REQ_LOW_ID_UPDATE, *uuid, "", "get_req6_response_from_server");
    return reply ? req6_parse_json(reply->c_str()) : REQUEST_NETWORK_FAILURE;
}

int req6_parse_json(const char* reply) {
    const auto root = JsonObject::parse(reply);
    if (!root) {
        engine::log("req6 root is null\n");
        return REQUEST_REFUSED;
    }
    const auto updated = root->integer("lowidupdated");
    if (!updated) engine::log("Error, req6_parse_json need sub_lowidupdated\n");
    // An empty optional is not equal to 1, so a missing field is refused just as a 0 is.
    // apply_download does not repeat the request after a refusal, only after a network failure.
    return updated == 1 ? REQUEST_OK : REQUEST_REFUSED;
}
