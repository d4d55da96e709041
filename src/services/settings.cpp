#include "services/settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <string_view>

#include "services/bridge/web_pages.h"

Settings g_settings;
CipherBlock g_aes_key{};
CipherBlock g_aes_iv{};

namespace {

bool is_line(std::string_view text) {
    return std::ranges::none_of(text, [](unsigned char c) { return std::iscntrl(c); });
}

bool is_host(std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-'; });
}

bool is_host_and_port(std::string_view text) {
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) return is_host(text);
    std::uint16_t port = 0;
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data() + colon + 1, end, port);
    return colon > 0 && is_host(text.substr(0, colon)) && parsed.ec == std::errc{} && parsed.ptr == end;
}

bool is_scheme(std::string_view text) { return text == "http" || text == "https"; }

bool is_address(std::string_view text) {
    return is_web_address(text) && !text.ends_with("//") && is_line(text) &&
           text.find_first_of(" \"\\") == std::string_view::npos;
}

struct Form {
    bool (*accepts)(std::string_view);
    const char* description;
};

constexpr Form LINE{is_line, "one line of text"};
constexpr Form HOST{is_host, "a host name or IPv4 address, without scheme or port"};
constexpr Form HOST_AND_PORT{is_host_and_port, "a host name with an optional port"};
constexpr Form SCHEME{is_scheme, "http or https"};
constexpr Form ADDRESS{is_address, "an address that begins with http:// or https://"};

struct TextSetting {
    const char* variable;
    std::string Settings::*field;
    Form form;
};

constexpr TextSetting TEXT_SETTINGS[] = {
    {"KELVARION_SERVER", &Settings::server, HOST},
    {"KELVARION_SCHEME", &Settings::scheme, SCHEME},
    {"KELVARION_CONFIG_URL", &Settings::config_base, ADDRESS},
    {"KELVARION_TIME_ZONE_HOST", &Settings::time_zone_host, HOST_AND_PORT},
    {"KELVARION_TIME_ZONE_KEY", &Settings::time_zone_key, LINE},
    {"KELVARION_GEO_TIME_HOST", &Settings::geo_time_host, HOST_AND_PORT},
    {"KELVARION_GEO_TIME_ACCOUNT", &Settings::geo_time_account, LINE},
    {"KELVARION_WEB_URL", &Settings::web_site, ADDRESS},
    {"KELVARION_WEB_URL_ZH", &Settings::web_site_chinese, ADDRESS},
    {"KELVARION_FILING_URL", &Settings::filing_page, ADDRESS},
    {"KELVARION_FORUM_URL", &Settings::strategy_forum, ADDRESS},
    {"KELVARION_COMMUNITY_URL", &Settings::community_page, ADDRESS},
    {"KELVARION_VISIT_URL", &Settings::visit_page, ADDRESS},
    {"KELVARION_MAIL", &Settings::service_mail, LINE},
    {"KELVARION_GROUPS", &Settings::community_groups, LINE},
    {"KELVARION_ACCOUNT", &Settings::cloud_account, LINE},
    {"KELVARION_ARCHIVE_DIR", &Settings::archive_folder, LINE},
};

std::string_view environment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

template <class Number>
bool parse_whole(std::string_view text, Number& number, int base) {
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, number, base);
    return parsed.ec == std::errc{} && parsed.ptr == end;
}

bool parse_secret(std::string_view text, std::int32_t& number) { return parse_whole(text, number, 10); }

bool parse_secret(std::string_view text, CipherBlock& block) {
    if (text.size() != 2 * block.size()) return false;
    for (std::size_t i = 0; i < block.size(); ++i) {
        if (!parse_whole(text.substr(2 * i, 2), block[i], 16)) return false;
    }
    return true;
}

template <class Secret>
std::optional<std::string> read_secret(const char* variable, const char* form, bool required, Secret& secret) {
    const std::string_view text = environment(variable);
    if (text.empty()) {
        if (required) return std::string(variable) + " must be set when an outside server is used";
        return std::nullopt;
    }
    if (!parse_secret(text, secret)) return std::string(variable) + " must be " + form;
    return std::nullopt;
}

}  // namespace

std::optional<std::string> load_settings() {
    // A fault names the variable but never its value, which may be a secret.
    Settings settings;
    for (const auto& [variable, field, form] : TEXT_SETTINGS) {
        const std::string_view text = environment(variable);
        if (text.empty()) continue;
        if (!form.accepts(text)) return std::string(variable) + " must be " + form.description;
        settings.*field = text;
    }
    if (!settings.config_base.empty() && !settings.config_base.ends_with('/')) settings.config_base += '/';

    const bool required = settings.names_outside_server();
    CipherBlock key{};
    CipherBlock iv{};
    if (auto fault = read_secret("KELVARION_CIPHER_KEY", "32 hexadecimal digits", required, key)) return fault;
    if (auto fault = read_secret("KELVARION_CIPHER_IV", "32 hexadecimal digits", required, iv)) return fault;
    if (auto fault = read_secret("KELVARION_CHECKSUM", "a 32-bit integer", required, settings.checksum_salt)) {
        return fault;
    }

    g_settings = std::move(settings);
    g_aes_key = key;
    g_aes_iv = iv;
    return std::nullopt;
}
