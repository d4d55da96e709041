// Screenshots of every scene and pad, in every language and at two shapes of screen, for looking at by eye:
//     kelvarion_tests --gtest_also_run_disabled_tests --gtest_filter='Gallery.*'
// They land in build/screenshots/gallery/.

#include "menus/camp.h"
#include "menus/shop_scene.h"
#include "units/upgrade_pad.h"

using namespace camp;
using namespace harness;

namespace {

constexpr std::array<const char*, LANG_COUNT> LANG_CODES{"en", "zh", "ja", "zh_hant", "ko"};

struct Shape {
    const char* name;
    engine::Size size;
};

struct GalleryCase {
    int lang;
    Shape shape;
};

std::string case_name(const GalleryCase& c) { return std::string(LANG_CODES[c.lang]) + "_" + c.shape.name; }

struct Gallery : testing::TestWithParam<GalleryCase> {};

TEST_P(Gallery, DISABLED_EveryScene) {
    const GalleryCase c = GetParam();
    const std::string prefix = "gallery/" + case_name(c) + "/";
    Game game({.lang = c.lang, .screen = c.shape.size, .data_dir = {}, .local_services = false});
    ASSERT_TRUE(game.boot());
    EXPECT_TRUE(screenshot(prefix + "01_main_menu"));
    ASSERT_TRUE(open_leader_screen());
    EXPECT_TRUE(screenshot(prefix + "02_choose_leader"));
    ASSERT_TRUE(start_new_game());
    EXPECT_TRUE(screenshot(prefix + "03_act_map"));
    ASSERT_TRUE(enter_act(0));
    EXPECT_TRUE(screenshot(prefix + "05_battle"));
    ASSERT_TRUE(play_round());
    EXPECT_TRUE(screenshot(prefix + "06_battle_after_a_round"));
    ASSERT_TRUE(force_win());
    EXPECT_TRUE(screenshot(prefix + "07_result"));
    press(BUTTON_PASSRESULT_YES);
    set_purse(RICH, RICH);
    go_to(SC_THECARDSLOT);
    EXPECT_TRUE(screenshot(prefix + "08_card_slot"));
    open_pad(get_cur_hero_from_slot());
    EXPECT_TRUE(screenshot(prefix + "09_unit_pad"));
    upgrade_pad_show(get_cur_sc());
    run_for(0.3f);
    EXPECT_TRUE(screenshot(prefix + "10_upgrade_pad"));
    for (const auto& [style, name] : {std::pair{SHOP_STYLE_ITEM, "11_shop_items"},
                                      {SHOP_STYLE_EQ, "12_shop_equipment"},
                                      {SHOP_STYLE_GEM, "13_shop_gems"}}) {
        g_shop_style = style;
        go_to(SC_PURCHASE);
        EXPECT_TRUE(screenshot(prefix + name));
    }
    go_to(SC_TASK);
    EXPECT_TRUE(screenshot(prefix + "14_tasks"));
    go_to(SC_ACT_SHOW);
    ASSERT_TRUE(show_act_node(1));
    EXPECT_TRUE(screenshot(prefix + "04_act_select"));
}

constexpr Shape WIDE{"1386x640", {1386, 640}};
constexpr Shape SQUARE{"1024x768", {1024, 768}};

INSTANTIATE_TEST_SUITE_P(, Gallery,
                         testing::Values(GalleryCase{LANG_EN, WIDE}, GalleryCase{LANG_EN, SQUARE},
                                         GalleryCase{LANG_CH, WIDE}, GalleryCase{LANG_CH, SQUARE},
                                         GalleryCase{LANG_CHT, WIDE}, GalleryCase{LANG_CHT, SQUARE},
                                         GalleryCase{LANG_JP, WIDE}, GalleryCase{LANG_JP, SQUARE},
                                         GalleryCase{LANG_KO, WIDE}, GalleryCase{LANG_KO, SQUARE}),
                         [](const auto& test) { return case_name(test.param); });

}  // namespace
