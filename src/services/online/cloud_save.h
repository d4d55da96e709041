#pragma once

// The cloud archive from the player's side: the pad, the authorisation, the transfer and the restart.

#include <string>

inline constexpr const char* CLOUD_STORAGE_FOLDER = "qvxcloudsave";

enum CloudOperation : int { CLOUD_OPERATION_UPLOAD = 1, CLOUD_OPERATION_DOWNLOAD = 2 };
enum WechatAuthStat : int { WECHAT_AUTH_STAT_START_GAME = 1, WECHAT_AUTH_STAT_CLOUD_SAVE = 2 };

extern int g_cloudsave_operation;
extern int g_wechat_auth_stat;
extern int g_wechat_auth_for_start_game_has_finish;
extern int g_wechat_auth_result;
extern std::string g_wechat_auth_userid;
extern int g_cloud_op_type;
extern int g_cloud_op_ret;
extern std::string g_snapshot;

void cloud_button_click();
bool cloud_check_before_upload_or_download();

// Button actions: each closes its box and takes the step of the same name below.
void infobox_button_cloudsave_upload_click();
void infobox_button_cloudsave_download_click();
void infobox_button_cloudsave_confirm_continue_click();
void infobox_button_cloudsave_bind_continue_click();
void infobox_button_wechat_auth_continue_click();
void infobox_button_cloudsave_bottom_half_click();

void cloud_save_upload_button_clicked();
void cloud_save_download_button_clicked();
void cloud_save_confirm_continue_clicked();
void cloud_save_bind_continue_clicked();
void wechat_auth_continue_clicked();
void cloud_save_bottom_half_clicked();

// The blocking steps. They run as the delayed function, once their waiting panel has been drawn.
void do_wechat_auth_process();
void do_cloud_proccess();
void do_cloud_proccess_bottom_half();

// The platform's answers are stored at once and handled (do_*) by the running scene a frame later.
void wechat_auth_ret_from_java(int result, const char* user_id);
void do_wechat_auth_ret_from_java();
void cloudsave_op_ret_from_java(int operation, int result);
void do_cloudsave_op_ret_from_java();

int server_submit_upload_or_download_cd();

void cloud_try_to_bind_account(const std::string& account);
void cloud_do_bind_account(const std::string& account);
bool cloud_check_bound_account(const std::string& account);
