/*
 * Starts the game as far as its title scene and checks the gates that stand before loading:
 * agreement to the policy, a terminated account, the number of starts and the device id. Behind
 * them the loader runs and opens the main menu. The store, the files and the clock are prepared
 * before the Game is made, and progress above zero is the sign that the gates have opened.
 */
#include "shell/app/title_scene.h"

#include "engine/clock.h"
#include "engine/files.h"
#include "engine/log.h"
#include "services/bridge/bridge.h"
#include "services/storage/side_files.h"
#include "services/storage/start_limits.h"
#include "shell/ui/img_button.h"
#include "shell/ui/infobox.h"
#include "shell/ui/screen.h"
#include "support/expect.h"
#include "support/game.h"

namespace {

constexpr float PAST_THE_IDLE = 1.6f;

bool gates_open() {
    return harness::run_until([] { return g_sc_title->progress() > 0; }, 3);
}

// Records starts and moves the clock on after each, so that the Game made next starts
// seconds_apart after the last of them.
void start_earlier(int times, int seconds_apart) {
    for (int start = 0; start < times; ++start) {
        reset_boot_info(false, true);
        engine::set_wall_clock(engine::wall_clock() + seconds_apart);
    }
}

void expect_dead_end(TextId reason) {
    EXPECT_FALSE(gates_open());
    EXPECT_TRUE(harness::shows_text(g_lang_txt[reason]));
    EXPECT_EQ(harness::find_all<InfoBox>().size(), 1U);
    harness::press(BUTTON_BOX_END_PROGRAM);
    EXPECT_TRUE(engine::director().has_ended());
}

}  // namespace

TEST(Launch, OnlyAnUnknownVeryWideScreenIsStretched) {
    harness::run_in_own_process([] {
        const harness::Game game({.screen = {2400, 1080}});
        // Unstretched, a height of 320 would be 2400 / 1080 * 320 = 711 wide; the width is held at
        // 692.9 instead.
        EXPECT_EQ(g_visible_size, engine::Size(692.9f, 320));
        EXPECT_EQ(txt_scale_value, 2);
    });
    const harness::Game game({.screen = {1024, 768}});
    // 320 * 1024 / 768 = 426.67, and the origin is half of what that leaves of 692.9: 266.23 / 2,
    // about 133.12.
    EXPECT_NEAR(g_visible_size.width, 426.67, 0.01);
    EXPECT_NEAR(g_origin.x, 133.12, 0.01);
}

TEST(Title, NothingIsAskedOfTheDeviceUntilThePolicyIsAgreed) {
    const harness::Game game;
    EXPECT_FALSE(gates_open());
    EXPECT_EQ(harness::find_all<InfoBox>().size(), 1U);
    ASSERT_EQ(game.platform_calls.size(), 1U);
    EXPECT_EQ(game.platform_calls[0].operation, JFUNC_SET_SCREEN_ORIENT);

    harness::tap(harness::find_button(BUTTON_BOX_AGREEPOLICY));
    EXPECT_TRUE(gates_open());
    // Read from the store, so the agreement must have been saved.
    get_policyinfo();
    EXPECT_EQ(g_policyinfo, 1);
}

TEST(Title, TheTickBoxAgreesToo) {
    const harness::Game game;
    harness::run_for(PAST_THE_IDLE);
    harness::tap(harness::find_sprite("policy/checkpolicy2.png"));
    EXPECT_TRUE(gates_open());
    EXPECT_EQ(get_top_infobox(), nullptr);
}

TEST(Title, ATerminatedAccountIsRefused) {
    update_policyinfo(1);
    ASSERT_TRUE(create_logout_file());
    const harness::Game game;
    expect_dead_end(TXT_GAME_TERMINATED);
}

TEST(Title, TooManyStartsInAnHourAreRefused) {
    update_policyinfo(1);
    // From the first of these to the Game's own start is 2000 seconds, well inside the hour.
    start_earlier(10, 200);
    const harness::Game game;
    expect_dead_end(TXT_STARTED_TOO_OFTEN);
}

TEST(Title, ADeviceWithoutAnIdIsRefused) {
    update_policyinfo(1);
    harness::Game game;
    // Setting the answer after the Game is made is early enough, because the title asks for the id
    // in a later frame.
    game.platform_answer = [](const harness::PlatformCall&) { return 0; };
    expect_dead_end(TXT_NO_DEVICE_ID);
}

TEST(Title, QuickRestartsWaitForAConfirmation) {
    update_policyinfo(1);
    start_earlier(3, 10);
    const harness::Game game;
    EXPECT_FALSE(gates_open());
    harness::tap(harness::find_button(BUTTON_BOX_FREQUENTLY_START_CONTINUE));
    EXPECT_TRUE(gates_open());
}

TEST(Title, TheBackKeyEndsTheProgram) {
    const harness::Game game;
    harness::press_back();
    EXPECT_EQ(game.platform_calls.back().operation, JFUNC_BACK_KEY);
    EXPECT_TRUE(engine::director().has_ended());
}

TEST(Loader, AnUnusableRandomPoolEndsTheProgramAsAFailure) {
    update_policyinfo(1);
    const harness::Game game({.local_services = false});
    engine::files::set_asset_root(harness::temp_dir());
    // EXPECT_EXIT matches what a child process writes to its error output, so the log has to go
    // there.
    engine::set_log_sink([](std::string_view line) { std::cerr << line << std::endl; });
    EXPECT_EXIT(harness::run_for(PAST_THE_IDLE), testing::ExitedWithCode(EXIT_FAILURE),
                "read_rnd_pool_datafile fail, just exit");
}

TEST(Loader, WaitsForThePlatformAndThenOpensTheMainMenuWithMusic) {
    update_policyinfo(1);
    harness::Game game;
    game.platform_answer = [](const harness::PlatformCall& call) {
        return call.operation == JFUNC_LOADER_WAIT ? std::optional(0) : std::nullopt;
    };
    harness::run_for(5);
    EXPECT_FLOAT_EQ(g_sc_title->progress(), 0.92f);

    game.platform_answer = nullptr;
    harness::step(2);
    EXPECT_FLOAT_EQ(g_sc_title->progress(), 1);
    // The bar is full a frame before the loader finishes.
    EXPECT_EQ(g_init_finish, 0);
    harness::step();
    EXPECT_EQ(g_init_finish, 1);
    EXPECT_EQ(sc_manager.cur_sc, SC_FIRST);
    EXPECT_EQ(game.platform_calls.back().operation, JFUNC_PLAY_MUSIC);
}
