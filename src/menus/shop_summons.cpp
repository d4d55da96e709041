// The shop's new units: heroes of a chosen type, summons of a random one, and the gift hero.
#include "battle/rules/grid.h"
#include "battle/rules/rock.h"
#include "battle/rules/roster.h"
#include "battle/rules/stats.h"
#include "battle/rules/unit_kinds.h"
#include "battle/rules/unit_prices.h"
#include "battle/view/card_view.h"
#include "engine/log.h"
#include "menus/payment.h"
#include "menus/saved_change.h"
#include "menus/shop_scene.h"
#include "services/storage/save_files.h"
#include "services/storage/stored_values.h"
#include "services/storage/xdb.h"
#include "shell/ui/infobox.h"
#include "shell/ui/lang.h"
#include "shell/ui/random.h"
#include "shell/ui/text_format.h"
#include "units/unit_types.h"

// The unit that the reveal box shows and then names. welcome_unit sets it before it opens the box,
// which reads it again when it is clicked away.
Rock* g_summon_rock = nullptr;

namespace {

// Holds for each tier's count by itself. The log line in button_summon_rock_callback has the same
// number written into its text, so the two have to be changed together.
constexpr int SUMMONS_A_DAY = 200;
// The lucky pick has no chance in the first summons after a reset, whatever the shop shows, and is certain in the end.
constexpr int FIRST_LUCKY_TRY = 8;
// Both bounds are compared with the misses stored before the current summon. Counting from 0, the
// first eight summons see 0 to 7 and cannot win, the next five see 8 to 12 and depend on the rate,
// and the fourteenth sees 13 and needs no draw.
constexpr int CERTAIN_LUCKY_TRY = 13;
constexpr int ATHENA_ONE_IN = 15;
constexpr int NINJA_ONE_IN = 98;

// How many fifths of each attribute's range a new unit is sure of.
enum RollFloor : int { NO_REROLL = 0, FLOOR_OF_GOD = 1, FLOOR_OF_SUMMON = 3, FLOOR_OF_GIFT = 4 };

struct DailyCount {
    const int& times;
    void (*store)(int);
};

DailyCount daily_count(int tier) {
    if (tier == EV_S) return {g_summon_S_times, update_summon_S_times};
    if (tier == EV_A) return {g_summon_A_times, update_summon_A_times};
    return {g_summon_B_times, update_summon_B_times};
}

// Both shop buttons ask this before they change or charge anything. Money comes before room, so a
// player short of both is not told about the full camp.
bool can_buy_unit(Price price, const char* caller) {
    if (!afford_on_scene(g_sc_purchase, price)) return false;
    if (!slot_is_full()) return true;
    engine::log("%s, slot is full, buy fail\n", caller);
    show_message_on_scene(g_sc_purchase, g_lang_txt[TXT_CAMP_FULL_CANNOT_JOIN]);
    return false;
}

// A new unit in the camp, at the leader's level. The card slot must have room.
Rock* make_unit(int type, RollFloor floor, bool special, const char* caller) {
    Rock* unit = Rock::spawn(-type, 1, MOV_POLICY_NONE, 3, 3, CARD_STAT_SLOT);
    if (floor != NO_REROLL) unit->reset_base_attribute(floor);
    if (special) unit->sp_type = get_sp_type_must_success(type);
    // Life and price are worked out from the unit as it stands, so the reroll and the special type
    // have to come first.
    unit->life = count_str(unit);
    unit->price = count_price(unit);

    const Rock* leader = get_cur_hero_from_slot();
    if (!leader) engine::log("Error, %s fail to get_cur_hero_from_slot\n", caller);
    // Starts at 2 because a new unit is at level 1. A leader at level 5 gives four level-ups;
    // without a leader, or with one at level 1, there are none.
    for (int level = 2; leader && level <= leader->level; ++level) unit->do_level_up(true);
    return unit;
}

// Shows the unit only once it is saved.
void welcome_unit(Rock* unit, SavedChange& change, const char* caller) {
    // A failed move into the team is only logged; the unit is still saved and shown.
    if (get_player_battle_rock_num() < MAX_UNITS_IN_BATTLE && turn_card_stat_to_inbattle(unit) != DEPLOY_DONE) {
        engine::log("%s,can't turn_card_stat_to_inbattle\n", caller);
    }
    if (!change.save()) return;
    PurchaseLayer::store_button_update_later();
    g_summon_rock = unit;
    infobox_show(INFOBOX_SUMMON_SHOW, g_sc_purchase, nullptr, nullptr);
}

// Counts one more S summon. R_TYPE_NONE unless it turns out lucky.
int try_lucky_pick() {
    const int tries = g_try_buy_ss_time;
    const bool lucky =
        tries >= FIRST_LUCKY_TRY && (tries >= CERTAIN_LUCKY_TRY || count_summon_ss_rate() >= RANDOMX(1, 100));
    const int type = lucky ? get_ss_summon_rock_type() : R_TYPE_NONE;
    // A win sets the count back to 0, a miss raises it, say from 7 to 8. The test is on the type
    // and not on lucky, so a lucky draw that brings no type counts as a miss too.
    update_try_buy_ss_info(type == R_TYPE_NONE ? tries + 1 : 0);
    return type;
}

// A type that the player already has gets one more draw.
int draw_summon_type(int tier) {
    const int type = rnd_get_rock_type_by_ev(tier);
    if (!get_rock_by_type_from_slot(type)) return type;
    engine::log("we have have this type. so, re-try to get new type\n");
    // The second draw is not checked, so a duplicate is less likely but still possible: with four
    // equally likely types, one of them owned, its chance falls from 1/4 to 1/16.
    return rnd_get_rock_type_by_ev(tier);
}

}  // namespace

int get_ss_summon_rock_type() {
    const auto owns = [](int type) { return get_rock_by_type_from_slot(type) != nullptr; };
    // True when the player has exactly one of the two; the missing one is then certain and no draw
    // is made.
    if (owns(R_TYPE_BOREAS) != owns(R_TYPE_ACHILLES)) return owns(R_TYPE_BOREAS) ? R_TYPE_ACHILLES : R_TYPE_BOREAS;
    int type = rnd_get_rock_type_by_ev(EV_SS);
    // The two answers are equal from here on, so this one test tells whether the player has both
    // or neither. The rolls below are for players with both.
    if (!owns(R_TYPE_BOREAS)) return type;

    if (RANDOMX(1, ATHENA_ONE_IN) == ATHENA_ONE_IN) {
        engine::log("has got an athena!\n");
        type = R_TYPE_ATHENA;
    }
    // Looks at the units already in the slots, so an Athena drawn just above does not open this
    // roll in the same summon. When both rolls succeed, the ninja replaces her.
    if (owns(R_TYPE_ATHENA) && !owns(R_TYPE_NINJA) && RANDOMX(1, NINJA_ONE_IN) == NINJA_ONE_IN) {
        engine::log("has got an ninja!\n");
        type = R_TYPE_NINJA;
    }
    return type;
}

void PurchaseLayer::button_buy_hero_in_shop_callback(int type, bool special, bool pay_gem, int amount) {
    engine::log("button_buy_hero_in_shop_callback, r_type=%s\n", get_rockname(type));
    const Price price = pay_gem ? in_gems(amount) : in_gold(amount);
    if (!can_buy_unit(price, __func__)) return;

    SavedChange change;
    Rock* unit = make_unit(type, r_info[type].type_ev > EV_S ? FLOOR_OF_GOD : NO_REROLL, special, __func__);
    // Has a name so that it lives to the end of the function and spans both the payment and the
    // save; an unnamed temporary would end on this line.
    const StoreTransaction purchase;
    pay(price);
    welcome_unit(unit, change, __func__);
}

void PurchaseLayer::button_summon_rock_callback(int tier, bool special, bool pay_gem, int amount) {
    engine::log("button_summon_rock_callback, ev=%d\n", tier);
    const Price price = pay_gem ? in_gems(amount) : in_gold(amount);
    if (!can_buy_unit(price, __func__)) return;
    check_and_reset_all_summon_info();
    const DailyCount today = daily_count(tier);
    if (today.times >= SUMMONS_A_DAY) return show_message_on_scene(this, g_lang_txt[TXT_SUMMON_LIMIT_REACHED]);

    SavedChange change;
    const StoreTransaction purchase;
    // Only a special S summon moves the lucky count. A miss, like every other summon, leaves
    // R_TYPE_NONE and goes on to the ordinary draw.
    int type = tier == EV_S && special ? try_lucky_pick() : R_TYPE_NONE;
    if (type == R_TYPE_NONE) type = draw_summon_type(tier);
    // This exit and the next come before the unit is made, the day's count is raised and the price
    // is paid.
    if (type == R_TYPE_NONE) return engine::log("Error, rnd_get_rock_type_by_ev return 0\n");
    if (!is_valid_rock_type(type)) return engine::log("Error, button_summon_rock_callback r_type out of range!");

    Rock* unit = make_unit(type, special ? FLOOR_OF_SUMMON : NO_REROLL, special, __func__);
    unit->is_unique = type == R_TYPE_NINJA;
    today.store(today.times + 1);
    engine::log("## summon numbers of B:%d/200,A:%d/200,S:%d/200\n", g_summon_B_times, g_summon_A_times,
                g_summon_S_times);
    pay(price);
    welcome_unit(unit, change, __func__);
}

// Charges nothing. The gift goes into the caller's change, which welcome_unit saves; on the two
// early exits nothing is saved here.
void PurchaseLayer::give_gift_hero_after_buy_finish(int type, bool unique, SavedChange& change) {
    engine::log("give_gift_hero_after_buy_finish, r_type=%s\n", get_rockname(type));
    if (sc_manager.cur_sc != SC_PURCHASE) {
        return engine::log("Error,give_gift_hero_after_buy_finish,sc_manager.cur_sc != SC_PURCHASE\n");
    }
    if (slot_is_full()) {
        return engine::log("err,give_gift_hero_after_buy_finish, slot is full, buy fail, this should not happen!\n");
    }
    Rock* unit = make_unit(type, FLOOR_OF_GIFT, true, __func__);
    unit->is_unique = unique;
    welcome_unit(unit, change, __func__);
}

void InfoBox::infobox_init_summon_show() {
    add_fullscreen_button(BUTTON_BOX_SUMMONSHOWN);
    init_summon_rockbg(g_summon_rock);
}

void InfoBox::init_summon_rockbg(Rock* unit) {
    if (!unit) return engine::log("Error, init_summon_rockbg, summon is null\n");
    constexpr float SPIN_SECONDS = 0.65f;
    CardSlot* card = add_child(CardSlot::showcase_create(unit), 1);
    card->set_scale(0.2f);
    card->run_action(engine::act::rotate_by(SPIN_SECONDS, 360));
    card->run_action(engine::act::scale_to(SPIN_SECONDS, 1.2f));
}

void infobox_button_summonshown_click() {
    engine::log("infobox_button_summonshown_click\n");
    del_infobox();
    if (!g_summon_rock) return;
    const char* gap = g_cur_lang == LANG_KO ? " " : "";
    std::string text = format_text("%s%s[%s]", g_lang_txt[TXT_YOU_SUMMONED], gap, get_rockname(g_summon_rock->type));
    // Still in the card slot means that welcome_unit did not get the unit into the team, because
    // the team was full or the move failed.
    if (g_summon_rock->card_stat == CARD_STAT_SLOT) text += format_text(",%s%s", gap, g_lang_txt[TXT_NEW_HERO_RESTS]);
    show_message_on_scene(g_sc_purchase, text.c_str());
}
