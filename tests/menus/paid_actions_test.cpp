// The paid actions of the upgrade pad and the shop's equipment list, each driven by touch: short by one, nothing
// changes; with the price, it is charged once; after a restart, the change and the purse are both still there.
#include <functional>

#include "battle/rules/stats.h"
#include "menus/camp.h"
#include "menus/payment.h"
#include "units/equipment.h"
#include "units/sub_types.h"
#include "units/upgrade_pad.h"

using namespace camp;
using namespace harness;

namespace {

// One row of the table below. perform runs twice on the same unit, first one coin short and then
// with enough, so it has to work from whatever screen the refusal leaves open. price and done are
// asked again after the restart, so price must give the same amount once the purchase is made.
struct PaidAction {
    const char* name;
    int type;
    int level;
    bool has_variant;
    void (*perform)();
    std::function<Price(const Rock&)> price;
    std::function<bool(const Rock&)> done;
};

void buy_variant_a() {
    // After a refusal the upgrade pad is still open, and the button below it must not be pressed
    // again.
    if (!g_upgrade_pad->is_running()) {
        press(BUTTON_INFOPAD_UPGRADEHERO);
        run_for(0.1f);
    }
    press(BUTTON_UPGRADEPAD_A);
}

Price variant_a_price(const Rock& unit) {
    const int amount = get_rock_sub_type_upgrade_price(VARIANT_A, &unit);
    // The amount and its currency come from separate calls; a nonzero answer here means gold.
    return get_rock_sub_type_upgrade_cost_gem_or_gold(VARIANT_A, &unit) ? in_gold(amount) : in_gems(amount);
}

bool has_variant_a(const Rock& unit) { return unit.sub_type == _get_rock_sub_type(VARIANT_A, &unit); }

void buy_coat_armor() {
    if (sc_manager.cur_sc != SC_PURCHASE) press(BUTTON_INFOPAD_BUYORLEVELUPEQ);
    buy(g_tableView_eq, COAT_ARMOR_ROW);
    // The success box appears only when the purchase went through, so the refused attempt skips
    // this.
    if (get_top_infobox() && find_button(BUTTON_BOX_BUYEQSUCCESS)) press(BUTTON_BOX_BUYEQSUCCESS);
}

// Each row needs its own unit type, because the units are found again by type after the restart.
const PaidAction PAID_ACTIONS[] = {
    {"a variant for gold", R_TYPE_SLIME, 2, false, buy_variant_a, variant_a_price, has_variant_a},
    {"a variant for gems", R_TYPE_PRIEST, 15, false, buy_variant_a, variant_a_price, has_variant_a},
    {"an extra attribute of a low grade", R_TYPE_SNAKE, 12, true,
     [] { press_and_confirm(BUTTON_INFOPAD_REFRESH_ATTRIBUTE, BUTTON_BOX_REFRESHATTRIBUTE); },
     [](const Rock&) { return in_gems(5); }, [](const Rock& unit) { return unit.extra_attribute_id != 0; }},
    {"an item from the shop", R_TYPE_KNIGHT, 1, false, buy_coat_armor,
     [](const Rock&) { return in_gems(get_eq_price(EQ_COAT_ARMOR)); },
     [](const Rock& unit) { return unit.eq_type == EQ_COAT_ARMOR; }},
};

int& purse_of(Currency currency) { return currency == Currency::GEMS ? g_gem_num : g_gold_num; }

}  // namespace

TEST(PaidActions, ChargeNothingWhenShortAndTheirPriceOnceOtherwiseAndOutliveARestart) {
    // The purchases run in a process of their own, so nothing held in memory can reach the checks
    // after the restart; only what was saved does.
    run_in_own_process([] {
        Camp camp;
        for (const PaidAction& action : PAID_ACTIONS) {
            SCOPED_TRACE(action.name);
            Rock* unit = enlist(action.type, action.level);
            if (action.has_variant) unit->sub_type = _get_rock_sub_type(VARIANT_A, unit);
            open_pad(unit);
            const Price price = action.price(*unit);
            const int gold = g_gold_num;
            const int gems = g_gem_num;

            // Only the currency of the price is cut. A price of 5 gems leaves 4 gems and all the
            // gold.
            set_purse(price.currency == Currency::GOLD ? price.amount - 1 : gold,
                      price.currency == Currency::GEMS ? price.amount - 1 : gems);
            action.perform();
            EXPECT_TRUE(dismiss_message(price.currency == Currency::GEMS ? TXT_NOT_ENOUGH_GEMS : TXT_NOT_ENOUGH_GOLD));
            EXPECT_EQ(purse_of(price.currency), price.amount - 1);
            EXPECT_FALSE(action.done(*unit));

            set_purse(gold, gems);
            action.perform();
            EXPECT_TRUE(action.done(*unit));
            EXPECT_EQ((price.currency == Currency::GOLD ? gold : gems) - purse_of(price.currency), price.amount);
            // The other currency must not have moved.
            EXPECT_EQ(price.currency == Currency::GOLD ? g_gem_num : g_gold_num,
                      price.currency == Currency::GOLD ? gems : gold);
            if (sc_manager.cur_sc != SC_THECARDSLOT) go_to(SC_THECARDSLOT);
            // An upgrade pad left open would make buy_variant_a skip opening it for the next unit.
            if (g_upgrade_pad->is_running()) press(BUTTON_UPGRADEPAD_EXIT);
        }
    });

    Restarted later;
    // The expected purse starts at RICH and loses the price of each action once, so a charge that
    // was lost or doubled on the way to the save shows in the totals.
    int gold = RICH;
    int gems = RICH;
    for (const PaidAction& action : PAID_ACTIONS) {
        const Rock* unit = get_rock_by_type_from_slot(action.type);
        ASSERT_NE(unit, nullptr) << action.name;
        EXPECT_TRUE(action.done(*unit)) << action.name;
        const Price price = action.price(*unit);
        (price.currency == Currency::GOLD ? gold : gems) -= price.amount;
    }
    EXPECT_EQ(g_gold_num, gold);
    EXPECT_EQ(g_gem_num, gems);
}
