// Screenshots of the army's pads and boxes, the shop's and the tasks', in the states that change their layout, for
// looking at by eye:
//     kelvarion_tests --gtest_also_run_disabled_tests --gtest_filter='ArmyGallery.*'
// They land in build/screenshots/army/.

#include "battle/rules/buffs.h"
#include "menus/camp.h"
#include "menus/shop_scene.h"
#include "menus/task_scene.h"
#include "support/battle.h"
#include "units/equipment.h"
#include "units/extra_attributes.h"
#include "units/sub_types.h"
#include "units/upgrade_pad.h"

using namespace camp;
using namespace harness;

namespace {

// Indexed by the language number, so the order must be that of the LANG_ constants.
constexpr std::array<const char*, LANG_COUNT> LANG_CODES{"en", "zh", "ja", "zh_hant", "ko"};

// The parameter is the language, which also names the folder: Japanese puts a picture at
// "army/ja/02_tall_pad".
struct ArmyGallery : testing::TestWithParam<int> {
    std::string shot(const std::string& name) const {
        return "army/" + std::string(LANG_CODES[GetParam()]) + "/" + name;
    }
};

// A unit with an ability, a variant, an extra attribute and equipment, so that its pad has all
// these parts to show. They are written straight into the unit, which leaves the purse alone.
Rock* veteran() {
    Rock* unit = enlist(R_TYPE_KNIGHT, 57);
    unit->sp_type = possible_sp[R_TYPE_KNIGHT][0]->sp_type;
    unit->sub_type = _get_rock_sub_type(VARIANT_A, unit);
    unit->extra_attribute_id = EXTRA_ATTR_CRIT_HARM;
    unit->extra_attribute_value = 37;
    equip(unit, EQ_HERO4_BOW, 2);
    return unit;
}

// Long enough for every pop-in and unrolling title.
void show_box(int button) {
    press(button);
    run_for(0.6f);
}

void close_box() {
    press(BUTTON_BOX_EXIT);
    run_for(0.1f);
}

// A fraction of 0 shows the top of the list and 1 its end. With 900 of content in a list of 300,
// 600 are hidden: 0 gives an offset of -600, 0.5 gives -300 and 1 gives 0. The two steps let the
// list draw its cells at the new place.
void scroll_shop_list(engine::TableView* list, float fraction) {
    const float hidden = list->content_size().height - list->height();
    list->set_content_offset({0, -hidden * (1 - fraction)});
    step(2);
}

}  // namespace

// One long walk in which the pictures share their units, so the order matters: the boxes of the
// veteran are closed without buying until the purse has been tried empty, and the save is loaded
// again before the summons.
TEST_P(ArmyGallery, DISABLED_PadsAndBoxes) {
    Camp camp(GetParam());
    Rock* unit = veteran();
    // Level 3 is too low for an upgrade, which picture 10 needs.
    Rock* novice = enlist(R_TYPE_PRIEST, 3);
    Rock* wounded = enlist(R_TYPE_DRAGON, 90);
    wounded->card_stat = CARD_STAT_WOUD;
    // Remembered so that these can be deleted again after the picture of the full roster; the
    // snake enlisted later needs a free place.
    std::vector<Rock*> recruits;
    while (!slot_is_full()) recruits.push_back(enlist(R_TYPE_SOLDIER));
    go_to(SC_THECARDSLOT);
    EXPECT_TRUE(screenshot(shot("01_full_roster")));
    for (Rock* recruit : recruits) recruit->del();
    step(2);

    open_pad(unit);
    EXPECT_TRUE(screenshot(shot("02_tall_pad")));
    // Each of these boxes is closed by its exit, so the unit is the same in the next picture.
    for (const auto& [button, name] : {std::pair{BUTTON_INFOPAD_BUYLEVEL, "03_box_levels"},
                                       {BUTTON_INFOPAD_CHANGESKILL, "04_box_ability"},
                                       {BUTTON_INFOPAD_REFRESH_ATTRIBUTE, "05_box_extra_attribute"},
                                       {BUTTON_INFOPAD_DELHERO, "06_box_dismiss"}}) {
        show_box(button);
        EXPECT_TRUE(screenshot(shot(name)));
        close_box();
    }
    // Gold alone doesn't pay for equipment levels, so the press brings up the refusal.
    set_purse(RICH, 0);
    show_box(BUTTON_INFOPAD_BUYORLEVELUPEQ);
    EXPECT_TRUE(screenshot(shot("07_box_short_of_gems")));
    close_box();
    set_purse(RICH, RICH);
    unit->eq_fail_times = 5;
    show_box(BUTTON_INFOPAD_BUYORLEVELUPEQ);
    EXPECT_TRUE(screenshot(shot("08_box_level_up_result")));
    close_box();
    show_box(BUTTON_INFOPAD_UPGRADEHERO);
    EXPECT_TRUE(screenshot(shot("09_upgrade_pad_chosen")));
    // This pad has an exit of its own; close_box would look for that of a box.
    press(BUTTON_UPGRADEPAD_EXIT);

    open_pad(novice);
    show_box(BUTTON_INFOPAD_UPGRADEHERO);
    EXPECT_TRUE(screenshot(shot("10_upgrade_pad_locked")));
    press(BUTTON_UPGRADEPAD_EXIT);
    open_pad(enlist(R_TYPE_SNAKE, 30));
    show_box(BUTTON_INFOPAD_UPGRADEHERO);
    EXPECT_TRUE(screenshot(shot("10b_upgrade_pad_one_variant")));
    press(BUTTON_UPGRADEPAD_EXIT);
    open_pad(novice);
    // Moves the novice into battle, which changes the count in the picture.
    press(BUTTON_INFOPAD_CHANGECARDSTAT);
    run_for(0.5f);
    EXPECT_TRUE(screenshot(shot("10c_units_in_battle_count")));
    open_pad(get_cur_hero_from_slot());
    run_for(0.3f);
    EXPECT_TRUE(screenshot(shot("10d_hero_pad")));

    open_pad(wounded);
    EXPECT_TRUE(screenshot(shot("11_wounded_pad")));
    // The button that cures all belongs to the scene behind the pad, so the pad is closed first.
    press(BUTTON_INFOPAD_EXIT);
    show_box(BUTTON_SCHERO_CUREALL);
    EXPECT_TRUE(screenshot(shot("12_box_cure_all")));
    close_box();

    g_shop_style = SHOP_STYLE_ITEM;
    go_to(SC_PURCHASE);
    scroll_shop_list(g_tableView_item, 0.5f);
    EXPECT_TRUE(screenshot(shot("13_shop_items_middle")));
    scroll_shop_list(g_tableView_item, 1);
    EXPECT_TRUE(screenshot(shot("14_shop_items_end")));
    // The equipment is bought for the unit in focus. The veteran already carries a bow, so buying
    // a sword asks first whether to replace it.
    set_focus(unit);
    g_shop_style = SHOP_STYLE_EQ;
    go_to(SC_PURCHASE);
    scroll_shop_list(g_tableView_eq, 1);
    EXPECT_TRUE(screenshot(shot("15_shop_equipment_end")));
    // Calls the shop's handler directly, which spares scrolling to the row of the sword.
    g_sc_purchase->button_buy_eq_callback(EQ_ARMY_SWORD);
    run_for(0.3f);
    EXPECT_TRUE(screenshot(shot("16_box_replace_equipment")));
    press(BUTTON_BOX_CONTINUE_TO_BUY_EQ);
    run_for(0.3f);
    EXPECT_TRUE(screenshot(shot("17_box_equipment_bought")));
    press(BUTTON_BOX_BUYEQSUCCESS);

    // Returns to the units of the last save. The pointers taken above, such as unit and novice,
    // are dead from here on and must not be used.
    del_all_rocks();
    ASSERT_TRUE(load_game());
    g_shop_style = SHOP_STYLE_ITEM;
    go_to(SC_PURCHASE);
    g_sc_purchase->button_buy_hero_in_shop_callback(R_TYPE_AGNI, true, true, 158);
    run_for(0.7f);
    EXPECT_TRUE(screenshot(shot("18_box_summoned_card")));
    press(BUTTON_BOX_SUMMONSHOWN);
    run_for(0.3f);
    EXPECT_TRUE(screenshot(shot("19_box_summoned_message")));
    close_box();
    g_shop_style = SHOP_STYLE_GEM;
    go_to(SC_PURCHASE);
    EXPECT_TRUE(screenshot(shot("20_shop_gems")));

    update_all_daily_info(1);
    go_to(SC_TASK);
    EXPECT_TRUE(screenshot(shot("21_tasks_start")));
    // This list scrolls sideways, so scroll_shop_list, which works with heights, doesn't fit it.
    g_tableView_task->set_content_offset({-5000, 0});
    step(2);
    EXPECT_TRUE(screenshot(shot("22_tasks_end")));
    show_box(BUTTON_SCTASK_PASS_ALL_ACTS_REWARD);
    EXPECT_TRUE(screenshot(shot("23_box_no_team_passed_all")));
    // The box is closed and opened again so that it is built with the leaders recorded in the next
    // line.
    press(BUTTON_BOX_PASS_ALL_ACTS_REWARD);
    for (const int leader : {R_TYPE_HERO1, R_TYPE_HERO2, R_TYPE_HERO5}) update_hero_pass_all_acts_info(1, leader);
    show_box(BUTTON_SCTASK_PASS_ALL_ACTS_REWARD);
    EXPECT_TRUE(screenshot(shot("24_box_teams_passed_all")));
    close_box();
    // Both records are written before the box is shown, as it is filled when it opens.
    update_login_reward_info(1);
    update_shareserver_addgem_info(40);
    infobox_show(INFOBOX_GETDAILYGEM, get_cur_sc(), g_lang_txt[TXT_REWARD], g_lang_txt[TXT_LOGIN_GEM]);
    run_for(0.3f);
    EXPECT_TRUE(screenshot(shot("25_box_daily_gems")));
}

// Stands in a battle of its own, as the pad of an enemy offers recruiting instead of the actions
// of the camp.
TEST_P(ArmyGallery, DISABLED_PadInBattle) {
    Battle battle(R_TYPE_HERO1, {.lang = GetParam(), .data_dir = {}, .local_services = false});
    set_purse(RICH, RICH);
    place(R_TYPE_HERO1, OWNER_PLAYER, 2, 4);
    Rock* enemy = place(R_TYPE_KNIGHT, OWNER_COMPUTER, 2, 10, 30);
    // Two effects on the enemy, so that its pad is pictured with effects in force.
    add_buff_decattack(enemy, 30, 2);
    add_buff_cutdef(enemy, 20);
    open_pad(enemy);
    run_for(0.5f);
    EXPECT_TRUE(screenshot(shot("26_recruit_pad")));
    // The finger stays down while the picture is taken, since the explanation belongs to a held
    // touch. The point is measured from the buy button, 60 above its origin, and the touch must
    // end at the same place before the next pad opens.
    engine::director().touch_began(find_button(BUTTON_INFOPAD_BUYROCK)->to_world({0, 60}));
    EXPECT_TRUE(screenshot(shot("27_bar_explained")));
    engine::director().touch_ended(find_button(BUTTON_INFOPAD_BUYROCK)->to_world({0, 60}));
    // Achilles can't be recruited from a battle; the same button opens a box on how to obtain him.
    open_pad(place(R_TYPE_ACHILLES, OWNER_COMPUTER, 4, 10));
    EXPECT_TRUE(screenshot(shot("28_pad_how_to_obtain")));
    show_box(BUTTON_INFOPAD_BUYROCK);
    EXPECT_TRUE(screenshot(shot("29_box_on_battle_pad")));
    // The second picture, two seconds later, shows whether the box still stands as it did on the
    // pad.
    run_for(2);
    EXPECT_TRUE(screenshot(shot("29b_box_on_battle_pad_later")));
}

// Without a prefix the suite keeps the name that the filter 'ArmyGallery.*' looks for.
INSTANTIATE_TEST_SUITE_P(, ArmyGallery, testing::Values(LANG_EN, LANG_JP, LANG_CHT, LANG_KO),
                         [](const auto& test) { return std::string(LANG_CODES[test.param]); });
