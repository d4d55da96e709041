#pragma once

// The configuration object fetched during loading, and the server addresses that follow from it.

#include <string>

inline constexpr const char* CHANNEL_NAME = "guanfang";
inline constexpr int GAME_SERVER_PORT = 8225;
inline constexpr int CLOUD_SERVER_PORT = 8356;

// A text counts only while its has_ flag is set.
struct oss_instructions {
    bool oss_instruction_get_success = false;
    bool has_server_ip = false;
    std::string server_ip;
    bool has_update_web = false;
    std::string update_web;
    bool has_update_apk = false;
    std::string update_apk;
    int min_version = 0;
    int is_force_update = 0;
    int skip_realname = 0;
    bool has_notice_txt = false;
    std::string notice_txt;
    bool is_notice_on = false;
};

struct oss_instructions_from_java {
    std::string update_web;
    std::string update_apk;
    int min_version = 0;
    int is_force_update = 0;
};

extern oss_instructions g_oss_instructions;
extern oss_instructions_from_java g_oss_instructions_from_java;
extern int g_skip_realname;  // 1: the built-in real-name form in place of the platform's
extern std::string oss_config_url_buf;
extern std::string qzr_current_url;
extern std::string qzr_cloudserver_url;

void init_g_oss_instructions();
int get_instructions_from_OSS();  // 0 when nothing arrived, else 1
void parse_json_instructions(const char* reply);
void qzr_get_server_url_from_oss_instruction();
void qzr_get_cloudserver_url_from_oss_instruction();
void reset_update_info_from_oss_instruction();

// Fills g_task_visit_rep_url: 1 done, 0 nothing arrived, -1 an unusable text.
int get_rep_url_from_OSS();
bool parse_json_rep_url(const char* reply);

void try_to_show_update_from_java_put_min_version(int version);
void try_to_show_update_from_java_put_is_force_update(int forced);
void try_to_show_update_from_java_put_update_web(const char* address);
void try_to_show_update_from_java_put_update_apk(const char* address);
void try_to_show_update_from_java_begin();
