/*
 * Mirrors the key-value store in globals that the rest of the game can read directly. A constant
 * row ties each key to its global, its name in the log and its default, and the overloads of load
 * and store do the work for a row, so most public functions are one call with one row. A load puts
 * the default into the store where the key is absent; an update changes the global and the store
 * together. Values that need more than that, such as gold, the magic find rate and the save slots,
 * have loaders of their own. list_keys walks the same rows to tell which keys exist.
 */
#include "services/storage/stored_values.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "battle/rules/rock.h"
#include "battle/rules/roster.h"
#include "battle/rules/unit_kinds.h"
#include "data/unit_ids.h"
#include "engine/log.h"
#include "services/storage/concealed.h"
#include "services/storage/device_identity.h"
#include "services/storage/local_date.h"
#include "services/storage/start_limits.h"
#include "services/storage/xdb.h"

// These hold only their initial values until the matching loader has run. Assigning to one
// directly changes memory but not the store, so the change would be gone at the next load.
int g_gem_num = 0;
int g_gold_num = 0;
int g_mf_num = 0;
int g_extra_mf_rate = 0;
int g_music_disabled = 0;
int g_effect_disabled = 0;
int g_has_shown_wounded_msg = 0;
int g_has_click_skill_alert_box = 0;
int g_disable_old_version_save_notice_flg = 0;
int g_review = 0;
int g_pass_act_num = 0;
int g_try_buy_ss_time = 0;
int g_summon_B_times = 0;
int g_summon_A_times = 0;
int g_summon_S_times = 0;
int g_daily_login_reward_ok = 0;
int g_lastlogin_day = 0;
int g_has_got_gem_by_offer_upperusercode = 0;
int g_has_got_invite_gift_1 = 0;
int g_has_got_invite_gift_2 = 0;
int g_shareserver_addgem = 0;
int g_min_version = 0;
int g_is_force_update = 0;
int g_bangameflg = 0;
int g_bandevflg = 0;
int g_start_need_auth = 0;
int g_native_fcm_user_type = 0;
// Starts with the same constant that AGE_RANGE has as its default, so the range reads as unknown
// both before the load and after a load that finds no key.
int g_tap_new_fcm_user_agerange = FCM_AGE_RANGE_UNKNOWN;
int g_tap_new_fcm_is_in_process = 0;
int g_total_pay_times = 0;
int g_total_pay_num = 0;
int g_last_pay_num = 0;
int g_ad_play_times = 0;
int g_tap_has_review_flg = 0;
int g_tap_refuse_review_times = 0;
int g_agree_policy = 0;
std::string g_last_summon_date;
std::string g_usercode_str;
std::string g_update_web;
std::string g_update_apk;
std::string g_local_cloud_account;
std::string g_cloud_last_upload_local_time;
std::string g_cloud_last_download_local_time;
std::string g_tap_new_fcm_user_id;
std::string g_last_pay_time;
// Worked out from g_mf_num and never stored. Code that changes the points must go through
// update_mf_info, or this rate stays behind.
int g_mf_rate = 0;
std::uint64_t g_ad_timestamp = 0;
// The hero arrays are indexed by hero_index, which counts from 0, and not by the hero type itself.
std::array<int, STORED_HERO_COUNT> g_next_keyboss_num{};
std::array<int, STORED_HERO_COUNT> g_hero_pass_all{};
std::array<int, STORED_HERO_COUNT> g_hero_lv{};
std::array<int, STORED_HERO_COUNT> g_cur_save_p{};
std::array<int, DAILY_TASK_COUNT> g_daily_task_can_be_finish{};

namespace {

// The row borrows its strings and its global and owns nothing. Rows made on the spot for a hero or
// a task point into a local key string, so they must not outlive it.
struct StoredInt {
    const char* key;
    const char* log_name;
    int* global;
    // Used where the key is absent. Text that is present but holds no number loads as 0 and not as
    // this.
    int fallback = 0;
    // Passed on to the key list. None of the rows below sets it, so they all carry the first
    // export version.
    int exported_since = FIRST_EXPORT_VERSION;
};

// How load writes a text to the log: Whole prints the value and its length, ByLength passes it
// through concealed first. A successful store of a text logs nothing in either case.
enum class Logged { Whole, ByLength };

struct StoredText {
    const char* key;
    const char* log_name;
    std::string* global;
    // Counted in bytes, without the closing zero. Both load and store cut there: with 31, a text
    // of 40 bytes keeps its first 31.
    std::size_t max_length;
    const char* fallback = nullptr;  // without one the global is emptied and nothing is stored, unless made anew
    Logged logged = Logged::Whole;
    bool made_anew = false;  // its loader makes a new value where the store holds no sound one, and stores it
    int exported_since = FIRST_EXPORT_VERSION;
};

// One key for each hero: the prefix, the hero's number from 1, the suffix.
struct StoredPerHero {
    const char* prefix;
    const char* suffix;
    std::array<int, STORED_HERO_COUNT>* globals;
    // One default for all heroes; each hero's key is looked up and filled in on its own.
    int fallback = 0;
    bool stored_with_first_save = false;  // its loader stores no fallback: the leader's first save stores it
    int exported_since = FIRST_EXPORT_VERSION;

    // Index 0 gives "hero1_lv" for the level and "hero1_c_s" for the save slot. The two rows share
    // a prefix, so the suffix alone keeps their keys apart.
    std::string key(int hero) const { return prefix + std::to_string(hero + 1) + suffix; }
};

// The default for dates of things that have not happened yet. It differs from a real day, so the
// first check_and_reset_all_summon_info after a new store resets the counts and puts the day in
// its place.
constexpr const char* NEVER = "-";
// Has no row because its global is 64 bits wide, while a StoredInt points to an int.
constexpr const char* AD_TIMESTAMP_KEY = "ad_tmstamp";

constexpr StoredInt GEMS{"gem", "gem_num", &g_gem_num};
// The 2300 is for get_gold_info alone. The plain load would hand it out whenever the value cannot
// be read, even if the key is there.
constexpr StoredInt GOLD{"gold", "gold_num", &g_gold_num, 2300};
constexpr StoredInt MAGIC_FIND{"mf", "mf_num", &g_mf_num};
constexpr StoredInt EXTRA_MAGIC_FIND{"extra_mf", "extra_mf_rate", &g_extra_mf_rate};
constexpr StoredInt MUSIC_OFF{"music", "music_disabled", &g_music_disabled};
constexpr StoredInt EFFECTS_OFF{"effect", "effect_disabled", &g_effect_disabled};
constexpr StoredInt WOUNDED_HINT{"woundmsg", "has_shown_wounded_msg", &g_has_shown_wounded_msg};
constexpr StoredInt SKILL_HINT{"skillalert", "has_click_skill_alert_box", &g_has_click_skill_alert_box};
constexpr StoredInt NO_OLD_SAVE_NOTICE{"dis_o_s_n", "disable_old_version_save_notice_flg",
                                       &g_disable_old_version_save_notice_flg};
constexpr StoredInt REVIEW{"review", "review", &g_review};
constexpr StoredInt PASSED_ACT{"pass_act", "pass_act_num", &g_pass_act_num};
constexpr StoredInt SS_TRIES{"trybuyss", "try_buy_ss_time", &g_try_buy_ss_time};
constexpr StoredInt B_SUMMONS{"summon_b_t", "summon_B_times", &g_summon_B_times};
constexpr StoredInt A_SUMMONS{"summon_a_t", "summon_A_times", &g_summon_A_times};
constexpr StoredInt S_SUMMONS{"summon_s_t", "summon_S_times", &g_summon_S_times};
constexpr StoredInt LOGIN_REWARD{"lrewardok", "daily_login_reward_ok", &g_daily_login_reward_ok};
constexpr StoredInt LOGIN_DAY{"logindate", "lastlogin_day", &g_lastlogin_day};
constexpr StoredInt INVITER_GEMS{"offeruppercode", "has_got_gem_by_offer_upperusercode",
                                 &g_has_got_gem_by_offer_upperusercode};
constexpr StoredInt INVITE_GIFT_1{"gotinvitegift1", "has_got_invite_gift_1", &g_has_got_invite_gift_1};
constexpr StoredInt INVITE_GIFT_2{"gotinvitegift2", "has_got_invite_gift_2", &g_has_got_invite_gift_2};
constexpr StoredInt SERVER_GEMS{"share_addgem", "shareserver_addgem", &g_shareserver_addgem};
constexpr StoredInt MIN_VERSION{"upminverion", "min_version", &g_min_version};
constexpr StoredInt FORCE_UPDATE{"isfup", "is_force_update", &g_is_force_update};
constexpr StoredInt GAME_BAN{"bgmflg", "bangameflg", &g_bangameflg};
constexpr StoredInt DEVICE_BAN{"bdevflg", "bandevflg", &g_bandevflg};
constexpr StoredInt START_NEEDS_AUTH{"startndauth", "start_need_auth", &g_start_need_auth};
constexpr StoredInt USER_TYPE{"nativeusrtype", "native_fcm_user_type", &g_native_fcm_user_type};
constexpr StoredInt AGE_RANGE{"tapfcmusrage", "tap_new_fcm_user_agerange", &g_tap_new_fcm_user_agerange,
                              FCM_AGE_RANGE_UNKNOWN};
constexpr StoredInt CHECK_IN_PROCESS{"tapfcminprc", "tap_new_fcm_is_in_process", &g_tap_new_fcm_is_in_process};
constexpr StoredInt PAY_TIMES{"tptimes", "total_pay_times", &g_total_pay_times};
constexpr StoredInt PAY_TOTAL{"tpaynum", "total_pay_num", &g_total_pay_num};
constexpr StoredInt LAST_PAY{"lpaynum", "last_pay_num", &g_last_pay_num};
constexpr StoredInt AD_TIMES{"ad_times", "ad_play_times", &g_ad_play_times};
constexpr StoredInt STORE_REVIEWED{"taphsrvflg", "tap_has_review_flg", &g_tap_has_review_flg};
constexpr StoredInt REVIEW_REFUSALS{"taprefrvtim", "tap_refuse_review_times", &g_tap_refuse_review_times};
constexpr StoredInt AGREED_POLICY{"agreepolicy", "agree_policy", &g_agree_policy};

constexpr StoredText SUMMON_DAY{"l_summon_d", "last_summon_date", &g_last_summon_date, 31, NEVER};
// A text without a default: while the key is absent the global is empty and the store is left as
// it is.
constexpr StoredText USER_CODE{"usercode", "usercode_str", &g_usercode_str, 31};
constexpr StoredText UPDATE_PAGE{"upweb", "update_web", &g_update_web, 511};
constexpr StoredText UPDATE_PACKAGE{"upapk", "update_apk", &g_update_apk, 511};
constexpr StoredText CLOUD_ACCOUNT{"lcldat", "local_cloud_account", &g_local_cloud_account, 127,
                                   nullptr,  Logged::ByLength};
constexpr StoredText UPLOAD_DAY{"clduptime", "cloud_last_upload_local_time", &g_cloud_last_upload_local_time, 31,
                                NEVER};
constexpr StoredText DOWNLOAD_DAY{"clddowntime", "cloud_last_download_local_time", &g_cloud_last_download_local_time,
                                  31, NEVER};
// load only reports that the value is absent; get_tap_new_fcm_user_id then makes and stores a new
// one.
constexpr StoredText FCM_USER_ID{.key = "tapfcmuserid",
                                 .log_name = "tap_new_fcm_user_id",
                                 .global = &g_tap_new_fcm_user_id,
                                 .max_length = 63,
                                 .logged = Logged::ByLength,
                                 .made_anew = true};
constexpr StoredText LAST_PAY_TIME{"lpaytime", "last_pay_time", &g_last_pay_time, 31, NEVER};

constexpr StoredPerHero NEXT_KEY_BOSS{"next_keyboss_hero", "", &g_next_keyboss_num};
constexpr StoredPerHero PASSED_ALL_ACTS{"psa_hero", "", &g_hero_pass_all};
// A hero who was never stored counts as level 1, while the other per-hero rows start from 0.
constexpr StoredPerHero HERO_LEVEL{"hero", "_lv", &g_hero_lv, 1};
// Must not go through the plain load, which would store slot 0 for every hero.
// get_current_save_pointers_info reads these keys without writing.
constexpr StoredPerHero SAVE_SLOT{
    .prefix = "hero", .suffix = "_c_s", .globals = &g_cur_save_p, .stored_with_first_save = true};

// Numbers are kept as decimal text, which load turns back with atoi. The row's default plays no
// part here.
void store(const StoredInt& row, int value) {
    *row.global = value;
    xdb_set_item(row.key, std::to_string(value).c_str());
    engine::log("reset g_%s=%d\n", row.log_name, value);
}

// Writes the default back when the key is absent, so that after a load the store and the global
// agree and the key exists for whoever reads the store directly.
void load(const StoredInt& row) {
    const auto text = xdb_get_item(row.key);
    if (!text) xdb_set_item(row.key, std::to_string(row.fallback).c_str());
    *row.global = text ? std::atoi(text->c_str()) : row.fallback;
    engine::log("%s is %d\n", row.log_name, *row.global);
}

// A null text is refused before std::string could be built from it, which would be undefined; the
// global and the store keep their old value. The writer is the public function's name, so the log
// shows which update was called.
void store(const StoredText& row, const char* text, const char* writer) {
    if (!text) {
        engine::log("Error, %s, _%s is null\n", writer, row.log_name);
        return;
    }
    *row.global = std::string(text).substr(0, row.max_length);
    // Stores the global and not the argument, so the store gets the text as it was cut and matches
    // what is in memory.
    xdb_set_item(row.key, row.global->c_str());
}

// False when the store held no sound value.
bool load(const StoredText& row) {
    const auto text = xdb_get_item(row.key);
    // Without a default nothing is written, so an absent key stays absent and a later load can
    // still tell that it was never set.
    if (!text && row.fallback) xdb_set_item(row.key, row.fallback);
    *row.global = text.value_or(row.fallback ? row.fallback : "").substr(0, row.max_length);
    if (row.logged == Logged::ByLength) {
        engine::log("%s is %s\n", row.log_name, concealed(*row.global).c_str());
    } else {
        engine::log("%s is %s, len=%zu\n", row.log_name, row.global->c_str(), row.global->size());
    }
    // Tells whether the store had a value and not whether the global is filled: with a default the
    // global has a text even when this is false. Only get_tap_new_fcm_user_id uses the answer.
    return text.has_value();
}

// The hero type must have been checked with hero_index by the caller, as an empty result is
// dereferenced here without a test. The four updates that call this do so.
void store(const StoredPerHero& row, int hero_type, int value) {
    const int hero = *hero_index(hero_type);
    const std::string key = row.key(hero);
    // The key serves as the log name too, so a level of 7 for the first hero is logged as "reset
    // g_hero1_lv=7".
    store(StoredInt{key.c_str(), key.c_str(), &(*row.globals)[hero]}, value);
}

void load(const StoredPerHero& row) {
    for (int hero = 0; hero < STORED_HERO_COUNT; ++hero) {
        const std::string key = row.key(hero);
        load(StoredInt{key.c_str(), key.c_str(), &(*row.globals)[hero], row.fallback});
    }
}

bool is_task(int task) { return task >= 0 && task < DAILY_TASK_COUNT; }

bool blank_until_written(const StoredInt&) { return false; }
// Tells whether a key may rightly be absent after its loader has run. That holds only for texts
// with neither a default nor a value made anew; the loaders of the number rows always leave
// something in the store.
bool blank_until_written(const StoredText& row) { return !row.fallback && !row.made_anew; }

// A row declared above does not enter the list by itself: it has to be added here as well, or
// stored_key_rows and stored_keys will not know its key.
std::vector<StoredKey> list_keys() {
    std::vector<StoredKey> keys{{.key = DEVICE_UUID_KEY}};
    // Takes number and text rows mixed, and the overload of blank_until_written is picked by the
    // type of each. The fold runs from left to right, so the keys keep the order of the arguments.
    const auto add = [&](const auto&... rows) {
        (keys.push_back({rows.key, rows.exported_since, blank_until_written(rows)}), ...);
    };
    // Gives one entry per hero. Save slots may be absent until the leader's first save, so their
    // flag goes where the other rows have blank_until_written.
    const auto add_heroes = [&](const StoredPerHero& row) {
        for (int hero = 0; hero < STORED_HERO_COUNT; ++hero) {
            keys.push_back({row.key(hero), row.exported_since, row.stored_with_first_save});
        }
    };
    add(GEMS, MAGIC_FIND, EXTRA_MAGIC_FIND, MUSIC_OFF, EFFECTS_OFF);
    add_heroes(NEXT_KEY_BOSS);
    add_heroes(PASSED_ALL_ACTS);
    add(GOLD, PASSED_ACT, INVITER_GEMS, INVITE_GIFT_1, INVITE_GIFT_2);
    add(USER_TYPE, FCM_USER_ID, AGE_RANGE, CHECK_IN_PROCESS);
    add_heroes(HERO_LEVEL);
    add_heroes(SAVE_SLOT);
    add(SS_TRIES, WOUNDED_HINT, SKILL_HINT, PAY_TIMES, PAY_TOTAL, LAST_PAY, LAST_PAY_TIME);
    add(UPLOAD_DAY, DOWNLOAD_DAY, CLOUD_ACCOUNT, AD_TIMES);
    keys.push_back({.key = AD_TIMESTAMP_KEY});
    add(B_SUMMONS, A_SUMMONS, S_SUMMONS, SUMMON_DAY, REVIEW, START_NEEDS_AUTH, STORE_REVIEWED, REVIEW_REFUSALS);
    add(AGREED_POLICY, MIN_VERSION, FORCE_UPDATE, GAME_BAN, DEVICE_BAN, UPDATE_PAGE, UPDATE_PACKAGE);
    add(SERVER_GEMS, USER_CODE);
    for (int task = 0; task < DAILY_TASK_COUNT; ++task) keys.push_back({.key = get_task_key(task)});
    add(LOGIN_REWARD, LOGIN_DAY, NO_OLD_SAVE_NOTICE);
    return keys;
}

}  // namespace

// Built at the first call and then kept, so the reference stays valid and later calls cost
// nothing.
const std::vector<StoredKey>& stored_key_rows() {
    static const std::vector<StoredKey> rows = list_keys();
    return rows;
}

// The names alone, in the same order as stored_key_rows.
const std::vector<std::string>& stored_keys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> names;
        for (const StoredKey& row : stored_key_rows()) names.push_back(row.key);
        return names;
    }();
    return keys;
}

// Fills the globals from the store. The transaction needs its name: an unnamed one would end on
// its own line, before the first loader ran. The daily tasks, the login reward and the last login
// day are not loaded here; get_all_daily_info and get_lastloginday_info do that.
void load_stored_values() {
    const StoreTransaction defaults;  // a first start stores them all, in one write
    get_native_fcm_user_type();
    get_tap_new_fcm_user_id();
    get_tap_new_fcm_user_agerange();
    get_tap_new_fcm_in_process();
    get_gem_info();
    get_mf_info();
    get_extra_mf_info();
    get_music_info();
    get_effect_info();
    get_next_keyboss_info();
    get_hero_pass_all_acts_info();
    get_gold_info();
    get_pass_act_info();
    get_has_got_gem_by_offer_upperusercode_info();
    get_has_got_invite_gift_1_info();
    get_has_got_invite_gift_2_info();
    get_shareserver_addgem_info();
    get_usercode_info();
    get_firsthero_lv_info();
    get_current_save_pointers_info();
    get_try_buy_ss_info();
    get_has_shown_wounded_msg();
    get_has_click_skill_alert_box();
    get_update_web_info();
    get_update_apk_info();
    get_min_version_info();
    get_is_force_update_info();
    get_bangameflg_info();
    get_bandevflg_info();
    get_total_pay_times();
    get_total_pay_num();
    get_last_pay_num();
    get_last_pay_time();
    get_last_cloud_save_upload_time_local();
    get_last_cloud_save_download_time_local();
    get_local_cloud_account_info();
    get_summon_B_times();
    get_summon_A_times();
    get_summon_S_times();
    get_last_summon_date();
    get_disable_old_version_save_notice_flg();
    get_review_info();
    get_start_need_auth_info();
    get_tap_has_review_flg_info();
    get_tap_refuse_review_times_info();
    get_agreepolicy_info();
    get_ad_play_times_info();
    get_ad_timestamp_info();
}

// The get_ functions return nothing: they refresh the global from the store, and the caller then
// reads the global. The update_ functions set both.
void get_gem_info() { load(GEMS); }
void update_gem_info(int gems) { store(GEMS, gems); }
// Its loader stands apart, in get_gold_info, because an absent key and an unreadable value are
// treated differently there.
void update_gold_info(int gold) { store(GOLD, gold); }
void get_extra_mf_info() { load(EXTRA_MAGIC_FIND); }
void update_extra_mf_info(int rate) { store(EXTRA_MAGIC_FIND, rate); }
void get_music_info() { load(MUSIC_OFF); }
void update_music_info(int music_off) { store(MUSIC_OFF, music_off); }
void get_effect_info() { load(EFFECTS_OFF); }
void update_effect_info(int effects_off) { store(EFFECTS_OFF, effects_off); }
void get_has_shown_wounded_msg() { load(WOUNDED_HINT); }
void update_has_shown_wounded_msg(int flag) { store(WOUNDED_HINT, flag); }
void get_has_click_skill_alert_box() { load(SKILL_HINT); }
void update_has_click_skill_alert_box(int flag) { store(SKILL_HINT, flag); }
void get_disable_old_version_save_notice_flg() { load(NO_OLD_SAVE_NOTICE); }
void update_disable_old_version_save_notice_flg(int flag) { store(NO_OLD_SAVE_NOTICE, flag); }
void get_review_info() { load(REVIEW); }
void update_review_info(int state) { store(REVIEW, state); }
void get_pass_act_info() { load(PASSED_ACT); }
void update_pass_act_info(int act) { store(PASSED_ACT, act); }
void get_try_buy_ss_info() { load(SS_TRIES); }
void update_try_buy_ss_info(int times) { store(SS_TRIES, times); }
void get_summon_B_times() { load(B_SUMMONS); }
void update_summon_B_times(int times) { store(B_SUMMONS, times); }
void get_summon_A_times() { load(A_SUMMONS); }
void update_summon_A_times(int times) { store(A_SUMMONS, times); }
void get_summon_S_times() { load(S_SUMMONS); }
void update_summon_S_times(int times) { store(S_SUMMONS, times); }
void get_login_reward_info() { load(LOGIN_REWARD); }
void update_login_reward_info(int due) { store(LOGIN_REWARD, due); }
void get_lastloginday_info() { load(LOGIN_DAY); }
void update_lastloginday_info(int day) { store(LOGIN_DAY, day); }
void get_has_got_gem_by_offer_upperusercode_info() { load(INVITER_GEMS); }
void update_has_got_gem_by_offer_upperusercode_info(int flag) { store(INVITER_GEMS, flag); }
void get_has_got_invite_gift_1_info() { load(INVITE_GIFT_1); }
void update_has_got_invite_gift_1_info(int flag) { store(INVITE_GIFT_1, flag); }
void get_has_got_invite_gift_2_info() { load(INVITE_GIFT_2); }
void update_has_got_invite_gift_2_info(int flag) { store(INVITE_GIFT_2, flag); }
void get_shareserver_addgem_info() { load(SERVER_GEMS); }
void update_shareserver_addgem_info(int gems) { store(SERVER_GEMS, gems); }
void get_min_version_info() { load(MIN_VERSION); }
void update_min_version_info(int version) { store(MIN_VERSION, version); }
void get_is_force_update_info() { load(FORCE_UPDATE); }
// Brings the flag down to 0 or 1, so 2 is stored as 1. Most number updates here store what they
// are given.
void update_is_force_update_info(int forced) { store(FORCE_UPDATE, forced != 0); }
void get_bangameflg_info() { load(GAME_BAN); }
void update_bangameflg_info(int banned) { store(GAME_BAN, banned); }
void get_bandevflg_info() { load(DEVICE_BAN); }
void update_bandevflg_info(int banned) { store(DEVICE_BAN, banned); }
void get_start_need_auth_info() { load(START_NEEDS_AUTH); }
void update_start_need_auth_info(int needed) { store(START_NEEDS_AUTH, needed); }
void get_native_fcm_user_type() { load(USER_TYPE); }
void update_native_fcm_user_type(int type) { store(USER_TYPE, type); }
void get_tap_new_fcm_user_agerange() { load(AGE_RANGE); }
void update_tap_new_fcm_user_agerange_info(int age) { store(AGE_RANGE, age); }
void get_tap_new_fcm_in_process() { load(CHECK_IN_PROCESS); }
void update_tap_new_fcm_in_process(int flag) { store(CHECK_IN_PROCESS, flag); }
void get_total_pay_times() { load(PAY_TIMES); }
void get_total_pay_num() { load(PAY_TOTAL); }
void get_last_pay_num() { load(LAST_PAY); }
void get_ad_play_times_info() { load(AD_TIMES); }
void get_tap_has_review_flg_info() { load(STORE_REVIEWED); }
void get_tap_refuse_review_times_info() { load(REVIEW_REFUSALS); }
void get_agreepolicy_info() { load(AGREED_POLICY); }

void get_last_summon_date() { load(SUMMON_DAY); }
// __func__ is the name of this function, which the shared store would otherwise not know when it
// logs a null text.
void update_last_summon_date(const char* date) { store(SUMMON_DAY, date, __func__); }
void get_usercode_info() { load(USER_CODE); }
void update_usercode_info(const char* code) { store(USER_CODE, code, __func__); }
void get_update_web_info() { load(UPDATE_PAGE); }
void update_update_web_info(const char* address) { store(UPDATE_PAGE, address, __func__); }
void get_update_apk_info() { load(UPDATE_PACKAGE); }
void update_update_apk_info(const char* address) { store(UPDATE_PACKAGE, address, __func__); }
void get_local_cloud_account_info() { load(CLOUD_ACCOUNT); }
void update_local_cloud_account_info(const char* account) { store(CLOUD_ACCOUNT, account, __func__); }
void get_last_cloud_save_upload_time_local() { load(UPLOAD_DAY); }
void update_last_cloud_save_upload_time_local(const char* date) { store(UPLOAD_DAY, date, __func__); }
void get_last_cloud_save_download_time_local() { load(DOWNLOAD_DAY); }
void update_last_cloud_save_download_time_local(const char* date) { store(DOWNLOAD_DAY, date, __func__); }
void update_tap_new_fcm_user_id_info(const char* user_id) { store(FCM_USER_ID, user_id, __func__); }
void get_last_pay_time() { load(LAST_PAY_TIME); }

void get_gold_info() {
    // Asks for the key itself first, since xdb_get_item gives nothing both for an absent key and
    // for a value it does not accept. Only the absent key earns the starting gold.
    if (!xdb_get_index_with_key(GOLD.key)) {
        store(GOLD, GOLD.fallback);
        engine::log("first get_gold_info, create it\n");
        return;
    }
    // The starting gold is no fallback for a value that was tampered with. What is played instead is stored, as any
    // other key's default is, so that an upload packs the gold that the player sees.
    const auto text = xdb_get_item(GOLD.key);
    if (!text) {
        engine::log("Warning,the gold seems be touched!\n");
        // The key exists but its value was not accepted, so the player goes on with 0 and not with
        // 2300.
        store(GOLD, 0);
    }
    g_gold_num = text ? std::atoi(text->c_str()) : 0;
    engine::log("%s is %d\n", GOLD.log_name, g_gold_num);
}

// Turns magic find points into a rate that grows ever more slowly. The depth is the root of a
// sixth of the points, and each band above 100 counts a smaller share of it: 240000 points give
// depth 200 and rate 150, 735000 give depth 350 and rate 212. The bands meet without a jump, at
// 200 for depth 300 and at 225 for depth 400.
int count_mf_rate_from_mf_num(int points) {
    constexpr int MAX_RATE = 400;
    // Also keeps a negative number away from the root, whose result could not be converted to an
    // int.
    if (points < 0) return 0;
    // The cast drops the fraction: 1000 points give a root of about 12.9 and so depth 12.
    const int depth = static_cast<int>(std::sqrt(static_cast<double>(static_cast<float>(points) / 6.0F)));
    if (depth <= 100) return depth;
    if (depth <= 300) return 100 + (depth - 100) / 2;
    if (depth <= 400) return 200 + (depth - 300) / 4;
    // The cap is reached at depth 1275, that is from 9753750 points on: 225 + 875 / 5 = 400.
    return std::min(225 + (depth - 400) / 5, MAX_RATE);
}

// The rate depends on the points just loaded, so it has to be worked out after the load.
void get_mf_info() {
    load(MAGIC_FIND);
    g_mf_rate = count_mf_rate_from_mf_num(g_mf_num);
}

// Does by hand what store does for other numbers, so that points and rate change together and one
// log line shows both.
void update_mf_info(int points) {
    g_mf_num = points;
    g_mf_rate = count_mf_rate_from_mf_num(points);
    xdb_set_item(MAGIC_FIND.key, std::to_string(points).c_str());
    engine::log("reset g_mf_num=%d, g_mf_rate=%d\n", g_mf_num, g_mf_rate);
}

void get_ad_timestamp_info() {
    const auto text = xdb_get_item(AD_TIMESTAMP_KEY);
    if (!text) xdb_set_item(AD_TIMESTAMP_KEY, "0");
    // Read as an unsigned 64-bit number, as atoi could not hold the larger values.
    g_ad_timestamp = text ? std::strtoull(text->c_str(), nullptr, 10) : 0;
    engine::log("ad_timestamp is %lu\n", static_cast<unsigned long>(g_ad_timestamp));
}

void get_tap_new_fcm_user_id() {
    // The new id is a temporary that lives until the whole statement ends, so its pointer stays
    // good during the call. The update sets the global and the store, cut to 63 bytes.
    if (!load(FCM_USER_ID)) update_tap_new_fcm_user_id_info(fcm_create_new_user_id().c_str());
}

// The one place that checks a hero type. The first type gives 0, the third gives 2, and the third
// hero's keys carry the number 3; a type outside the range gives nothing.
std::optional<int> hero_index(int hero_type) {
    if (hero_type < FIRST_HERO_TYPE || hero_type >= FIRST_HERO_TYPE + STORED_HERO_COUNT) return std::nullopt;
    return hero_type - FIRST_HERO_TYPE;
}

void get_next_keyboss_info() { load(NEXT_KEY_BOSS); }
void get_hero_pass_all_acts_info() { load(PASSED_ALL_ACTS); }
void get_firsthero_lv_info() { load(HERO_LEVEL); }
// A slot that the store cannot tell is not stored as slot 0: until a save is made, the saves themselves decide.
void get_current_save_pointers_info() {
    for (int hero = 0; hero < STORED_HERO_COUNT; ++hero) {
        const std::string key = SAVE_SLOT.key(hero);
        const auto text = xdb_get_item(key.c_str());
        // An absent key shows as 0 here, just like a stored slot 0. Where the difference matters,
        // is_save_pointer_stored has to be asked.
        g_cur_save_p[hero] = text ? std::atoi(text->c_str()) : 0;
        engine::log("%s is %d\n", key.c_str(), g_cur_save_p[hero]);
    }
}

bool is_save_pointer_stored(int hero_type) {
    const auto hero = hero_index(hero_type);
    // Asks the store again, because the global cannot tell an absent key from slot 0. An unknown
    // hero type gives false before the empty index could be used.
    return hero && xdb_get_item(SAVE_SLOT.key(*hero).c_str());
}

bool is_current_save_pointer_stored() { return is_save_pointer_stored(get_current_hero_type()); }

// Reads the global, so get_next_keyboss_info must have run. For an unknown type the result is
// NO_SUCH_HERO, which a caller has to test before using it as a number.
int get_curhero_next_keyboss_num(int hero_type) {
    if (const auto hero = hero_index(hero_type)) return g_next_keyboss_num[*hero];
    engine::log("Error, get_next_keyboss_num cur_hero_type unexpected\n");
    return NO_SUCH_HERO;
}

void update_next_keyboss_info(int value, int hero_type) {
    if (!hero_index(hero_type)) {
        engine::log("Error, update_next_keyboss_info, hero_num unexpected!\n");
        return;
    }
    store(NEXT_KEY_BOSS, hero_type, value);
}

// Refuses an unknown hero and a value other than 0 or 1, leaving memory and store as they were.
// get_numbers_of_heroes_pass_all_acts counts only entries that are exactly 1, so another value
// would be lost there.
void update_hero_pass_all_acts_info(int if_has_pass_all_acts, int hero_type) {
    if (!hero_index(hero_type)) {
        engine::log("Error, update_hero_pass_all_acts_info, hero_num unexpected!\n");
    } else if (if_has_pass_all_acts != 0 && if_has_pass_all_acts != 1) {
        engine::log("Error, update_hero_pass_all_acts_info, if_has_pass_all_acts unexpected!\n");
    } else {
        store(PASSED_ALL_ACTS, hero_type, if_has_pass_all_acts);
    }
}

int get_numbers_of_heroes_pass_all_acts() { return static_cast<int>(std::ranges::count(g_hero_pass_all, 1)); }

// Copies the level of the current hero as it is now, even if it is lower than the stored one. With
// no hero in the slot, or one of an unknown type, nothing changes and nothing is logged.
void update_firsthero_lv_info() {
    const Rock* hero = get_cur_hero_from_slot();
    if (hero && hero_index(hero->type)) store(HERO_LEVEL, hero->type, hero->level);
}

// Changes the slot of the current leader only, so the leader must already be set. For an unknown
// type nothing is stored, though the line with the slots is still logged.
void update_current_save_pointer_info(int slot) {
    if (slot != 0 && slot != 1) {
        engine::log("Error, update_current_save_pointer_info, save_file_num out of range\n");
        return;
    }
    if (const int hero_type = get_current_hero_type(); hero_index(hero_type)) store(SAVE_SLOT, hero_type, slot);
    // Names five entries by hand, so STORED_HERO_COUNT must not fall below five without a change
    // here.
    engine::log("g_cur_save_p is %d,%d,%d,%d,%d\n", g_cur_save_p[0], g_cur_save_p[1], g_cur_save_p[2], g_cur_save_p[3],
                g_cur_save_p[4]);
}

// Only compares for equality, so a clock set back to an earlier day resets the counts as well.
// get_last_summon_date must have run first: an empty date would look like a change and clear
// today's counts.
void check_and_reset_all_summon_info() {
    const std::string today = local_day_string();
    if (today == g_last_summon_date) {
        engine::log("## check_and_reset_all_summon_info, date NOT change\n");
        return;
    }
    engine::log("## check_and_reset_all_summon_info, date change, reset all summon times and last summon date\n");
    // The counts go before the date. If the game stopped in between, the old date would bring
    // about another reset; the other way round, yesterday's counts would stay for the whole day.
    for (const StoredInt& count : {B_SUMMONS, A_SUMMONS, S_SUMMONS}) store(count, 0);
    update_last_summon_date(today.c_str());
}

// Tasks count from 0, unlike the heroes' keys: the first is "xtask0". The key list, the load and
// the update all build the name here, so they cannot drift apart.
std::string get_task_key(int task) { return "xtask" + std::to_string(task); }

void get_task_info(int task) {
    if (!is_task(task)) {
        engine::log("Error, get_task_info, t_id out of range\n");
        return;
    }
    const std::string key = get_task_key(task);
    // A task that was never stored starts with 1, the same value that update_all_daily_info(1)
    // gives it.
    load(StoredInt{key.c_str(), key.c_str(), &g_daily_task_can_be_finish[task], 1});
}

void update_task_info(int task, int open) {
    if (!is_task(task)) {
        engine::log("Error, update_task_info, t_id out of range\n");
        return;
    }
    const std::string key = get_task_key(task);
    store(StoredInt{key.c_str(), key.c_str(), &g_daily_task_can_be_finish[task]}, open);
}

// Holds one transaction over all the tasks and the login reward, as load_stored_values does for
// the other keys.
void get_all_daily_info() {
    const StoreTransaction defaults;
    for (int task = 0; task < DAILY_TASK_COUNT; ++task) get_task_info(task);
    get_login_reward_info();
}

// Gives every task and the login reward the same value in one transaction. The last login day is
// not touched, so the caller has to update it separately.
void update_all_daily_info(int open) {
    const StoreTransaction new_day;
    for (int task = 0; task < DAILY_TASK_COUNT; ++task) update_task_info(task, open);
    update_login_reward_info(open);
    // Only the value 1 goes on to the count of starts; with another value the flags are all that
    // changes.
    if (open != 1) return;
    engine::log("update_all_daily_info, reset_boot_info with clear boot times\n");
    // The first argument sets the hour's count back to 0. The second keeps this moment out of the
    // start times that check_if_game_start_frequently compares.
    reset_boot_info(true, false);
}
