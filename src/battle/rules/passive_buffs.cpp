// The one-round buffs that units and equipment hand out at the start of every round.

#include <algorithm>

#include "battle/rules/attack.h"
#include "battle/rules/buffs.h"
#include "battle/rules/grid.h"
#include "battle/rules/rock.h"
#include "battle/rules/unit_kinds.h"
#include "shell/ui/random.h"
#include "units/equipment.h"

namespace {

constexpr int GOD_AREA_OWN_CHANCE = 60;
constexpr int GOD_AREA_PARTNER_CHANCE = 45;
// Each try rolls its own chance, so two partners, one or none may be covered.
constexpr int GOD_AREA_PARTNER_TRIES = 2;
constexpr int LAND_GUARD_CHANCE = 45;
constexpr int CROWDED_ELEMENT_PENALTY = 50;

// Runs once per occupied block, so a unit that covers several blocks meets the rule several times.
void for_each_unit(auto rule) {
    for (const ScreenBlock& block : screen_block) {
        if (block.rock) rule(block.rock, block.row, block.col);
    }
}

// The units of one side on the eight blocks around (row, col).
void for_each_neighbour(int owner, int row, int col, auto visit) {
    for (int r = row - 1; r <= row + 1; ++r) {
        for (int c = col - 1; c <= col + 1; ++c) {
            Rock* rock = getrock(r, c);
            if (rock && rock->owner == owner && (r != row || c != col)) visit(rock);
        }
    }
}

// Each singer of the given variant hastens the allies around it but not itself, since the
// neighbour walk leaves out the centre.
void sing_haste(SubType mermaid_variant, int value) {
    for_each_unit([=](Rock* rock, int row, int col) {
        if (rock->is(R_TYPE_MERMAID, mermaid_variant)) add_buff_incspeed_to_neighbours(rock->owner, row, col, value);
    });
}

void roll_own_haste(Rock* rock, int, int) {
    switch (rock->sub_type) {
        case SUB_TYPE_MAGIC_LIGHT_B:
        case SUB_TYPE_THOR_A:
        case SUB_TYPE_THOR_B: add_increase_speed_buff_if_lucky(rock, 50); break;
        case SUB_TYPE_ZOMBIE_B: add_increase_speed_buff_if_lucky(rock, 30); break;
        default: break;
    }
}

// The wearer and each partner are rolled for separately, so a partner can be covered when the
// wearer is not. A draw that picks the wearer is wasted rather than repeated, and both tries may
// pick the same ally.
void spread_god_area(Rock* wearer) {
    const int rate = get_hero_eq_god_area_reduce_rate(wearer);
    if (roll_percent(GOD_AREA_OWN_CHANCE)) add_buff_godarea(wearer, rate);
    for (int attempt = 0; attempt < GOD_AREA_PARTNER_TRIES; ++attempt) {
        if (!roll_percent(GOD_AREA_PARTNER_CHANCE)) continue;
        // The draw counts from 1. The computer's count leaves out bosses to match the lookup,
        // which skips them too.
        const int allies =
            wearer->is_player() ? get_player_battle_rock_num() : get_computer_battle_rock_num_exceptboss();
        Rock* partner = getrock_by_owner_and_num_exceptboss(wearer->owner, RANDOMX(1, allies));
        if (partner && partner != wearer) add_buff_godarea(partner, rate);
    }
}

// The rules are independent of each other, so every one that fits the unit applies.
void raise_wards(Rock* rock, int row, int col) {
    if (rock->eq_type == EQ_GOD_AREA && !rock->is_boss) spread_god_area(rock);
    if (rock->type == R_TYPE_HERO2 && rock->eq_type == EQ_HERO2_RING) {
        const auto hasten = [haste = get_hero_eq_buf_inc_speed(rock)](Rock* ally) {
            add_buff_incspeed(ally, haste, 1);
        };
        // The neighbour walk skips the centre, so the hero needs its own call.
        hasten(rock);
        for_each_neighbour(rock->owner, row, col, hasten);
    }
    if (rock->type == R_TYPE_HERO1 && rock->eq_type == EQ_HERO1_SWORD) {
        // Covers the hero's own block and those directly above and below in its column. The hero
        // is included because the owner test accepts it.
        for (int r = row - 1; r <= row + 1; ++r) {
            Rock* ally = getrock(r, col);
            if (!ally || ally->owner != rock->owner) continue;
            add_buff_decdamage(ally, get_hero_eq_hero1_buf_reduce_damage_rate(rock), 1);
        }
    }
    if (rock->is(R_TYPE_GUARD, SUB_TYPE_GUARD_A) && roll_percent(LAND_GUARD_CHANCE)) add_buff_decdamage(rock, 30, 1);
}

// Only harmful buffs go, and only from the neighbours: the singer keeps its own.
void cleanse_neighbours(Rock* rock, int row, int col) {
    if (!rock->is(R_TYPE_MERMAID, SUB_TYPE_MERMAID_B)) return;
    show_lucky_label(rock);
    for_each_neighbour(rock->owner, row, col, [](Rock* ally) { rock_rm_all_buffs_by_side(ally, BUFF_SIDE_HARMFUL); });
}

void penalise_element(Rock* rock, int, int) {
    if (rock->is_player() && get_is_element(rock->type)) add_buff_element_declucky(rock, CROWDED_ELEMENT_PENALTY, 1);
}

}  // namespace

// The value is held within 1 to 100, so even zero or a negative one gives a haste of 1. It lasts
// one round.
void add_buff_incspeed_to_neighbours(int owner, int row, int col, int value) {
    for_each_neighbour(owner, row, col, [=](Rock* ally) { add_buff_incspeed(ally, std::clamp(value, 1, 100), 1); });
}

// Each rule finishes the whole grid before the next starts. Cleansing follows the wards, and the
// element penalty comes last, so a penalty added in this call is not cleansed again in the same
// call. The penalty starts only above the limit; exactly MAX_FULL_ASSIST_ELEMENTS is still free of
// it.
void add_or_remove_passive_buffs() {
    // A later haste replaces an earlier one, so the stronger song comes second.
    sing_haste(SUB_TYPE_MERMAID_A, 20);
    sing_haste(SUB_TYPE_MERMAID_B, 40);
    for_each_unit(roll_own_haste);
    for_each_unit(raise_wards);
    for_each_unit(cleanse_neighbours);
    if (get_player_battle_element_num() > MAX_FULL_ASSIST_ELEMENTS) for_each_unit(penalise_element);
}
