/*
 * Looks after the army between acts: cures it, dismisses surplus units, fields the rest and spends
 * gold and gems on what promises the most strength. It goes mostly through the game's own buttons,
 * with direct calls to open a unit's pad and to choose goods in the shop. keep_army loops over
 * field_the_best and buy_something; each purchase is picked from a freshly built Market, because
 * the one before changed units, prices and purse. Strengths come from the appraisal functions, so
 * the same figures decide who stays and what is bought.
 */
#include "support/player_camp.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "battle/rules/focus.h"
#include "battle/rules/grid.h"
#include "battle/rules/rock.h"
#include "battle/rules/roster.h"
#include "battle/rules/unit_kinds.h"
#include "battle/rules/unit_prices.h"
#include "engine/log.h"
#include "menus/info_pad.h"
#include "menus/payment.h"
#include "menus/shop_lists.h"
#include "menus/shop_scene.h"
#include "services/storage/economy.h"
#include "services/storage/stored_values.h"
#include "shell/ui/infobox.h"
#include "support/player_appraisal.h"
#include "support/road.h"
#include "units/equipment.h"
#include "units/sub_types.h"

namespace harness {
namespace {

constexpr Role ROLES[]{Role::Melee, Role::Shooter, Role::Healer};
// Compounds per level: five levels count as 1.03 to the fifth, about 1.16.
constexpr double GAIN_PER_LEVEL = 1.03;
// The act is lost with the leader, and the shop's units come at the leader's level.
constexpr double LEADER_WEIGHT = 3;
// What the shop's exchange gives.
constexpr double GOLD_PER_GEM = 1150;
// A newcomer must be a quarter stronger than the unit he would push out, or small differences
// would keep the army changing at full price.
constexpr double REPLACEMENT_ADVANTAGE = 1.25;
constexpr int MATURE_ITEM_LEVEL = 5;
constexpr int ATTEMPTS_TO_MATURE = 10;

// Walking about the camp

void wait_for_slides() { run_for(0.4f); }

void press_and_wait(int button) {
    press(button);
    wait_for_slides();
}

void close_boxes() {
    for (const int button : {BUTTON_BOX_SUMMONSHOWN, BUTTON_BOX_BUYEQSUCCESS, BUTTON_BOX_EXIT}) {
        // Asked first, because press logs an error for a button that is not shown.
        if (get_top_infobox() && find_button(button)) press_and_wait(button);
    }
}

void open_pad(Rock* unit) {
    // The pad is given only the scene, so the unit has to be in focus before it opens.
    set_focus(unit);
    r_infopad_show(get_cur_sc());
    wait_for_slides();
}

void close_pad() {
    // Boxes go first, as they lie over the pad and its exit.
    close_boxes();
    if (find_button(BUTTON_INFOPAD_EXIT)) press(BUTTON_INFOPAD_EXIT);
}

void press_on_pad(Rock* unit, std::initializer_list<int> buttons) {
    open_pad(unit);
    for (const int button : buttons) press_and_wait(button);
    close_pad();
}

void buy_item(Rock* unit, int eq) {
    open_pad(unit);
    // A unit without an item has a different button from one that changes its item. Either leads
    // to the shop, where the item is chosen by calling the scene directly.
    press_and_wait(unit->eq_type == EQ_NO ? BUTTON_INFOPAD_BUYORLEVELUPEQ : BUTTON_INFOPAD_CHANGEEQ);
    g_sc_purchase->button_buy_eq_callback(eq);
    wait_for_slides();
    // The question comes up only in some cases, so it is answered only when shown.
    if (find_button(BUTTON_BOX_CONTINUE_TO_BUY_EQ)) press_and_wait(BUTTON_BOX_CONTINUE_TO_BUY_EQ);
    close_pad();
}

void buy_unit(const shop_list_info& row, Price price) {
    // Expects the hero scene and comes back to it at the end, so that purchases can follow one
    // another.
    press_and_wait(BUTTON_SCHERO_SHOP);
    const bool for_gems = price.currency == Currency::GEMS;
    if (row.param == SHOP_PARAM_SUMMON) {
        g_sc_purchase->button_summon_rock_callback(row.goods, true, for_gems, price.amount);
    } else {
        g_sc_purchase->button_buy_hero_in_shop_callback(row.goods, true, for_gems, price.amount);
    }
    run_for(1);
    close_boxes();
    press_and_wait(BUTTON_SCSHOP_HERO);
}

// Who fights

void cure_the_wounded() {
    if (count_cure_all_price() == 0) return;
    if (can_pay(in_gold(static_cast<int>(count_cure_all_price())))) {
        press_and_wait(BUTTON_SCHERO_CUREALL);
        return press_and_wait(BUTTON_BOX_CUREALL);
    }
    // When the gold does not cover everybody, units are cured one by one in slot order. The purse
    // is checked again for each, since the cure before has reduced it.
    for (Rock* unit : g_cardslot) {
        if (unit && unit->card_stat == CARD_STAT_WOUD && can_pay(in_gold(count_cure_price(unit))))
            press_on_pad(unit, {BUTTON_INFOPAD_CHANGECARDSTAT});
    }
}

// Whoever has lost his place is dismissed, which also raises the chance of gems.
void field_the_best() {
    for (const Role role : ROLES) {
        // The roster is read once and shortened by hand as its weakest are dismissed: 12 units for
        // 10 places means two dismissals, from the back. This comes before the fielding below, so
        // that nobody is fielded only to be sent away.
        for (auto units = roster_of(role); std::ssize(units) > places_for(role); units.pop_back())
            press_on_pad(units.back(), {BUTTON_INFOPAD_DELHERO, BUTTON_BOX_DELHERO});
    }
    for (Rock* unit : g_cardslot) {
        if (unit && unit->card_stat == CARD_STAT_SLOT) press_on_pad(unit, {BUTTON_INFOPAD_CHANGECARDSTAT});
    }
}

// What to buy

struct Offer {
    Price price;
    double gain;  // of strength
    std::function<void()> take;

    // Strength gained per gem, with gold converted at the shop's rate: a gain of 10 for 2300 gold
    // costs the equal of 2 gems and is worth 5.
    double value() const { return gain / price.amount * (price.currency == Currency::GOLD ? GOLD_PER_GEM : 1); }
};

// A snapshot of what could be bought at the moment of construction. Offers hold pointers to units
// and a pointer from best_buy points into the market, so neither may be used after the purchase
// that changes the army, or after the market is gone.
class Market {
public:
    explicit Market(int top_level) {
        for (Rock* unit : g_cardslot) {
            if (!unit) continue;
            offer_levels(unit, top_level);
            offer_variants(unit);
            offer_items(unit);
        }
        for (const shop_list_info& row : shopitem) offer_unit(row);
    }

    // Null when it is better to save up, or there is nothing left to want.
    const Offer* best_buy(Currency currency) const {
        const Offer* best = nullptr;
        for (const Offer& offer : offers_) {
            // The purse plays no part in the comparison. It is asked only about the winner, so a
            // cheaper second choice does not eat up the savings. Equal values keep the earlier
            // offer.
            if (offer.price.currency == currency && (!best || offer.value() > best->value())) best = &offer;
        }
        return best && can_pay(best->price) ? best : nullptr;
    }

private:
    void improve(const Rock* unit, Price price, double factor, std::function<void()> take) {
        const double weight = get_is_hero(unit->type) ? LEADER_WEIGHT : 1;
        // A factor of 1 or less adds no offer, so callers need not check. A factor of 1.2 on a
        // strength of 100 is a gain of 20, or 60 for the leader.
        if (factor > 1) offers_.push_back({price, weight * strength_of(*unit) * (factor - 1), std::move(take)});
    }

    void offer_levels(Rock* unit, int top_level);
    void offer_variants(Rock* unit);
    void offer_items(Rock* unit);
    void offer_unit(const shop_list_info& row);

    std::vector<Offer> offers_;
};

void Market::offer_levels(Rock* unit, int top_level) {
    // Levels are sold in bundles, cut off at the highest level. At that level the bundle is 0, the
    // factor 1, and no offer arises.
    const int levels = std::min(get_level_count_to_buy(unit->level), MAX_PLAYER_LEVEL - unit->level);
    // The whole bundle has to fit: 5 levels at level 8 are not offered under a limit of 12.
    if (unit->level + levels > top_level) return;
    improve(unit, in_gems(g_price[PRICE_HERO_LEVEL_UP]), std::pow(GAIN_PER_LEVEL, levels), [unit] {
        press_on_pad(unit, {BUTTON_INFOPAD_BUYLEVEL, BUTTON_BOX_UPLEVELHERO});
    });
}

// Offers the variants that the unit's level has unlocked, at the gain of the grades they add. For
// an unchanged grade, a first variant counts as one grade and a factor of 1.15, while a change
// from one variant to another counts as none and is not offered.
void Market::offer_variants(Rock* unit) {
    for (int slot = 0; slot < get_rock_sub_type_num(unit); ++slot) {
        if (unit->level < get_rock_sub_type_unlock_level(slot, unit)) continue;
        // A first variant brings a skill and an extra attribute even when the grade stays.
        const int grades =
            get_rock_sub_type_ev(slot, unit) - get_rock_final_type_ev(unit) + (unit->sub_type == SUB_TYPE_NONE);
        const int amount = get_rock_sub_type_upgrade_price(slot, unit);
        const int button = slot == VARIANT_A ? BUTTON_UPGRADEPAD_A : BUTTON_UPGRADEPAD_B;
        improve(unit, get_rock_sub_type_upgrade_cost_gem_or_gold(slot, unit) ? in_gold(amount) : in_gems(amount),
                gain_of_grades(grades), [=] {
                    press_on_pad(unit, {BUTTON_INFOPAD_UPGRADEHERO, button});
                });
    }
}

// Items are judged by their plain life and attack.
double item_factor(int eq, int level) {
    // The rates are percentages that grow with the item's level: base 10 and step 2 at level 5
    // give 1.2. The root of the product matches the strength formula, which also takes the root of
    // life times attack.
    const auto share = [level](EqEffect effect) { return 1 + (effect.base + effect.step * level) / 100.0; };
    return std::sqrt(share(eq_info[eq].attack_rate) * share(eq_info[eq].str_rate));
}

void Market::offer_items(Rock* unit) {
    const double worn = item_factor(unit->eq_type, unit->eq_lv);
    for (int eq = EQ_NO + 1; eq < EQ_COUNT; ++eq) {
        if (!eq_suits_unit(eq, unit) || !collection_for_eq(eq).is_complete()) continue;
        // Only an item of a higher grade than the worn one is considered, so equals are not
        // swapped back and forth.
        if (get_eq_ev(eq) <= get_eq_ev(unit->eq_type)) continue;
        // An item is bought for what it will become, so its price has to share the gain with the attempts to come.
        const double price = get_eq_price(eq);
        // At a price of 100 and 20 gems an attempt, the item carries 100 of 300 gems, a third. If
        // it will be 1.6 times as good as the worn one when mature, the offer's factor is 1.2.
        const double share = price / (price + ATTEMPTS_TO_MATURE * get_uplevel_eq_gem(eq));
        improve(unit, in_gems(get_eq_price(eq)), 1 + share * (item_factor(eq, MATURE_ITEM_LEVEL) / worn - 1),
                [=] { buy_item(unit, eq); });
    }
    if (!can_level_up_eq(unit)) return;
    // The gain is weighted by the chance of success: a level that makes the item 1.1 times as good
    // at 50 percent counts as 1.05.
    const double chance = get_eq_levelup_success_rate_display(unit->eq_lv) / 100.0;
    improve(unit, in_gems(get_uplevel_eq_gem(unit->eq_type)),
            1 + chance * (item_factor(unit->eq_type, unit->eq_lv + 1) / worn - 1),
            [unit] { press_on_pad(unit, {BUTTON_INFOPAD_BUYORLEVELUPEQ}); });
}

double gain_from_newcomer(int type) {
    // Judged at the leader's level, the one at which the shop delivers.
    const double strength = strength_of_type(type, get_cur_hero_from_slot()->level);
    const double rival = strength_to_beat(role_of_type(type));
    // Against a rival of 100, a strength of 120 gives nothing and 130 gives a gain of 30. With two
    // units of the same type in the army, the 30 is divided by 1 + 4 and leaves 6.
    if (strength < REPLACEMENT_ADVANTAGE * rival) return 0;
    // A mixed army has an answer to more enemies.
    const auto twins = std::ranges::count_if(g_cardslot, [=](const Rock* unit) { return unit && unit->type == type; });
    return (strength - rival) / static_cast<double>(1 + twins * twins);
}

double gain_from_summon(std::span<const int> types) {
    double sum = 0;
    for (const int type : types) sum += gain_from_newcomer(type);
    // The plain average, each entry counting the same. The list must not be empty.
    return sum / static_cast<double>(types.size());
}

void Market::offer_unit(const shop_list_info& row) {
    Price price = in_gems(row.num);
    double gain = 0;
    if (row.param != SHOP_PARAM_SUMMON) {
        // A unit sold directly is wanted only once its collection is complete; otherwise the gain
        // stays 0 and no offer is made.
        if (collection_for_hero(row.goods).is_complete()) gain = gain_from_newcomer(row.goods);
    } else if (row.goods == EV_B) {
        price = in_gold(row.num);
        gain = gain_from_summon(summon_array_b);
    } else {
        gain = row.goods == EV_A ? gain_from_summon(summon_array_a) : gain_from_summon(summon_array_s);
    }
    // The row is captured by reference: it is an element of the shop's own list, which outlives
    // the market. The price is copied, as it is local.
    if (gain > 0) offers_.push_back({price, gain, [&row, price] { buy_unit(row, price); }});
}

bool buy_something(int top_level) {
    const Market market(top_level);
    for (const Currency currency : {Currency::GOLD, Currency::GEMS}) {
        const Offer* offer = market.best_buy(currency);
        if (!offer) continue;
        // A reference, so that the comparison after the purchase reads the new amount.
        const int& purse = currency == Currency::GOLD ? g_gold_num : g_gem_num;
        const int before = purse;
        offer->take();
        // Success means that the purse fell by exactly the price. Otherwise the other currency is
        // tried, and false ends the loop in keep_army, so a purchase that does not go through
        // cannot repeat for ever.
        if (purse == before - offer->price.amount) return true;
        engine::log("Error, a purchase for %d changed the purse by %d\n", offer->price.amount, purse - before);
    }
    return false;
}

void visit_camp(const std::function<void()>& errand) {
    wait_for_slides();
    // Starts from the act map and returns to it, so an errand has to end on the hero scene.
    press_and_wait(BUTTON_SCMAP_HERO);
    errand();
    press_and_wait(BUTTON_SCHERO_MAP);
}

}  // namespace

void cure_army() { visit_camp(cure_the_wounded); }

void keep_army(int top_level) {
    visit_camp([top_level] {
        cure_the_wounded();
        // Fielding comes first and again after each purchase, so a newcomer takes his place, and
        // whoever he pushed out is gone, before the next market is built.
        do {
            field_the_best();
        } while (buy_something(top_level));
    });
}

}  // namespace harness
