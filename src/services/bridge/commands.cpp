// What the platform may ask of the game. A command that needs the screen only raises an all-scene message.

#include "services/bridge/bridge.h"
#include "services/bridge/visit_task.h"
#include "services/online/cloud_save.h"
#include "services/online/remote_config.h"
#include "services/storage/device_identity.h"
#include "services/storage/stored_values.h"
#include "shell/app/all_sc_msg.h"

// Only the two GET commands return a value of their own. The rest return 0, so the result does not
// tell whether a command succeeded. The text is handed on as it came.
int nativeCall(int command, int value, const char* text) {
    switch (command) {
        // Goes straight to the payment, without the page-visit flag that try_to_add_tap_gem asks
        // for. The payment still checks that the task is open.
        case NCALL_ADD_SHARE_GEM: try_to_add_wechat_gem(); break;
        case NCALL_PUT_LOW_ID: java_put_low_id(text); break;
        case NCALL_GET_MIN_VERSION: return g_min_version;
        case NCALL_SHOW_UPDATE: send_all_sc_msg(ALL_SC_MSG_SHOW_UPDATE_FROM_JAVA); break;
        // The version, the force flag, the page and the package arrive as four separate commands,
        // each with its own handler.
        case NCALL_PUT_MIN_VERSION: try_to_show_update_from_java_put_min_version(value); break;
        case NCALL_PUT_FORCE_UPDATE: try_to_show_update_from_java_put_is_force_update(value); break;
        case NCALL_PUT_UPDATE_WEB: try_to_show_update_from_java_put_update_web(text); break;
        case NCALL_PUT_UPDATE_APK: try_to_show_update_from_java_put_update_apk(text); break;
        case NCALL_PUT_FCM_USER_ID: java_put_fcm_user_id(text); break;
        case NCALL_GET_FCM_AGE_RANGE: return get_g_tap_new_fcm_user_agerange();
        case NCALL_SET_FCM_AGE: reset_tap_fcm_agerange_with_rule(value); break;
        case NCALL_FCM_PLAYER_ACTION: reset_tap_fcm_agerange_with_player_action(); break;
        case NCALL_SET_FCM_IN_PROCESS: update_tap_new_fcm_in_process(value); break;
        case NCALL_RESET_FCM_USER: reset_tap_new_fcm_user_id_and_agerange(); break;
        case NCALL_WECHAT_AUTH_RET: wechat_auth_ret_from_java(value, text); break;
        // Upload and download results share one handler, told apart by its first argument.
        case NCALL_CLOUD_UPLOAD_RET: cloudsave_op_ret_from_java(CLOUD_OPERATION_UPLOAD, value); break;
        case NCALL_CLOUD_DOWNLOAD_RET: cloudsave_op_ret_from_java(CLOUD_OPERATION_DOWNLOAD, value); break;
        // An unknown command is ignored without a log line and answers 0.
        default: break;
    }
    return 0;
}
