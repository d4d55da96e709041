#pragma once

// The one door between the game and the platform that hosts it: operations go out through C_J_func, commands come in
// through nativeCall. Both run on the main thread, and a command may arrive inside the operation that asks for it.

#include <memory>

enum JFUNC : int {
    JFUNC_BACK_KEY = 2,
    JFUNC_UPDATE = 4,
    JFUNC_GET_LOW_ID = 5,
    JFUNC_OPEN_MAKER_WEB = 9,
    JFUNC_SET_USER_CODE = 10,
    JFUNC_OPEN_URL = 11,
    JFUNC_SHOW_NOTICE = 13,
    JFUNC_LOADER_BEGIN = 14,
    JFUNC_SET_CONFIG_URL = 15,
    JFUNC_OPEN_FORUM = 18,
    JFUNC_OPEN_REAL_NAME = 20,
    JFUNC_NEW_FCM_USER_ID = 21,
    JFUNC_GET_FCM_LOGIN_FLAG = 22,
    JFUNC_MINOR_BLOCKED = 23,
    JFUNC_CLOUD_SAVE = 24,
    JFUNC_LOADER_WAIT = 25,
    JFUNC_PLAY_MUSIC = 26,
    JFUNC_STOP_MUSIC = 27,
    JFUNC_LOADER_STEP = 28,
    JFUNC_TOAST = 31,
    JFUNC_SET_SCREEN_ORIENT = 32,
    JFUNC_CHECK_ANDROID_ID_AFTER_POLICY = 33,
    JFUNC_INIT_WHEN_ENTER_MAP = 34,
    // Sent as the game ends for a restart, after a cloud download: a phone's side has nothing to do, since the
    // player starts the game again; a desktop starts it again itself.
    JFUNC_RESTART = 35,
};

// The argument of JFUNC_PLAY_MUSIC.
enum PlatformMusic : int {
    PLATFORM_MUSIC_MENUS,
    PLATFORM_MUSIC_KEY_UNIT,
    PLATFORM_MUSIC_VICTORY,
    PLATFORM_MUSIC_LOST,
};

// The argument of JFUNC_OPEN_MAKER_WEB and JFUNC_SHOW_NOTICE.
enum PlatformLanguage : int { PLATFORM_CHINESE, PLATFORM_NOT_CHINESE };

// The argument of JFUNC_CLOUD_SAVE.
enum CloudCommand : int {
    CLOUD_SET_DIRECTORY,
    CLOUD_SET_PACKAGE_NAME,
    CLOUD_SET_ACCOUNT,
    CLOUD_START_UPLOAD,
    CLOUD_START_DOWNLOAD,
    CLOUD_SET_STORAGE_FOLDER,
    CLOUD_SET_FIRST_ACCESS,
    CLOUD_SET_SECOND_ACCESS,
    CLOUD_START_AUTHORISATION,
};

enum NCALL : int {
    NCALL_ADD_SHARE_GEM = 100,
    NCALL_PUT_LOW_ID = 102,
    NCALL_GET_MIN_VERSION = 105,
    NCALL_SHOW_UPDATE = 106,
    NCALL_PUT_MIN_VERSION = 107,
    NCALL_PUT_FORCE_UPDATE = 108,
    NCALL_PUT_UPDATE_WEB = 109,
    NCALL_PUT_UPDATE_APK = 110,
    NCALL_PUT_FCM_USER_ID = 111,
    NCALL_GET_FCM_AGE_RANGE = 112,
    NCALL_SET_FCM_AGE = 113,
    NCALL_FCM_PLAYER_ACTION = 114,
    NCALL_SET_FCM_IN_PROCESS = 115,
    NCALL_RESET_FCM_USER = 116,
    NCALL_WECHAT_AUTH_RET = 117,
    NCALL_CLOUD_UPLOAD_RET = 118,
    NCALL_CLOUD_DOWNLOAD_RET = 119,
};

// The far side of the bridge.
class Platform {
public:
    virtual ~Platform() = default;
    // `text` may be null.
    virtual int call(int operation, int argument, const char* text) = 0;
};

// Hands back the side that was installed before, so that the new one can pass calls on to it.
std::shared_ptr<Platform> install_platform(std::shared_ptr<Platform> platform);

int C_J_func(int operation, int argument, const char* text);
int nativeCall(int command, int value, const char* text);

int C_get_fcm_login_flag_in_callback();
void send_toast_msg_to_android(int kind);
void set_java_user_code();
bool check_tap_new_fcm_is_enabled();
void fcm_exit_game();

enum StageEvent : int { UMENG_EVT_STARTLV = 1, UMENG_EVT_FAILLV = 2, UMENG_EVT_FINISHLV = 3 };
// The hook for stage statistics. Nothing is collected.
void umeng_stage_action_stat(int event_kind, int act_id);
