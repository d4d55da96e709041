/*
 * Runs the cloud archive as a chain of short steps, started by buttons, delayed functions and
 * answers from the platform. A click picks the operation, checks the local cooldown and leads
 * through confirmation and authorisation to prepare_transfer, which asks the server and packs the
 * files before the platform is told to start. The platform's answer is kept in globals and
 * announced as a scene message, whose handler reads them back. An upload ends with a report to the
 * server, while a download shows its snapshot and is unpacked in a separate step.
 * g_cloudsave_operation steers the later steps, so it must not change while a transfer is under
 * way.
 */
#include "services/online/cloud_save.h"

#include <optional>
#include <utility>

#include "engine/files.h"
#include "engine/log.h"
#include "services/boxes/scene_box.h"
#include "services/bridge/bridge.h"
#include "services/online/cloud_package.h"
#include "services/online/cloud_server.h"
#include "services/online/game_server.h"
#include "services/storage/local_date.h"
#include "services/storage/md5.h"
#include "services/storage/stored_values.h"
#include "shell/app/all_sc_msg.h"
#include "shell/app/main_menu_scene.h"
#include "shell/ui/text_format.h"

int g_cloudsave_operation = 0;
int g_wechat_auth_stat = 0;
int g_wechat_auth_for_start_game_has_finish = 0;
int g_wechat_auth_result = 0;
std::string g_wechat_auth_userid;
int g_cloud_op_type = 0;
int g_cloud_op_ret = 0;
std::string g_snapshot;

namespace {

constexpr float AUTHORISATION_DELAY = 0.5f;
constexpr float CLOUD_PROCESS_DELAY = 1;
constexpr float APPLY_DELAY = 0.25f;
constexpr std::size_t MAX_USER_ID_LENGTH = 254;
// Counts all attempts, not the repeats after the first: 2 allows one repeat.
constexpr int UPLOAD_REPORT_TRIES = 2;
constexpr int LOW_ID_UPDATE_TRIES = 3;

// The one answer that the platform owes. Any other must not touch a flow that is under way.
enum class Answer { None, Authorisation, Upload, Download };
Answer g_awaited = Answer::None;

// Accepting an answer also clears the expectation, so a second copy of the same answer is turned
// away. While Upload is awaited, a Download answer gives false and leaves Upload still awaited.
bool take_awaited(Answer answer, const char* caller) {
    if (g_awaited != answer) {
        engine::log("Warning, %s, nobody waits for this answer\n", caller);
        return false;
    }
    g_awaited = Answer::None;
    return true;
}

// How a step ends: the box that takes the waiting panel's place.
struct Notice {
    // The constructors are not explicit, so that a step can return a TextId, a literal or a
    // formatted string and have it become a Notice. Without a second argument the box is
    // INFOBOX_MESSAGE_EXIT.
    Notice(TextId id, InfoBoxType box = INFOBOX_MESSAGE_EXIT) : text(g_lang_txt[id]), kind(box) {}
    Notice(const char* words) : text(words) {}
    Notice(std::string words, InfoBoxType box = INFOBOX_MESSAGE_EXIT) : text(std::move(words)), kind(box) {}

    std::string text;
    InfoBoxType kind = INFOBOX_MESSAGE_EXIT;
};

void show(const Notice& notice) { show_scene_box(notice.kind, notice.text.c_str()); }

void end_waiting(const Notice& notice) {
    del_infobox_by_kind(INFOBOX_CLOUD_ON_PROCESS);
    show(notice);
}

Notice cooling_since(TextId reason, const std::string& day) {
    return format_text("%s %s", g_lang_txt[reason], day.c_str());
}

// The kind selects the box, not the outcome: failures in apply_download use it too, with their own
// text.
Notice with_restart(TextId id) { return {id, INFOBOX_CLOUD_DOWNLOAD_SUCCESS}; }

bool is_upload() { return g_cloudsave_operation == CLOUD_OPERATION_UPLOAD; }

// "-" stands for never.
bool is_day_stored(const std::string& day) { return day.size() >= 2; }

// Repeats the request after a network failure and for no other result; a refusal or a request that
// was not built comes back at once. With three tries and the results failure, failure, OK, it
// calls three times and gives REQUEST_OK. With zero tries it gives REQUEST_NETWORK_FAILURE without
// calling.
int while_network_fails(int tries, int (*request)()) {
    int result = REQUEST_NETWORK_FAILURE;
    for (int i = 0; i < tries && result == REQUEST_NETWORK_FAILURE; ++i) result = request();
    return result;
}

// Nothing means that no cooldown applies. The time holds a day, an underscore and further text,
// and only the day counts: 2024-3-5_1015 against a curtime of 2024-3-5 refuses. The days are
// compared as text, so both must be written the same way to match.
std::optional<Notice> server_upload_cooldown(const req7_ret_info& account) {
    if (account.uploadtime.empty()) return std::nullopt;
    const auto end_of_day = account.uploadtime.find('_');
    if (end_of_day == std::string::npos) return "account server data format error p2.";
    const std::string day = account.uploadtime.substr(0, end_of_day);
    if (!check_daystring(day)) return "account server data format error p3.";
    if (day == account.curtime) return cooling_since(TXT_CLOUD_UPLOAD_COOLING, day);
    return std::nullopt;
}

// The limit is one download in a calendar week, not in seven days: after one on Sunday 2024-3-10,
// Monday 2024-3-11 is free again. Both days must be valid before their weeks are compared, because
// two bad days would both give -1 and seem equal. The caller has checked curtime. Unlike the
// upload time, this one is a bare day.
std::optional<Notice> server_download_cooldown(const req7_ret_info& account) {
    if (account.downloadtime.empty()) return std::nullopt;
    if (!check_daystring(account.downloadtime)) return "account server data format error p4.";
    if (get_week_number_from_daystring(account.downloadtime) == get_week_number_from_daystring(account.curtime)) {
        return cooling_since(TXT_CLOUD_DOWNLOAD_COOLING, account.downloadtime);
    }
    return std::nullopt;
}

// The order of the checks matters: the fields of the record mean something only once the request
// has succeeded and the reply could be read.
std::optional<Notice> server_refusal() {
    const int result = get_req7_response_from_cloud_server();
    if (result == REQUEST_NOT_BUILT) return "Error,cloudsave account empty";
    if (result == REQUEST_NETWORK_FAILURE) return TXT_ACCOUNT_NETWORK_ERROR;

    const req7_ret_info& account = g_req7_ret_info;
    if (!account.ok) return TXT_ACCOUNT_BAD_REPLY;
    if (!account.exist) {
        // An account that the server does not know yet may make its first upload, so the ban and
        // the cooldown are not looked at. A download has nothing to fetch.
        if (is_upload()) return std::nullopt;
        return TXT_ACCOUNT_HAS_NO_ARCHIVE;
    }
    if (account.banflg == 1) {
        return Notice(format_text("%s,%s:%s", g_lang_txt[TXT_ACCOUNT_BANNED], g_lang_txt[TXT_USER_ID],
                                  or_dash(account.invitecode.c_str())),
                      INFOBOX_BAN_CLOUD_ACCOUNT);
    }
    // Both cooldown functions compare against curtime without checking it themselves.
    if (!check_daystring(account.curtime)) return "account server data format error";
    return is_upload() ? server_upload_cooldown(account) : server_download_cooldown(account);
}

// Nothing when the transfer can begin.
std::optional<Notice> prepare_transfer() {
    if (g_wechat_auth_userid.empty()) return TXT_CLOUD_ACCESS_FAILED;
    // Must come before the binding and the server query, which both work with this hash and not
    // with the user id.
    g_cloudsave_account_md5 = count_md5(g_wechat_auth_userid);
    // Binds a device that has no account yet, so the check that follows stops an upload when
    // another account was bound earlier. A download skips that check, since apply_download binds
    // the device anew once the game is restored.
    cloud_try_to_bind_account(g_cloudsave_account_md5);
    if (is_upload() && !cloud_check_bound_account(g_cloudsave_account_md5)) return TXT_CLOUD_BOUND_TO_OTHER;
    if (auto refusal = server_refusal()) return refusal;
    // The access info was filled from the reply that server_refusal has just fetched, so this
    // cannot be tested any earlier.
    if (!g_req7_accessinfo.valid) return TXT_CLOUD_ACCESS_FAILED;
    // Packing comes last, so that a refusal above does not write a package for nothing.
    if (is_upload() && combine_file_package() != 1) return TXT_CLOUD_UPLOAD_FAILED;
    return std::nullopt;
}

void hand_over_transfer() {
    C_J_func(JFUNC_CLOUD_SAVE, CLOUD_SET_DIRECTORY, engine::files::writable_path().c_str());
    C_J_func(JFUNC_CLOUD_SAVE, CLOUD_SET_PACKAGE_NAME, CLOUD_PACKAGE_FILE);
    C_J_func(JFUNC_CLOUD_SAVE, CLOUD_SET_ACCOUNT, g_cloudsave_account_md5.c_str());
    C_J_func(JFUNC_CLOUD_SAVE, CLOUD_SET_STORAGE_FOLDER, CLOUD_STORAGE_FOLDER);
    C_J_func(JFUNC_CLOUD_SAVE, CLOUD_SET_FIRST_ACCESS, g_req7_accessinfo.first.c_str());
    C_J_func(JFUNC_CLOUD_SAVE, CLOUD_SET_SECOND_ACCESS, g_req7_accessinfo.second.c_str());
    // Set before the start call: take_awaited would drop an answer that came while g_awaited was
    // still None. The settings above must also be handed over before the start.
    g_awaited = is_upload() ? Answer::Upload : Answer::Download;
    C_J_func(JFUNC_CLOUD_SAVE, is_upload() ? CLOUD_START_UPLOAD : CLOUD_START_DOWNLOAD, "");
}

// The package has already been uploaded here; what can still fail is the report to the server. The
// local upload day is written only after the server has confirmed, so a failed report does not
// start the local cooldown.
Notice do_things_after_upload_success_for_android() {
    switch (while_network_fails(UPLOAD_REPORT_TRIES, server_submit_upload_or_download_cd)) {
        case REQUEST_OK:
            update_local_today_string();
            update_last_cloud_save_upload_time_local(g_local_today_string.c_str());
            return {TXT_CLOUD_UPLOAD_SUCCESS, INFOBOX_MESSAGE};
        case REQUEST_NETWORK_FAILURE: return TXT_ACCOUNT_NETWORK_ERROR;
        case REQUEST_REFUSED: return TXT_ACCOUNT_BAD_REPLY;
        case REQUEST_NOT_BUILT: return "Error,cloudsave account empty or param error";
        default: return "Error,unexpected ret value";
    }
}

Notice do_things_after_download_success_for_android() {
    // Nothing is unpacked yet. Only the snapshot is read, so that it can be shown before
    // cloud_save_bottom_half_clicked goes on to replace the game.
    const auto snapshot = read_package_snapshot();
    if (!snapshot) {
        discard_package();
        return TXT_CLOUD_DOWNLOAD_FAILED;
    }
    g_snapshot = *snapshot;
    return {g_snapshot, INFOBOX_CLOUD_SNAPSHOT};
}

// Once the package is unpacked, the game in memory is older than its files: only a restart is offered.
Notice apply_download() {
    const int unpacked = uncombine_file_package();
    if (unpacked == UNPACK_VERSION_TOO_HIGH) return TXT_CLOUD_ARCHIVE_TOO_NEW;
    if (unpacked == UNPACK_FAILED) return with_restart(TXT_CLOUD_DOWNLOAD_UNCHANGED);
    // Takes in UNPACK_UNSETTLED, where the next start has to settle the files.
    if (unpacked != UNPACK_DONE) return with_restart(TXT_CLOUD_DOWNLOAD_FAILED);

    // The game's files are already replaced at this point. An early return skips the cooldown day
    // and the binding, but it does not undo the restore.
    switch (while_network_fails(LOW_ID_UPDATE_TRIES, get_req6_response_from_server)) {
        case REQUEST_OK: break;
        case REQUEST_REFUSED: return with_restart(TXT_CLOUD_DOWNLOAD_BAD_REPLY);
        case REQUEST_NOT_BUILT: return with_restart(TXT_CLOUD_DOWNLOAD_BAD_DATA);
        default: return with_restart(TXT_CLOUD_DOWNLOAD_NETWORK_ERROR);
    }
    // The result is only logged: a failed report holds up neither the local cooldown nor the
    // binding.
    engine::log("server_submit_upload_or_download_cd, ret=%d\n", server_submit_upload_or_download_cd());
    update_local_today_string();
    update_last_cloud_save_download_time_local(g_local_today_string.c_str());
    // Replaces an earlier binding, because the device now holds this account's game and a later
    // upload must pass cloud_check_bound_account with it.
    cloud_do_bind_account(g_cloudsave_account_md5);
    return with_restart(TXT_CLOUD_DOWNLOAD_SUCCESS);
}

void start_game_when_authorised() {
    if (sc_manager.cur_sc != SC_FIRST) {
        engine::log(
            "## Error, do_wechat_auth_ret_from_java, stat is WECHAT_AUTH_STAT_START_GAME but cur sc not g_sc_first\n");
        return;
    }
    g_cloudsave_account_md5 = count_md5(g_wechat_auth_userid);
    // A device with no bound account passes without a comparison, and it is not bound here either.
    if (!g_local_cloud_account.empty() && !cloud_check_bound_account(g_cloudsave_account_md5)) {
        show(TXT_CLOUD_BOUND_TO_OTHER);
        return;
    }
    // Reached only when the account is accepted; after a refusal the stored value stays as it was.
    update_start_need_auth_info(0);
    g_sc_first->start_game();
}

}  // namespace

// Needs both a start-up reply that could be read and an invite code. Without the reply the player
// is told that there is no connection, even when a code is stored.
bool cloud_check_before_upload_or_download() {
    if (g_req1_ret_info.ok && !g_usercode_str.empty()) return true;
    show(g_req1_ret_info.ok ? TXT_CLOUD_NO_INVITE_CODE : TXT_CLOUD_NOT_CONNECTED);
    return false;
}

void cloud_button_click() {
    engine::log("cloud_button_click\n");
    if (!cloud_check_before_upload_or_download()) return;
    show_scene_box(INFOBOX_CLOUD_MAINPAD, nullptr, g_lang_txt[TXT_CLOUD_ARCHIVE]);
}

void cloud_save_upload_button_clicked() {
    g_cloudsave_operation = CLOUD_OPERATION_UPLOAD;
    update_local_today_string();
    // Compares with the device's own date and so answers without a request. The server's date is
    // judged later, in server_upload_cooldown.
    if (g_cloud_last_upload_local_time == g_local_today_string) {
        show(cooling_since(TXT_CLOUD_UPLOAD_COOLING, g_cloud_last_upload_local_time));
        return;
    }
    show_scene_box(INFOBOX_CLOUD_CONFIRM, g_lang_txt[TXT_CLOUD_UPLOAD_WARNING], g_lang_txt[TXT_IMPORTANT_NOTE]);
}

void cloud_save_download_button_clicked() {
    g_cloudsave_operation = CLOUD_OPERATION_DOWNLOAD;
    update_local_today_string();
    const std::string& last = g_cloud_last_download_local_time;
    if (is_day_stored(last) &&
        get_week_number_from_daystring(last) == get_week_number_from_daystring(g_local_today_string)) {
        show(cooling_since(TXT_CLOUD_DOWNLOAD_COOLING, last));
        return;
    }
    show_scene_box(INFOBOX_CLOUD_CONFIRM, g_lang_txt[TXT_CLOUD_DOWNLOAD_WARNING], g_lang_txt[TXT_IMPORTANT_NOTE]);
}

void cloud_save_confirm_continue_clicked() {
    // The authorisation is shared with the start of the game; this value makes
    // do_wechat_auth_ret_from_java go on with the transfer instead.
    g_wechat_auth_stat = WECHAT_AUTH_STAT_CLOUD_SAVE;
    show_scene_box(INFOBOX_WECHAT_AUTH_LOGIN, g_lang_txt[TXT_WECHAT_BIND_NEEDED], g_lang_txt[TXT_AUTHORIZATION]);
}

void wechat_auth_continue_clicked() {
    show_waiting_panel(INFOBOX_AUTH_ON_PROCESS);
    delay_func_on(ALL_SC_DELAY_FUNC_WECHAT_AUTH, AUTHORISATION_DELAY);
}

void do_wechat_auth_process() {
    // Set ahead of the call for the same reason as in hand_over_transfer.
    g_awaited = Answer::Authorisation;
    C_J_func(JFUNC_CLOUD_SAVE, CLOUD_START_AUTHORISATION, "");
}

void wechat_auth_ret_from_java(int result, const char* user_id) {
    if (!take_awaited(Answer::Authorisation, __func__)) return;
    // A result other than 1, a null id and an empty id all count as a failure and clear the stored
    // id. A longer id is cut to 254 bytes, and the account hash is later made from the cut text.
    g_wechat_auth_userid = result == 1 && user_id ? std::string(user_id).substr(0, MAX_USER_ID_LENGTH) : "";
    g_wechat_auth_result = !g_wechat_auth_userid.empty();
    send_all_sc_msg(ALL_SC_MSG_WECHAT_AUTH_RET);
}

void do_wechat_auth_ret_from_java() {
    del_infobox_by_kind(INFOBOX_AUTH_ON_PROCESS);
    // After a failed authorisation the panel is taken down and the flow ends without a notice.
    if (!g_wechat_auth_result) return;
    switch (g_wechat_auth_stat) {
        case WECHAT_AUTH_STAT_START_GAME: start_game_when_authorised(); break;
        case WECHAT_AUTH_STAT_CLOUD_SAVE: cloud_save_bind_continue_clicked(); break;
        default: engine::log("## Error, do_wechat_auth_ret_from_java, g_wechat_auth_stat unexpected!\n");
    }
}

void cloud_save_bind_continue_clicked() {
    show_waiting_panel(INFOBOX_CLOUD_ON_PROCESS);
    delay_func_on(ALL_SC_DELAY_FUNC_CLOUD_SAVE, CLOUD_PROCESS_DELAY);
}

void do_cloud_proccess() {
    if (const auto refusal = prepare_transfer()) {
        end_waiting(*refusal);
    } else {
        // The waiting panel stays up on this path until do_cloudsave_op_ret_from_java takes it
        // down.
        hand_over_transfer();
    }
}

void cloudsave_op_ret_from_java(int operation, int result) {
    // Any operation but an upload is matched as a download. An unknown number can therefore pass
    // while a download is awaited, and the handler then logs it.
    if (!take_awaited(operation == CLOUD_OPERATION_UPLOAD ? Answer::Upload : Answer::Download, __func__)) return;
    g_cloud_op_type = operation;
    g_cloud_op_ret = result;
    send_all_sc_msg(ALL_SC_MSG_CLOUDSAVE_OP_RET);
}

void do_cloudsave_op_ret_from_java() {
    // A result of 2, or an operation of 3, removes the panel and is logged, with no notice to the
    // player.
    const bool understood = g_cloud_op_ret == 0 || g_cloud_op_ret == 1;
    if (understood && g_cloud_op_type == CLOUD_OPERATION_UPLOAD) {
        end_waiting(g_cloud_op_ret ? do_things_after_upload_success_for_android() : TXT_CLOUD_UPLOAD_FAILED);
    } else if (understood && g_cloud_op_type == CLOUD_OPERATION_DOWNLOAD) {
        end_waiting(g_cloud_op_ret ? do_things_after_download_success_for_android() : TXT_CLOUD_DOWNLOAD_FAILED);
    } else {
        del_infobox_by_kind(INFOBOX_CLOUD_ON_PROCESS);
        engine::log("##Error, cloudsave_op_ret_from_java, unexpected param value\n");
    }
}

void cloud_save_bottom_half_clicked() {
    // The report sent by apply_download takes its direction from this value, so it must still say
    // download.
    if (g_cloudsave_operation != CLOUD_OPERATION_DOWNLOAD) {
        engine::log("Error, cloud_save_bottom_half_clicked g_cloudsave_operation != CLOUD_OPERATION_DOWNLOAD\n");
        return;
    }
    show_waiting_panel(INFOBOX_CLOUD_ON_PROCESS);
    delay_func_on(ALL_SC_DELAY_FUNC_CLOUD_SAVE_BOTTOM_HALF, APPLY_DELAY);
}

void do_cloud_proccess_bottom_half() { end_waiting(apply_download()); }

// The direction comes from g_cloudsave_operation, which must still be that of the finished
// transfer; at 0 both arguments are false and the request is not built. REQUEST_OK needs a
// readable reply with success at 1, and anything less from the server becomes REQUEST_REFUSED.
int server_submit_upload_or_download_cd() {
    const bool download = g_cloudsave_operation == CLOUD_OPERATION_DOWNLOAD;
    const int result = get_req8_response_from_cloud_server(download, is_upload());
    if (result != REQUEST_OK) return result;
    return g_req8_ret_info.ok && g_req8_ret_info.success == 1 ? REQUEST_OK : REQUEST_REFUSED;
}

// Keeps an existing binding even when it differs from the account given; callers compare the two
// with cloud_check_bound_account.
void cloud_try_to_bind_account(const std::string& account) {
    if (account.empty()) {
        engine::log("Error, cloud_try_to_bind_account account is NULL\n");
    } else if (g_local_cloud_account.empty()) {
        cloud_do_bind_account(account);
    }
}

void cloud_do_bind_account(const std::string& account) {
    if (account.empty()) {
        engine::log("Error, cloud_do_bind_account account is NULL\n");
    } else {
        update_local_cloud_account_info(account.c_str());
    }
}

bool cloud_check_bound_account(const std::string& account) {
    // An empty account never matches, even when the device has no binding and both texts are
    // empty.
    return !account.empty() && account == g_local_cloud_account;
}
