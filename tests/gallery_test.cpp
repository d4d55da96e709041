// Screenshots of every scene and pad, in every language and at two shapes of screen, for looking at by eye:
//     kelvarion_tests --gtest_also_run_disabled_tests --gtest_filter='Gallery.*'
// They land in build/screenshots/gallery/.

#include <filesystem>

#include "battle/view/battle_layer.h"
#include "battle/view/controls.h"
#include "battle/view/guide.h"
#include "campaign/act_node.h"
#include "engine/text_input.h"
#include "engine/utf8.h"
#include "menus/camp.h"
#include "menus/shop_scene.h"
#include "services/boxes/real_name.h"
#include "shell/app/main_menu_scene.h"
#include "shell/ui/pointers.h"
#include "shell/ui/text_format.h"
#include "units/unit_types.h"
#include "units/upgrade_pad.h"

using namespace camp;
using namespace harness;

namespace {

// Indexed by the language number of a case, so the order has to follow that of the LANG_
// constants. A language added at the end without a code here would leave a null pointer, from
// which case_name can't build a string.
constexpr std::array<const char*, LANG_COUNT> LANG_CODES{"en", "zh", "ja", "zh_hant", "ko"};

struct Shape {
    const char* name;
    engine::Size size;
};

struct GalleryCase {
    int lang;
    Shape shape;
};

// English on the wide screen gives "en_1386x640". The result is both the folder of the pictures
// and the name of the test, and gtest accepts just letters, digits and underscores there, without
// duplicates.
std::string case_name(const GalleryCase& c) { return std::string(LANG_CODES[c.lang]) + "_" + c.shape.name; }

// Counts decoded characters, not bytes, so that a Chinese text isn't taken for three times its
// length. A missing text counts as empty.
std::size_t length_of(const char* text) { return text ? engine::utf8::decode(text).size() : 0; }

// The unit type whose text fills the most of the pad, or of the two columns of the upgrade pad.
int wordiest_type(bool of_the_variants) {
    // The answer if no unit has a text at all.
    int wordiest = R_TYPE_SOLDIER;
    std::size_t longest = 0;
    for (const ROLE_INFO& unit : r_info) {
        if (unit.type == R_TYPE_NONE) continue;
        // Of the two variants the longer column counts, not their sum: columns of 40 and 90
        // characters make 90, since one overfull column is enough to break the layout.
        const std::size_t length =
            of_the_variants ? std::max(length_of(unit.sub_type_A.instruction_txt) + length_of(unit.sub_type_A.name_txt),
                                       length_of(unit.sub_type_B.instruction_txt) + length_of(unit.sub_type_B.name_txt))
                            : length_of(unit.rock_instruction_txt);
        // The strict comparison keeps the first of several equally long texts.
        if (length > longest) std::tie(wordiest, longest) = std::pair(unit.type, length);
    }
    return wordiest;
}

// The text is a string of its own because some texts are joined from several parts; the title is
// borrowed and may be null.
struct Box {
    const char* name;
    InfoBoxType kind;
    const char* title;
    std::string text;
};

// The boxes with the longest texts, each with the text that the game gives it.
std::vector<Box> longest_boxes() {
    // The texts are read from g_lang_txt at the call, so the list must be built after the game has
    // booted in the language of the case.
    std::vector<Box> boxes{
        {"about", INFOBOX_ABOUT, nullptr, ""},
        {"cloud_archive", INFOBOX_CLOUD_MAINPAD, g_lang_txt[TXT_CLOUD_ARCHIVE], ""},
        {"cloud_download", INFOBOX_CLOUD_CONFIRM, g_lang_txt[TXT_IMPORTANT_NOTE],
         g_lang_txt[TXT_CLOUD_DOWNLOAD_WARNING]},
        {"authorisation", INFOBOX_WECHAT_AUTH_LOGIN, g_lang_txt[TXT_AUTHORIZATION], g_lang_txt[TXT_WECHAT_BIND_NEEDED]},
        {"banned", INFOBOX_BAN_GAME, g_lang_txt[TXT_MESSAGE], g_lang_txt[TXT_GAME_BANNED]},
        {"no_device_id", INFOBOX_START_REFUSED, g_lang_txt[TXT_MESSAGE], g_lang_txt[TXT_NO_DEVICE_ID]},
        {"restarts", INFOBOX_FREQUENTLY_START, g_lang_txt[TXT_MESSAGE], g_lang_txt[TXT_RESTART_LOOP_WARNING]},
        {"old_save", INFOBOX_OLD_VERSION_SAVEFILE, g_lang_txt[TXT_MESSAGE],
         std::string(g_lang_txt[TXT_OLD_SAVE_FOUND]) + "service@example.org"},
        {"termination", INFOBOX_LOGOUT_STEP2, g_lang_txt[TXT_MESSAGE],
         format_text("%s,%s", g_lang_txt[TXT_SECOND_CONFIRMATION], g_lang_txt[TXT_TERMINATE_WARNING])},
        {"resolution", INFOBOX_MESSAGE, g_lang_txt[TXT_MESSAGE], g_lang_txt[TXT_RESOLUTION_WARNING]},
        {"hard_stage", INFOBOX_STRATEGY_TIP, g_lang_txt[TXT_MESSAGE], g_lang_txt[TXT_TIP_HARD_STAGE]},
        {"tip", INFOBOX_MESSAGE, g_lang_txt[TXT_TIPS], g_lang_txt[TXT_TIP_DRAG]},
    };
    // The same condition under which the test walks through the real-name form.
    if (g_cur_lang == LANG_CH) {
        boxes.push_back({"real_name_by_platform", INFOBOX_TAP_FCM_USR_REG_ANDROID, g_lang_txt[TXT_FCM_TITLE],
                         std::string(g_lang_txt[TXT_FCM_REQUEST]) + g_lang_txt[TXT_FCM_PLATFORM_REQUEST]});
        boxes.push_back({"minors", INFOBOX_NATIVE_FCM_DO_NOT_SERVE, g_lang_txt[TXT_FCM_MINOR_TITLE],
                         g_lang_txt[TXT_FCM_MINORS_NOT_SERVED]});
    }
    return boxes;
}

// The tap is what attaches a text field; the text then goes to whichever field is attached, and
// nowhere if there is none.
void type_into(engine::EditBox* box, const std::string& text) {
    tap(box);
    if (engine::TextField* field = engine::TextField::attached()) field->insert(text);
}

// The Game is a local of the test, so these methods reach it through the globals. Each starts
// where the one before it left the game, and they can't be reordered freely.
struct Gallery : testing::TestWithParam<GalleryCase> {
    // A failed picture is reported but doesn't end the tour, so the later ones are still taken.
    void shot(const std::string& name) { EXPECT_TRUE(screenshot(prefix + name)) << name; }

    // The simplified Chinese game asks for a real name before the first start.
    void register_real_name() {
        g_sc_first->b_fn();
        run_for(0.3f);
        shot("02a_real_name");
        press(BUTTON_BOX_LOGIN_OPENREALNAME);
        run_for(0.3f);
        shot("02b_real_name_form");
        type_into(get_person_name_edit_box(), "张三");
        type_into(get_person_id_edit_box(), "11010119900101001X");
        shot("02b_real_name_form_filled");
        press(BUTTON_BOX_SUBMIT_PERSON_ID);
        run_for(0.3f);
        shot("02c_real_name_done");
        // A box left open here would stand in front of the main menu, from which the tour goes on
        // to the leader screen.
        ASSERT_EQ(get_top_infobox(), nullptr);
    }

    void play_the_tutorial() {
        const ActNode* node = show_act_node(0);
        ASSERT_NE(node, nullptr);
        shot("04a_act_select");
        // The point is given in the node's own coordinates, so the tap lands on it wherever the
        // row has scrolled.
        tap(node->to_world({30, 30}));
        settle();
        run_for(0.3f);
        shot("04b_act_info");
        press(BUTTON_ACTINFOBOX_YES);
        ASSERT_TRUE(sc_manager.cur_sc == SC_BATTLE && wait_for_orders());
        shot("05_battle_guide_go");
        ASSERT_TRUE(play_round());
        shot("06_battle_guide_drag");
        follow_tutorial();
        run_for(0.5f);
        shot("07_battle_dragged");
        // GO may be disabled after the tutorial's drag; STAY then plays the round.
        ASSERT_TRUE(play_round(button_go->isEnabled() ? BUTTON_GO : BUTTON_STAY));
        shot("08_battle_guide_buy");
        // Without the pointer, picture 09 is skipped and the tour goes on.
        if (g_game->guide_buy_pointer->is_visible()) {
            tap(block_on_screen(0, ckp_enemies(0, 7, OWNER_PLAYER) ? 7 : 8));
            run_for(0.3f);
            shot("09_battle_unit_pad_of_an_enemy");
            press(BUTTON_INFOPAD_BUYROCK);
            // The purchase may already have closed the pad, and then there is no exit to press.
            if (find_button(BUTTON_INFOPAD_EXIT)) press(BUTTON_INFOPAD_EXIT);
        }
        // Ends the battle at once, for the result screen needs a finished one.
        ASSERT_TRUE(force_win());
        run_for(2);
        shot("10_result");
        press(BUTTON_PASSRESULT_YES);
    }

    void visit_the_camp() {
        // A full purse, so that no press below ends in a box about missing gold or gems.
        set_purse(RICH, RICH);
        go_to(SC_THECARDSLOT);
        shot("11_card_slot");
        open_pad(get_cur_hero_from_slot());
        shot("12_unit_pad_of_the_leader");
        press(BUTTON_INFOPAD_UPGRADEHERO);
        run_for(1);  // the title unrolls
        shot("13_upgrade_pad_of_the_leader");
        upgrade_pad_hide();

        Rock* wordy = enlist(wordiest_type(false), 100);
        open_pad(wordy);
        shot("14_unit_pad_longest");
        // Level 100 keeps the upgrade pad from showing its locked state, which has other texts.
        Rock* variants = enlist(wordiest_type(true), 100);
        open_pad(variants);
        press(BUTTON_INFOPAD_UPGRADEHERO);
        run_for(1);  // the title unrolls
        shot("15_upgrade_pad_longest");
        // The upgrade pad lies over the unit pad, so both have to go before the next scene.
        upgrade_pad_hide();
        r_infopad_hide();
    }

    void visit_the_shop_and_the_tasks() {
        // The first element alone names std::pair, and the others take its type; the names decay
        // to pointers, so their lengths may differ.
        for (const auto& [style, name] : {std::pair{SHOP_STYLE_ITEM, "16_shop_items"},
                                          {SHOP_STYLE_EQ, "17_shop_equipment"},
                                          {SHOP_STYLE_GEM, "18_shop_gems"}}) {
            // Set before the scene is entered, as the shop is laid out for the style it finds
            // then. The second and third turns enter the shop from the shop itself.
            g_shop_style = style;
            go_to(SC_PURCHASE);
            shot(name);
        }
        go_to(SC_TASK);
        shot("19_tasks");
    }

    void show_the_longest_boxes() {
        go_to(SC_FIRST);
        run_for(5);  // until the toasts are gone
        for (const Box& box : longest_boxes()) {
            // The boxes listed without a text get null, not an empty string.
            infobox_show(box.kind, get_cur_sc(), box.title, box.text.empty() ? nullptr : box.text.c_str());
            run_for(0.3f);
            shot("20_box_" + std::string(box.name));
            // Otherwise the next box would be stacked on this one.
            del_all_infobox();
        }
    }

    // Built while gtest constructs the fixture, when the parameter is already set:
    // "gallery/ja_1024x768/" for Japanese on the square screen.
    std::string prefix = "gallery/" + case_name(GetParam()) + "/";
};

// The pictures are numbered in the order of the tour. A fatal assertion returns just from the
// helper it stands in, so the helpers that hold one are wrapped to end the test as well.
TEST_P(Gallery, DISABLED_EveryScene) {
    const GalleryCase c = GetParam();
    // Clears the pictures of an earlier run, so that one not taken this time is missing rather
    // than stale. A folder that doesn't exist is no error.
    std::filesystem::remove_all(KELVARION_BUILD_DIR "/screenshots/" + prefix);
    Game game({.lang = c.lang, .screen = c.shape.size, .data_dir = {}});
    ASSERT_TRUE(game.boot());
    shot("01_main_menu");
    if (c.lang == LANG_CH) {
        ASSERT_NO_FATAL_FAILURE(register_real_name());
    }
    ASSERT_TRUE(open_leader_screen());
    shot("02_choose_leader");
    ASSERT_TRUE(start_new_game());
    shot("03_act_map");
    ASSERT_NO_FATAL_FAILURE(play_the_tutorial());
    ASSERT_NO_FATAL_FAILURE(visit_the_camp());
    visit_the_shop_and_the_tasks();
    show_the_longest_boxes();
}

// The name repeats the size because it goes into folder and test names; change both together. The
// shapes are about 2.17:1 and 4:3.
constexpr Shape WIDE{"1386x640", {1386, 640}};
constexpr Shape SQUARE{"1024x768", {1024, 768}};

// The empty first argument leaves the suite name without a prefix. With one, the tests would be
// called "Prefix/Gallery..." and the filter 'Gallery.*' would miss them.
INSTANTIATE_TEST_SUITE_P(, Gallery,
                         testing::Values(GalleryCase{LANG_EN, WIDE}, GalleryCase{LANG_EN, SQUARE},
                                         GalleryCase{LANG_CH, WIDE}, GalleryCase{LANG_CH, SQUARE},
                                         GalleryCase{LANG_CHT, WIDE}, GalleryCase{LANG_CHT, SQUARE},
                                         GalleryCase{LANG_JP, WIDE}, GalleryCase{LANG_JP, SQUARE},
                                         GalleryCase{LANG_KO, WIDE}, GalleryCase{LANG_KO, SQUARE}),
                         [](const auto& test) { return case_name(test.param); });

}  // namespace
