/*
 * Checks the box for an invite code: what it sends, what it tells the player and when it holds the
 * keyboard. Peers gives prepared replies in place of a server: "1" is answered before the game
 * boots, and "2" is the request that carries the code.
 */
#include "engine/text_input.h"
#include "services/boxes/invite.h"
#include "services/peers.h"
#include "shell/app/main_menu_scene.h"
#include "shell/ui/img_button.h"
#include "support/game.h"

namespace {

using namespace fixtures;
using harness::press;
using harness::shows_text;

class InviteBox : public testing::Test {
protected:
    void SetUp() override {
        peers.answer("1", START_UP_REPLY);
        ASSERT_TRUE(game.boot());
    }

    static engine::TextField* open_box() {
        invitecode_inputbox_show(g_sc_first);
        return harness::find_all<engine::TextField>().at(0);
    }

    // The text goes to whichever field holds the keyboard, so the tap has to attach the field
    // first.
    static void submit(const char* code) {
        harness::tap(open_box());
        ASSERT_NE(engine::TextField::attached(), nullptr);
        engine::TextField::attached()->insert(code);
        press(BUTTON_INPUTBOX_SUBMIT);
    }

    // Declared before the game, so it is destroyed after it and can answer as long as the game
    // runs.
    Peers peers;
    harness::Game game;
};

TEST_F(InviteBox, SendsThePastedCodeAsItIsShownAndPaysOnce) {
    peers.answer("2", R"({"code_available":1,"addgem":20})");
    for (int attempt = 0; attempt < 2; ++attempt) {
        submit("e12abcdefghijklmnop");
        // The 19 characters pasted are sent in capitals and cut to 12.
        EXPECT_THAT(peers.received("2").at(attempt), testing::HasSubstr(R"("upperusercode":"E12ABCDEFGHI")"));
        EXPECT_TRUE(shows_text(std::string(g_lang_txt[TXT_SUBMIT_SUCCESS]) + " x 20"));
        // The same reply comes twice, but the 20 gems are paid only the first time.
        EXPECT_EQ(g_gem_num, 20);
        press(BUTTON_INPUTBOX_EXIT);
        EXPECT_FALSE(shows_text(g_lang_txt[TXT_SUBMIT_SUCCESS]));
    }
}

TEST_F(InviteBox, SaysWhyACodeFailed) {
    // No reply to "2" is prepared yet, so "L123" fails as a request, while the codes before it get
    // messages of their own.
    const std::pair<const char*, TextId> codes[] = {{"", TXT_CODE_UNAVAILABLE},
                                                    {"lown1", TXT_CODE_IS_OWN},
                                                    {"s123", TXT_CODE_OF_OLD_VERSION},
                                                    {"L123", TXT_SUBMIT_FAILED}};
    for (const auto& [code, text] : codes) {
        submit(code);
        EXPECT_TRUE(shows_text(g_lang_txt[text])) << code;
    }
    // The reply names 20 gems but refuses the code, so nothing may be paid.
    peers.answer("2", R"({"code_available":0,"addgem":20})");
    submit("L123");
    EXPECT_TRUE(shows_text(g_lang_txt[TXT_CODE_UNAVAILABLE]));
    EXPECT_EQ(g_gem_num, 0);
}

TEST_F(InviteBox, OnlyATapOnTheFieldHoldsTheKeyboard) {
    engine::TextField* field = open_box();
    const engine::Vec2 centre = harness::centre_of(field);
    // A drag of 6.5 units is already too long to count as a tap.
    harness::drag(centre, centre + engine::Vec2{6.5f, 0});
    harness::settle();
    EXPECT_EQ(engine::TextField::attached(), nullptr);
    harness::tap(field);
    harness::settle();
    EXPECT_EQ(engine::TextField::attached(), field);
    press(BUTTON_INPUTBOX_EXIT);
    EXPECT_EQ(engine::TextField::attached(), nullptr);
}

}  // namespace
