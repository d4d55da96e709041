// The identity and the age that the anti-addiction check works with.

#include "engine/log.h"
#include "services/bridge/bridge.h"
#include "services/storage/concealed.h"
#include "services/storage/local_date.h"
#include "services/storage/md5.h"
#include "services/storage/stored_values.h"

namespace {

// Carries the new id back from the bridge: java_put_fcm_user_id fills it and
// fcm_create_new_user_id returns it.
std::string g_tap_new_fcm_user_id_tmp_buf;

// Minors may play from 20:00 to 21:00 on Fridays, Saturdays and Sundays.
constexpr int MINORS_HOUR = 20;

}  // namespace

std::string fcm_create_new_user_id() {
    // Emptied first, so that a call during which no seed arrives gives an empty id and not the one
    // before. The seed has to arrive before C_J_func returns, since the buffer is read right after
    // it.
    g_tap_new_fcm_user_id_tmp_buf.clear();
    C_J_func(JFUNC_NEW_FCM_USER_ID, 0, nullptr);
    return g_tap_new_fcm_user_id_tmp_buf;
}

void java_put_fcm_user_id(const char* seed) {
    if (!seed) {
        engine::log("##Error, java_put_fcm_user_id org_fcm_user_id_string is NULL\n");
        return;
    }
    g_tap_new_fcm_user_id_tmp_buf = count_md5(seed);
}

const char* get_str_tap_new_fcm_user_id() { return g_tap_new_fcm_user_id.c_str(); }
int get_g_tap_new_fcm_user_agerange() { return g_tap_new_fcm_user_agerange; }
int get_value_of_g_tap_new_fcm_is_in_process() { return g_tap_new_fcm_is_in_process; }

void reset_tap_new_fcm_user_id_and_agerange() {
    update_tap_new_fcm_user_id_info(fcm_create_new_user_id().c_str());
    engine::log("fcm_user_id is reset to:%s\n", concealed(g_tap_new_fcm_user_id).c_str());
    // An adult's age outlives the change of id; a lower one belonged to the old id and becomes
    // unknown.
    if (g_tap_new_fcm_user_agerange < FCM_ADULT_AGE) update_tap_new_fcm_user_agerange_info(FCM_AGE_RANGE_UNKNOWN);
}

// The stored age can only rise here. A call with an equal or lower age changes nothing, though the
// log line still follows.
void reset_tap_fcm_agerange_with_rule(int age) {
    if (g_tap_new_fcm_user_agerange < age) {
        update_tap_new_fcm_user_agerange_info(age);
        if (age >= FCM_ADULT_AGE) update_native_fcm_user_type(FCM_USER_TYPE_ADULT);
    }
    engine::log("##reset_tap_fcm_agerange_with_rule, CUR_AGE=%d\n", g_tap_new_fcm_user_agerange);
}

// Whoever the platform lets play outside the minors' hour must be an adult.
void reset_tap_fcm_agerange_with_player_action() {
    const LocalTime now = local_now();
    // At 20:59 on a Friday this returns, as a minor could be playing too; at 21:00 the hour is 21
    // and the player counts as an adult.
    if (now.hour == MINORS_HOUR && is_weekend(now.weekday)) return;
    engine::log("##set user agerange to 18 by player action\n");
    reset_tap_fcm_agerange_with_rule(FCM_ADULT_AGE);
}
