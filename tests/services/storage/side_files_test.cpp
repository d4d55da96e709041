/*
 * Checks the small files kept beside the saves, and the rules that count on them. The first tests
 * damage a file or fill the disk, then look at what the game reads, makes anew or keeps aside. The
 * later ones set the clock, record starts or entries into acts, and ask whether a start is refused
 * or a tip is due. The clock has to be set before the event is recorded, and the random rolls
 * before the question is asked.
 */
#include "services/storage/side_files.h"

#include "services/fixtures.h"
#include "services/storage/device_identity.h"
#include "services/storage/start_limits.h"
#include "services/storage/user_behavior.h"
#include "support/game.h"

namespace {

using namespace fixtures;

void start_at(int day, int hour, int min, int sec) {
    set_clock(2024, 3, day, hour, min, sec);
    reset_boot_info(false, true);
}

void enter(int act, int times) {
    for (int i = 0; i < times; ++i) user_behavior_enter_new_act(act);
}

// A yes is not free of effects: it counts as one of the tips of the hour, so the order of the
// calls in a test matters.
bool tip_with_rolls(int roll) {
    harness::script_random({}, roll);
    return user_behavior_check_to_show_guard_script_msgbox();
}

TEST(SideFiles, AShortFileIsMadeAnewButTheStartCounterIsNot) {
    open_store();
    for (const char* name : {POLICY_FILE, STAR_FILE, WECHAT_SHARE_FILE})
        harness::write_file(writable_file(name), "\1\1");
    get_policyinfo();
    get_act_star_info();
    get_wxinfo();
    EXPECT_EQ(content_of(POLICY_FILE), std::string(4, '\0'));
    EXPECT_EQ(content_of(STAR_FILE), std::string(1040, '\0'));
    EXPECT_EQ(content_of(WECHAT_SHARE_FILE), bytes_of(share_info{0, 0, magic_number_for_read()}));

    // Reading a missing counter gives 0 and creates no file; the first increment does that.
    EXPECT_EQ(get_login_times(), 0);
    EXPECT_EQ(content_of(LOGIN_TIMES_FILE), "none");
    inc_login_times();
    inc_login_times();
    EXPECT_EQ(get_login_times(), 2);
}

// A file of the wrong length is kept as it was found before the game makes a new one, and the log names it.
TEST(SideFiles, ADamagedFileIsSetAsideBeforeItIsMadeAnew) {
    const struct {
        const char* name;
        std::size_t size;
    } short_files[] = {
        {POLICY_FILE, 4}, {STAR_FILE, 1040}, {WECHAT_SHARE_FILE, 16}, {LOGIN_TIMES_FILE, 4}, {"qzrbhvr", 528}};
    // Each file is one byte short and filled with 3, so the copy set aside cannot be confused with
    // the file made in its place.
    for (const auto& [name, size] : short_files) harness::write_file(writable_file(name), std::string(size - 1, '\3'));
    // The name .damaged1 is taken for this file, so its copy has to become .damaged2 and the older
    // one must survive.
    harness::write_file(writable_file(STAR_FILE) + ".damaged1", "older");
    // This file is too long instead of too short: a valid record of 16 bytes with four more behind
    // it.
    const std::string longer = std::string(bytes_of(share_info{77, 1, magic_number_for_read()})) + "tail";
    harness::write_file(writable_file(SECOND_SHARE_FILE), longer);

    harness::Game game({.local_services = false});
    ASSERT_TRUE(game.boot());
    for (const auto& [name, size] : short_files) {
        SCOPED_TRACE(name);
        const std::string aside = std::string(name) + (name == std::string(STAR_FILE) ? ".damaged2" : ".damaged1");
        EXPECT_EQ(content_of(aside), std::string(size - 1, '\3'));
        EXPECT_TRUE(harness::logged(writable_file(name) + " is kept as " + writable_file(aside)));
    }
    EXPECT_EQ(content_of(STAR_FILE + std::string(".damaged1")), "older");
    EXPECT_EQ(content_of(STAR_FILE), std::string(1040, '\0'));
    EXPECT_EQ(g_act_star[0], 0);
    // The damaged counter counts as 0, and this boot adds 1.
    EXPECT_EQ(content_of(LOGIN_TIMES_FILE), bytes_of(std::int32_t{1}));

    // The record at the front of the long file is still used, so its score of 77 survives, and the
    // file is cut back to the 16 bytes of the record.
    EXPECT_EQ(g_twtinfo.top_score, 77U);
    EXPECT_EQ(content_of(SECOND_SHARE_FILE + std::string(".damaged1")), longer);
    EXPECT_EQ(content_of(SECOND_SHARE_FILE), longer.substr(0, sizeof(share_info)));
}

TEST(SideFiles, StarsScoresAndTheShareFlagOnlyRise) {
    open_store();
    // 1039 is the last place in a file of 1040 bytes. The 2 does not lower the 3, and 1040 lies
    // past the end and is ignored, so just the final byte changes.
    update_act_star_info(1039, 3);
    update_act_star_info(1039, 2);
    update_act_star_info(1040, 3);
    EXPECT_EQ(content_of(STAR_FILE), std::string(1039, '\0') + '\3');

    update_wxinfo(10, 1);
    // An equal score is not written, a higher one is, and writing it leaves the share flag at 1.
    EXPECT_EQ(wx_write_top_score_to_file(10), 0);
    EXPECT_EQ(wx_write_top_score_to_file(11), 1);
    EXPECT_EQ(content_of(WECHAT_SHARE_FILE), bytes_of(share_info{11, 1, magic_number_for_read()}));
}

TEST(SideFiles, AFullDiskLeavesTheOldFile) {
    update_policyinfo(1);
    std::filesystem::create_symlink("/dev/full", writable_file(POLICY_FILE) + ".tmp");
    update_policyinfo(0);
    EXPECT_TRUE(harness::logged("update_policyinfo error, write_n != 1"));
    // The value is read from the file again, since the one in memory says nothing about what is on
    // the disk.
    get_policyinfo();
    EXPECT_EQ(g_policyinfo, 1);
}

TEST(StartLimits, TheTenthStartOfAnHourIsRefused) {
    for (int start = 1; start <= 10; ++start) {
        // Starts fall at 10:05, 10:10 and so on to 10:50. Each is recorded before the check, so
        // the tenth counts itself. The start at 11:00 begins a new count.
        start_at(5, 10, 5 * start, 0);
        EXPECT_EQ(check_boot_times_reach_limit_this_hour(), start == 10) << start;
    }
    start_at(5, 11, 0, 0);
    EXPECT_FALSE(check_boot_times_reach_limit_this_hour());
}

TEST(StartLimits, ThreeStartsOfOneDayWithin270SecondsAreFrequent) {
    start_at(5, 10, 0, 0);
    start_at(5, 10, 2, 0);
    EXPECT_FALSE(check_if_game_start_frequently());
    // From 10:00:00 to 10:04:30 is 270 seconds, which still counts. The next start looks back to
    // 10:02:00, and 10:06:31 is 271 seconds later, one too many.
    start_at(5, 10, 4, 30);
    EXPECT_TRUE(check_if_game_start_frequently());
    start_at(5, 10, 6, 31);
    EXPECT_FALSE(check_if_game_start_frequently());

    // Three starts within two seconds, but the last is on the next day, so they are not taken
    // together.
    start_at(5, 23, 59, 58);
    start_at(5, 23, 59, 59);
    start_at(6, 0, 0, 0);
    EXPECT_FALSE(check_if_game_start_frequently());
}

TEST(ActEntries, OneActEarnsATipAfter10And25EntriesButNoThirdInTheHour) {
    set_clock(2024, 3, 5, 10);
    get_user_behavior();
    enter(4, 9);
    EXPECT_FALSE(tip_with_rolls(5));
    enter(4, 1);
    // With ten entries a roll of 4 fails and a roll of 5 succeeds. The failed roll does not use up
    // the tip, as the next line still gets it.
    EXPECT_FALSE(tip_with_rolls(4));
    EXPECT_TRUE(tip_with_rolls(5));
    enter(4, 14);
    EXPECT_FALSE(tip_with_rolls(5));
    enter(4, 1);
    EXPECT_TRUE(tip_with_rolls(5));
    enter(4, 50);
    EXPECT_FALSE(tip_with_rolls(5));

    // A new hour drops both the 75 entries and the two tips given.
    set_clock(2024, 3, 5, 11);
    EXPECT_FALSE(tip_with_rolls(5));
    EXPECT_EQ(user_behavior_get_show_msgbox_total_times(), 0);
}

TEST(ActEntries, TheHoursTotalEarnsATipByStages) {
    // Entries are dealt out evenly, so no act gets more than 3 and the rule for a single act stays
    // out of play. A total of 25 is enough with 19 different acts but not with 20, where 35 is.
    // Higher totals accept lower rolls: 2 from 45 on, 1 from 50 on.
    const struct {
        int total, different_acts, roll;
        bool tip;
    } cases[] = {{24, 10, 5, false}, {25, 19, 5, true}, {25, 20, 5, false}, {35, 20, 5, true},
                 {44, 20, 2, false}, {45, 20, 2, true}, {49, 20, 1, false}, {50, 20, 1, true}};
    for (const auto& [total, different_acts, roll, tip] : cases) {
        new_user_behavior();
        for (int entry = 0; entry < total; ++entry) enter(entry % different_acts, 1);
        EXPECT_EQ(tip_with_rolls(roll), tip) << total << " entries into " << different_acts;
    }
}

TEST(ActEntries, AThirtyFirstActTakesARandomSlotAndStartsAtOne) {
    new_user_behavior();
    // Acts 0 to 29 fill the 30 places with two entries each. The roll of 7 then gives the place of
    // act 7 to act 500, whose count must be 1 and not 3.
    for (int act = 0; act < 30; ++act) enter(act, 2);
    harness::script_random({7});
    enter(500, 1);
    update_user_behavior_in_savefile();
    // The record in memory is cleared between writing and reading, so the comparison below tests
    // what the file holds.
    g_user_behavior_record = {};
    get_user_behavior();
    EXPECT_EQ(bytes_of(g_user_behavior_record.acts[7]), bytes_of(act_entry_record{1, 500, 1, 0}));
}

}  // namespace
