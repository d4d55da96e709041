/*
 * Fetches a JSON configuration object, keeps it in g_oss_instructions and derives from it the two
 * server addresses and the update settings. get_instructions_from_OSS has to run before the
 * functions that derive them, since these read the kept object as it stands at the call; without a
 * server name in it, the addresses fall back to g_settings.server. Update details can also be
 * pushed from Java: the put calls fill a second struct, and the begin call applies it. A separate
 * object supplies g_task_visit_rep_url.
 */
#include "services/online/remote_config.h"

#include <optional>
#include <string_view>

#include "engine/log.h"
#include "engine/utf8.h"
#include "services/bridge/bridge.h"
#include "services/bridge/visit_task.h"
#include "services/online/json.h"
#include "services/online/transport.h"
#include "services/settings.h"
#include "services/storage/stored_values.h"
#include "shell/app/start_notices.h"

oss_instructions g_oss_instructions;
oss_instructions_from_java g_oss_instructions_from_java;
int g_skip_realname = 0;
std::string oss_config_url_buf;
std::string qzr_current_url;
std::string qzr_cloudserver_url;

namespace {

constexpr std::size_t MIN_OBJECT_LENGTH = 10;
constexpr std::size_t MAX_SERVER_LENGTH = 62;
constexpr std::size_t MAX_TEXT_LENGTH = 510;

// Looks for the quoted key anywhere in the raw text, so a nested key or a string value spelled the
// same also counts. The typed reads of JsonObject settle what is used.
bool mentions(std::string_view text, const char* key) {
    return text.find('"' + std::string(key) + '"') != std::string_view::npos;
}

// Without a configured base address no request is made, and the caller sees the same empty result
// as when nothing arrives.
std::optional<std::string> fetch_object(const std::string& url, const char* caller) {
    if (!g_settings.config_base.empty()) return get_from_url(url, caller);
    engine::log("%s, KELVARION_CONFIG_URL is not set\n", caller);
    return std::nullopt;
}

// The object may follow other text, such as a byte order mark.
std::optional<JsonObject> parse_object(const char* reply, const char* required_key, const char* caller) {
    // The reply must not be null, as the view measures it at once. A bare "{}" has 2 characters
    // and stops at the length test, while a longer text without an opening brace gets p1.
    const std::string_view text = reply;
    const auto start = text.find('{');
    if (text.size() < MIN_OBJECT_LENGTH) {
        engine::log("Error, %s strlen < 10\n", caller);
    } else if (start == std::string_view::npos) {
        engine::log("Error, %s, format error p1\n", caller);
    } else if (text.find('}') == std::string_view::npos) {
        engine::log("Error, %s, format error p2\n", caller);
    } else if (!mentions(text, required_key)) {
        engine::log("Error, %s, format error p3\n", caller);
    } else {
        return parse_reply(reply + start);
    }
    return std::nullopt;
}

void dump_instructions(const oss_instructions& config) {
    engine::log(config.oss_instruction_get_success ? "####g_oss_instructions.oss_instruction_get_success is TRUE\n"
                                                   : "####g_oss_instructions.oss_instruction_get_success is FALSE\n");
    engine::log("server_ip=%s, update_web=%s, update_apk=%s, min_version=%d, is_force_update=%d\n",
                config.server_ip.c_str(), config.update_web.c_str(), config.update_apk.c_str(), config.min_version,
                config.is_force_update);
    engine::log("skip_realname=%d, is_notice_on=%d, notice_txt=%s\n", config.skip_realname, config.is_notice_on,
                config.notice_txt.c_str());
}

// Both ports share one host, so a configured server name moves the game and cloud addresses
// together.
std::string server_url(int port) {
    const std::string& host = g_oss_instructions.has_server_ip ? g_oss_instructions.server_ip : g_settings.server;
    return g_settings.scheme + "://" + host + ':' + std::to_string(port);
}

// A null address leaves the earlier one in place.
void keep_pushed(std::string& kept, const char* address) {
    if (address) kept = std::string(address).substr(0, MAX_TEXT_LENGTH);
}

}  // namespace

void init_g_oss_instructions() { g_oss_instructions = {}; }

// A reply that cannot be parsed leaves the earlier configuration untouched; one that can replaces
// every field, so members it lacks go back to 0 or empty.
void parse_json_instructions(const char* reply) {
    const auto root = parse_object(reply, "server", "parse_json_instructions");
    if (!root) return;

    // Logs only when the key stands in the text but gave no value of the right type:
    // "min_version":"3" is logged and read as 0, while a reply without min_version gives 0
    // silently.
    const auto checked = [&](const char* key, auto value) {
        if (!value && mentions(reply, key)) engine::log("Error, parse_json_instructions, need sub_node %s\n", key);
        return value;
    };
    const auto integer = [&](const char* key) { return checked(key, root->integer(key)).value_or(0); };
    const auto read_text = [&](const char* key, std::string& text, std::size_t max_length) {
        text = engine::utf8::cut(checked(key, root->text(key)).value_or(""), max_length);
        return !text.empty();
    };

    oss_instructions& config = g_oss_instructions;
    config.has_server_ip = read_text("server", config.server_ip, MAX_SERVER_LENGTH);
    // Success hangs on the server name alone: with an empty "server" the other members are still
    // stored, but reset_update_info_from_oss_instruction will not apply them.
    config.oss_instruction_get_success = config.has_server_ip;
    config.has_update_web = read_text("update_web", config.update_web, MAX_TEXT_LENGTH);
    config.has_update_apk = read_text("update_apk", config.update_apk, MAX_TEXT_LENGTH);
    config.min_version = integer("min_version");
    config.is_force_update = integer("update_force") != 0;
    config.skip_realname = integer("skip_rn") != 0;
    config.has_notice_txt = read_text("notice", config.notice_txt, MAX_TEXT_LENGTH);
    config.is_notice_on = integer("notice_on") != 0;
}

int get_instructions_from_OSS() {
    oss_config_url_buf = g_settings.config_base + "qzrconf_" + CHANNEL_NAME;
    // The address is passed on before the fetch, so it gets there even when the fetch brings
    // nothing.
    C_J_func(JFUNC_SET_CONFIG_URL, 0, oss_config_url_buf.c_str());
    const auto reply = fetch_object(oss_config_url_buf, "get_instructions_from_OSS");
    if (!reply) return 0;
    engine::log("##### OSS data:%s\n", reply->c_str());
    // The result is 1 even when this call turns the text down, in which case g_oss_instructions
    // keeps what it held.
    parse_json_instructions(reply->c_str());
    dump_instructions(g_oss_instructions);
    return 1;
}

void qzr_get_server_url_from_oss_instruction() {
    if (g_oss_instructions.has_server_ip) {
        engine::log("Get oss config success, ip=%s\n", g_oss_instructions.server_ip.c_str());
    } else {
        engine::log("Fail to get oss config ip, use default ip,%s\n", g_settings.server.c_str());
    }
    qzr_current_url = server_url(GAME_SERVER_PORT);
}

void qzr_get_cloudserver_url_from_oss_instruction() { qzr_cloudserver_url = server_url(CLOUD_SERVER_PORT); }

void reset_update_info_from_oss_instruction() {
    engine::log("reset_update_info_from_oss_instruction\n");
    const oss_instructions& config = g_oss_instructions;
    if (!config.oss_instruction_get_success) return;
    update_min_version_info(config.min_version);
    update_is_force_update_info(config.is_force_update);
    // An address the configuration lacks is not passed on, whereas the version and the force flag
    // above are, even when they were missing and read as 0.
    if (config.has_update_web) update_update_web_info(config.update_web.c_str());
    if (config.has_update_apk) update_update_apk_info(config.update_apk.c_str());
    g_skip_realname = config.skip_realname;
    engine::log("reset g_skip_realname to %d\n", g_skip_realname);
}

// On failure g_task_visit_rep_url keeps its earlier value.
bool parse_json_rep_url(const char* reply) {
    const auto root = parse_object(reply, "taskweb", "parse_json_rep_url");
    if (!root) return false;
    const auto address = root->text("taskweb");
    if (!address || address->empty()) {
        engine::log(address ? "Error, parse_json_rep_url, taskweb strlen is 0\n"
                            : "Error, parse_json_rep_url, need sub_node taskweb\n");
        return false;
    }
    g_task_visit_rep_url = address->substr(0, MAX_TEXT_LENGTH);
    return true;
}

int get_rep_url_from_OSS() {
    const auto reply = fetch_object(g_settings.config_base + "qzrconf_rep", "get_rep_url_from_OSS");
    if (!reply) return 0;
    engine::log("##### OSS rep url data:%s\n", reply->c_str());
    return parse_json_rep_url(reply->c_str()) ? 1 : -1;
}

void try_to_show_update_from_java_put_min_version(int version) { g_oss_instructions_from_java.min_version = version; }

void try_to_show_update_from_java_put_is_force_update(int forced) {
    g_oss_instructions_from_java.is_force_update = forced;
}

void try_to_show_update_from_java_put_update_web(const char* address) {
    keep_pushed(g_oss_instructions_from_java.update_web, address);
}

void try_to_show_update_from_java_put_update_apk(const char* address) {
    keep_pushed(g_oss_instructions_from_java.update_apk, address);
}

// The put calls have to come first. The struct is not cleared afterwards, so a later begin uses
// again whatever was not pushed anew.
void try_to_show_update_from_java_begin() {
    engine::log("## java to c, try_to_show_update_from_java_begin\n");
    const oss_instructions_from_java& pushed = g_oss_instructions_from_java;
    update_min_version_info(pushed.min_version);
    update_is_force_update_info(pushed.is_force_update);
    if (!pushed.update_web.empty()) update_update_web_info(pushed.update_web.c_str());
    if (!pushed.update_apk.empty()) update_update_apk_info(pushed.update_apk.c_str());
    try_to_show_infobox_update();
}
