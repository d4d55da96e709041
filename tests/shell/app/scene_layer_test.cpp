/*
 * Tests the work that a scene does frame by frame: messages, the delayed function and toasts. The
 * two PRINT kinds leave a line in the log when they run, and the tests count those lines after
 * stepping a known number of frames or seconds.
 */
#include "shell/app/scene_layer.h"

#include "shell/app/all_sc_msg.h"
#include "shell/stage.h"
#include "shell/ui/toast.h"

namespace {

class EmptyLayer : public SceneLayer {
public:
    explicit EmptyLayer(SceneId id) : SceneLayer(id, "EmptyLayer") {}

    // Sets the current id by hand, because a layer whose id is not the current one leaves its work
    // waiting.
    static void run(SceneId id) {
        sc_manager.cur_sc = id;
        engine::director().run_scene(make_scene(engine::make<EmptyLayer>(id)));
    }

private:
    bool init() override {
        create_toast_block();
        return true;
    }
};

int messages_handled() { return harness::count_log("do_all_sc_msg_func -- ALL_SC_MSG_PRINT"); }
int delayed_runs() { return harness::count_log("do_all_sc_delay_func--ALL_SC_DELAY_FUNC_PRINT"); }

std::string toast_text() {
    std::string shown;
    for (const engine::Label* label : harness::find_all<engine::Label>(get_cur_sc()->toast())) {
        // A label that is faded out still holds its text and must not count as shown.
        if (label->opacity() > 0) shown += label->text();
    }
    return shown;
}

using Scenes = Stage;

}  // namespace

TEST_F(Scenes, AMessageRunsOnceAndAFrameAfterTheLastSend) {
    EmptyLayer::run(SC_TASK);
    send_all_sc_msg(ALL_SC_MSG_PRINT);
    harness::step();
    // Sent again before the first has run: the wait starts over, and the two sends end in one run.
    send_all_sc_msg(ALL_SC_MSG_PRINT);
    harness::step();
    EXPECT_EQ(messages_handled(), 0);
    harness::step();
    EXPECT_EQ(messages_handled(), 1);
    harness::step(5);
    EXPECT_EQ(messages_handled(), 1);

    send_all_sc_msg(-1);
    EXPECT_ERROR("msg_type out of range");
}

TEST_F(Scenes, TheDelayedFunctionHasOneSlot) {
    EmptyLayer::run(SC_TASK);
    delay_func_on(ALL_SC_DELAY_FUNC_CLOUD_SAVE, 0.5f);
    harness::run_for(0.4f);
    delay_func_on(ALL_SC_DELAY_FUNC_PRINT, 1);
    // The second function is due at 0.4 + 1 = 1.4 seconds, and this stops at 1.3.
    harness::run_for(0.9f);
    EXPECT_EQ(delayed_runs(), 0);
    harness::run_for(3);
    EXPECT_EQ(delayed_runs(), 1);
    EXPECT_FALSE(harness::logged("CLOUD_SAVE"));
}

TEST_F(Scenes, WorkWaitsOnTheTitleAndInASceneThatIsNotCurrent) {
    send_all_sc_msg(ALL_SC_MSG_PRINT);
    delay_func_on(ALL_SC_DELAY_FUNC_PRINT, 0);
    EmptyLayer::run(SC_TITLE);
    harness::step(5);
    EmptyLayer::run(SC_TASK);
    sc_manager.cur_sc = SC_FIRST;
    harness::step(5);
    EXPECT_EQ(messages_handled() + delayed_runs(), 0);
    // The count began at 1, so just five of the ten frames moved it on.
    EXPECT_EQ(g_n_fps, 6U);

    sc_manager.cur_sc = SC_TASK;
    harness::step(2);
    EXPECT_EQ(messages_handled() + delayed_runs(), 2);
}

TEST_F(Scenes, AnUnknownIdChangesNothing) {
    EmptyLayer::run(SC_TASK);
    // One id past the last, then one before the first.
    goto_sc(SC_TASK, SC_COUNT);
    goto_sc(-1, SC_FIRST);
    EXPECT_EQ(sc_manager.cur_sc, SC_TASK);
    EXPECT_EQ(g_labelclear, 0);
}

TEST_F(Scenes, ADoubleToastShowsItsSecondTextFirstAndOnlyOnTheMainMenu) {
    EmptyLayer::run(SC_FIRST);
    sc_show_toast_single_txt("replaced");
    sc_show_toast_double_txt("done", "wait");
    harness::run_for(0.3f);
    EXPECT_EQ(toast_text(), "wait");
    harness::run_for(3);
    EXPECT_EQ(toast_text(), "done");
    harness::run_for(0.5f);
    EXPECT_EQ(toast_text(), "");

    EmptyLayer::run(SC_BATTLE);
    sc_show_toast_double_txt("done", "wait");
    EXPECT_ERROR("sc_show_toast_double_txt unexpected sc");
    sc_show_toast_single_txt("single");
    EXPECT_EQ(toast_text(), "single");
}
