// The two ways of bringing a unit into the army in the middle of a battle: buying an enemy, and reviving the hero.
#include <algorithm>

#include "battle/rules/focus.h"
#include "battle/rules/grid.h"
#include "battle/rules/rock.h"
#include "battle/rules/roster.h"
#include "battle/rules/stats.h"
#include "battle/rules/unit_kinds.h"
#include "battle/rules/unit_prices.h"
#include "battle/view/battle_layer.h"
#include "battle/view/controls.h"
#include "battle/view/float_labels.h"
#include "battle/view/guide.h"
#include "battle/view/info_text.h"
#include "campaign/regions.h"
#include "engine/log.h"
#include "menus/card_actions.h"
#include "menus/info_pad.h"
#include "menus/saved_change.h"
#include "services/storage/economy.h"
#include "services/storage/xdb.h"
#include "shell/ui/battle_msgbox.h"
#include "shell/ui/lang.h"
#include "shell/ui/pointers.h"
#include "shell/ui/text_format.h"
#include "units/equipment.h"

namespace {

// By map: the chapters, the tower, the extra regions and the two in reserve.
constexpr std::array<PriceSlot, MAP_NUM> REVIVE_PRICE{
    PRICE_REVIVE_CHAPTER_1, PRICE_REVIVE_CHAPTER_2, PRICE_REVIVE_CHAPTER_3, PRICE_REVIVE_CHAPTER_4,
    PRICE_REVIVE_CHAPTER_5, PRICE_REVIVE_CHAPTER_6, PRICE_REVIVE_CHAPTER_5, PRICE_REVIVE_CHAPTER_1,
    PRICE_REVIVE_CHAPTER_2, PRICE_REVIVE_CHAPTER_3, PRICE_REVIVE_CHAPTER_4, PRICE_REVIVE_CHAPTER_5,
    PRICE_REVIVE_CHAPTER_6, PRICE_REVIVE_CHAPTER_6, PRICE_REVIVE_CHAPTER_6};

// Why the army cannot take the unit now, whatever the purse holds; null when it can.
const char* recruit_refusal(const Rock& unit) {
    // Grades above S are not for sale at all, so this answer comes before those about room.
    if (unit.type_ev > EV_S) return g_lang_txt[TXT_HOW_OBTAIN_INFO];
    if (get_player_battle_rock_num() >= MAX_UNITS_IN_BATTLE) {
        engine::log("rock in battle reach max!\n");
        return g_lang_txt[TXT_BATTLE_FULL_CANNOT_JOIN];
    }
    // A recruit needs a card slot as well as a place in the battle, so both limits are tested.
    if (slot_is_full()) {
        engine::log("not availbe space in cardSlot!\n");
        return g_lang_txt[TXT_CAMP_FULL_CANNOT_JOIN];
    }
    if (!get_free_space_near_queue()) {
        engine::log("not availbe queue space in battle!\n");
        return g_lang_txt[TXT_NO_PLACE_FOR_UNIT];
    }
    return nullptr;
}

// Turns the enemy into a unit of the player in place. It stays the same object, so the caller's
// pointer is still good afterwards. The caller must have checked that there is room.
void join_army(Rock* unit, ScreenBlock& from, ScreenBlock& to) {
    unit->bought_flg = true;
    unit->owner = OWNER_PLAYER;
    clear_rock_eq(unit);
    rock_rm_all_buffs(unit);
    // The cap is taken after the equipment and buffs are gone, so it is that of the bare unit.
    // With a cap of 90, a life of 120 drops to 90, while a wounded unit at 40 stays at 40.
    unit->life = std::min(unit->life, count_str(unit));

    rock_move(from.row, from.col, to.row, to.col);
    unit->stand_at(to.row, to.col);
    engine::log("buy ok,x = %d,y = %d\n", to.col, to.row);
    unit->card_stat = CARD_STAT_INBATTLE;
    add_card_to_slot(unit);
}

// The pointer to the buy button goes after any purchase; the rest happens only in the tutorial's
// buying step.
void advance_tutorial_after_recruit() {
    g_sc_battle->guide_buy_pointer->set_visible(false);
    if (!check_in_guide_step(GUIDE_STEP_BUY) || g_guide_event_on != 1) return;
    g_card_infopad->back_to_battle_bubble->set_visible(true);
    g_sc_battle->guide_stay_pointer->set_visible(true);
    set_button_group1(true);
    // After the group call, so that the go button ends up off whatever that call did to it.
    set_button_go(false);
}

}  // namespace

// The level matters most: a saved unit above the player's top level would fail the check of the whole save file.
bool is_recruitable(const Rock& unit) {
    // Judges only the unit and the region. Room and money are tested later in the click handler,
    // so a recruitable unit can still be refused.
    return unit.is_computer() && g_cur_region != ACT_REGION_TOWER && unit.level <= MAX_PLAYER_LEVEL &&
           !unit.is_boss_or_key() && unit.sub_type == SUB_TYPE_NONE && !get_is_building(unit.type) &&
           unit.type != R_TYPE_GOBLIN;
}

// Grades A and S cost gems at a computed price, the others their own price in gold. A grade above
// S would also get a gold price here, but recruit_refusal turns it away before the handler asks.
Price get_recruit_price(const Rock& unit) {
    const bool rare = unit.type_ev == EV_A || unit.type_ev == EV_S;
    return rare ? in_gems(count_price_gem_A_or_S(&unit)) : in_gold(unit.price);
}

// Each test that can turn the player away comes before the payment, so a refusal leaves the purse
// and the army as they were.
void r_infopad_button_buyrock_click() {
    engine::log("r_infopad_button_buyrock_click\n");
    Rock* unit = focus_rock;
    if (!unit) return;
    if (!is_recruitable(*unit)) return engine::log("Error, buyrock button should not visiable\n");
    if (const char* refusal = recruit_refusal(*unit)) return show_message_on_pad(g_card_infopad, refusal);

    const Price price = get_recruit_price(*unit);
    // A negative price would pass the purse test and then add money: charging -50 earns 50. Zero
    // is let through.
    if (price.amount < 0) {
        return engine::log(price.currency == Currency::GEMS ? "Error, price_gem_A_or_S < 0\n"
                                                            : "Error, focus_rock->price < 0\n");
    }
    ScreenBlock* block = getblk(unit);
    if (!block) return engine::log("error, buy_rock, srcblk get fail!\n");
    // Asked last, so that nobody is told to find money for a unit that could not join anyway.
    if (!afford_on_pad(g_card_infopad, price)) return;

    SavedChange change;
    // Lives until the handler returns, and so spans both the payment and the commit.
    const StoreTransaction purchase;
    pay(price);
    // recruit_refusal has already found a free space, which is why the result is used without a
    // null test. A step that fills blocks must not come in between.
    join_army(unit, *block, *get_free_space_near_queue());
    // Without a commit there is no success message, and the tutorial does not move on.
    if (!commit_unit_change(change)) return;
    ingame_infomation_midscreen_show(g_lang_txt[TXT_BUY_SUCCESS]);
    guide_show_ranged_show_put_in_back(unit->type);
    if (get_is_element(unit->type)) show_element_buy_success_info();
    advance_tutorial_after_recruit();
}

std::string describe_element_count() {
    const int count = get_player_battle_element_num();
    // A count equal to the limit still gets the normal text; the warning starts at one more.
    const int text = count > MAX_FULL_ASSIST_ELEMENTS ? TXT_TOO_MANY_ELEMENTS : TXT_ELEMENTS_IN_BATTLE;
    return format_text("%s %d/%d", g_lang_txt[text], count, MAX_FULL_ASSIST_ELEMENTS);
}

void show_element_buy_success_info() {
    const bool too_many = get_player_battle_element_num() > MAX_FULL_ASSIST_ELEMENTS;
    ingame_infomation_bottomscreen_show(describe_element_count().c_str(), too_many ? 5.5f : 2.6f);
}

int get_revive_price() {
    // Keeps the index inside the table; an unknown map has a price of its own. Map 6, the tower,
    // takes the seventh entry, the price of chapter 5.
    if (g_cur_map < 0 || g_cur_map >= MAP_NUM) {
        engine::log("Error,get_revive_price, g_cur_map is out of range!\n");
        return g_price[PRICE_REVIVE_UNKNOWN_MAP];
    }
    return g_price[REVIVE_PRICE[g_cur_map]];
}

void revive_hero() { msgbox_show(g_sc_battle, MSGBOX_REVIVE); }

// Puts the wounded hero back into the battle and returns 1, or returns 0 with nothing changed. It
// takes no payment itself.
int do_hero_revive() {
    Rock* hero = get_cur_hero_from_slot();
    if (!hero) {
        engine::log("Error, do_hero_revive, hero_r is null\n");
        return 0;
    }
    // Only a wounded hero may return; one already in battle would be placed twice.
    if (hero->card_stat != CARD_STAT_WOUD) {
        engine::log("Error, do_hero_revive, hero_r card_stat wrong\n");
        return 0;
    }
    const ScreenBlock* block = get_queue_space_not_player_and_key();
    if (!block) {
        engine::log("Error, not availbe queue space,this should not happen!\n");
        FloatLabels::show(LABEL_TYPE_TEXT_CENTER, 145, 0, 0, 0, nullptr, g_lang_txt[TXT_NO_SPACE]);
        return 0;
    }
    // The space found may be occupied. The label reads the occupant's position, so it comes before
    // the removal, and the block is cleared before the hero stands on it.
    if (Rock* occupant = block->rock) {
        FloatLabels::show(LABEL_TYPE_DEAD, occupant->pos_x - 67, occupant->pos_y - 105);
        occupant->remove_from_battle();
    }

    hero->stand_at(block->row, block->col);
    hero->card_stat = CARD_STAT_INBATTLE;
    hero->add_to_battle(block->row, block->col);
    // Back at full life, unlike a bought unit, which keeps its wounds.
    hero->life = count_str(hero);
    hero->set_opacity(20);
    hero->run_action(engine::act::fade_in(0.3f));
    return 1;
}
