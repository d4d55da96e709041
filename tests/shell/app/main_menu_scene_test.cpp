/*
 * Drives the main menu of a booted game by taps and button presses, and checks what bars the
 * start, which notices appear and how music and settings behave. Much of the state under test sits
 * in globals that the tests set directly, and the outcome is read from the current scene, the top
 * box or the calls made to the platform. The fixture insists on a menu without a box, so a box
 * found later belongs to the test.
 */
#include "shell/app/main_menu_scene.h"

#include "engine/canvas.h"
#include "engine/texture.h"
#include "services/bridge/bridge.h"
#include "services/online/calendar.h"
#include "services/storage/stored_values.h"
#include "shell/app/review_box.h"
#include "shell/app/start_notices.h"
#include "shell/ui/infobox.h"
#include "shell/ui/sound.h"
#include "support/expect.h"
#include "support/game.h"

namespace {

// A missing picture ends this function but not the test that called it, since ASSERT_NE only
// returns from here.
void tap_picture(const char* frame) {
    const engine::Node* picture = harness::find_sprite(frame);
    ASSERT_NE(picture, nullptr) << frame;
    harness::tap(picture);
    harness::settle();
}

bool start_leaves_the_menu() {
    tap_picture("startgame.png");
    return sc_manager.cur_sc == SC_CHOOSEHERO;
}

class MainMenu : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.boot());
        ASSERT_EQ(get_top_infobox(), nullptr);
    }

    harness::Game game;
};

}  // namespace

TEST(MainMenuSettings, SurviveARestart) {
    harness::run_in_own_process([] {
        harness::Game game;
        ASSERT_TRUE(game.boot());
        tap_picture("music_yes_normal.png");
        tap_picture("effect_yes_normal.png");
        // A second tap turns the effects on again, so the restart must bring back one setting that
        // is off and one that is on.
        tap_picture("effect_no_normal.png");
    });
    harness::Game game;
    ASSERT_TRUE(game.boot());
    EXPECT_EQ(harness::find_sprite("music_yes_normal.png"), nullptr);
    EXPECT_TRUE(get_effect_enabled());
    EXPECT_EQ(std::ranges::count(game.platform_calls, int{JFUNC_PLAY_MUSIC}, &harness::PlatformCall::operation), 0);
}

// The battle's sheet, the largest of all, waits for a battle: the menu's sparkles have a picture of their own.
TEST_F(MainMenu, DrawsNothingFromTheBattlesSheet) {
    const engine::Frame* battle_sparkle = engine::find_frame("mote_sparkle.png");
    const engine::Frame* menu_sparkle = engine::load_picture("p/menu_sparkle.png");
    ASSERT_TRUE(battle_sparkle && menu_sparkle);
    // Gives the sparkles time to appear before the scene is drawn.
    harness::run_for(2);
    engine::Canvas canvas;
    engine::director().draw(canvas);
    std::vector<const engine::Texture*> drawn;
    for (const engine::Canvas::Batch& batch : canvas.batches()) drawn.push_back(batch.texture);
    EXPECT_THAT(drawn, testing::Not(testing::Contains(battle_sparkle->texture)));
    EXPECT_THAT(drawn, testing::Contains(menu_sparkle->texture));
}

TEST_F(MainMenu, StartNeedsTheAgreement) {
    harness::press(BUTTON_CHECK_POLICY);
    EXPECT_FALSE(start_leaves_the_menu());
    EXPECT_TRUE(harness::shows_text(g_lang_txt[TXT_MUST_AGREE_POLICY]));
    harness::press(BUTTON_BOX_EXIT);
    // The same button ticks the box again; the first press had taken the agreement back.
    harness::press(BUTTON_CHECK_POLICY);
    EXPECT_TRUE(start_leaves_the_menu());
}

TEST_F(MainMenu, BansAndForcedUpdatesBarTheStart) {
    g_min_version = 3;
    g_update_web = "example.org";
    // One flag at a time, cleared again afterwards, so that each is shown to bar the start by
    // itself.
    for (int* flag : {&g_is_force_update, &g_bangameflg, &g_bandevflg}) {
        *flag = 1;
        EXPECT_FALSE(start_leaves_the_menu());
        *flag = 0;
    }
    EXPECT_TRUE(start_leaves_the_menu());
}

TEST_F(MainMenu, ABoundAccountIsAskedToAuthorise) {
    g_local_cloud_account = "account";
    EXPECT_FALSE(start_leaves_the_menu());
    EXPECT_EQ(get_top_infobox_type(), INFOBOX_WECHAT_AUTH_LOGIN);
}

TEST_F(MainMenu, OfflinePlayEndsWhereWealthOutrunsProgress) {
    struct Case {
        int gems, magic_find, acts;
        bool may_play;
    };
    g_get_url_date_ok = 0;
    // 4900 gems are too many even with 400 acts. Magic find of 45 passes with no acts, 46 to 80
    // needs 30, 81 to 200 needs 100, and at 201 not even 400 acts are enough.
    for (const Case& c :
         {Case{4899, 45, 0, true}, Case{4900, 0, 400, false}, Case{100, 46, 29, false}, Case{100, 80, 30, true},
          Case{100, 81, 99, false}, Case{100, 200, 100, true}, Case{100, 201, 400, false}}) {
        g_gem_num = c.gems;
        g_mf_rate = c.magic_find;
        g_pass_act_num = c.acts;
        show_start_notices();
        EXPECT_EQ(get_top_infobox_type(), c.may_play ? INFOBOX_MESSAGE : INFOBOX_SHOW_AND_EXIT_GAME) << c.magic_find;
        del_infobox();
    }
}

TEST_F(MainMenu, TheOldSaveNoticeReturnsUntilItIsSwitchedOff) {
    // The file is empty, so its presence alone brings up the notice.
    harness::write_file(harness::temp_dir() + "savestar", "");
    for (const int answer : {BUTTON_BOX_EXIT, BUTTON_BOX_DO_NOT_SHOW}) {
        show_start_notices();
        EXPECT_EQ(get_top_infobox_type(), INFOBOX_OLD_VERSION_SAVEFILE);
        harness::press(answer);
    }
    EXPECT_TRUE(harness::logged("KELVARION_MAIL is not set")) << "the text ends where the address would stand";
    show_start_notices();
    EXPECT_EQ(get_top_infobox(), nullptr);
}

TEST_F(MainMenu, AReviewPaysOnce) {
    const int gems = g_gem_num;
    for (int review = 0; review < 2; ++review) {
        sc_firstbox_show(g_sc_first, SC_FIRST_BOX_REVIEW);
        tap_picture("yes_normal.png");
        EXPECT_FALSE(harness::shows_text(g_lang_txt[TXT_REVIEW_REQUEST_1]));
    }
    // Reads the gems back from the store, so the 20 must have been saved and not just shown.
    get_gem_info();
    EXPECT_EQ(g_gem_num, gems + 20);
}

TEST_F(MainMenu, MusicStopsInTheBackgroundAndComesBackOnlyIfItWasOn) {
    for (const bool on : {true, false}) {
        set_music_enable(on);
        game.app.on_enter_background();
        EXPECT_EQ(game.platform_calls.back().operation, JFUNC_STOP_MUSIC);
        game.app.on_enter_foreground();
        // With music off, coming back makes no call to play, so the stop is still the last one.
        EXPECT_EQ(game.platform_calls.back().operation, on ? JFUNC_PLAY_MUSIC : JFUNC_STOP_MUSIC);
        EXPECT_EQ(g_music_disabled, on ? 0 : 1);
    }
}
