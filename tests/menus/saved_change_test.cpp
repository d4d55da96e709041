// An action whose save fails on a full disk is undone at once, and a box says that the game could not be saved.
#include "menus/saved_change.h"

#include <filesystem>

#include "battle/rules/grid.h"
#include "battle/rules/roster.h"
#include "battle/rules/unit_prices.h"
#include "engine/local_storage.h"
#include "menus/camp.h"
#include "menus/card_actions.h"
#include "services/storage/files.h"
#include "shell/ui/text_format.h"
#include "support/battle.h"
#include "units/equipment.h"
#include "units/sub_types.h"
#include "units/upgrade_pad.h"

using namespace camp;
using namespace harness;

namespace {

// The next save writes its slot through this name, and finds the disk full.
std::string next_save_write() { return get_another_save_file() + ".tmp"; }

// On Linux each write to /dev/full fails for lack of space, so a save through this link fails
// while the other files stay writable. Creating the link throws if the name is taken. The
// destructor removes the link, not the device, and works the name out again, so it relies on the
// failed save leaving the choice of slot as it was.
struct FullDisk {
    FullDisk() { std::filesystem::create_symlink("/dev/full", next_save_write()); }
    ~FullDisk() { std::filesystem::remove(next_save_write()); }
};

// What the screen can show: the purse, the daily counts and every card as it would be saved, in its place.
std::string in_memory() {
    std::string state =
        format_text("%d gems, %d gold, %d magic find, summons %d %d %d, %d tries", g_gem_num, g_gold_num, g_mf_num,
                    g_summon_B_times, g_summon_A_times, g_summon_S_times, g_try_buy_ss_time);
    for (const Rock* unit : g_cardslot) {
        // An empty place still adds a zeroed record, so a card that only moves to another place
        // changes the string too.
        _save_rock record{};
        if (unit) save_to_s_g_rock(unit, &record);
        state += bytes_of(record);
    }
    return state;
}

// A missing file or key reads as "none", so a failed save that creates one shows up as a
// difference, just like one that alters a value.
std::string on_disk() {
    std::string state = read_whole_file(get_save_file_path(R_TYPE_HERO1, 0)).value_or("none") + "|" +
                        read_whole_file(get_save_file_path(R_TYPE_HERO1, 1)).value_or("none");
    for (const char* key : {"gem", "gold", "mf", "summon_b_t", "hero1_c_s"})
        state += engine::local_storage::get(key).value_or("none");
    return state;
}

// Looks the knight up at each call, so no action holds a pointer to a unit from before an earlier
// undo.
Rock* veteran() { return get_rock_by_type_from_slot(R_TYPE_KNIGHT); }

// A negative confirm stands for a button that acts without asking. Otherwise confirm is the button
// of the question box that follows.
void on_pad(int button, int confirm = -1) {
    open_pad(veteran());
    if (confirm < 0) return press(button);
    press_and_confirm(button, confirm);
}

// The row counts within the list of the given style. Any style but SHOP_STYLE_EQ buys from the
// item list, so this helper does not serve the gem list.
void in_shop(ShopStyle style, int row) {
    enter_shop(style);
    buy(style == SHOP_STYLE_EQ ? g_tableView_eq : g_tableView_item, row);
}

// A plain function pointer takes only lambdas without captures, so each action finds its units
// through the roster.
struct Action {
    const char* name;
    void (*perform)();
};

const Action CAMP_ACTIONS[] = {
    {"levels", [] { on_pad(BUTTON_INFOPAD_BUYLEVEL, BUTTON_BOX_UPLEVELHERO); }},
    {"an ability", [] { on_pad(BUTTON_INFOPAD_CHANGESKILL, BUTTON_BOX_CHANGESKILL); }},
    {"an extra attribute", [] { on_pad(BUTTON_INFOPAD_REFRESH_ATTRIBUTE, BUTTON_BOX_REFRESHATTRIBUTE); }},
    {"an equipment level", [] { on_pad(BUTTON_INFOPAD_BUYORLEVELUPEQ); }},
    {"a dismissal", [] { on_pad(BUTTON_INFOPAD_DELHERO, BUTTON_BOX_DELHERO); }},
    {"a variant",
     [] {
         // The knight already has VARIANT_A, so the priest is the one to choose a variant here.
         open_pad(get_rock_by_type_from_slot(R_TYPE_PRIEST));
         press(BUTTON_INFOPAD_UPGRADEHERO);
         run_for(0.1f);
         press(BUTTON_UPGRADEPAD_A);
     }},
    {"a cure",
     [] {
         open_pad(get_rock_by_type_from_slot(R_TYPE_SLIME));
         press(BUTTON_INFOPAD_CHANGECARDSTAT);
     }},
    {"a move into battle",
     [] {
         // The same button cures the slime and moves the priest, because the slime is wounded and
         // the priest is not.
         open_pad(get_rock_by_type_from_slot(R_TYPE_PRIEST));
         press(BUTTON_INFOPAD_CHANGECARDSTAT);
     }},
    {"a cure of all",
     [] {
         press(BUTTON_INFOPAD_EXIT);  // the pad stays up for the unit that it showed
         press_and_confirm(BUTTON_SCHERO_CUREALL, BUTTON_BOX_CUREALL);
     }},
    {"an item from the shop",
     [] {
         // The shop sells equipment to the unit in focus, so the focus is set before the shop
         // opens.
         set_focus(get_rock_by_type_from_slot(R_TYPE_PRIEST));
         in_shop(SHOP_STYLE_EQ, COAT_ARMOR_ROW);
     }},
    {"a summon", [] { in_shop(SHOP_STYLE_ITEM, SUMMON_B_ROW); }},
    {"a hero", [] { in_shop(SHOP_STYLE_ITEM, GENIE_ROW); }},
};

}  // namespace

// The camp plays in a process of its own, so the game restarted at the end can know it only from
// the disk.
TEST(UnsavedChanges, AreUndoneAtOnceAndTheBoxSaysWhy) {
    run_in_own_process([] {
        Camp camp;
        Rock* knight = enlist(R_TYPE_KNIGHT, 57);
        knight->sp_type = possible_sp[R_TYPE_KNIGHT][0]->sp_type;
        knight->sub_type = _get_rock_sub_type(VARIANT_A, knight);
        // With an item already worn, BUTTON_INFOPAD_BUYORLEVELUPEQ raises its level instead of
        // leading to the shop.
        set_rock_eq(knight, EQ_RED_SKY);
        enlist(R_TYPE_PRIEST, 20);
        for (const int type : {R_TYPE_SLIME, R_TYPE_SNAKE}) {
            Rock* wounded = enlist(type, 10);
            wounded->card_stat = CARD_STAT_WOUD;
            wounded->life = 0;
        }
        // This good save is the state that the undone actions must leave on disk.
        ASSERT_EQ(save_game(), 1);

        for (const Action& action : CAMP_ACTIONS) {
            SCOPED_TRACE(action.name);
            // A shop action ends in the shop, while the pads need the card slot.
            if (sc_manager.cur_sc != SC_THECARDSLOT) go_to(SC_THECARDSLOT);
            const std::string shown = in_memory();
            const std::string stored = on_disk();
            {
                // The snapshots are taken before the disk fills up, and the link is gone again
                // before the checks.
                const FullDisk full;
                action.perform();
            }
            EXPECT_TRUE(dismiss_message(TXT_GAME_NOT_SAVED));
            EXPECT_EQ(get_top_infobox(), nullptr);
            EXPECT_EQ(in_memory(), shown);
            EXPECT_EQ(on_disk(), stored);
            EXPECT_ERROR("the change is undone");
        }
        go_to(SC_THECARDSLOT);
        // After all the failures a normal save must still work, and the restarted game must show
        // what the screen showed then.
        ASSERT_EQ(save_game(), 1);
        harness::write_file(temp_dir() + "screen", in_memory());
    });

    Restarted later;
    EXPECT_EQ(in_memory(), read_whole_file(temp_dir() + "screen"));
}

// The unit stays the computer's, on its own block.
TEST(UnsavedChanges, ARecruitIsUndoneInTheBattle) {
    Battle battle;
    place(R_TYPE_HERO1, OWNER_PLAYER, 2, 4);
    Rock* enemy = place(R_TYPE_SLIME, OWNER_COMPUTER, 2, 10, 5);
    set_purse(RICH, RICH);
    set_focus(enemy);
    battlesc_check_infopad(false, 0, 0);
    run_for(0.1f);
    const std::string shown = in_memory();
    {
        const FullDisk full;
        press(BUTTON_INFOPAD_BUYROCK);
    }
    EXPECT_TRUE(dismiss_message(TXT_GAME_NOT_SAVED));
    EXPECT_EQ(in_memory(), shown);
    // in_memory() covers the purse and the cards but not the battlefield, so the owner is read
    // from the block itself, not through the old pointer.
    const ScreenBlock* block = getblk(2, 10);
    ASSERT_NE(block, nullptr);
    ASSERT_NE(block->rock, nullptr);
    EXPECT_TRUE(block->rock->is_computer());
    EXPECT_EQ(block->rock->type, R_TYPE_SLIME);
    EXPECT_ERROR("the change is undone");
}
