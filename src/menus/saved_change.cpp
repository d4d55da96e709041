/*
 * Notes the army's units as plain records before a change, and rebuilds the units from those
 * records when the save that should seal the change fails. A SavedChange must exist before the
 * first unit or stored value is touched, because its constructor takes the picture that undo()
 * returns to. The caller then makes its change and calls save(), which either succeeds or runs
 * undo() and shows the message. undo() puts the store back first, then the units, and last the
 * focus, the unit pad and the shop's lists.
 */
#include "menus/saved_change.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "battle/rules/focus.h"
#include "battle/rules/rock.h"
#include "engine/log.h"
#include "menus/card_slot_scene.h"
#include "menus/info_pad.h"
#include "menus/payment.h"
#include "menus/shop_scene.h"
#include "services/storage/files.h"
#include "services/storage/save_files.h"
#include "services/storage/stored_values.h"
#include "services/storage/xdb.h"
#include "shell/app/scene_manager.h"
#include "shell/ui/lang.h"

namespace {

_save_rock record_of(const Rock* unit) {
    // Starting from a zeroed record matters because same() compares raw bytes: a field left
    // unwritten would otherwise differ at random.
    _save_rock record{};
    save_to_s_g_rock(unit, &record);
    return record;
}

bool same(const _save_rock& a, const _save_rock& b) { return bytes_of(a) == bytes_of(b); }

// A restored unit goes into the first free card; this puts it back into its own.
void move_to_card(Rock* unit, std::size_t card) {
    const auto at = std::ranges::find(g_cardslot, unit);
    // A unit that already landed in its own card finds that card taken, by itself, and stays.
    if (at != g_cardslot.end() && g_cardslot[card] == nullptr) std::swap(*at, g_cardslot[card]);
}

}  // namespace

SavedChange::SavedChange() : focus_at_start_(focus_rock), kept_back_(xdb_kept_back()) {
    for (std::size_t card = 0; card < g_cardslot.size(); ++card) {
        if (g_cardslot[card]) cards_[card] = Card{g_cardslot[card], record_of(g_cardslot[card])};
    }
    // A focused unit outside the cards is missed by the loop above, so it gets a record of its
    // own.
    if (focus_rock && std::ranges::find(g_cardslot, focus_rock) == g_cardslot.end()) {
        focus_ = Card{focus_rock, record_of(focus_rock)};
    }
}

bool SavedChange::save() {
    if (save_game()) return true;
    engine::log("Error, the game could not be saved, the change is undone\n");
    undo();
    tell_game_not_saved();
    return false;
}

void SavedChange::undo() {
    xdb_keep_back_only(kept_back_);
    load_stored_values();

    // The units that the change made, took over or altered give way to the units as they were.
    std::vector<Rock*> changed;
    std::vector<std::size_t> restored;
    bool recruited = false;
    for (std::size_t card = 0; card < g_cardslot.size(); ++card) {
        Rock* unit = g_cardslot[card];
        const std::optional<Card>& before = cards_[card];
        // The address alone proves little: a unit altered in place keeps it, and a new unit may
        // reuse it. The old pointer is never followed.
        const bool kept = unit && before && before->unit == unit && same(record_of(unit), before->record);
        // A recruit in a formerly empty card is only deleted, a unit that left is only restored,
        // and an altered one is both.
        if (unit && !kept) changed.push_back(unit);
        if (before && !kept) restored.push_back(card);
        if (unit && focus_ && focus_->unit == unit) recruited = true;
    }
    Rock* focus_after = nullptr;
    // Read before the deletions, which can take the pad down.
    engine::Node* pad_parent = g_card_infopad && g_card_infopad->is_running() ? g_card_infopad->parent() : nullptr;
    // All deletions come before the first restore, since a unit can return only to an empty card.
    for (Rock* unit : changed) unit->del();
    for (const std::size_t card : restored) {
        Rock* unit = Rock::restore(cards_[card]->record);
        if (!unit) {
            engine::log("Error, fail to restore the unit of card %d\n", static_cast<int>(card));
            continue;
        }
        move_to_card(unit, card);
        // A restored unit is a new object, so the focus is carried over by matching the old
        // address.
        if (cards_[card]->unit == focus_at_start_) focus_after = unit;
    }
    if (recruited) focus_after = Rock::restore(focus_->record);
    if (focus_after) set_focus(focus_after);

    // Losing its unit took the pad away, but the player is still looking at that unit.
    if (focus_rock && pad_parent && !g_card_infopad->is_running()) r_infopad_show(pad_parent, false);
    if (focus_rock && g_card_infopad->is_running()) g_card_infopad->reset_style();
    SC_CARDSLOT::sc_card_update_later();
    PurchaseLayer::store_button_update_later();
}

void tell_game_not_saved() {
    if (g_card_infopad && g_card_infopad->is_running()) {
        show_message_on_pad(g_card_infopad, g_lang_txt[TXT_GAME_NOT_SAVED]);
    } else {
        show_message_on_scene(get_cur_sc(), g_lang_txt[TXT_GAME_NOT_SAVED]);
    }
}
