/*
 * Moves gold and gems in and out of the purse, with the messages and sounds that go with it.
 * Spending takes the same path as earning: a charge is a negative amount earned, so both are
 * clamped and stored in one place. The afford functions only test and report; nothing is taken
 * until the caller pays.
 */
#include "menus/payment.h"

#include <algorithm>
#include <cstdint>

#include "battle/rules/rewards.h"
#include "services/storage/stored_values.h"
#include "shell/ui/infobox.h"
#include "shell/ui/lang.h"
#include "shell/ui/sound.h"

namespace {

const char* shortage_text(Currency currency) {
    return g_lang_txt[currency == Currency::GEMS ? TXT_NOT_ENOUGH_GEMS : TXT_NOT_ENOUGH_GOLD];
}

// In 64 bits: an amount from the server can be any int, and a sum that wrapped would empty the purse.
int purse_after(int purse, int change) {
    // A purse of 100 with a change of -150 ends at 0, not at -50.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{purse} + change, 0, MAX_CURRENCY));
}

}  // namespace

void show_message_on_pad(engine::Node* pad, const char* text) { infobox_show_message(INFOBOX_JUSTSHOW, pad, text); }

void show_message_on_scene(engine::Node* layer, const char* text) {
    infobox_show_message(INFOBOX_MESSAGE, layer, text);
}

bool can_pay(Price price) { return (price.currency == Currency::GEMS ? g_gem_num : g_gold_num) >= price.amount; }

bool afford_on_pad(engine::Node* pad, Price price) {
    if (can_pay(price)) return true;
    show_message_on_pad(pad, shortage_text(price.currency));
    return false;
}

bool afford_on_scene(engine::Node* layer, Price price) {
    if (can_pay(price)) return true;
    show_message_on_scene(layer, shortage_text(price.currency));
    return false;
}

void charge(Price price) {
    if (price.currency == Currency::GEMS) {
        earn_gems(-price.amount);
    } else {
        earn_gold(-price.amount);
    }
}

void pay(Price price) {
    charge(price);
    play_effect(price.currency == Currency::GEMS ? SOUND_GEMEF : SOUND_GOLDEF);
}

void earn_gold(int amount) {
    set_gold(purse_after(g_gold_num, amount));
    // Reads the global again after set_gold, so the order of these two lines matters.
    update_gold_info(g_gold_num);
}

void earn_gems(int amount) {
    set_gem(purse_after(g_gem_num, amount));
    update_gem_info(g_gem_num);
}
