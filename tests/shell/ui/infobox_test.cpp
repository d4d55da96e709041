/*
 * Shows message boxes on a test stage and closes them by button, by kind or all at once, then
 * looks at what is left. The boxes share one global stack, so each show call changes what
 * get_top_infobox returns and what a later close acts on.
 */
#include "shell/ui/infobox.h"

#include "shell/stage.h"
#include "shell/ui/gem_banner.h"
#include "shell/ui/img_button.h"

using InfoBoxes = Stage;

TEST_F(InfoBoxes, AreModalAndCloseNewestFirst) {
    IMGButton* behind = add_imgbutton(scene, BUTTON_MAGIC_FIND, "gem.png", {5, 5});
    infobox_show_message(INFOBOX_MESSAGE, scene, "older");
    infobox_show_message(INFOBOX_MESSAGE_EXIT, scene, "newer");
    harness::tap(behind);
    harness::settle();
    EXPECT_EQ(g_mf_ico_clicked, 0);

    harness::press(BUTTON_BOX_EXIT);
    EXPECT_TRUE(harness::shows_text("older"));
    EXPECT_FALSE(harness::shows_text("newer"));
    harness::press(BUTTON_BOX_EXIT);
    EXPECT_EQ(get_top_infobox(), nullptr);

    // The same tap now counts, which proves that the zero above was due to the open boxes and not
    // to a button that cannot be hit.
    harness::tap(behind);
    harness::settle();
    EXPECT_EQ(g_mf_ico_clicked, 1);
}

TEST_F(InfoBoxes, CanBeClosedFromUnderAnotherAndOutliveTheirParent) {
    engine::Node* pad = scene->add_child(engine::Node::create());
    infobox_show_message(INFOBOX_JUSTSHOW, pad, nullptr);
    infobox_show(INFOBOX_GET_TASK_ADDR_ON_PROCESS, scene, nullptr, nullptr);
    infobox_show_message(INFOBOX_MESSAGE, scene, "on top");
    // A box without a parent is not added: the top kind checked below is still INFOBOX_MESSAGE,
    // not INFOBOX_MESSAGE_EXIT.
    infobox_show_message(INFOBOX_MESSAGE_EXIT, nullptr, "never shown");

    // This box lies between two others. Removing it leaves the top one in place, and a second call
    // finds none of its kind and returns false.
    EXPECT_TRUE(del_infobox_by_kind(INFOBOX_GET_TASK_ADDR_ON_PROCESS));
    EXPECT_FALSE(del_infobox_by_kind(INFOBOX_GET_TASK_ADDR_ON_PROCESS));
    EXPECT_EQ(get_top_infobox_type(), INFOBOX_MESSAGE);

    // The oldest box was shown on pad, so its parent has left the scene by the time
    // del_all_infobox reaches it.
    pad->remove_from_parent();
    harness::step();
    del_all_infobox();
    EXPECT_EQ(scene->child_count(), 0);
    EXPECT_EQ(harness::count_log("infobox_root.next is null"), 1);
}

TEST_F(InfoBoxes, StandWhereTheirKindSays) {
    const engine::Vec2 centre = screen_centre();
    const std::pair<int, engine::Vec2> places[]{
        {INFOBOX_JUSTSHOW, {}},
        {INFOBOX_MESSAGE, centre},
        {INFOBOX_LOGOUT_STEP1, centre + engine::Vec2{0, -10}},
        {INFOBOX_LOGOUT_STEP2, centre + engine::Vec2{0, 30}},
        {INFOBOX_RESERVED_35, {}},
        {INFOBOX_TYPE_COUNT, {}},
    };
    // No box is closed between rounds, so each position read is that of the newest box.
    for (const auto& [kind, place] : places) {
        infobox_show_message(kind, scene, "text");
        EXPECT_EQ(get_top_infobox()->position(), place) << kind;
    }
}

TEST_F(InfoBoxes, OnlyOneRealNameBoxIsShown) {
    fcm_infobox_show(INFOBOX_NATIVE_FCM_USR_REG, scene, "title", "text");
    // Refused while the first box is open, hence no edit box. The same call succeeds after
    // del_infobox.
    fcm_infobox_show(INFOBOX_NATIVE_FCM_INPUTBOX, scene, "title", nullptr);
    EXPECT_EQ(get_exist_native_fcm_infobox_num(), 1);
    EXPECT_EQ(get_person_id_edit_box(), nullptr);

    del_infobox();
    fcm_infobox_show(INFOBOX_NATIVE_FCM_INPUTBOX, scene, "title", nullptr);
    EXPECT_NE(get_person_id_edit_box(), nullptr);
}
