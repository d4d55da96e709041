// Screenshots of the boxes of the start, the account, the update, the real-name check, the invite code and the cloud
// archive, in every language, for looking at by eye:
//     kelvarion_tests --gtest_also_run_disabled_tests --gtest_filter='BoxGallery.*'
// They land in build/screenshots/boxes/.

#include "services/boxes/invite.h"
#include "services/settings.h"
#include "shell/app/main_menu_scene.h"
#include "shell/ui/infobox.h"
#include "shell/ui/text_format.h"
#include "support/expect.h"
#include "support/game.h"

namespace {

using namespace harness;

// Indexed by the language number, and used for folders and test names. A new language needs its
// code here, because a missing entry would be a null pointer, from which no string can be made.
constexpr std::array<const char*, LANG_COUNT> LANG_CODES{"en", "zh", "ja", "zh_hant", "ko"};

// The name becomes the file name of the picture, so it must differ even where several entries
// share a kind. Title and text are indices into g_lang_txt.
struct Box {
    const char* name;
    int kind;
    int title;  // -1 for none
    int text;   // -1 for none
};

constexpr int NONE = -1;

// Holds the boxes whose title and text are each a single entry of the language table, or none.
// Boxes with a composed text, and the invite box, follow after the loop in the test.
constexpr Box BOXES[] = {
    {"start_policy", INFOBOX_FIRST_POLICY, TXT_USER_AGREEMENT, NONE},
    {"start_terminated", INFOBOX_START_REFUSED, TXT_MESSAGE, TXT_GAME_TERMINATED},
    {"start_too_often", INFOBOX_START_REFUSED, TXT_MESSAGE, TXT_STARTED_TOO_OFTEN},
    {"start_no_device_id", INFOBOX_START_REFUSED, TXT_MESSAGE, TXT_NO_DEVICE_ID},
    {"start_restart_loop", INFOBOX_FREQUENTLY_START, TXT_MESSAGE, TXT_RESTART_LOOP_WARNING},
    {"update_offer", INFOBOX_UPDATE, TXT_GAME_UPDATE, NONE},
    {"account_about", INFOBOX_ABOUT, NONE, NONE},
    {"account_terminate_1", INFOBOX_LOGOUT_STEP1, TXT_MESSAGE, TXT_TERMINATE_WARNING},
    {"account_terminate_3", INFOBOX_LOGOUT_STEP3, TXT_MESSAGE, TXT_TERMINATE_SUCCESS},
    {"account_game_ban", INFOBOX_BAN_GAME, TXT_MESSAGE, TXT_GAME_BANNED},
    {"account_device_ban", INFOBOX_BAN_GAME, TXT_MESSAGE, TXT_DEVICE_BANNED},
    {"account_tip", INFOBOX_STRATEGY_TIP, TXT_MESSAGE, TXT_TIP_HARD_STAGE},
    {"account_visit_task", INFOBOX_TASK_VISIT_GO, TXT_MESSAGE, TXT_VISIT_TASK_INFO},
    {"account_visit_waiting", INFOBOX_GET_TASK_ADDR_ON_PROCESS, NONE, NONE},
    {"real_name_request", INFOBOX_NATIVE_FCM_USR_REG, TXT_FCM_TITLE, TXT_FCM_REQUEST},
    {"real_name_form", INFOBOX_NATIVE_FCM_INPUTBOX, TXT_FCM_TITLE, NONE},
    {"real_name_minor", INFOBOX_NATIVE_FCM_DO_NOT_SERVE, TXT_FCM_MINOR_TITLE, TXT_FCM_MINORS_NOT_SERVED},
    {"cloud_main_pad", INFOBOX_CLOUD_MAINPAD, TXT_CLOUD_ARCHIVE, NONE},
    {"cloud_confirm_upload", INFOBOX_CLOUD_CONFIRM, TXT_IMPORTANT_NOTE, TXT_CLOUD_UPLOAD_WARNING},
    {"cloud_confirm_download", INFOBOX_CLOUD_CONFIRM, TXT_IMPORTANT_NOTE, TXT_CLOUD_DOWNLOAD_WARNING},
    {"cloud_authorisation", INFOBOX_WECHAT_AUTH_LOGIN, TXT_AUTHORIZATION, TXT_WECHAT_BIND_NEEDED},
    {"cloud_authorisation_waiting", INFOBOX_AUTH_ON_PROCESS, NONE, NONE},
    {"cloud_waiting", INFOBOX_CLOUD_ON_PROCESS, NONE, NONE},
    {"cloud_restart", INFOBOX_CLOUD_DOWNLOAD_SUCCESS, TXT_MESSAGE, TXT_CLOUD_DOWNLOAD_SUCCESS},
    {"cloud_restart_failed", INFOBOX_CLOUD_DOWNLOAD_SUCCESS, TXT_MESSAGE, TXT_CLOUD_DOWNLOAD_FAILED},
    {"cloud_restart_unchanged", INFOBOX_CLOUD_DOWNLOAD_SUCCESS, TXT_MESSAGE, TXT_CLOUD_DOWNLOAD_UNCHANGED},
};

// A null pointer, not an empty string, tells infobox_show() that a box has no title or text of its
// own. The lookup happens at the call, after the game has booted in the chosen language.
const char* text_or_null(int id) { return id == NONE ? nullptr : g_lang_txt[id]; }

struct BoxGallery : testing::TestWithParam<int> {};

TEST_P(BoxGallery, DISABLED_EveryBox) {
    const int lang = GetParam();
    const std::string prefix = std::string("boxes/") + LANG_CODES[lang] + "/";
    // Without local services no request gets an answer, which the picture of the failed invite
    // code relies on.
    Game game({.lang = lang, .local_services = false});
    ASSERT_TRUE(game.boot());
    // The longest lines that the contact settings give.
    g_settings.service_mail = "player-service@kelvarion.test";
    g_settings.community_groups = "123456789, 987654321";
    g_settings.web_site = g_settings.web_site_chinese = "https://www.kelvarion.test";
    // Gives the box time to appear before the picture, then removes all boxes and lets the screen
    // settle, so that the next picture shows one box alone. A failed screenshot is reported
    // without stopping the gallery.
    const auto take = [&](const std::string& name) {
        run_for(0.3f);
        EXPECT_TRUE(screenshot(prefix + name));
        del_all_infobox();
        settle();
    };

    for (const Box& box : BOXES) {
        infobox_show(box.kind, g_sc_first, text_or_null(box.title), text_or_null(box.text));
        take(box.name);
    }
    // The mail address is joined to the text only here, so it must come after the settings above.
    // The joined string lives until the end of the statement, long enough for the call.
    infobox_show(INFOBOX_OLD_VERSION_SAVEFILE, g_sc_first, g_lang_txt[TXT_MESSAGE],
                 (g_lang_txt[TXT_OLD_SAVE_FOUND] + g_settings.service_mail).c_str());
    take("start_old_save");
    // The second step repeats the warning of the first one behind its own question, so this is
    // among the longest texts to fit.
    infobox_show(INFOBOX_LOGOUT_STEP2, g_sc_first, g_lang_txt[TXT_MESSAGE],
                 format_text("%s,%s", g_lang_txt[TXT_SECOND_CONFIRMATION], g_lang_txt[TXT_TERMINATE_WARNING]).c_str());
    take("account_terminate_2");
    infobox_show(INFOBOX_TAP_FCM_USR_REG_ANDROID, g_sc_first, g_lang_txt[TXT_FCM_TITLE],
                 format_text("%s%s", g_lang_txt[TXT_FCM_REQUEST], g_lang_txt[TXT_FCM_PLATFORM_REQUEST]).c_str());
    take("real_name_platform");
    // The user id is a sample, there to show how the line looks with one in it.
    infobox_show(INFOBOX_BAN_CLOUD_ACCOUNT, g_sc_first, g_lang_txt[TXT_MESSAGE],
                 format_text("%s,%s:%s", g_lang_txt[TXT_ACCOUNT_BANNED], g_lang_txt[TXT_USER_ID], "LABCDEFG").c_str());
    take("cloud_account_ban");
    infobox_show(INFOBOX_CLOUD_SNAPSHOT, g_sc_first, g_lang_txt[TXT_MESSAGE], "2024-12-31 23:59:59");
    take("cloud_snapshot");

    invitecode_inputbox_show(g_sc_first);
    take("invite_input");
    // Shown again because take() has cleared the screen after the picture of the empty input box.
    invitecode_inputbox_show(g_sc_first);
    inputbox_invitecode_submit_click();  // no server: the request fails at once
    run_for(0.3f);
    take("invite_failed");
    // The input box has its own call to hide it, so the test does not end with it open.
    invitecode_inputbox_hide();
}

// With the empty prefix the tests are called BoxGallery.DISABLED_EveryBox/en and so on, which the
// filter BoxGallery.* matches. A prefix would come before the suite name and break that.
// GoogleTest allows only letters, digits and underscores in the suffix, hence zh_hant and not a
// hyphen.
INSTANTIATE_TEST_SUITE_P(, BoxGallery, testing::Range(0, int{LANG_COUNT}),
                         [](const auto& lang) { return std::string(LANG_CODES[lang.param]); });

}  // namespace
