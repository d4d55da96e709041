// The shop's equipment, its gold exchange and its invitation gifts.
#include "battle/rules/focus.h"
#include "battle/rules/rock.h"
#include "battle/rules/roster.h"
#include "battle/rules/stats.h"
#include "engine/log.h"
#include "menus/payment.h"
#include "menus/saved_change.h"
#include "menus/shop_scene.h"
#include "services/boxes/invite.h"
#include "services/storage/economy.h"
#include "services/storage/save_files.h"
#include "services/storage/stored_values.h"
#include "services/storage/xdb.h"
#include "shell/ui/infobox.h"
#include "shell/ui/lang.h"
#include "shell/ui/random.h"
#include "shell/ui/sound.h"
#include "units/equipment.h"

int g_current_eq_to_buy = EQ_NO;

namespace {

constexpr std::array<int, 4> GIFT_HEROES{R_TYPE_SERAPHIM, R_TYPE_DEATH, R_TYPE_NEREUS, R_TYPE_THOR};

// Adds the gems and raises the magic find rate on top of the current one, so calling it twice
// grants twice. The callers guard against that with their flag, and open the StoreTransaction
// before they call.
void grant_invite_gift(RewardSlot gems, RewardSlot magic_find_rate) {
    PurchaseLayer::add_payed_gem(g_reward[gems]);
    update_extra_mf_info(g_extra_mf_rate + g_reward[magic_find_rate]);
    play_effect(SOUND_GEMEF);
    PurchaseLayer::store_button_update_later();
}

}  // namespace

void PurchaseLayer::add_payed_gold(int gold) { earn_gold(gold); }

void PurchaseLayer::add_payed_gem(int gems) { earn_gems(gems); }

// Equipment

void PurchaseLayer::button_buy_eq_callback(int eq_id) {
    play_button_effect();
    engine::log("button_buy_eq_callback, eq_type = %d\n", eq_id);
    if (!focus_rock) return engine::log("Error, buy_eq, but focus_rock is null\n");
    if (!is_eq_type(eq_id)) return engine::log("Error, buy_eq, eq_type out of range\n");

    g_current_eq_to_buy = eq_id;
    if (focus_rock->eq_type == EQ_NO) return do_buy_current_eq();
    infobox_show_message(INFOBOX_ALREADY_HAVE_EQ, this, g_lang_txt[TXT_ASK_REPLACE_EQUIPMENT]);
}

void InfoBox::infobox_init_already_have_eq(const char* text) {
    infobox_index_part_init(text);
    add_exit_button();
    add_main_button(BUTTON_BOX_CONTINUE_TO_BUY_EQ, g_lang_txt[TXT_CONTINUE]);
}

void infobox_button_continue_to_buy_eq_click() {
    engine::log("infobox_button_continue_to_buy_eq_click\n");
    del_infobox();
    do_buy_current_eq();
}

// Checks the unit and the item again, because it can also run from the box's button, some time
// after the first check.
void do_buy_current_eq() {
    Rock* unit = focus_rock;
    if (!unit) return engine::log("Error, do_buy_current_eq, but focus_rock is null\n");
    if (!is_eq_type(g_current_eq_to_buy)) {
        return engine::log("Error, do_buy_current_eq g_current_eq_to_buy out of range\n");
    }
    const Price price = in_gems(get_eq_price(g_current_eq_to_buy));
    if (!afford_on_scene(g_sc_purchase, price)) return;
    // Made before the item is put on, so that its record shows the unit with the old one.
    SavedChange change;
    set_rock_eq(unit, g_current_eq_to_buy);
    // Leaving here costs nothing: the payment comes later, and a SavedChange that is dropped
    // without save() does nothing.
    if (unit->eq_type != g_current_eq_to_buy) return;  // an archer's item, refused for another unit

    const StoreTransaction purchase;
    pay(price);
    // Worked out with the new item already on, and before the save, so that the saved unit has the
    // new value.
    unit->life = count_str(unit);
    // After a failed save the unit has been deleted and rebuilt, so the local pointer must not be
    // used any more. The player has been told already.
    if (!change.save()) return;
    infobox_show_message(INFOBOX_BUYEQSUCCESS, g_sc_purchase, g_lang_txt[TXT_BUY_EQUIPMENT_SUCCESS]);
}

void InfoBox::infobox_init_buyeqsuccess(const char* text) {
    infobox_index_part_init(text);
    add_main_button(BUTTON_BOX_BUYEQSUCCESS, g_lang_txt[TXT_CONTINUE]);
}

void infobox_button_buyeqsuccess_click() {
    engine::log("infobox_button_buyeqsuccess_click\n");
    del_infobox();
    goto_sc(SC_PURCHASE, sc_manager.pre_sc);
}

// The gem list

void PurchaseLayer::button_buy_gemtogold_callback() {
    engine::log("buy gold 23,000,use 20gem\n");
    const Price price = in_gems(g_price[PRICE_GOLD_EXCHANGE]);
    if (!afford_on_scene(this, price)) return;
    const StoreTransaction purchase;
    add_payed_gold(g_reward[REWARD_EXCHANGED_GOLD]);
    pay(price);
}

void PurchaseLayer::button_buy_invite_gift_gem() {
    engine::log("button_buy_invite_gift_gem\n");
    if (g_has_got_gem_by_offer_upperusercode == 1) return engine::log("invite_20_gem_gift has given, just return\n");
    invitecode_inputbox_show(this);
}

void PurchaseLayer::button_buy_invite_gift_1() {
    engine::log("button_buy_invite_gift_1\n");
    if (g_has_got_invite_gift_1 == 1) return engine::log("invite_gift_1 has given, just return\n");
    // The gift and the flag that marks it as taken are written under one transaction.
    const StoreTransaction gift;
    grant_invite_gift(REWARD_INVITE_GIFT_1_GEMS, REWARD_INVITE_GIFT_1_MF_RATE);
    update_has_got_invite_gift_1_info(1);
}

void PurchaseLayer::button_buy_invite_gift_2() {
    engine::log("button_buy_invite_gift_2\n");
    if (g_has_got_invite_gift_2 == 1) return engine::log("invite_gift_2 has given, just return\n");
    // This gift brings a hero, so a full camp is turned away before anything is granted, and the
    // gift stays available for later.
    if (slot_is_full()) {
        engine::log("button_buy_invite_gift_2, slot is full, buy fail\n");
        return show_message_on_scene(this, g_lang_txt[TXT_CAMP_FULL_CANNOT_JOIN]);
    }
    // Precedes the gems, the rate and the flag, so that undoing it takes back all of them along
    // with the hero. It is handed on by reference, as the hero is still to come.
    SavedChange change;
    const StoreTransaction gift;
    grant_invite_gift(REWARD_INVITE_GIFT_2_GEMS, REWARD_INVITE_GIFT_2_MF_RATE);
    update_has_got_invite_gift_2_info(1);
    // The upper bound is the last index, 4 - 1 = 3, so the draw stays inside GIFT_HEROES.
    give_gift_hero_after_buy_finish(GIFT_HEROES[RANDOMX(0, static_cast<int>(GIFT_HEROES.size()) - 1)], false, change);
}
