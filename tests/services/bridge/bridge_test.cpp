/*
 * Exercises both directions of the bridge: C_J_func carries the game's calls to the platform, and
 * nativeCall brings the platform's messages into the game. The harness game records outgoing calls
 * in platform_calls, and platform_answer sets what they return. Pushed update values are read back
 * after frames have run, the age directly after each call. The web page and visit tests use the
 * same record to see which addresses were opened.
 */
#include "services/bridge/visit_task.h"
#include "services/bridge/web_pages.h"
#include "services/fixtures.h"
#include "services/settings.h"
#include "services/storage/side_files.h"
#include "shell/ui/img_button.h"
#include "shell/ui/infobox.h"
#include "support/game.h"

namespace {

using namespace fixtures;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<std::string> opened_pages(const harness::Game& game) {
    std::vector<std::string> pages;
    for (const auto& call : game.platform_calls) {
        if (call.operation == JFUNC_OPEN_URL) pages.push_back(call.text);
    }
    return pages;
}

TEST(Bridge, OnlyKnownOperationsReachThePlatform) {
    EXPECT_EQ(C_J_func(JFUNC_LOADER_WAIT, 0, ""), 0);
    EXPECT_TRUE(harness::logged("do not exist in java"));

    harness::Game game;
    game.platform_calls.clear();
    // An answer of 7 to everything tells a forwarded call from a stopped one: 0 and 36 add up to
    // 0, while 35, just inside the range, gives 7.
    game.platform_answer = [](const auto&) { return 7; };
    EXPECT_EQ(C_J_func(0, 0, nullptr) + C_J_func(36, 0, nullptr), 0);
    EXPECT_ERROR("func_id out of range");
    EXPECT_THAT(game.platform_calls, IsEmpty());
    EXPECT_EQ(C_J_func(35, 0, nullptr), 7);
}

TEST(Bridge, APushedUpdateIsStoredAndOfferedByTheNextFrames) {
    harness::Game game;
    ASSERT_TRUE(game.boot());
    nativeCall(NCALL_PUT_MIN_VERSION, 3, "");
    nativeCall(NCALL_PUT_FORCE_UPDATE, 9, "");
    nativeCall(NCALL_PUT_UPDATE_WEB, 0, "http://update.test");
    // A null text leaves the address from the line before in place.
    nativeCall(NCALL_PUT_UPDATE_WEB, 0, nullptr);
    nativeCall(NCALL_SHOW_UPDATE, 0, "");
    EXPECT_EQ(nativeCall(NCALL_GET_MIN_VERSION, 0, ""), 0);
    harness::step(3);
    EXPECT_EQ(nativeCall(NCALL_GET_MIN_VERSION, 0, ""), 3);
    EXPECT_EQ(g_is_force_update, 1);
    EXPECT_EQ(g_update_web, "http://update.test");
    EXPECT_EQ(get_top_infobox_type(), INFOBOX_UPDATE);
}

TEST(Bridge, TheAgeOnlyRisesAndAResetForgetsOnlyAMinor) {
    open_store();
    const auto age = [] { return nativeCall(NCALL_GET_FCM_AGE_RANGE, 0, ""); };
    nativeCall(NCALL_SET_FCM_AGE, 16, "");
    nativeCall(NCALL_SET_FCM_AGE, 8, "");
    EXPECT_EQ(age(), 16);
    nativeCall(NCALL_RESET_FCM_USER, 0, "");
    EXPECT_EQ(age(), -1);

    set_clock(2024, 3, 8, 20, 30);  // a Friday, in the minors' hour
    nativeCall(NCALL_FCM_PLAYER_ACTION, 0, "");
    EXPECT_EQ(age(), -1);
    // Thursday at the same hour: playing now marks an adult, and the reset that turned 16 into -1
    // leaves 18 alone.
    set_clock(2024, 3, 7, 20, 30);
    nativeCall(NCALL_FCM_PLAYER_ACTION, 0, "");
    nativeCall(NCALL_RESET_FCM_USER, 0, "");
    EXPECT_EQ(age(), 18);
    EXPECT_EQ(g_native_fcm_user_type, FCM_USER_TYPE_ADULT);
}

TEST(WebPages, OpenOnlyAddressesThatAreSetAndBeginWithAScheme) {
    harness::Game game({.lang = LANG_EN});
    open_web_page(WebPage::PrivacyPolicy);
    EXPECT_TRUE(harness::logged("KELVARION_WEB_URL is not set"));
    // A scheme with nothing behind it, one inside a query and one behind another word are all
    // turned down, so finding the scheme somewhere in the text is not enough.
    for (const char* address : {"http://", "file:///x?http://a.test", "--flag https://a.test"})
        goto_web_all_platform(address);
    EXPECT_THAT(opened_pages(game), IsEmpty());

    // One site ends in a slash and the other does not; both must yield exactly one before the
    // page's name.
    g_settings.web_site = "https://maker.test";
    g_settings.web_site_chinese = "https://zh.test/";
    open_web_page(WebPage::PrivacyPolicy);
    g_cur_lang = LANG_CHT;
    open_web_page(WebPage::UserAgreement);
    EXPECT_THAT(opened_pages(game),
                ElementsAre("https://maker.test/privacypolicy.html", "https://zh.test/userpolicy_cn.html"));
}

TEST(VisitTask, PaysOnceADayOnTheReturnFromThePage) {
    g_settings.visit_page = "https://visit.test/";
    harness::Game game;
    ASSERT_TRUE(game.boot());
    game.app.on_enter_foreground();
    EXPECT_EQ(g_gem_num, 0);

    // The first pass pays 20; the second opens the page again but adds nothing, and neither does
    // the share message.
    for (int visit = 0; visit < 2; ++visit) {
        call_we_chat_or_tap_share();
        harness::run_for(1);
        harness::press(BUTTON_BOX_TAP_TASK_VISIT);
        game.app.on_enter_foreground();
        nativeCall(NCALL_ADD_SHARE_GEM, 0, "");
        EXPECT_EQ(g_gem_num, 20);
    }
    EXPECT_THAT(opened_pages(game), ElementsAre("https://visit.test/", "https://visit.test/"));
    EXPECT_EQ(g_wxinfo.reward_has_given, 1);
    EXPECT_EQ(get_top_infobox(), nullptr);
}

TEST(VisitTask, WithoutAnAddressTheWaitingPanelGoesEvenFromUnderAnotherBox) {
    harness::Game game;
    ASSERT_TRUE(game.boot());
    call_we_chat_or_tap_share();
    // The message shares the waiting panel's parent and lies over it, so closing just the top box
    // would remove the wrong one.
    infobox_show(INFOBOX_MESSAGE, get_top_infobox()->parent(), "", "on top");
    harness::run_for(1);
    EXPECT_TRUE(harness::shows_text(g_lang_txt[TXT_TASK_ADDRESS_FAILED]));
    EXPECT_TRUE(harness::shows_text("on top"));
    EXPECT_FALSE(harness::shows_text(g_lang_txt[TXT_REQUESTING_TASK_ADDRESS]));

    g_task_visit_rep_url = "javascript://http://";
    call_we_chat_or_tap_share();
    EXPECT_TRUE(harness::shows_text("URL format error"));
    EXPECT_ERROR("need begin with http");
}

}  // namespace
