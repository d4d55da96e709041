#pragma once

// Small records that each have a file of their own. A missing or short file is made anew with zeros.

#include <array>
#include <cstdint>
#include <string_view>

inline constexpr const char* POLICY_FILE = "qzrpolicy";
inline constexpr const char* STAR_FILE = "qzrstar";
inline constexpr const char* WECHAT_SHARE_FILE = "qzrwxs";
inline constexpr const char* SECOND_SHARE_FILE = "qzrtwt";
inline constexpr const char* LOGIN_TIMES_FILE = "qzrlt";
inline constexpr const char* LOGOUT_FILE = "qzrlgout";

extern int g_policyinfo;  // 1 once the player has agreed
void get_policyinfo();
void new_policyinfo();
void update_policyinfo(int policy_has_agree);
void dump_policyinfo();

extern std::array<std::uint8_t, 1040> g_act_star;  // by act id
void get_act_star_info();
void new_act_star_info();
void update_act_star_info(int act_id, int stars);  // never lowers them

struct share_info {
    std::uint64_t top_score;
    std::int32_t reward_has_given;
    std::int32_t magic_num;
};

extern share_info g_wxinfo;
void get_wxinfo();
void new_wx_info();
void update_wxinfo(std::uint64_t score, int reward_given);  // a 0 never clears the flag
int wx_write_top_score_to_file(std::uint64_t score);        // 1 when it raised the top score
void dump_wxinfo();

extern share_info g_twtinfo;
void get_twtinfo();
void new_twtinfo();
void update_twtinfo(std::uint64_t score, int reward_given);
int twt_write_top_score_to_file(std::uint64_t score);
void dump_twtinfo();

int get_login_times();
void inc_login_times();

// Whether the bytes of one of the files above would be taken whole by its load (record_file_would_load).
bool side_file_would_load(std::string_view name, std::string_view bytes);

// The marker of a terminated account.
bool check_has_logout_before();
bool create_logout_file();
