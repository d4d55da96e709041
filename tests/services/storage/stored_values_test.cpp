/*
 * Checks how the game's values reach the store and come back. The update_ calls write a value with
 * its check and the get_ calls read it into the g_ globals. Those globals outlive a read, so the
 * tests reset them, write from another process or look at the stored text itself to prove where a
 * value came from.
 */
#include <set>

#include "services/fixtures.h"
#include "services/storage/device_identity.h"
#include "services/storage/economy.h"
#include "services/storage/md5.h"
#include "services/storage/start_limits.h"
#include "services/storage/xdb.h"

namespace {

using namespace fixtures;

std::string raw(const char* key) { return xdb_get_index_with_key(key).value_or(""); }

// Any change to this text makes every player's stored progress fail its check.
TEST(Store, SignsAValueWithItsKeyAndTheDevice) {
    open_store("abc");
    const std::string uuid = "900150983cd24fb0d6963f7d28e17f72";
    update_gem_info(12);
    EXPECT_EQ(get_dev_uuid(), uuid);
    // The value stands before the bar and an MD5 after it. The hashed text has the value 12
    // directly before its key, then the uuid, then a number taken from the uuid's first four
    // digits: 0x9001 is 36865, and 271 more makes 37136.
    EXPECT_EQ(raw("gem"), "12|" + count_md5("173920485112gem" + uuid + std::to_string(0x9001 + 271)));
    EXPECT_EQ(xdb_get_item(DEVICE_UUID_KEY), uuid);
}

TEST(Store, AFirstStartWritesEveryDefaultUnderAnExportedKey) {
    open_store();
    get_all_daily_info();
    get_lastloginday_info();
    EXPECT_EQ(std::tie(g_gold_num, g_gem_num, g_tap_new_fcm_user_agerange, g_hero_lv[4]), std::tuple(2300, 0, -1, 1));
    EXPECT_EQ(g_cloud_last_upload_local_time, "-");
    EXPECT_THAT(g_daily_task_can_be_finish, testing::Each(1));

    std::vector<std::string> unwritten;
    for (const std::string& key : stored_keys()) {
        if (!xdb_get_item(key.c_str())) unwritten.push_back(key);
    }
    // Which save is current is known only once there is a save.
    EXPECT_THAT(unwritten, testing::ElementsAre("hero1_c_s", "hero2_c_s", "hero3_c_s", "hero4_c_s", "hero5_c_s",
                                                "lcldat", "upweb", "upapk", "usercode"));
    // Only these may be blank in a cloud export, and the table says so.
    std::vector<std::string> blank;
    for (const StoredKey& row : stored_key_rows()) {
        if (row.blank_until_written) blank.push_back(row.key);
    }
    EXPECT_EQ(blank, unwritten);
    // The set drops duplicates, so a key listed twice lowers the count.
    EXPECT_EQ(std::set(stored_keys().begin(), stored_keys().end()).size(), 87U);
}

TEST(Store, ValuesOutliveTheProcessAndAChangeOfTheDeviceId) {
    // The other process takes its globals with it, so what is read below can come only from the
    // store. The uuid is stored there too, which is why a new device id does not spoil the old
    // checks.
    harness::run_in_own_process([] {
        open_store("old id");
        update_gold_info(77);
        update_mf_info(60000);
        update_next_keyboss_info(9, R_TYPE_HERO5);
        update_usercode_info(std::string(40, 'L').c_str());
        update_is_force_update_info(5);
    });
    open_store("new id");
    // 60000 is 6 * 100 * 100, hence the rate 100. A force flag of 5 comes back as 1.
    EXPECT_EQ(std::tie(g_gold_num, g_mf_rate, g_is_force_update), std::tuple(77, 100, 1));
    EXPECT_EQ(get_curhero_next_keyboss_num(R_TYPE_HERO5), 9);
    EXPECT_EQ(g_usercode_str, std::string(31, 'L'));
}

TEST(Store, ATamperedValueFallsBackToItsDefault) {
    open_store();
    update_gem_info(50);
    update_review_info(50);
    const std::string sound = raw("gem");
    // In turn: a changed value (950 with the check for 50), a check one character too long, a
    // sound text for the same 50 moved from another key, no check at all, and a check that is too
    // short. The third fails because the key is part of what is hashed.
    for (const std::string& text :
         {"9" + sound, sound + "0", raw("review"), std::string("50"), std::string("50|abc")}) {
        xdb_set_index_with_key("gem", text.c_str());
        // Set again in each round, so that the 0 below must come from the read.
        g_gem_num = 50;
        get_gem_info();
        EXPECT_EQ(g_gem_num, 0) << text;
        EXPECT_EQ(xdb_get_item("gem"), "0");
    }
    EXPECT_ERROR("no | found");
    EXPECT_ERROR("len wrong");

    const std::string forged = "9" + raw("gold");
    xdb_set_index_with_key("gold", forged.c_str());
    get_gold_info();
    EXPECT_EQ(g_gold_num, 0);
    EXPECT_EQ(xdb_get_item("gold"), "0");  // not the forged text, which an upload would refuse to pack
}

TEST(Store, IdsAreLoggedByLengthOnly) {
    open_store("secret device");
    update_local_cloud_account_info("secretaccount");
    load_stored_values();
    reset_tap_new_fcm_user_id_and_agerange();
    for (const std::string& secret : {std::string("secret"), get_low_id(), g_tap_new_fcm_user_id}) {
        EXPECT_FALSE(harness::logged(secret)) << secret;
    }
    EXPECT_TRUE(harness::logged("new g_low_id is (32 characters)"));
}

TEST(Store, AUuidThatIsNotHexadecimalGivesTheDeviceNumberZero) {
    // A stored uuid wins over the device id. The g is no hexadecimal digit, so the number is 0 and
    // not the 0x12 of the digits before it.
    xdb_set_index_with_key(DEVICE_UUID_KEY, "12g4|000000000000000");
    open_store();
    EXPECT_EQ(get_dev_uuid(), "12g4");
    EXPECT_EQ(g_magic_num, 0);
}

TEST(Store, RefusesHeroesTasksAndSlotsOutOfRange) {
    open_store();
    EXPECT_EQ(get_curhero_next_keyboss_num(5), 999);
    update_next_keyboss_info(1, 11);
    update_hero_pass_all_acts_info(2, R_TYPE_HERO1);
    update_current_save_pointer_info(2);
    update_task_info(20, 0);
    EXPECT_EQ(harness::untaken_errors().size(), 5U);
    EXPECT_ERROR("Error");
    EXPECT_THAT(g_next_keyboss_num, testing::Each(0));
    EXPECT_THAT(g_hero_pass_all, testing::Each(0));
    EXPECT_THAT(g_cur_save_p, testing::Each(0));
}

TEST(Store, MagicFindGrowsEverMoreSlowly) {
    // Depth is the root of a sixth of the number. The rows fit one point per step up to 100, one
    // per two steps to 300, one per four to 400 and one per five up to the limit: 1274 gives 225 +
    // 874 / 5 = 399, and 1275 reaches 400.
    const std::pair<int, int> rate_by_depth[] = {{0, 0},     {100, 100}, {101, 100},  {200, 150},  {300, 200},
                                                 {400, 225}, {405, 226}, {1274, 399}, {1275, 400}, {9000, 400}};
    for (const auto& [depth, rate] : rate_by_depth)
        EXPECT_EQ(count_mf_rate_from_mf_num(6 * depth * depth), rate) << depth;
    EXPECT_EQ(count_mf_rate_from_mf_num(59999), 99);
    EXPECT_EQ(count_mf_rate_from_mf_num(-6), 0);
}

TEST(Store, ANewDayClearsSummonCountsAndStarts) {
    open_store();
    set_clock(2024, 3, 5);
    check_and_reset_all_summon_info();
    update_summon_A_times(7);
    check_and_reset_all_summon_info();
    EXPECT_EQ(g_summon_A_times, 7);
    set_clock(2024, 3, 6);
    check_and_reset_all_summon_info();
    EXPECT_EQ(g_summon_A_times, 0);
    EXPECT_EQ(g_last_summon_date, "2024-3-6");

    for (int start = 0; start < 3; ++start) reset_boot_info(false, true);
    update_all_daily_info(0);
    // Three starts give 2, and the argument 0 leaves that count alone where 1 clears it.
    EXPECT_EQ(g_boot_info.boot_times, 2);
    update_all_daily_info(1);
    EXPECT_EQ(g_boot_info.boot_times, 0);
}

TEST(Economy, AmountsLieInTheirSlots) {
    init_key_data_protect();
    const std::pair<int, int> price_by_offset[] = {{48, 1680},  {52, 18000}, {64, 5},    {132, 860}, {140, 30},
                                                   {172, 1680}, {264, 3},    {280, 9},   {292, 20},  {300, 28},
                                                   {312, 15},   {324, 50},   {336, 450}, {348, 640}, {360, 60}};
    // Offsets are in bytes and a slot takes four, so 48 is g_price[12].
    for (const auto& [offset, price] : price_by_offset) EXPECT_EQ(g_price[offset / 4], price) << offset;
    const std::pair<int, int> reward_by_offset[] = {{4, 23000}, {36, 45}, {44, 70}, {52, 100}, {56, 120}, {108, 15}};
    for (const auto& [offset, reward] : reward_by_offset) EXPECT_EQ(g_reward[offset / 4], reward) << offset;
}

}  // namespace
