/*
 * Drives the shop's lists of units, equipment and gems through their buttons and checks what was
 * charged, what was received and which box came up. A test sets up a Camp, enters the shop in some
 * style, taps a row with buy() and reads shared globals such as the purse, the summon counters and
 * g_summon_rock. A bought unit leaves boxes open, and they are closed before the next purchase.
 * Where the stored result matters, the state is read back by a restarted game or by load_game().
 */
#include "battle/rules/stats.h"
#include "menus/camp.h"
#include "menus/item_list.h"
#include "menus/shop_scene.h"
#include "services/online/game_server.h"
#include "units/equipment.h"

using namespace camp;
using namespace harness;

namespace {

// The unit's own box comes first and the message after it, so the order counts. A unit that finds
// the grid full brings another message, and that test closes its boxes itself.
void close_summon_boxes() {
    press(BUTTON_BOX_SUMMONSHOWN);
    EXPECT_TRUE(dismiss_message(TXT_YOU_SUMMONED));
}

}  // namespace

TEST(Shop, EachStyleOpensOnItsListWhateverTheLastVisitLeft) {
    Camp camp;
    set_focus(get_cur_hero_from_slot());
    // The order makes each list follow a different one and ends with the gem list twice, so a list
    // left visible by the last visit would be noticed.
    for (const ShopStyle style : {SHOP_STYLE_ITEM, SHOP_STYLE_EQ, SHOP_STYLE_ITEM, SHOP_STYLE_GEM, SHOP_STYLE_GEM}) {
        enter_shop(style);
        EXPECT_EQ(g_tableView_item->is_visible(), style == SHOP_STYLE_ITEM);
        EXPECT_EQ(g_tableView_eq->is_visible(), style == SHOP_STYLE_EQ);
        EXPECT_EQ(g_tableView_gem->is_visible(), style == SHOP_STYLE_GEM);
        // Opening the shop puts the style back to SHOP_STYLE_ITEM whichever list was asked for, so
        // a request does not carry over to the next visit.
        EXPECT_EQ(g_shop_style, SHOP_STYLE_ITEM);
        go_to(SC_THECARDSLOT);
    }

    enter_shop(SHOP_STYLE_EQ);
    press(BUTTON_ADDGEM);
    EXPECT_TRUE(g_tableView_gem->is_visible());
    press(BUTTON_SCSHOP_TAB_EQ);
    EXPECT_TRUE(g_tableView_eq->is_visible());
    press_back();
    // Going back from the shop must not end the program.
    EXPECT_FALSE(engine::director().has_ended());
}

TEST(Shop, EveryUnitOfferChargesItsPriceAndTheSaveStaysSound) {
    // Prices in gems, in the order of the rows. A row added to or moved in the list needs the same
    // change here.
    constexpr std::array GEMS{0, 18, 20, 22, 24, 45, 158, 158, 168, 168, 178, 178, 298, 680, 680, 1680};
    run_in_own_process([&] {
        Camp camp;
        while (get_cur_hero_from_slot()->level < 40) get_cur_hero_from_slot()->do_level_up(true);
        enter_shop(SHOP_STYLE_ITEM);
        for (int row = 0; row < std::ssize(GEMS); ++row) {
            // The purse is refilled for each row, so RICH minus the rest is the price of that row
            // alone.
            set_purse(RICH, RICH);
            // Cleared so that the unit of the previous row cannot pass for a new one.
            g_summon_rock = nullptr;
            buy(g_tableView_item, row);
            ASSERT_NE(g_summon_rock, nullptr) << "row " << row;
            EXPECT_EQ(RICH - g_gem_num, GEMS[row]);
            EXPECT_EQ(RICH - g_gold_num, row == SUMMON_B_ROW ? 18000 : 0);
            // The unit joins at 40, the level to which the leader was raised before the shop
            // opened.
            EXPECT_EQ(g_summon_rock->level, 40);
            EXPECT_TRUE(if_has_sp(g_summon_rock));
            EXPECT_EQ(g_summon_rock->card_stat, CARD_STAT_INBATTLE);
            close_summon_boxes();
        }
    });

    Restarted later;
    EXPECT_NE(get_rock_by_type_from_slot(R_TYPE_ATHENA), nullptr);
    // The purse was last refilled before the last row, so only its 1680 gems are missing.
    EXPECT_EQ(g_gem_num, RICH - GEMS.back());
    // SUMMON_S_ROW was bought once, and its miss moved the pity counter from 0 to 1.
    EXPECT_EQ(g_try_buy_ss_time, 1);
}

TEST(Shop, ARefusedUnitCostsNothingAndMovesNoCounter) {
    Camp camp;
    enter_shop(SHOP_STYLE_ITEM);
    const int cards = count_card_number_in_slot();
    // The leader has not been levelled up here, and a tap on this row opens no box at all.
    buy(g_tableView_item, ACHILLES_ROW);
    EXPECT_EQ(get_top_infobox(), nullptr);

    // One gold short of the 18000 for SUMMON_B_ROW, and one gem short of 18, the lowest price in
    // gems.
    set_purse(17999, 17);
    buy(g_tableView_item, SUMMON_B_ROW);
    EXPECT_TRUE(dismiss_message(TXT_NOT_ENOUGH_GOLD));
    buy(g_tableView_item, GENIE_ROW);
    EXPECT_TRUE(dismiss_message(TXT_NOT_ENOUGH_GEMS));

    set_purse(RICH, RICH);
    check_and_reset_all_summon_info();
    // With 200 summons counted, the purchase is refused although the purse is full.
    update_summon_S_times(200);
    buy(g_tableView_item, SUMMON_S_ROW);
    EXPECT_TRUE(dismiss_message(TXT_SUMMON_LIMIT_REACHED));

    // Entered from the battle, the shop refuses new units until the stage is over.
    goto_sc(SC_BATTLE, SC_PURCHASE);
    settle();
    buy(g_tableView_item, SUMMON_B_ROW);
    EXPECT_TRUE(dismiss_message(TXT_HERO_ONLY_AFTER_STAGE));
    // Compared before fill_roster() adds cards of its own.
    EXPECT_EQ(count_card_number_in_slot(), cards);

    fill_roster();
    buy(g_tableView_item, SUMMON_A_ROW);
    EXPECT_TRUE(dismiss_message(TXT_CAMP_FULL_CANNOT_JOIN));
    EXPECT_EQ(g_gold_num, RICH);
    EXPECT_EQ(g_gem_num, RICH);
    // g_summon_S_times stays out of the sum because the test itself set it to 200.
    EXPECT_EQ(g_try_buy_ss_time + g_summon_A_times + g_summon_B_times, 0);
}

TEST(Shop, ANewUnitRestsWhenTheGridIsFull) {
    Camp camp;
    fill_battlefield();
    enter_shop(SHOP_STYLE_ITEM);
    buy(g_tableView_item, GENIE_ROW);
    press(BUTTON_BOX_SUMMONSHOWN);
    EXPECT_TRUE(dismiss_message(TXT_NEW_HERO_RESTS));
    // With room on the grid a bought unit is CARD_STAT_INBATTLE. Here it joins the roster but
    // stays in the slot.
    EXPECT_EQ(g_summon_rock->card_stat, CARD_STAT_SLOT);
}

TEST(Shop, TheLuckyPickFollowsThePityCounter) {
    struct Case {
        int tries;
        int roll;
        bool lucky;
    };
    Camp camp;
    enter_shop(SHOP_STYLE_ITEM);
    // With 7 tries even a roll of 1 misses. With 8 a roll of 26 wins and 27 misses, with 12 a roll
    // of 39 still misses, and with 13 even 100 wins.
    for (const auto [tries, roll, lucky] :
         {Case{7, 1, false}, Case{8, 26, true}, Case{8, 27, false}, Case{12, 39, false}, Case{13, 100, true}}) {
        update_try_buy_ss_info(tries);
        script_random({roll});
        buy(g_tableView_item, SUMMON_S_ROW);
        EXPECT_EQ(g_summon_rock->type_ev, lucky ? EV_SS : EV_S) << tries << " tries, roll " << roll;
        // A win sets the counter back to 0 and a miss adds one, so 7 tries become 8.
        EXPECT_EQ(g_try_buy_ss_time, lucky ? 0 : tries + 1);
        close_summon_boxes();
    }
    // Each of the five picks counts as a summon, lucky or not.
    EXPECT_EQ(g_summon_S_times, 5);
}

TEST(Shop, TheLuckyPickFavoursWhatTheRosterLacks) {
    Camp camp;
    const auto pick = [](std::vector<int> draws) {
        script_random(std::move(draws));
        return get_ss_summon_rock_type();
    };
    enlist(R_TYPE_ACHILLES);
    EXPECT_EQ(pick({0}), R_TYPE_BOREAS);
    enlist(R_TYPE_BOREAS);
    // With Achilles and Boreas both owned, a second draw is taken: 14 still gives Achilles, while
    // 15 leads to a third draw, where 98 gives Athena.
    EXPECT_EQ(pick({0, 14}), R_TYPE_ACHILLES);
    EXPECT_EQ(pick({0, 15, 98}), R_TYPE_ATHENA);
    enlist(R_TYPE_ATHENA);
    // The same draws now pass over the owned Athena for the ninja. Once the ninja is owned too,
    // nothing is lacking and they give Athena again.
    EXPECT_EQ(pick({0, 15, 98}), R_TYPE_NINJA);
    enlist(R_TYPE_NINJA);
    EXPECT_EQ(pick({0, 15, 98}), R_TYPE_ATHENA);
}

TEST(Shop, EquipmentIsBoughtAtOnceButReplacedOnlyAfterAQuestion) {
    Camp camp;
    Rock* unit = enlist(R_TYPE_KNIGHT);
    open_pad(unit);
    // The knight wears nothing yet, so this button leads to the equipment list.
    press(BUTTON_INFOPAD_BUYORLEVELUPEQ);
    buy(g_tableView_eq, 1);
    EXPECT_EQ(unit->eq_type, EQ_COAT_ARMOR);
    // The life is brought up to what count_str() gives with the item on.
    EXPECT_EQ(unit->life, count_str(unit));
    EXPECT_EQ(g_gem_num, RICH - 5);
    press(BUTTON_BOX_BUYEQSUCCESS);
    ASSERT_EQ(sc_manager.cur_sc, SC_THECARDSLOT);

    // A level above 0 lets the end of the test see that the replacement starts again at 0.
    unit->eq_lv = 4;
    open_pad(unit);
    press(BUTTON_INFOPAD_CHANGEEQ);
    buy(g_tableView_eq, 1);
    EXPECT_EQ(get_top_infobox(), nullptr) << "the unit has that item";
    buy(g_tableView_eq, 2);
    // Leaving the question box cancels the purchase, so the purse still lacks only the first 5
    // gems.
    press(BUTTON_BOX_EXIT);
    EXPECT_EQ(g_gem_num, RICH - 5);

    buy(g_tableView_eq, 2);
    press(BUTTON_BOX_CONTINUE_TO_BUY_EQ);
    // The second item costs its full 15 gems, with nothing given back for the first.
    EXPECT_EQ(g_gem_num, RICH - 5 - 15);
    // Loading replaces what is in memory, so the checks below see the saved unit, and they look it
    // up again instead of using the old pointer.
    ASSERT_TRUE(load_game());
    EXPECT_EQ(get_rock_by_type_from_slot(R_TYPE_KNIGHT)->eq_type, EQ_BROKEN_STEEL);
    EXPECT_EQ(get_rock_by_type_from_slot(R_TYPE_KNIGHT)->eq_lv, 0);
}

TEST(Shop, AnItemThatTheUnitCannotTakeIsNeverCharged) {
    Camp camp;
    set_focus(enlist(R_TYPE_KNIGHT));
    enter_shop(SHOP_STYLE_EQ);
    // Called directly, without the row's button, so the refusal has to come from the callback
    // itself.
    g_sc_purchase->button_buy_eq_callback(EQ_WIND_BLESS);
    EXPECT_EQ(g_gem_num, RICH);
    EXPECT_EQ(get_top_infobox(), nullptr);
}

TEST(Shop, EquipmentRowsAreGreyedByTheUnitAndTheRoster) {
    Camp camp;
    // Builds each row for the given unit and collects the items that it cannot use. The cell's
    // list_row, not the index on screen, is the place in shopeq, because the rows shown depend on
    // the leader.
    const auto greyed_for = [](Rock* unit) {
        set_focus(unit);
        std::vector<int> items;
        for (int index = 0; index < get_cur_shopeq_max_line_num(get_current_hero_type()); ++index) {
            const ItemList* cell = ItemList::eq_create(index);
            if (cell->cannot_use) items.push_back(shopeq[cell->list_row].param);
        }
        return items;
    };
    using testing::ElementsAre;
    EXPECT_THAT(greyed_for(nullptr), ElementsAre(EQ_HERO1_SWORD, EQ_GOD_AREA));
    EXPECT_THAT(greyed_for(enlist(R_TYPE_PRIEST)),
                ElementsAre(EQ_WIND_BLESS, EQ_CRACK_GOD, EQ_THUNDER_RING, EQ_SIVLER_ARROW, EQ_HERO1_SWORD, EQ_GOD_AREA,
                            EQ_ATHENA_SHIELD, EQ_ATHENA_STAFF, EQ_NINJA_BLADE));

    // EQ_GOD_AREA is greyed in both lists above, but no longer once these kinds have joined and
    // Athena is the buyer.
    for (int kind = 0; kind < 6; ++kind) enlist(summon_array_s[kind]);
    enlist(R_TYPE_ATHENA);
    EXPECT_THAT(greyed_for(enlist(R_TYPE_ATHENA)), ElementsAre(EQ_WIND_BLESS, EQ_THUNDER_RING, EQ_SIVLER_ARROW,
                                                               EQ_PRAY_BOOK, EQ_HERO1_SWORD, EQ_NINJA_BLADE));
    EXPECT_THAT(greyed_for(get_cur_hero_from_slot()), testing::Not(testing::Contains(EQ_HERO1_SWORD)));

    // For another leader the same index can lead to another item, here to his own cup.
    set_current_hero_type(R_TYPE_HERO3);
    EXPECT_EQ(shopeq[idx_2_shopeq_id(19)].param, EQ_HERO3_CUP);
}

TEST(Shop, ABuyButtonScrolledOutOfSightTakesNoTap) {
    Camp camp;
    enter_shop(SHOP_STYLE_ITEM);
    const engine::Vec2 in_sight = centre_of(find_all<engine::MenuItem>(g_tableView_item->cell_at(SUMMON_B_ROW)).at(0));
    // Moves the button's centre to 2 units above the top edge of the list. With the edge at 300
    // and the centre at 250 the lift is 52, and the tap lands at 302, on the button but outside
    // the visible part.
    const engine::Vec2 lift{0, g_tableView_item->bounding_box().top() + 2 - in_sight.y};
    g_tableView_item->set_content_offset(g_tableView_item->content_offset() + lift);
    tap(in_sight + lift);
    EXPECT_EQ(g_gold_num, RICH);
}

TEST(Shop, GemsBuyGold) {
    run_in_own_process([] {
        Camp camp;
        enter_shop(SHOP_STYLE_GEM);
        // One exchange turns 20 gems into 23000 gold. From 39 gems that leaves 19, one too few for
        // the second.
        set_purse(0, 39);
        buy(g_tableView_gem, GEM_ROW_GOLD_EXCHANGE);
        buy(g_tableView_gem, GEM_ROW_GOLD_EXCHANGE);
        EXPECT_TRUE(dismiss_message(TXT_NOT_ENOUGH_GEMS));
    });

    Restarted later;
    EXPECT_EQ(g_gold_num, 23000);
    EXPECT_EQ(g_gem_num, 19);
}

TEST(Shop, InvitationGiftsArePaidOnceAndOnlyWhenEarned) {
    Camp camp;
    set_purse(0, 0);
    // The reply is not marked ok yet, so its counts must neither be shown nor paid, although 5
    // shares would be enough.
    g_req1_ret_info = {};
    g_req1_ret_info.sharetimes = 5;
    g_req1_ret_info.unlockgift = 1;
    enter_shop(SHOP_STYLE_GEM);
    buy(g_tableView_gem, GEM_ROW_INVITE_GIFT_1);
    EXPECT_TRUE(shows_text("[-/3]"));
    EXPECT_EQ(g_gem_num, 0);

    g_req1_ret_info.ok = 1;
    // The rows change only on a later frame, hence the step. The 5 shares are then shown as 3 of
    // 3.
    PurchaseLayer::store_button_update_later();
    step();
    EXPECT_TRUE(shows_text("[3/3]"));
    const int cards = count_card_number_in_slot();
    buy(g_tableView_gem, GEM_ROW_INVITE_GIFT_1);
    buy(g_tableView_gem, GEM_ROW_INVITE_GIFT_2);
    close_summon_boxes();
    // Called directly a second time: the totals below must still be those of one payment for each
    // gift.
    g_sc_purchase->button_buy_invite_gift_1();
    g_sc_purchase->button_buy_invite_gift_2();
    EXPECT_EQ(g_gem_num, 300);
    EXPECT_EQ(g_extra_mf_rate, 22);
    EXPECT_EQ(count_card_number_in_slot(), cards + 1);
    EXPECT_TRUE(check_saved_attributes());
}
