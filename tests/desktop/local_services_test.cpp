// The desktop's side of the bridge, and the services that it runs in place of the servers.

#include <httplib.h>

#include "desktop/desktop_platform.h"
#include "services/fixtures.h"
#include "services/online/cipher.h"
#include "services/online/remote_config.h"
#include "services/online/request_body.h"
#include "services/online/transport.h"
#include "services/settings.h"
#include "services/storage/device_identity.h"
#include "services/storage/stored_values.h"
#include "shell/ui/infobox.h"
#include "shell/ui/sound.h"
#include "support/game.h"

namespace {

using namespace fixtures;

// EAST-8 is eight hours ahead of UTC, as the sign in TZ counts westward. The three plays thus fall
// at 23:00 on 5 March, 00:00 on 6 March and 09:00 on 6 March, local time. The second opens the
// tasks again although the UTC day is the same; the third does not, although the UTC day has
// changed.
TEST(LocalServices, TheTasksReopenAtThePlayersMidnight) {
    setenv("TZ", "EAST-8", 1);
    tzset();
    const auto play_at = [](int utc_day, int utc_hour, int expect_open) {
        set_clock(2024, 3, utc_day, utc_hour);
        // Each play boots the game in a process of its own, so the next one can learn of it only
        // through what was stored, not through globals left in memory.
        harness::run_in_own_process([&] {
            harness::Game game;
            ASSERT_TRUE(game.boot());
            EXPECT_EQ(get_top_infobox(), nullptr);
            EXPECT_EQ(harness::count_log("#####post data"), 1);
            EXPECT_EQ(g_daily_task_can_be_finish[5], expect_open);
            EXPECT_EQ(g_daily_login_reward_ok, expect_open);
            update_all_daily_info(0);
            update_gem_info(5000);
        });
    };
    play_at(5, 15, 1);
    play_at(5, 16, 1);
    play_at(6, 1, 0);
}

TEST(LocalServices, AnswerOnlyRequestsWithTheRightCipherAndChecksum) {
    // Nothing is expected to answer at this proxy, so a request that went by way of it would fail
    // instead of reaching the local services.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    const auto services = desktop::start_local_services();
    ASSERT_NE(services, nullptr);
    qzr_get_server_url_from_oss_instruction();

    std::string json;
    build_post_data(json, {.req = REQ_INVITER_CODE, .upperusercode = "L123", .gemnum = 5});
    EXPECT_EQ(post_to_server(qzr_current_url, json, "test"), R"({"code_available":0,"addgem":0})");
    // The first text is changed after build_post_data made it, so its checksum still belongs to a
    // gemnum of 5. Both texts are sent through the normal route and are thus encrypted properly;
    // it is their content that is refused.
    for (const std::string& text : {replaced(json, R"("gemnum":5)", R"("gemnum":6)"), std::string("no json")}) {
        EXPECT_EQ(post_to_server(qzr_current_url, text, "test"), "");
    }

    CipherBuffer body;
    const int length = encrypt_data_with_head(json.c_str(), body);
    // Only the first length bytes of the buffer belong to the message.
    const std::string sound(body.begin(), body.begin() + length);
    // Posts bytes as they are, past the encryption in post_to_server. A status of 0 stands for no
    // answer at all, which keeps a lost connection apart from a refusal with 400.
    const auto post_raw = [&](const std::string& raw) {
        httplib::Client client(qzr_current_url);
        const auto result = client.Post("/", raw, "application/octet-stream");
        return result ? std::pair(result->status, result->body) : std::pair(0, std::string("no answer"));
    };
    // The unchanged body is accepted first, which shows that the refusals below come from the
    // damage and not from this way of posting.
    EXPECT_EQ(post_raw(sound).second, R"({"code_available":0,"addgem":0})");
    std::string tampered = sound;
    tampered[length - 20] ^= 1;  // the last block but one, whose change spoils the padding or the text
    // In turn: other first four bytes, those four bytes missing, the last byte missing, and one
    // flipped bit. Each gets 400 with an empty body.
    const std::string faults[] = {"qzrx" + sound.substr(4), sound.substr(4), sound.substr(0, length - 1), tampered};
    for (const std::string& raw : faults) EXPECT_EQ(post_raw(raw), std::pair(400, std::string()));
}

TEST(LocalServices, StayOffWhenAServerIsNamed) {
    // A server that is already named wins: no services start, and the name is left as it was.
    g_settings.server = "game.test";
    EXPECT_EQ(desktop::start_local_services(), nullptr);
    EXPECT_EQ(g_settings.server, "game.test");
}

TEST(DesktopPlatform, KeepsItsDeviceIdAndClaimsNoLogin) {
    install_platform(desktop::make_platform());
    EXPECT_EQ(C_J_func(JFUNC_CHECK_ANDROID_ID_AFTER_POLICY, 0, nullptr), 1);
    const std::string& low_id = get_low_id();
    EXPECT_EQ(low_id.size(), 32U);

    install_platform(desktop::make_platform());
    C_J_func(JFUNC_GET_LOW_ID, 0, nullptr);
    EXPECT_EQ(g_low_id, low_id);

    // Asking for the real name leaves the login flag at 0 and the age range unknown, so the game
    // is not told of a login that never took place.
    C_J_func(JFUNC_OPEN_REAL_NAME, 1, "user");
    EXPECT_EQ(C_get_fcm_login_flag_in_callback(), 0);
    EXPECT_EQ(g_tap_new_fcm_user_agerange, FCM_AGE_RANGE_UNKNOWN);
}

// The menus and a key unit's coming go on until the music changes; a victory or a loss is told once.
TEST(DesktopPlatform, LoopsOnlyTheMusicThatGoesOnUntilChanged) {
    using testing::HasSubstr;
    using testing::Pair;
    std::vector<std::pair<std::string, bool>> played;
    install_platform(desktop::make_platform(
        {.play_music = [&](const std::string& file, bool loops) { played.emplace_back(file, loops); }}));
    for (const int type : {SOUND_GRAVELOR_BG, SOUND_KEYCOMING, SOUND_VICTORY, SOUND_LOST}) play_music(type);
    // One past the last music number. It is logged as number 4 and must not reach the hook, so the
    // list below still holds four entries.
    C_J_func(JFUNC_PLAY_MUSIC, PLATFORM_MUSIC_LOST + 1, "");
    EXPECT_THAT(played, testing::ElementsAre(Pair(HasSubstr("/gravelor_bg"), true), Pair(HasSubstr("/keycoming"), true),
                                             Pair(HasSubstr("/victory"), false), Pair(HasSubstr("/lost"), false)));
    EXPECT_ERROR("no music number 4");
}

TEST(DesktopPlatform, AnswersWhatTheGameWaitsForAndShowsNotices) {
    std::vector<std::string> notices;
    install_platform(
        desktop::make_platform({.show_notice = [&](const std::string& text) { notices.push_back(text); }}));
    // The test asks only for an answer other than 0, not for a certain value.
    EXPECT_NE(C_J_func(JFUNC_LOADER_WAIT, 0, ""), 0);
    const std::string user_id = fcm_create_new_user_id();
    EXPECT_EQ(user_id.size(), 32U);
    EXPECT_NE(fcm_create_new_user_id(), user_id) << "each answer is a new user";
    C_J_func(JFUNC_SHOW_NOTICE, PLATFORM_NOT_CHINESE, "The servers rest tonight");
    EXPECT_THAT(notices, testing::ElementsAre("The servers rest tonight"));
}

TEST(DesktopPlatform, StartsTheGameAgainWhenTheGameEndsForARestart) {
    install_platform(desktop::make_platform());
    C_J_func(JFUNC_RESTART, 0, nullptr);  // without a hook, nothing happens

    int restarts = 0;
    install_platform(desktop::make_platform({.restart = [&] { ++restarts; }}));
    C_J_func(JFUNC_RESTART, 0, nullptr);
    EXPECT_EQ(restarts, 1);
}

// An address must begin with a web scheme; holding one further on, as the second and third do, is
// not enough. Of the eight calls, two operations with four addresses each, only the https address
// gets through, once for each operation. It reaches the hook unaltered, with the text after the
// semicolon, so a hook has to take it as one string.
TEST(DesktopPlatform, HandsOnlyWebAddressesToTheBrowser) {
    std::vector<std::string> pages;
    install_platform(desktop::make_platform({.open_page = [&](const std::string& page) { pages.push_back(page); }}));
    for (const int operation : {JFUNC_OPEN_URL, JFUNC_UPDATE}) {
        for (const char* address : {"/bin/sh", "file:///x#http://", "-e http://a.test", "https://a.test/; rm x"}) {
            C_J_func(operation, 0, address);
        }
    }
    // With no community address set, this only logs the name of the variable; the list of pages
    // stays at two.
    C_J_func(JFUNC_OPEN_FORUM, 0, nullptr);
    EXPECT_TRUE(harness::logged("KELVARION_COMMUNITY_URL is not set"));
    EXPECT_THAT(pages, testing::ElementsAre("https://a.test/; rm x", "https://a.test/; rm x"));
}

}  // namespace
