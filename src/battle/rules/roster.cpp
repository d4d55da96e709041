/*
 * Keeps the player's units in a fixed array whose empty entries are null, and answers questions
 * about them. The two walkers, find_card and sum_over_cards, skip the empty entries, so the
 * lookups and totals built on them supply just a test or a value per unit. Adding fills a hole and
 * removing leaves one, without moving the other entries. Deployment takes a unit from camp to a
 * free block near the army while its entry stays where it is.
 */
#include "battle/rules/roster.h"

#include <algorithm>
#include <set>
#include <utility>

#include "battle/rules/buffs.h"
#include "battle/rules/grid.h"
#include "battle/rules/rock.h"
#include "battle/rules/stats.h"
#include "battle/rules/unit_kinds.h"
#include "battle/rules/unit_prices.h"
#include "battle/view/unit_motion.h"
#include "engine/log.h"
#include "units/sub_types.h"
#include "units/unit_types.h"

std::array<Rock*, CARD_SLOT_SIZE> g_cardslot{};

namespace {

// When several units match, the one with the lowest index wins.
Rock* find_card(auto matches) {
    for (Rock* rock : g_cardslot) {
        if (rock && matches(rock)) return rock;
    }
    return nullptr;
}

int sum_over_cards(auto value_of) {
    int sum = 0;
    for (const Rock* rock : g_cardslot) {
        if (rock) sum += value_of(rock);
    }
    return sum;
}

// Each variant is a kind of its own, and so is each type without a variant.
int count_kinds_of_grade(int grade) {
    // The set drops duplicates: two units of type 7 variant 1 and one of type 7 variant 2 make two
    // kinds, not three.
    std::set<std::pair<int, int>> kinds;
    for (const Rock* rock : g_cardslot) {
        if (rock && get_rock_final_type_ev(rock) == grade) kinds.emplace(rock->type, rock->sub_type);
    }
    return static_cast<int>(kinds.size());
}

}  // namespace

// Takes the lowest hole. Add a unit once: a second entry would make the sums count it twice.
bool add_card_to_slot(Rock* rock) {
    const auto hole = std::ranges::find(g_cardslot, nullptr);
    if (hole == g_cardslot.end()) {
        engine::log("Error, fail to add_card_to_slot. slot is full,this should not happen\n");
        return false;
    }
    *hole = rock;
    return true;
}

// Matches by pointer and clears one entry; a unit that is not found costs a warning and changes
// nothing.
void rm_card_from_slot(const Rock* rock) {
    const auto entry = std::ranges::find(g_cardslot, rock);
    if (entry == g_cardslot.end()) {
        engine::log("Warning.del_card_from_slot,do not found the rock\n");
        return;
    }
    *entry = nullptr;
}

bool slot_is_full() { return count_card_number_in_slot() == CARD_SLOT_SIZE; }

int count_card_number_in_slot() {
    return sum_over_cards([](const Rock*) { return 1; });
}

int count_ss_card_number_in_slot() {
    return sum_over_cards([](const Rock* rock) { return get_rock_final_type_ev(rock) == EV_SS ? 1 : 0; });
}

int count_s_card_kinds_in_slot() { return count_kinds_of_grade(EV_S); }
int count_ss_card_kinds_in_slot() { return count_kinds_of_grade(EV_SS); }

unsigned count_cure_all_price() {
    return static_cast<unsigned>(sum_over_cards([](const Rock* rock) {
        if (rock->is_computer()) {
            engine::log("Error, count_cure_all_price, a computer rock is in the slot\n");
            return 0;
        }
        // Units that are not wounded add 0, so the total is the price of curing the wounded alone.
        return rock->card_stat == CARD_STAT_WOUD ? count_cure_price(rock) : 0;
    }));
}

int get_player_total_score() { return sum_over_cards(count_single_rock_army_score); }

Rock* get_cur_hero_from_slot() { return get_rock_by_type_from_slot(get_current_hero_type()); }

Rock* get_rock_by_type_from_slot(int type) {
    return find_card([=](const Rock* rock) { return rock->type == type; });
}

Rock* get_unique_rock_by_type_from_slot(int type) {
    return find_card([=](const Rock* rock) { return rock->type == type && rock->is_unique; });
}

void rm_all_buffs_in_slot() {
    for (Rock* rock : g_cardslot) {
        if (rock) rock_rm_all_buffs(rock);
    }
}

void rm_all_buffs_in_slot_but_not_inbattle() {
    for (Rock* rock : g_cardslot) {
        if (rock && rock->card_stat != CARD_STAT_INBATTLE) rock_rm_all_buffs(rock);
    }
}

// Clearing an entry shifts nothing, so units may leave the slot while this loop walks it.
void del_all_rock_in_card_slot() {
    for (Rock* rock : g_cardslot) {
        if (rock) rock->del();
    }
}

void dump_card_in_slot() {
    engine::log("begin dump_card_in_slot:\n");
    for (const Rock* rock : g_cardslot) {
        if (rock) engine::log("slot card type:%d\n", rock->type);
    }
    engine::log("dump_card_in_slot finish\n");
}

DeployResult turn_card_stat_to_inbattle(Rock* rock) {
    if (!rock || rock->card_stat == CARD_STAT_INBATTLE) {
        engine::log("Error, turn_card_stat_to_inbattle param error\n");
        return DEPLOY_REFUSED;
    }
    engine::log("turn_card_stat_to_inbattle\n");
    // The block is sought before the unit is touched, so DEPLOY_NO_SPACE leaves its place, state
    // and life as they were.
    const ScreenBlock* block = get_free_space_near_queue();
    if (!block) {
        engine::log("not availbe queue space!");
        return DEPLOY_NO_SPACE;
    }
    // Both calls are needed: stand_at sets the position without telling the grid, and
    // add_to_battle enters the unit there without moving it.
    rock->stand_at(block->row, block->col);
    rock->card_stat = CARD_STAT_INBATTLE;
    rock->add_to_battle(block->row, block->col);
    rock->life = count_str(rock);
    make_unit_opaque(*rock);
    return DEPLOY_DONE;
}

// Falls back to an empty string for a null unit, a type out of range, a variant that matches
// neither of its type's two, or a missing name.
const char* get_rock_final_name(const Rock* rock) {
    if (!rock) {
        engine::log("Error, get_rock_final_name r is null\n");
        return "";
    }
    const char* name = nullptr;
    if (rock->sub_type == SUB_TYPE_NONE) {
        // Without a variant the name comes from the type alone, so r_info is not indexed here; the
        // branches below check the type first.
        name = get_rockname(rock->type);
    } else if (!is_valid_rock_type(rock->type)) {
        engine::log("Error. get_rock_final_name, r_type out of range\n");
    } else if (const ROLE_INFO& role = r_info[rock->type]; rock->sub_type == role.sub_type_A.sub_type) {
        name = role.sub_type_A.name_txt;
    } else if (rock->sub_type == role.sub_type_B.sub_type) {
        name = role.sub_type_B.name_txt;
    }
    return name ? name : "";
}
