#pragma once

// The counters, flags and short texts that outlive a run. Each has a global that the game reads directly, a loader
// (get_*) that falls back to a default, and a writer (update_*) that sets the global and stores it at once.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/unit_ids.h"

inline constexpr int DAILY_TASK_COUNT = 20;
inline constexpr int STORED_HERO_COUNT = 5;
inline constexpr int FIRST_HERO_TYPE = R_TYPE_HERO1;
inline constexpr int NO_SUCH_HERO = 999;  // what a per-hero reader gives for any other type

// A hero type's place in the per-hero arrays below.
std::optional<int> hero_index(int hero_type);

// Runs every loader of the first loading step, in order, but for the star file. The caller applies the sound flags.
void load_stored_values();

// The cloud package's version whose export first held every key that says no other.
inline constexpr int FIRST_EXPORT_VERSION = 2;

// A key of the store, as its cloud export knows it.
struct StoredKey {
    std::string key;
    int exported_since = FIRST_EXPORT_VERSION;  // the first version of the cloud package whose export holds it
    bool blank_until_written = false;           // no default is stored for it, so a store holds no text until then
};

// Every key of the store, in the order of the cloud export.
const std::vector<StoredKey>& stored_key_rows();
const std::vector<std::string>& stored_keys();

// Wealth

extern int g_gem_num;
extern int g_gold_num;
extern int g_mf_num;
extern int g_mf_rate;  // percent, follows g_mf_num
extern int g_extra_mf_rate;
void get_gem_info();
void update_gem_info(int gems);
void get_gold_info();
void update_gold_info(int gold);
void get_mf_info();
void update_mf_info(int points);
int count_mf_rate_from_mf_num(int points);
void get_extra_mf_info();
void update_extra_mf_info(int rate);

// Options and one-time hints

extern int g_music_disabled;
extern int g_effect_disabled;
extern int g_has_shown_wounded_msg;
extern int g_has_click_skill_alert_box;
extern int g_disable_old_version_save_notice_flg;
extern int g_review;
void get_music_info();
void update_music_info(int music_off);
void get_effect_info();
void update_effect_info(int effects_off);
void get_has_shown_wounded_msg();
void update_has_shown_wounded_msg(int flag);
void get_has_click_skill_alert_box();
void update_has_click_skill_alert_box(int flag);
void get_disable_old_version_save_notice_flg();
void update_disable_old_version_save_notice_flg(int flag);
void get_review_info();
void update_review_info(int state);

// Progress

extern int g_pass_act_num;
extern std::array<int, STORED_HERO_COUNT> g_next_keyboss_num;
extern std::array<int, STORED_HERO_COUNT> g_hero_pass_all;
extern std::array<int, STORED_HERO_COUNT> g_hero_lv;
extern std::array<int, STORED_HERO_COUNT> g_cur_save_p;
void get_pass_act_info();
void update_pass_act_info(int act);
void get_next_keyboss_info();
int get_curhero_next_keyboss_num(int hero_type);
void update_next_keyboss_info(int value, int hero_type);
void get_hero_pass_all_acts_info();
void update_hero_pass_all_acts_info(int if_has_pass_all_acts, int hero_type);
int get_numbers_of_heroes_pass_all_acts();
void get_firsthero_lv_info();
void update_firsthero_lv_info();
void get_current_save_pointers_info();
// Whether the store holds a sound current slot for the hero type, or for the current one.
bool is_save_pointer_stored(int hero_type);
bool is_current_save_pointer_stored();
void update_current_save_pointer_info(int slot);

// Summons

extern int g_try_buy_ss_time;
extern int g_summon_B_times;
extern int g_summon_A_times;
extern int g_summon_S_times;
extern std::string g_last_summon_date;
void get_try_buy_ss_info();
void update_try_buy_ss_info(int times);
void get_summon_B_times();
void update_summon_B_times(int times);
void get_summon_A_times();
void update_summon_A_times(int times);
void get_summon_S_times();
void update_summon_S_times(int times);
void get_last_summon_date();
void update_last_summon_date(const char* date);
void check_and_reset_all_summon_info();

// The day's tasks and login reward

extern std::array<int, DAILY_TASK_COUNT> g_daily_task_can_be_finish;
extern int g_daily_login_reward_ok;
extern int g_lastlogin_day;
std::string get_task_key(int task);
void get_task_info(int task);
void update_task_info(int task, int open);
void get_login_reward_info();
void update_login_reward_info(int due);
void get_all_daily_info();
void update_all_daily_info(int open);
void get_lastloginday_info();
void update_lastloginday_info(int day);

// Invitations

extern std::string g_usercode_str;
extern int g_has_got_gem_by_offer_upperusercode;
extern int g_has_got_invite_gift_1;
extern int g_has_got_invite_gift_2;
extern int g_shareserver_addgem;
void get_usercode_info();
void update_usercode_info(const char* code);
void get_has_got_gem_by_offer_upperusercode_info();
void update_has_got_gem_by_offer_upperusercode_info(int flag);
void get_has_got_invite_gift_1_info();
void update_has_got_invite_gift_1_info(int flag);
void get_has_got_invite_gift_2_info();
void update_has_got_invite_gift_2_info(int flag);
void get_shareserver_addgem_info();
void update_shareserver_addgem_info(int gems);

// Updates and bans

extern int g_min_version;
extern int g_is_force_update;
extern std::string g_update_web;
extern std::string g_update_apk;
extern int g_bangameflg;
extern int g_bandevflg;
void get_min_version_info();
void update_min_version_info(int version);
void get_is_force_update_info();
void update_is_force_update_info(int forced);  // stores 0 or 1
void get_update_web_info();
void update_update_web_info(const char* address);
void get_update_apk_info();
void update_update_apk_info(const char* address);
void get_bangameflg_info();
void update_bangameflg_info(int banned);
void get_bandevflg_info();
void update_bandevflg_info(int banned);

// The cloud archive

extern std::string g_local_cloud_account;
extern std::string g_cloud_last_upload_local_time;
extern std::string g_cloud_last_download_local_time;
extern int g_start_need_auth;
void get_local_cloud_account_info();
void update_local_cloud_account_info(const char* account);
void get_last_cloud_save_upload_time_local();
void update_last_cloud_save_upload_time_local(const char* date);
void get_last_cloud_save_download_time_local();
void update_last_cloud_save_download_time_local(const char* date);
void get_start_need_auth_info();
void update_start_need_auth_info(int needed);

// The anti-addiction check

enum FcmUserType : int { FCM_USER_TYPE_NONE = 0, FCM_USER_TYPE_ADULT = 4 };
inline constexpr int FCM_AGE_RANGE_UNKNOWN = -1;
inline constexpr int FCM_ADULT_AGE = 18;

extern int g_native_fcm_user_type;
extern std::string g_tap_new_fcm_user_id;
extern int g_tap_new_fcm_user_agerange;
extern int g_tap_new_fcm_is_in_process;
void get_native_fcm_user_type();
void update_native_fcm_user_type(int type);
void get_tap_new_fcm_user_id();
void update_tap_new_fcm_user_id_info(const char* user_id);
void get_tap_new_fcm_user_agerange();
void update_tap_new_fcm_user_agerange_info(int age);
void get_tap_new_fcm_in_process();
void update_tap_new_fcm_in_process(int flag);

std::string fcm_create_new_user_id();
void java_put_fcm_user_id(const char* seed);
const char* get_str_tap_new_fcm_user_id();
int get_g_tap_new_fcm_user_agerange();
int get_value_of_g_tap_new_fcm_is_in_process();
void reset_tap_new_fcm_user_id_and_agerange();
void reset_tap_fcm_agerange_with_rule(int age);
void reset_tap_fcm_agerange_with_player_action();

// Values that the game only keeps, reports and exports

extern int g_total_pay_times;
extern int g_total_pay_num;
extern int g_last_pay_num;
extern std::string g_last_pay_time;
extern int g_ad_play_times;
extern std::uint64_t g_ad_timestamp;
extern int g_tap_has_review_flg;
extern int g_tap_refuse_review_times;
extern int g_agree_policy;
void get_total_pay_times();
void get_total_pay_num();
void get_last_pay_num();
void get_last_pay_time();
void get_ad_play_times_info();
void get_ad_timestamp_info();
void get_tap_has_review_flg_info();
void get_tap_refuse_review_times_info();
void get_agreepolicy_info();
