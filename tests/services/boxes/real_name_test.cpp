/*
 * Checks how a player's age is settled before play, from judging an identity number as text to the
 * form, the stored result and the platform's own check. submit fills both fields through type_into
 * and presses the button, so the form is used as a player would use it. fcm_check_before_start is
 * the gate: it tells whether play may begin, and when it says no it can leave a box open whose
 * buttons the tests then press.
 */
#include "services/boxes/real_name.h"

#include "engine/text_input.h"
#include "services/boxes/identity_number.h"
#include "services/fixtures.h"
#include "services/online/remote_config.h"
#include "shell/app/main_menu_scene.h"
#include "shell/app/scene_manager.h"
#include "shell/ui/img_button.h"
#include "shell/ui/infobox.h"
#include "support/game.h"

namespace {

using namespace fixtures;
using harness::press;

// Eighteen characters for a date of eight: 6 + 8 + 3 and the final X. A case can thus spoil the
// date alone and keep the length right.
std::string born(const std::string& date) { return "110101" + date + "001X"; }

void type_into(engine::EditBox* box, const std::string& text) {
    box->set_text("");
    harness::tap(box);
    // A failed ASSERT returns from this helper only; submit and the test go on.
    ASSERT_NE(engine::TextField::attached(), nullptr);
    engine::TextField::attached()->insert(text);
}

void submit(const std::string& name, const std::string& number) {
    type_into(get_person_name_edit_box(), name);
    type_into(get_person_id_edit_box(), number);
    press(BUTTON_BOX_SUBMIT_PERSON_ID);
}

TEST(IdentityNumber, IsJudgedByItsFormAndItsBirthDate) {
    using enum IdentityVerdict;
    // Judged on 2024-03-05, a birth on 2006-03-05 is eighteen that very day, and one a day later
    // is not. The 31st of February passes, so the day is not compared with the length of its
    // month. 54 characters are accepted and 55 are not.
    const std::pair<std::string, IdentityVerdict> numbers[] = {
        {born("20060305"), Adult},
        {born("20060306"), Minor},
        {born("20300101"), Minor},
        {"  " + born("19900231") + " ", Adult},
        {"110101850101001", Adult},
        {born("19900101") + std::string(36, 'a'), Adult},
        {born("19900101") + std::string(37, 'a'), BadLength},
        {"1101018501010012", BadLength},
        {born("1990-101"), BadCharacter},
        {born("19901301"), BadBirthDate},
        {born("19900100"), BadBirthDate},
        {born("00000101"), BadBirthDate},
        {born("199a0101"), BadBirthDate},
        {"   ", Blank},
    };
    for (const auto& [number, verdict] : numbers)
        EXPECT_EQ(judge_identity_number(number, {2024, 3, 5}), verdict) << number;
    // Both are sixteen on this day and yet are judged differently, so the age alone does not
    // decide.
    EXPECT_EQ(judge_identity_number(born("20030101"), {2019, 6, 1}), Adult);
    EXPECT_EQ(judge_identity_number(born("20030102"), {2019, 6, 1}), Minor);
}

TEST(RealName, TheChineseGameStartsThroughTheForm) {
    harness::Game game({.lang = LANG_CH});
    ASSERT_TRUE(game.boot());
    g_sc_first->b_fn();
    press(BUTTON_BOX_LOGIN_OPENREALNAME);

    submit("", born("19900101"));
    EXPECT_TRUE(harness::shows_text(g_lang_txt[TXT_FCM_FIELD_EMPTY]));
    press(BUTTON_BOX_EXIT);
    submit("张三", born("20200101"));
    EXPECT_EQ(get_top_infobox_type(), INFOBOX_NATIVE_FCM_DO_NOT_SERVE);
    EXPECT_EQ(g_tap_new_fcm_user_agerange, FCM_AGE_RANGE_UNKNOWN);

    press(BUTTON_BOX_BACK_TO_USERREG);
    press(BUTTON_BOX_LOGIN_OPENREALNAME);
    submit("张三", born("19900101"));
    EXPECT_EQ(get_top_infobox(), nullptr);
    EXPECT_FALSE(harness::logged("张") || harness::logged("19900101"));

    // Reading the store again makes the start depend on the result that was kept, not on what the
    // form left in memory.
    load_stored_values();
    g_sc_first->b_fn();
    EXPECT_EQ(sc_manager.cur_sc, SC_CHOOSEHERO);
}

TEST(RealName, OnlyTheChineseGameAsks) {
    harness::Game game;
    ASSERT_TRUE(game.boot());
    for (const int lang : {LANG_EN, LANG_JP, LANG_CHT, LANG_KO}) {
        g_cur_lang = lang;
        EXPECT_TRUE(fcm_check_before_start()) << lang;
    }
    EXPECT_EQ(get_top_infobox(), nullptr);
    g_cur_lang = LANG_CH;
    EXPECT_FALSE(fcm_check_before_start());
    EXPECT_EQ(get_top_infobox_type(), INFOBOX_NATIVE_FCM_USR_REG);
    g_cur_lang = LANG_EN;
}

TEST(RealName, ThePlatformsCheckAdmitsOnlyWhomThePlatformVouchesFor) {
    harness::Game game({.lang = LANG_CH});
    ASSERT_TRUE(game.boot());
    g_skip_realname = 0;
    const std::string first_id = g_tap_new_fcm_user_id;
    const auto last_call = [&] {
        const harness::PlatformCall& call = game.platform_calls.back();
        return std::tuple(call.operation, call.argument, call.text);
    };

    EXPECT_FALSE(fcm_check_before_start());
    press(BUTTON_BOX_TAP_OPENREALNAME_LOGIN);
    EXPECT_EQ(last_call(), std::tuple(JFUNC_OPEN_REAL_NAME, 1, first_id));

    EXPECT_FALSE(fcm_check_before_start());
    press(BUTTON_BOX_TAP_OPENREALNAME_DIRECT);
    EXPECT_NE(g_tap_new_fcm_user_id, first_id);
    EXPECT_EQ(last_call(), std::tuple(JFUNC_OPEN_REAL_NAME, 0, g_tap_new_fcm_user_id));

    // Yields 1 for the login flag and 0 for every other call.
    game.platform_answer = [](const auto& call) { return call.operation == JFUNC_GET_FCM_LOGIN_FLAG; };
    EXPECT_TRUE(fcm_check_before_start());
    // 17 has to come before 18, because a lower age does not replace a higher one.
    nativeCall(NCALL_SET_FCM_AGE, 17, "");
    EXPECT_FALSE(fcm_check_before_start());
    EXPECT_EQ(game.platform_calls.back().operation, JFUNC_MINOR_BLOCKED);
    nativeCall(NCALL_SET_FCM_AGE, 18, "");
    EXPECT_TRUE(fcm_check_before_start());
}

}  // namespace
