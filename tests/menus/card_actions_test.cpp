/*
 * Presses the buttons of the unit pad and its boxes, and checks what each action costs, what it
 * changes and what is refused. Where the disk matters, the actions run in a process of their own,
 * and Restarted then loads the save with fresh globals, so that what it finds can't be left over
 * in memory. The other tests hold one Camp or Battle and read the purse and the units directly. An
 * action works on the unit in focus, so open_pad or set_focus comes before the press.
 */
#include "menus/card_actions.h"

#include <random>

#include "battle/rules/stats.h"
#include "battle/rules/unit_prices.h"
#include "campaign/regions.h"
#include "menus/camp.h"
#include "support/battle.h"
#include "units/equipment.h"
#include "units/sub_types.h"
#include "units/upgrade_pad.h"

using namespace camp;
using namespace harness;

namespace {

// Fit for each of the gem actions: below the top level, with equipment to improve and with a known
// ability, so that a change can be told.
Rock* enlist_veteran() {
    Rock* unit = enlist(R_TYPE_KNIGHT, 57);
    unit->sp_type = possible_sp[R_TYPE_KNIGHT][0]->sp_type;
    unit->sub_type = _get_rock_sub_type(VARIANT_A, unit);
    set_rock_eq(unit, EQ_RED_SKY);
    return unit;
}

// A cure has to mend both the state and the life, so both are spoilt here.
Rock* enlist_wounded(int type, int level) {
    Rock* unit = enlist(type, level);
    unit->card_stat = CARD_STAT_WOUD;
    unit->life = 0;
    return unit;
}

struct GemAction {
    int button;
    int confirm;  // -1 for an action that does not ask
    int gems;
};
// The prices hold for the unit of enlist_veteran, at level 57 and with its equipment at level 0. A
// change there needs new numbers here.
constexpr GemAction GEM_ACTIONS[] = {
    {BUTTON_INFOPAD_BUYLEVEL, BUTTON_BOX_UPLEVELHERO, 28},
    {BUTTON_INFOPAD_CHANGESKILL, BUTTON_BOX_CHANGESKILL, 9},
    {BUTTON_INFOPAD_REFRESH_ATTRIBUTE, BUTTON_BOX_REFRESHATTRIBUTE, 15},
    {BUTTON_INFOPAD_BUYORLEVELUPEQ, -1, 6},
};

void perform(const GemAction& action) {
    if (action.confirm < 0) return press(action.button);
    press_and_confirm(action.button, action.confirm);
}

}  // namespace

TEST(CardActions, ChargeTheirPriceOnceAndOutliveARestart) {
    run_in_own_process([] {
        Camp camp;
        open_pad(enlist_veteran());
        for (const GemAction& action : GEM_ACTIONS) {
            const int before = g_gem_num;
            perform(action);
            EXPECT_EQ(before - g_gem_num, action.gems) << "button " << action.button;
        }
        // The equipment action comes last in the table and leaves its result box open.
        EXPECT_TRUE(dismiss_message(TXT_LEVEL_UP_SUCCESS));
    });

    Restarted later;
    const Rock* unit = get_rock_by_type_from_slot(R_TYPE_KNIGHT);
    ASSERT_NE(unit, nullptr);
    // One purchase gives five levels: 57 + 5 = 62.
    EXPECT_EQ(unit->level, 62);
    // The new ability must differ from the old one each time; a draw that could repeat it would
    // fail here now and then.
    EXPECT_NE(unit->sp_type, possible_sp[R_TYPE_KNIGHT][0]->sp_type);
    EXPECT_NE(unit->extra_attribute_id, 0);
    EXPECT_EQ(unit->eq_lv, 1);
    // 58 gems in all, so an action charged twice, or a charge that wasn't saved, shows up here.
    EXPECT_EQ(g_gem_num, RICH - 28 - 9 - 15 - 6);
    EXPECT_EQ(g_gold_num, RICH);
}

TEST(CardActions, CuresUpgradesAndDismissalsOutliveARestart) {
    run_in_own_process([] {
        Camp camp;
        open_pad(enlist_wounded(R_TYPE_KNIGHT, 10));
        // On a wounded unit this button cures; on a healthy one it moves the unit between camp and
        // battle.
        press(BUTTON_INFOPAD_CHANGECARDSTAT);
        open_pad(enlist(R_TYPE_ACHILLES));
        press_and_confirm(BUTTON_INFOPAD_DELHERO, BUTTON_BOX_DELHERO);
        open_pad(enlist(R_TYPE_PRIEST, 50));
        press_and_confirm(BUTTON_INFOPAD_UPGRADEHERO, BUTTON_UPGRADEPAD_A);
        // The button that cures all lies on the scene behind the pad, so the pad has to go first.
        press(BUTTON_INFOPAD_EXIT);
        enlist_wounded(R_TYPE_SLIME, 20);
        press_and_confirm(BUTTON_SCHERO_CUREALL, BUTTON_BOX_CUREALL);
    });

    Restarted later;
    int gold = 0;
    for (const int type : {R_TYPE_KNIGHT, R_TYPE_SLIME}) {
        const Rock* cured = get_rock_by_type_from_slot(type);
        ASSERT_NE(cured, nullptr);
        EXPECT_EQ(cured->card_stat, CARD_STAT_INBATTLE);
        // The price is worked out by hand instead of with count_cure_price, as a check on it.
        // Level 10 costs 30 with a type_ev of 0 and 60 with a type_ev of 1.
        gold += 3 * cured->level * (1 + cured->type_ev);
    }
    const Rock* priest = get_rock_by_type_from_slot(R_TYPE_PRIEST);
    ASSERT_NE(priest, nullptr);
    EXPECT_EQ(priest->sub_type, _get_rock_sub_type(VARIANT_A, priest));
    // The priest's upgrade is the one action here that costs gems, and the two cures are all that
    // costs gold.
    EXPECT_EQ(RICH - g_gem_num, get_rock_sub_type_upgrade_price(VARIANT_A, priest));
    EXPECT_EQ(RICH - g_gold_num, gold);
    EXPECT_EQ(get_rock_by_type_from_slot(R_TYPE_ACHILLES), nullptr);
    EXPECT_EQ(g_mf_num, 3000);
}

TEST(CardActions, NoRunOfTapsOnThePadsSpoilsTheSave) {
    Camp camp;
    for (const int type : {R_TYPE_SLIME, R_TYPE_ATHENA, R_TYPE_NINJA, R_TYPE_PHOENIX}) {
        equip(enlist(type, 90), EQ_IRON_ARMOR, 7);
        enlist_wounded(type, 97);
    }
    // Default seeded, so each run draws the same numbers and a failing turn can be looked for
    // again.
    std::minstd_rand generator;
    // The list must not be empty, as the remainder by its size would divide by zero.
    const auto any_of = [&generator](const auto& choices) { return choices[generator() % choices.size()]; };
    for (int turn = 0; turn < 600; ++turn) {
        // A tap may have led to another scene; the run goes back to the camp before it continues.
        if (sc_manager.cur_sc != SC_THECARDSLOT) go_to(SC_THECARDSLOT);
        // With no pad open, the turn is spent on opening one. An empty slot is null, and then the
        // turn passes without a tap.
        if (!g_card_infopad->is_running()) {
            if (Rock* card = g_cardslot[generator() % 14]) open_pad(card);
            continue;
        }
        // Taps go to whatever lies in front: a box if there is one, else the upgrade pad, else the
        // unit pad.
        engine::Node* front = g_upgrade_pad->is_running() ? static_cast<engine::Node*>(g_upgrade_pad) : g_card_infopad;
        std::vector<IMGButton*> buttons = find_all<IMGButton>(get_top_infobox() ? get_top_infobox() : front);
        // The backdrop and buttons that can't be seen are left out.
        std::erase_if(buttons, [](const IMGButton* button) {
            return button->button_type == BLACKBLOCK || button->opacity() == 0;
        });
        tap(any_of(buttons));
        settle();
        run_for(0.1f);
        // Checked after each tap, so that the message names the turn that spoilt the save.
        ASSERT_TRUE(check_saved_attributes()) << "turn " << turn;
    }
    // Guards the test itself: taps that bought next to nothing would pass the check above without
    // trying it.
    EXPECT_LT(g_gem_num, RICH - 500) << "the taps bought too little to prove anything";
}

TEST(CardActions, ChangeNothingWhenOneGemShortOrCancelled) {
    Camp camp;
    Rock* unit = enlist_veteran();
    const int ability = unit->sp_type;
    open_pad(unit);
    for (const GemAction& action : GEM_ACTIONS) {
        // One gem below the price of this action, for example 27 for the levels that cost 28.
        set_purse(RICH, action.gems - 1);
        perform(action);
        EXPECT_TRUE(dismiss_message(TXT_NOT_ENOUGH_GEMS)) << "button " << action.button;
        EXPECT_EQ(g_gem_num, action.gems - 1);

        // An action without a question can't be cancelled.
        if (action.confirm < 0) continue;
        set_purse(RICH, RICH);
        press_and_confirm(action.button, BUTTON_BOX_EXIT);
        EXPECT_EQ(g_gem_num, RICH);
    }
    EXPECT_EQ(unit->level, 57);
    EXPECT_EQ(unit->sp_type, ability);
    EXPECT_EQ(unit->extra_attribute_id, 0);
    // A success would count in eq_lv and a failure in eq_fail_times, so the sum shows either.
    EXPECT_EQ(unit->eq_lv + unit->eq_fail_times, 0);
}

TEST(CardActions, LevelsConfirmedAtTheTopLevelCostNothing) {
    Camp camp;
    Rock* unit = enlist(R_TYPE_KNIGHT, 99);
    open_pad(unit);
    press(BUTTON_INFOPAD_BUYLEVEL);
    // The unit reaches level 100 while the box, opened at 99, still offers levels. The
    // confirmation has to look at the level again instead of relying on the one at opening.
    unit->do_level_up(true);
    press(BUTTON_BOX_UPLEVELHERO);
    EXPECT_EQ(get_top_infobox(), nullptr);
    EXPECT_EQ(unit->level, 100);
    EXPECT_EQ(g_gem_num, RICH);
}

TEST(CardActions, AFailedEquipmentAttemptIsPaidAndCounted) {
    Camp camp;
    Rock* unit = enlist_veteran();
    unit->eq_lv = 2;
    // Makes the second attempt at level 2 the one that succeeds, so the first fails without any
    // chance involved.
    unit->eq_success_need_time[2] = 2;
    open_pad(unit);
    press(BUTTON_INFOPAD_BUYORLEVELUPEQ);
    EXPECT_TRUE(dismiss_message(TXT_LEVEL_UP_FAIL));
    EXPECT_TRUE(shows_text("60%, upgrade fails 3 times at most [1/3]"));
    press(BUTTON_INFOPAD_BUYORLEVELUPEQ);
    EXPECT_TRUE(dismiss_message(TXT_LEVEL_UP_SUCCESS));
    EXPECT_EQ(unit->eq_lv, 3);
    // The failure is paid like the success: 2 * 6 = 12.
    EXPECT_EQ(g_gem_num, RICH - 12);
}

TEST(CardActions, AnAbilityWithoutAlternativeIsNotDrawnForEver) {
    Camp camp;
    Rock* unit = enlist_veteran();
    // Each candidate is now the ability that the unit already has. A draw repeated until it
    // differs would never end, so the action must give up, and charge nothing.
    possible_sp[R_TYPE_KNIGHT].fill(possible_sp[R_TYPE_KNIGHT][0]);
    open_pad(unit);
    press_and_confirm(BUTTON_INFOPAD_CHANGESKILL, BUTTON_BOX_CHANGESKILL);
    EXPECT_EQ(g_gem_num, RICH);
}

TEST(CardActions, ALongAbilityNameIsCutBetweenCharacters) {
    Camp camp;
    Rock* unit = enlist_veteran();
    // The last character takes two bytes, the 30th and the 31st. A cut after 30 bytes would split
    // it, so it has to be dropped whole, which leaves the 29 letters.
    const std::string name = std::string(29, 'a') + "é";
    // Borrows the characters of the string above, which must live as long as the ability is in the
    // table.
    const SP_INFO ability{.sp_type = SP_COUNT, .name = name.c_str()};
    possible_sp[R_TYPE_KNIGHT].fill(nullptr);
    possible_sp[R_TYPE_KNIGHT][0] = &ability;
    open_pad(unit);
    press(BUTTON_INFOPAD_CHANGESKILL);
    EXPECT_THAT(get_top_infobox()->index_txt->text(), testing::EndsWith(":" + std::string(29, 'a')));
}

TEST(CardActions, DismissalGivesMagicFindUnlessTheUnitIsUnique) {
    Camp camp;
    const int cards = count_card_number_in_slot();
    // The unique unit goes first, while the count is still 0; after the other one it would be 3000
    // in either case.
    for (const bool unique : {true, false}) {
        Rock* unit = enlist(R_TYPE_ACHILLES);
        unit->is_unique = unique;
        open_pad(unit);
        press_and_confirm(BUTTON_INFOPAD_DELHERO, BUTTON_BOX_DELHERO);
        EXPECT_EQ(g_mf_num, unique ? 0 : 3000);
        EXPECT_EQ(count_card_number_in_slot(), cards);
        EXPECT_FALSE(g_card_infopad->is_running());
    }
}

TEST(CardActions, ACardMovesBetweenCampAndBattleWhileThereIsRoom) {
    Camp camp;
    Rock* unit = enlist(R_TYPE_KNIGHT);
    open_pad(unit);
    press(BUTTON_INFOPAD_CHANGECARDSTAT);
    const ScreenBlock* block = getblk(unit);
    ASSERT_NE(block, nullptr);
    // The unit's position on the screen and its block in the grid are kept separately and must
    // agree.
    EXPECT_EQ(pos2block_x(unit->pos_x), block->col);
    EXPECT_EQ(pos2block_y(unit->pos_y), block->row);

    press(BUTTON_INFOPAD_CHANGECARDSTAT);
    EXPECT_EQ(unit->card_stat, CARD_STAT_SLOT);
    EXPECT_EQ(getblk(unit), nullptr);

    // Fills the battle while the unit is back in the camp, so the next press is refused and moves
    // nothing.
    fill_battlefield();
    press(BUTTON_INFOPAD_CHANGECARDSTAT);
    EXPECT_TRUE(dismiss_message(TXT_BATTLE_UNITS_AT_MAX));
    EXPECT_EQ(unit->card_stat, CARD_STAT_SLOT);
}

TEST(CardActions, ACureCostsGoldAndLeavesTheUnitInCampWhenTheGridIsFull) {
    Camp camp;
    fill_battlefield();
    Rock* unit = enlist_wounded(R_TYPE_KNIGHT, 10);
    const int price = count_cure_price(unit);
    open_pad(unit);

    set_purse(price - 1, RICH);
    press(BUTTON_INFOPAD_CHANGECARDSTAT);
    EXPECT_TRUE(dismiss_message(TXT_NOT_ENOUGH_GOLD));
    EXPECT_EQ(unit->card_stat, CARD_STAT_WOUD);

    // The exact price is enough. With no room in the battle the unit is cured all the same, but
    // stays in the camp.
    set_purse(price, RICH);
    press(BUTTON_INFOPAD_CHANGECARDSTAT);
    EXPECT_EQ(g_gold_num, 0);
    EXPECT_EQ(unit->card_stat, CARD_STAT_SLOT);
    EXPECT_EQ(unit->life, count_str(unit));
}

TEST(CardActions, APaidCureIsSavedEvenWhenEnemiesHoldEveryFreeBlock) {
    Camp camp;
    for (int row = 0; row < GRID_ROWS; ++row) {
        for (int col = FORMATION_FIRST_COL; col <= FORMATION_LAST_COL; ++col) {
            // Blocks already taken, such as the leader's, are left as they are. The battle then
            // has room by its count of units, but no free block.
            if (!getrock(row, col)) place(R_TYPE_SLIME, OWNER_COMPUTER, row, col);
        }
    }
    open_pad(enlist_wounded(R_TYPE_KNIGHT, 10));
    press(BUTTON_INFOPAD_CHANGECARDSTAT);
    EXPECT_ERROR("can't find a place");
    // Reads the disk again: the cure was paid for, so it must be there even though placing the
    // unit failed.
    ASSERT_TRUE(load_game());
    const Rock* saved = get_rock_by_type_from_slot(R_TYPE_KNIGHT);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->card_stat, CARD_STAT_SLOT);
}

TEST(CardActions, CureAllIsAllOrNothing) {
    Camp camp;
    press(BUTTON_SCHERO_CUREALL);
    EXPECT_TRUE(dismiss_message(TXT_NO_CURE_NEEDED));

    const std::array wounded{enlist_wounded(R_TYPE_KNIGHT, 10), enlist_wounded(R_TYPE_ARCHER, 20)};
    const int price = count_cure_price(wounded[0]) + count_cure_price(wounded[1]);
    // One gold short of the sum, which still covers either unit alone; curing just one of them
    // would be wrong.
    set_purse(price - 1, RICH);
    press_and_confirm(BUTTON_SCHERO_CUREALL, BUTTON_BOX_CUREALL);
    EXPECT_TRUE(dismiss_message(TXT_CURE_ALL_NOT_ENOUGH_GOLD));
    for (const Rock* unit : wounded) EXPECT_EQ(unit->card_stat, CARD_STAT_WOUD);

    set_purse(price, RICH);
    press_and_confirm(BUTTON_SCHERO_CUREALL, BUTTON_BOX_CUREALL);
    EXPECT_EQ(g_gold_num, 0);
    for (const Rock* unit : wounded) EXPECT_EQ(unit->card_stat, CARD_STAT_INBATTLE);
}

namespace {

// Each for the price of its grade, and checked on the disk at once.
void recruit_a_slime_and_a_knight() {
    Battle battle;
    place(R_TYPE_HERO1, OWNER_PLAYER, 2, 4);
    for (const int type : {R_TYPE_SLIME, R_TYPE_KNIGHT}) {
        Rock* enemy = place(type, OWNER_COMPUTER, 2, 10, 5);
        // The armor is there to be lost: the recruit must come without equipment.
        equip(enemy, EQ_IRON_ARMOR);
        const bool for_gems = type == R_TYPE_KNIGHT;
        // The knight is paid for in gems, the slime in gold.
        const int price = for_gems ? count_price_gem_A_or_S(enemy) : enemy->price;
        set_focus(enemy);
        battlesc_check_infopad(false, 0, 0);
        run_for(0.1f);

        set_purse(price - 1, price - 1);
        press(BUTTON_INFOPAD_BUYROCK);
        EXPECT_TRUE(dismiss_message(for_gems ? TXT_NOT_ENOUGH_GEMS : TXT_NOT_ENOUGH_GOLD));
        EXPECT_TRUE(enemy->is_computer());

        // Both purses hold the exact price, so the one that drops to 0 tells which was charged,
        // and the other must stay full.
        set_purse(price, price);
        press(BUTTON_INFOPAD_BUYROCK);
        EXPECT_EQ(g_gold_num, for_gems ? price : 0);
        EXPECT_EQ(g_gem_num, for_gems ? 0 : price);
        EXPECT_EQ(find_button(BUTTON_INFOPAD_BUYROCK), nullptr);

        // The block belongs to the grid and outlasts the load below, while the enemy's own pointer
        // doesn't; after the load the unit is reached through the block.
        const ScreenBlock* block = getblk(enemy);
        ASSERT_NE(block, nullptr);
        EXPECT_LE(block->col, FORMATION_LAST_COL);
        ASSERT_TRUE(check_saved_attributes());
        ASSERT_TRUE(load_game());
        ASSERT_NE(block->rock, nullptr);
        EXPECT_EQ(block->rock->type, type);
        EXPECT_TRUE(block->rock->is_player());
        EXPECT_EQ(block->rock->eq_type, EQ_NO);
    }
}

}  // namespace

TEST(Recruit, AnEnemyJoinsForGoldOrGemsAndIsSavedOnItsNewBlock) {
    run_in_own_process(recruit_a_slime_and_a_knight);

    Restarted later;
    const Rock* knight = get_rock_by_type_from_slot(R_TYPE_KNIGHT);
    ASSERT_NE(knight, nullptr);
    ASSERT_NE(get_rock_by_type_from_slot(R_TYPE_SLIME), nullptr);
    EXPECT_EQ(knight->card_stat, CARD_STAT_INBATTLE);
    // The knight was recruited last, with both purses set to its price, so the gold left is that
    // price and the gems are gone.
    EXPECT_EQ(g_gold_num, count_price_gem_A_or_S(knight));
    EXPECT_EQ(g_gem_num, 0);
}

TEST(Recruit, AnEnemyAboveTheTopLevelNeverJoins) {
    Battle battle;
    set_purse(RICH, RICH);
    Rock* enemy = place(R_TYPE_SLIME, OWNER_COMPUTER, 2, 10, 101);
    ASSERT_EQ(enemy->level, 101);
    set_focus(enemy);
    battlesc_check_infopad(false, 0, 0);
    EXPECT_EQ(find_button(BUTTON_INFOPAD_BUYROCK), nullptr);

    // Calls the handler without its button, which isn't shown: it must refuse by itself, log an
    // error and take no gold.
    r_infopad_button_buyrock_click();
    EXPECT_ERROR("buyrock button should not visiable");
    EXPECT_TRUE(enemy->is_computer());
    EXPECT_EQ(g_gold_num, RICH);
}

TEST(Recruit, RefusalsCostNothing) {
    Battle battle;
    set_purse(RICH, RICH);
    const auto refuses = [](int type, TextId reason) {
        Rock* enemy = place(type, OWNER_COMPUTER, 2, 10);
        open_pad(enemy);
        press(BUTTON_INFOPAD_BUYROCK);
        EXPECT_TRUE(dismiss_message(reason));
        EXPECT_TRUE(enemy->is_computer());
        // Frees the block for the enemy of the next case.
        enemy->del();
    };
    refuses(R_TYPE_ACHILLES, TXT_HOW_OBTAIN_INFO);
    fill_roster();
    refuses(R_TYPE_SLIME, TXT_CAMP_FULL_CANNOT_JOIN);
    // The camp is emptied first, as a full one would be refused for its own reason before the
    // battle is looked at.
    del_all_rocks();
    fill_battlefield();
    refuses(R_TYPE_SLIME, TXT_BATTLE_FULL_CANNOT_JOIN);
    EXPECT_EQ(g_gold_num, RICH);
    EXPECT_EQ(g_gem_num, RICH);
}

TEST(Revive, TheHeroTakesTheFirstFormationBlockFromAnEnemy) {
    Battle battle;
    Rock* hero = enlist_wounded(R_TYPE_HERO1, 5);
    // Puts an enemy on the block where the hero is to stand, which the hero must take over.
    place(R_TYPE_SLIME, OWNER_COMPUTER, 0, FORMATION_FIRST_COL);
    ASSERT_EQ(do_hero_revive(), 1);
    EXPECT_EQ(getrock(0, FORMATION_FIRST_COL), hero);
    EXPECT_EQ(hero->pos_x, block2pos_x(FORMATION_FIRST_COL));
    EXPECT_EQ(hero->life, count_str(hero));

    // The hero is no longer wounded, so a second revival is refused and logged.
    EXPECT_EQ(do_hero_revive(), 0);
    EXPECT_ERROR("card_stat wrong");
}

TEST(Revive, ThePriceFollowsTheMap) {
    Battle battle;
    constexpr std::array<int, MAP_NUM> GEMS{1, 2, 3, 4, 5, 6, 5, 1, 2, 3, 4, 5, 6, 6, 6};
    // The global itself is the counter, so it ends at MAP_NUM, one past the last map. The next
    // call relies on that to get the price for a map out of range.
    for (g_cur_map = 0; g_cur_map < MAP_NUM; ++g_cur_map) EXPECT_EQ(get_revive_price(), GEMS[g_cur_map]);
    EXPECT_EQ(get_revive_price(), 9);
    EXPECT_ERROR("g_cur_map is out of range");
}
