/*
 * Drives the upgrade pad through its buttons, from the camp to the saved game, and checks the
 * extra attribute that comes with a variant. The pad tests enlist a unit, open its info pad, go on
 * to the upgrade pad and compare purse and unit afterwards. The attribute tests call the rules
 * directly, without opening a pad.
 */
#include "units/upgrade_pad.h"

#include <set>

#include "menus/camp.h"
#include "units/extra_attributes.h"
#include "units/sub_types.h"
#include "units/unit_types.h"

using namespace camp;
using namespace harness;

namespace {

// Needs the info pad of a unit to be open, since the button sits there. The short run gives the
// upgrade pad time to appear.
void open_upgrade_pad() {
    press(BUTTON_INFOPAD_UPGRADEHERO);
    run_for(0.1f);
}

}  // namespace

TEST(UpgradePad, AVariantNeedsItsLevelAndItsPrice) {
    Camp camp;
    Rock* unit = enlist(R_TYPE_SLIME);
    ASSERT_TRUE(get_rock_sub_type_upgrade_cost_gem_or_gold(VARIANT_A, unit));
    open_pad(unit);
    open_upgrade_pad();
    press(BUTTON_UPGRADEPAD_A);
    EXPECT_TRUE(shows_text(g_lang_txt[TXT_NEED_LEVEL]));
    EXPECT_EQ(g_gold_num, RICH);

    while (unit->level < get_rock_sub_type_unlock_level(VARIANT_A, unit)) unit->do_level_up(true);
    const int price = get_rock_sub_type_upgrade_price(VARIANT_A, unit);
    // One gold short, with plenty of gems: the refusal shows that gems do not stand in for gold.
    set_purse(price - 1, RICH);
    open_pad(unit);
    open_upgrade_pad();
    press(BUTTON_UPGRADEPAD_A);
    EXPECT_TRUE(dismiss_message(TXT_NOT_ENOUGH_GOLD));
    EXPECT_EQ(unit->sub_type, SUB_TYPE_NONE);

    // Exactly the price is enough and leaves 0 gold. The pad is still open after the refusal, so
    // the button can be pressed again.
    set_purse(price, RICH);
    press(BUTTON_UPGRADEPAD_A);
    EXPECT_EQ(g_gold_num, 0);
    EXPECT_EQ(g_gem_num, RICH);
    EXPECT_FALSE(g_upgrade_pad->is_running());
    ASSERT_TRUE(check_saved_attributes());
    // After loading, the card is searched for by id in g_cardslot instead of through the old
    // pointer. Slots can be empty, hence the null check in the matcher.
    const int id = unit->id;
    ASSERT_TRUE(load_game());
    EXPECT_THAT(g_cardslot, testing::Contains(testing::Truly([id](const Rock* card) {
                    return card && card->id == id && card->sub_type == _get_rock_sub_type(VARIANT_A, card);
                })));
}

TEST(UpgradePad, SwitchingToTheOtherVariantKeepsTheExtraAttribute) {
    Camp camp;
    Rock* unit = enlist(R_TYPE_KNIGHT, 100);
    unit->sub_type = _get_rock_sub_type(VARIANT_A, unit);
    unit->extra_attribute_id = EXTRA_ATTR_CRIT_RATE;
    unit->extra_attribute_value = 5;
    const int price = get_rock_sub_type_upgrade_price(VARIANT_B, unit);
    open_pad(unit);
    open_upgrade_pad();
    EXPECT_EQ(find_button(BUTTON_UPGRADEPAD_A), nullptr);
    press(BUTTON_UPGRADEPAD_B);
    EXPECT_EQ(unit->sub_type, _get_rock_sub_type(VARIANT_B, unit));
    EXPECT_EQ(g_gem_num, RICH - price);

    open_upgrade_pad();
    EXPECT_EQ(find_button(BUTTON_UPGRADEPAD_B), nullptr);
    EXPECT_TRUE(shows_text("Get CRIT +5%"));
    press_and_confirm(BUTTON_UPGRADEPAD_REFRESH_ATTRIBUTE, BUTTON_BOX_REFRESHATTRIBUTE);
    EXPECT_EQ(g_gem_num, RICH - price - 15);
    EXPECT_FALSE(shows_text("Get CRIT +5%"));
}

TEST(ExtraAttributes, AGetterGivesOnlyItsOwnKindAndNeverMoreThanTheMaximum) {
    Camp camp;
    Rock* unit = enlist(R_TYPE_KNIGHT);
    // The order matters: the getter at index i belongs to attribute id i + 1, and CAPS runs in
    // parallel. With id 1 only the first getter answers, and it cuts 1000 down to 10.
    constexpr std::array GETTERS{get_extra_crit_rate, get_extra_speed,     get_extra_intellegent, get_extra_def,
                                 get_extra_lucky,     get_extra_crit_harm, get_extra_recover,     get_extra_exp};
    constexpr std::array CAPS{10, 15, 40, 6, 6, 50, 200, 100};
    unit->extra_attribute_value = 1000;
    for (int id = EXTRA_ATTR_NO; id <= EXTRA_ATTR_LAST; ++id) {
        unit->extra_attribute_id = id;
        for (int i = 0; i < EXTRA_ATTR_LAST; ++i) EXPECT_EQ(GETTERS[i](unit), id == i + 1 ? CAPS[i] : 0);
    }
}

TEST(ExtraAttributes, ARefreshAlwaysChangesItAndAnUpgradeBringsOneHalfOfTheTime) {
    Camp camp;
    Rock* unit = enlist(R_TYPE_KNIGHT);
    script_random({}, 1);
    std::set<int> kinds;
    for (int refresh = 0; refresh < 200; ++refresh) {
        const int before = unit->extra_attribute_id;
        reset_extra_attr(unit, false);
        ASSERT_NE(unit->extra_attribute_id, before) << "the value is always 1, so the kind has to change";
        kinds.insert(unit->extra_attribute_id);
    }
    EXPECT_EQ(kinds.size(), 8U);

    int granted = 0;
    for (int upgrade = 0; upgrade < 400; ++upgrade) {
        // Cleared each time, so that an attribute counts only if this very upgrade brought it.
        unit->extra_attribute_id = EXTRA_ATTR_NO;
        reset_extra_attr(unit, true);
        granted += unit->extra_attribute_id != EXTRA_ATTR_NO;
    }
    // At even odds, 400 upgrades give 200 on average with a standard deviation of 10, so a margin
    // of 70 leaves chance practically no room to fail the test.
    EXPECT_NEAR(granted, 200, 70);
}
