#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

using CipherBlock = std::array<std::uint8_t, 16>;

// Everything that differs between installations. No address and no key is built in: an empty text means "not set".
struct Settings {
    std::string server;  // used when the remote configuration names none
    std::string scheme = "http";
    std::string config_base;  // ends in "/"
    std::int32_t checksum_salt = 0;

    std::string time_zone_host;
    std::string time_zone_key;
    std::string geo_time_host;
    std::string geo_time_account;

    std::string web_site;
    std::string web_site_chinese;
    std::string filing_page;
    std::string strategy_forum;
    std::string community_page;
    std::string visit_page;
    std::string service_mail;
    std::string community_groups;

    std::string cloud_account;
    std::string archive_folder;

    bool local_services = false;  // the host has pointed the addresses above at services of its own

    bool names_outside_server() const { return !local_services && (!server.empty() || !config_base.empty()); }
};

extern Settings g_settings;

// Shared with the servers; the same pair for every request of a run.
extern CipherBlock g_aes_key;
extern CipherBlock g_aes_iv;

// Reads the KELVARION_* environment variables. On a malformed one nothing changes and the result is one line that
// says what is wrong.
[[nodiscard]] std::optional<std::string> load_settings();
