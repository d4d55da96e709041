/*
 * Checks the boxes for updates, the account, the restart warning and the tips, over a scene that
 * holds nothing else. The fixture installs a platform that notes the pages the game wants to open,
 * so a test compares that list instead of starting a browser. Termination is walked through by one
 * shared helper, and the tests differ in what they expect at its end.
 */
#include "services/boxes/account_boxes.h"

#include <filesystem>

#include "engine/clock.h"
#include "services/bridge/bridge.h"
#include "services/settings.h"
#include "services/storage/side_files.h"
#include "services/storage/stored_values.h"
#include "shell/app/scene_layer.h"
#include "shell/stage.h"
#include "shell/ui/img_button.h"
#include "shell/ui/infobox.h"

namespace {

struct Browser : Platform {
    std::vector<std::string> opened;

    // Notes the pages in the order of the calls and answers 0 to every operation, including those
    // it does not record.
    int call(int operation, int, const char* text) override {
        if (operation == JFUNC_OPEN_URL || operation == JFUNC_UPDATE) opened.emplace_back(text);
        return 0;
    }
};

class MenuStandIn : public SceneLayer {
public:
    MenuStandIn() : SceneLayer(SC_FIRST, "MenuStandIn") {}
    static engine::Scene* scene() { return make_scene(engine::make<MenuStandIn>()); }

private:
    bool init() override { return true; }
};

class AccountBoxes : public Stage {
protected:
    void SetUp() override {
        Stage::SetUp();
        install_platform(browser);
        engine::director().run_scene(MenuStandIn::scene());
        // The director runs the scene directly here, so the current screen is set by hand.
        sc_manager.cur_sc = SC_FIRST;
    }

    static void show(InfoBoxType kind) {
        infobox_show_message(kind, get_cur_sc(), "text");
        harness::run_for(0.1f);
    }

    static void confirm_termination() {
        // The about box offers no termination in English, so the language changes before it is
        // shown.
        g_cur_lang = LANG_CH;
        show(INFOBOX_ABOUT);
        for (const int button : {BUTTON_BOX_LOGOUT, BUTTON_BOX_LOGOUT_STEP1, BUTTON_BOX_LOGOUT_STEP2}) {
            // Checked before each press, so nothing may be recorded until the last of the three
            // buttons.
            EXPECT_FALSE(check_has_logout_before());
            harness::press(button);
            harness::run_for(0.1f);
        }
    }

    std::shared_ptr<Browser> browser = std::make_shared<Browser>();
};

}  // namespace

TEST_F(AccountBoxes, TheUpdatePageAlwaysGetsAScheme) {
    for (const char* page : {"example.org/a", "https://example.org/b", "example.org/?from=https://c", ""}) {
        g_update_web = page;
        infobox_button_goto_update_web_click();
    }
    EXPECT_ERROR("g_update_web len is 0");
    EXPECT_THAT(browser->opened, testing::ElementsAre("http://example.org/a", "https://example.org/b",
                                                      "http://example.org/?from=https://c"));
}

TEST_F(AccountBoxes, AForcedUpdateCannotBeDismissed) {
    g_is_force_update = 1;
    g_update_apk = "https://example.org/game.apk";
    show(INFOBOX_UPDATE);
    // The box's other button must neither close it nor open a page. The update button opens the
    // package, and even then the box stays.
    harness::tap(get_top_infobox()->button2);
    harness::settle();
    harness::press(BUTTON_BOX_UPDATE);
    EXPECT_THAT(browser->opened, testing::ElementsAre(g_update_apk));
    EXPECT_EQ(get_top_infobox_type(), INFOBOX_UPDATE);
}

TEST_F(AccountBoxes, TheAboutBoxClosesAtAnyTapAndOffersNoTerminationInEnglish) {
    show(INFOBOX_ABOUT);
    EXPECT_EQ(harness::find_button(BUTTON_BOX_LOGOUT), nullptr);
    harness::tap({5, 5});
    harness::settle();
    EXPECT_EQ(get_top_infobox(), nullptr);
}

TEST_F(AccountBoxes, TerminationTakesTwoConfirmationsAndEndsTheProgram) {
    confirm_termination();
    EXPECT_TRUE(check_has_logout_before());
    harness::press(BUTTON_BOX_QUIT_GAME);
    EXPECT_TRUE(engine::director().has_ended());
}

TEST_F(AccountBoxes, ATerminationThatCannotBeRecordedClaimsNoSuccess) {
    // The writable folder is removed after being set, so the termination cannot be recorded.
    engine::files::set_writable_path(harness::temp_dir() + "gone/");
    std::filesystem::remove_all(harness::temp_dir() + "gone");
    confirm_termination();
    EXPECT_EQ(get_top_infobox_type(), INFOBOX_ABOUT);
}

TEST_F(AccountBoxes, TheRestartWarningMovesWithTheClock) {
    // Integer division cuts the time down to a whole minute, so 125 becomes 120, and the seconds
    // below are exact.
    const std::time_t minute = engine::wall_clock() / 60 * 60;
    // The box is 5 below the centre up to second 20, 20 above it up to second 40, and 45 above it
    // from 41, so each limit is tested on both sides.
    for (const auto& [second, height] : {std::pair{20, -5}, {21, 20}, {40, 20}, {41, 45}}) {
        engine::set_wall_clock(minute + second);
        show(INFOBOX_FREQUENTLY_START);
        EXPECT_EQ(get_top_infobox()->y(), screen_centre().y + height) << second;
    }
}

TEST_F(AccountBoxes, OnlyTheLinkOfAFirstTipOpensTheForum) {
    g_settings.strategy_forum = "https://example.org/forum";
    for (const int button : {BUTTON_BOX_TIP_CONFIRM_CONTINUE, BUTTON_BOX_GOTO_BBS}) {
        // Checked at the start of each round, so the second round proves that the confirm button
        // opened nothing.
        EXPECT_TRUE(browser->opened.empty());
        show(INFOBOX_STRATEGY_TIP);
        harness::press(button);
        EXPECT_EQ(get_top_infobox(), nullptr);
    }
    EXPECT_THAT(browser->opened, testing::ElementsAre(g_settings.strategy_forum));
}
