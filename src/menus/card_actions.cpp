// The card actions on the player's own units. Recruiting and reviving, which belong to a battle, are in recruit.cpp.
#include "menus/card_actions.h"

#include <algorithm>

#include "battle/rules/focus.h"
#include "battle/rules/grid.h"
#include "battle/rules/rock.h"
#include "battle/rules/roster.h"
#include "battle/rules/stats.h"
#include "battle/rules/unit_kinds.h"
#include "battle/rules/unit_prices.h"
#include "engine/log.h"
#include "engine/utf8.h"
#include "menus/card_slot_scene.h"
#include "menus/info_pad.h"
#include "menus/saved_change.h"
#include "menus/shop_scene.h"
#include "services/storage/economy.h"
#include "services/storage/save_files.h"
#include "services/storage/stored_values.h"
#include "services/storage/xdb.h"
#include "shell/ui/infobox.h"
#include "shell/ui/lang.h"
#include "shell/ui/pointers.h"
#include "shell/ui/random_pool.h"
#include "shell/ui/sound.h"
#include "shell/ui/text_format.h"
#include "units/equipment.h"
#include "units/extra_attributes.h"
#include "units/sub_types.h"
#include "units/upgrade_pad.h"

namespace {

// Counts bytes, not characters, and includes the spaces that follow the name.
constexpr std::size_t MAX_ABILITY_NAME_BYTES = 30;

// How each handler begins: it logs its name and gets the unit to work on, if there is one.
Rock* begin_pad_action(const char* name) {
    // May be null when no unit has the focus, so each caller tests the result before using it.
    engine::log("%s\n", name);
    return focus_rock;
}

Rock* begin_box_action(const char* name) {
    engine::log("%s\n", name);
    // The box goes first, so that it is closed even if the handler then gives up, and so that a
    // message shown later is not removed with it.
    del_infobox();
    return focus_rock;
}

void show_on_pad(int box_kind, const char* text) { infobox_show_message(box_kind, g_card_infopad, text); }

void refuse(int text) { show_message_on_pad(g_card_infopad, g_lang_txt[text]); }

// The table of abilities can hold null entries, hence the first test.
bool is_other_ability(const SP_INFO* ability, const Rock* unit) { return ability && ability->sp_type != unit->sp_type; }

// SP_NONE when the draw fails.
int draw_other_ability(Rock* unit) {
    const auto& candidates = possible_sp[unit->type];
    const auto is_other = [unit](const SP_INFO* ability) { return is_other_ability(ability, unit); };
    // Without this test the loop below would never end for a unit whose table offers nothing but
    // the ability it already has.
    if (std::ranges::none_of(candidates, is_other)) return SP_NONE;
    while (true) {
        const int slot = RANDOM_SP_0_10_FROM_POOL(unit);
        // The slot is used as an index just below, so a value outside 0 to SP_SLOTS - 1 must end
        // the draw.
        if (slot < 0 || slot >= SP_SLOTS) {
            engine::log("Error, RANDOMX seems return value unexpected\n");
            return SP_NONE;
        }
        // An empty slot or the unit's present ability is thrown away and drawn again.
        if (is_other(candidates[slot])) return candidates[slot]->sp_type;
    }
}

bool is_act_under_way() {
    // The last test covers a detour: from battle to the cards, on to the shop and back, the
    // previous scene is the shop, but back_style is still set.
    return sc_manager.cur_sc == SC_BATTLE || sc_manager.pre_sc == SC_BATTLE || g_sc_cardslot->back_style;
}

void send_to_camp(Rock* unit) {
    unit->card_stat = CARD_STAT_SLOT;
    unit->remove_from_battle();
    // The focus is set again after the removal, so that the pad shown next has this unit to
    // describe.
    set_focus(unit);
    r_infopad_show(g_sc_cardslot, false);
}

void send_to_battle(Rock* unit) {
    // At the limit the unit's state is not touched, and by this the caller sees that there is
    // nothing to save.
    if (get_player_battle_rock_num() >= MAX_UNITS_IN_BATTLE) {
        refuse(TXT_BATTLE_UNITS_AT_MAX);
    } else if (turn_card_stat_to_inbattle(unit) != DEPLOY_DONE) {
        engine::log("Error, should not can't find a place to bring a rock to battle\n");
        refuse(TXT_NO_PLACE_FOR_UNIT);
    }
}

}  // namespace

bool commit_unit_change(SavedChange& change) {
    if (!change.save()) return false;
    // Reached only after a successful save. The pad is reset at once, while the cards wait for the
    // next frame, since the call below only raises a flag.
    g_card_infopad->reset_style();
    SC_CARDSLOT::sc_card_update_later();
    return true;
}

// Levels

void r_infopad_button_buylevel_click() {
    // Only asks. Nothing is changed or paid until the box's button calls
    // infobox_button_uplevelhero_click, which tests the unit and the price for itself.
    const Rock* unit = begin_pad_action(__func__);
    if (!unit) return;
    show_on_pad(INFOBOX_UPLEVELHERO,
                format_text("%s%d", g_lang_txt[TXT_INCREASE_LEVEL_BY], get_level_count_to_buy(unit->level)).c_str());
}

void infobox_button_uplevelhero_click() {
    Rock* unit = begin_box_action(__func__);
    // The battle goes on behind the box, so the unit may have reached the top since the question.
    if (!unit || unit->level >= MAX_PLAYER_LEVEL) return;
    const Price price = in_gems(g_price[PRICE_HERO_LEVEL_UP]);
    if (!afford_on_pad(g_card_infopad, price)) return;

    // Begun before the unit is touched, so that a failed save can undo the levels as well as the
    // payment.
    SavedChange change;
    // Keeps the unit within the cap: with 5 levels to buy and 2 left below MAX_PLAYER_LEVEL, it
    // rises by 2.
    const int levels = std::min(get_level_count_to_buy(unit->level), MAX_PLAYER_LEVEL - unit->level);
    for (int i = 0; i < levels; ++i) unit->do_level_up(true);
    // Lives until the function returns, so that the payment and the save both fall within it.
    const StoreTransaction purchase;
    pay(price);
    commit_unit_change(change);
}

// Variant and extra attribute

void r_infopad_button_upgradehero_click() {
    if (!begin_pad_action(__func__)) return;
    g_card_infopad->hide_hints();
    upgrade_pad_show(g_card_infopad);
}

Price get_extra_attr_price(int grade) {
    // Grade A itself belongs to the upper price. ask_to_refresh_extra_attr picks its box by the
    // same test, and the two have to stay in step.
    return in_gems(g_price[grade < EV_A ? PRICE_EXTRA_ATTR_BELOW_GRADE_A : PRICE_EXTRA_ATTR_FROM_GRADE_A]);
}

void ask_to_refresh_extra_attr() {
    if (!focus_rock || focus_rock->sub_type == SUB_TYPE_NONE) return;
    g_card_infopad->hide_hints();
    show_on_pad(
        get_rock_final_type_ev(focus_rock) < EV_A ? INFOBOX_REFRESHATTRIBUTE_LOW : INFOBOX_REFRESHATTRIBUTE_HIGH,
        g_lang_txt[TXT_ASK_REFRESH_EXTRA_ATTR]);
}

void r_infopad_button_refresh_attribute_click() {
    if (begin_pad_action(__func__)) ask_to_refresh_extra_attr();
}

void infobox_button_refreshattribute_click() {
    Rock* unit = begin_box_action(__func__);
    if (!unit || unit->sub_type == SUB_TYPE_NONE) return;
    // The price is taken before the reset, which can change the grade: it is the old attribute's
    // grade that decides what the player pays.
    const Price price = get_extra_attr_price(get_rock_final_type_ev(unit));
    if (!afford_on_pad(g_card_infopad, price)) return;

    SavedChange change;
    reset_extra_attr(unit, false);
    const StoreTransaction purchase;
    pay(price);
    if (commit_unit_change(change)) g_upgrade_pad->reset_attribute_label();
}

// Dismissal

void r_infopad_button_delhero_click() {
    if (begin_pad_action(__func__)) show_on_pad(INFOBOX_DELHERO, g_lang_txt[TXT_ASK_DELETE_HERO]);
}

void infobox_button_delhero_click() {
    Rock* unit = begin_box_action(__func__);
    if (!unit) return;
    // The question on the pad is asked for any focused unit, so this is where heroes are kept from
    // being dismissed.
    if (get_is_hero(unit->type)) {
        engine::log("Error, infobox_button_delhero_click try to del a hero, just return\n");
        return;
    }
    SavedChange change;
    const StoreTransaction dismissal;
    // The unit's share has to be read before del() below, after which the pointer must not be
    // used.
    update_mf_info(g_mf_num + get_rock_mf_num(unit));
    play_effect(SOUND_GOLDEF);
    unit->del();
    // commit_unit_change is not used here, because it would also reset the pad for a unit that is
    // gone.
    if (change.save()) SC_CARDSLOT::sc_card_update_later();
}

// Special ability

void r_infopad_button_changeskill_click() {
    const Rock* unit = begin_pad_action(__func__);
    if (!unit) return;
    const bool japanese = g_cur_lang == LANG_JP;
    std::string text = format_text("%s%s", g_lang_txt[TXT_POSSIBLE_PASSIVE], japanese ? " :" : ":");
    for (const SP_INFO* ability : possible_sp[unit->type]) {
        if (!is_other_ability(ability, unit)) continue;
        // The cut is made after the spaces are added. A Japanese name of 27 bytes with its 4
        // spaces makes 31 and loses one space, while a longer name loses all its spaces and then
        // its end.
        text += engine::utf8::cut(format_text(japanese ? "%s    " : "%s ", ability->name), MAX_ABILITY_NAME_BYTES);
    }
    show_on_pad(INFOBOX_CHANGESKILL, text.c_str());
}

void infobox_button_changeskill_click() {
    Rock* unit = begin_box_action(__func__);
    if (!unit) return;
    const Price price = in_gems(g_price[PRICE_CHANGE_SPECIAL_ABILITY]);
    if (!afford_on_pad(g_card_infopad, price)) return;
    SavedChange change;
    const int ability = draw_other_ability(unit);
    // Leaves before the unit is altered or anything is paid.
    if (ability == SP_NONE) return;

    reset_sp(unit, ability);
    const StoreTransaction purchase;
    pay(price);
    commit_unit_change(change);
}

// Camp, battle and cure

void r_infopad_button_changecardstat_click() {
    Rock* unit = begin_pad_action(__func__);
    if (!unit || !unit->is_player()) return;
    if (is_act_under_way()) return refuse(TXT_CAMP_ONLY_AFTER_STAGE);

    SavedChange change;
    const StoreTransaction purchase;
    const int state_before = unit->card_stat;
    // One button serves all states: it moves a unit between grid and camp, and tries a cure for
    // any other state. cure_a_rock itself turns away units that are not wounded.
    switch (state_before) {
        case CARD_STAT_INBATTLE: send_to_camp(unit); break;
        case CARD_STAT_SLOT: send_to_battle(unit); break;
        default: cure_a_rock(unit, true); break;
    }
    // Judged by the state, because a paid cure that found no free block reports a failure and must still be saved.
    if (unit->card_stat == state_before) return;

    if (!commit_unit_change(change)) return;
    // The counts on the pad are renewed only after a successful save, since a failed one has put
    // the unit back where it was.
    g_card_infopad->recount_and_do_inbattle_num_action();
    if (get_is_element(unit->type)) g_card_infopad->recount_and_do_inbattle_element_action();
}

int cure_a_rock(Rock* unit, bool paid) {
    if (!unit || !unit->is_player()) return 0;
    if (unit->card_stat != CARD_STAT_WOUD) {
        engine::log("Error, cure_a_rock, card_stat is not CARD_STAT_WOUD\n");
        return 0;
    }
    // An unpaid cure skips both the test and the charge: cure_all_rock relies on this, as its
    // caller has already paid for all units together. Callers also provide the saved change and
    // the transaction.
    if (paid) {
        const Price price = in_gold(count_cure_price(unit));
        if (!afford_on_pad(g_card_infopad, price)) return 0;
        pay(price);
    }
    // The unit is healed and in the camp before a place is sought, so it stays cured whatever
    // follows. With the grid at its limit the result is 1; with no block found it is 0, although
    // the cure has taken effect.
    unit->life = count_str(unit);
    unit->card_stat = CARD_STAT_SLOT;
    if (get_player_battle_rock_num() >= MAX_UNITS_IN_BATTLE) return 1;
    if (turn_card_stat_to_inbattle(unit) == DEPLOY_DONE) return 1;
    engine::log("Error, cure_a_rock, should not can't find a place to bring a rock to battle, p2\n");
    return 0;
}

void cure_all_rock() {
    for (Rock* card : g_cardslot) {
        if (!card) continue;
        if (!card->is_player()) {
            engine::log("Error, cure_all_rock,find a card is not player\n");
        } else if (card->card_stat == CARD_STAT_WOUD) {
            // The result is not needed, as a unit without a place simply stays in the camp. Cards
            // are served in order: with room for 2 units and 5 wounded, the first 2 return to the
            // grid and the other 3 wait in the camp.
            cure_a_rock(card, false);
        }
    }
}

void infobox_button_continue_cureall_click() {
    engine::log("infobox_button_continue_cureall_click\n");
    del_infobox();
    // Counted before the cure, because afterwards no wounded unit would be left to count.
    const Price price = in_gold(static_cast<int>(count_cure_all_price()));
    if (!can_pay(price)) return show_message_on_scene(g_sc_cardslot, g_lang_txt[TXT_CURE_ALL_NOT_ENOUGH_GOLD]);

    SavedChange change;
    const StoreTransaction purchase;
    pay(price);
    cure_all_rock();
    if (change.save()) SC_CARDSLOT::sc_card_update_later();
}

// Equipment

void r_infopad_goto_eq_sc() {
    g_shop_style = SHOP_STYLE_EQ;
    goto_sc(sc_manager.cur_sc, SC_PURCHASE);
}

void r_infopad_button_changeeq_click() {
    if (begin_pad_action(__func__)) r_infopad_goto_eq_sc();
}

void r_infopad_button_buyorlevelupeq_click() {
    Rock* unit = begin_pad_action(__func__);
    if (!unit) return;
    // The same button buys and levels up: a unit without equipment is sent to the shop, and
    // nothing is charged here.
    if (unit->eq_type == EQ_NO) return r_infopad_goto_eq_sc();
    if (!can_level_up_eq(unit)) return;
    const Price price = in_gems(get_uplevel_eq_gem(unit->eq_type));
    if (!afford_on_pad(g_card_infopad, price)) return;

    SavedChange change;
    const StoreTransaction purchase;
    // The attempt is what costs: the charge comes before the outcome is known and stands even if
    // the level-up fails.
    charge(price);
    play_effect(SOUND_EQUP);
    const bool levelled_up = try_update_eq(unit);
    // The outcome is announced only once it is saved, since a failed save undoes both the charge
    // and the new level.
    if (!commit_unit_change(change)) return;
    if (levelled_up) {
        show_on_pad(INFOBOX_JUSTSHOW_WHITE, g_lang_txt[TXT_LEVEL_UP_SUCCESS]);
    } else {
        show_on_pad(INFOBOX_JUSTSHOW_BLACK, g_lang_txt[TXT_LEVEL_UP_FAIL]);
    }
}
