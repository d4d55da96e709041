/*
 * Counts the actions a unit has left in the round and picks who acts next. `reset_turn` deals them
 * by rolls, `cost_turn` and `clear_turn` take them away, and `get_fastest_rock` looks only at
 * units that still have some. A drag goes through `queue_change`, which clears both units unless
 * their type or an active speed buff spares them.
 */
#include "battle/rules/turns.h"

#include <algorithm>

#include "battle/rules/attack.h"
#include "battle/rules/buffs.h"
#include "battle/rules/grid.h"
#include "battle/rules/rock.h"
#include "battle/rules/roster.h"
#include "battle/rules/stats.h"
#include "data/variant_bonuses.h"
#include "units/equipment.h"

namespace {

// Without a hero, or without the cup on a R_TYPE_HERO3, the chance is 33.
int guinevere_second_action_chance() {
    const Rock* hero = get_cur_hero_from_slot();
    return hero && hero->type == R_TYPE_HERO3 && hero->eq_type == EQ_HERO3_CUP ? 80 : 33;
}

bool starts_with_two_actions(const Rock* rock) {
    // This returns whatever the roll gives, so a failed roll never falls through to the sub-type
    // cases below.
    if (rock->type == R_TYPE_HERO3 || get_inspire(rock) == R_TYPE_HERO3) {
        return roll_percent(guinevere_second_action_chance());
    }
    switch (rock->sub_type) {
        case SUB_TYPE_MAGIC_LIGHT_A: return is_lucky_without_label(rock);
        case SUB_TYPE_BOREAS_A: return roll_percent(30);
        case SUB_TYPE_BOREAS_B:
        case SUB_TYPE_SERAPHIM_B: return true;
        default: return false;
    }
}

bool keeps_actions_when_dragged(const Rock* rock) {
    if (rock->type == R_TYPE_SAMURAI || rock->type == R_TYPE_ZOMBIE || rock->type == R_TYPE_ASSASSIN) return true;
    switch (rock->sub_type) {
        case SUB_TYPE_MAGIC_LIGHT_B:
        case SUB_TYPE_THOR_A:
        case SUB_TYPE_THOR_B: return get_buffs_change_speed_value(rock) > 0;
        default: return variant_bonus(rock->sub_type).free_action;
    }
}

}  // namespace

bool if_has_turn(const Rock* rock) { return rock && rock->turn > 0; }

void inc_turn(Rock* rock) {
    if (rock) ++rock->turn;
}

void cost_turn(Rock* rock) {
    if (rock) rock->turn = std::max(rock->turn - 1, 0);
}

void clear_turn(Rock* rock) {
    if (rock) rock->turn = 0;
}

void reset_turn(Rock* rock) {
    if (!rock) return;
    // Assigns rather than adds, so actions left from the last round are lost. The two rolls below
    // then stack on top.
    rock->turn = starts_with_two_actions(rock) ? 2 : 1;
    if (roll_if_possible(get_hero_eq_move_twice_rate(rock))) ++rock->turn;
    if (rock->is(R_TYPE_PRIEST, SUB_TYPE_PRIEST_A) && is_lucky_without_label(rock)) ++rock->turn;
}

Rock* get_fastest_rock() {
    Rock* fastest = nullptr;
    int top_speed = -1;
    for (const ScreenBlock& block : screen_block) {
        if (!if_has_turn(block.rock)) continue;
        // The strict comparison keeps the first unit found on equal speeds, and starting from -1
        // lets a speed of 0 be picked.
        if (const int speed = count_speed(block.rock); speed > top_speed) {
            top_speed = speed;
            fastest = block.rock;
        }
    }
    return fastest;
}

void queue_change(int src_row, int src_col, int dst_row, int dst_col) {
    queue_change_rock(getrock(src_row, src_col));
    queue_change_rock(getrock(dst_row, dst_col));
}

void queue_change_rock(Rock* rock) {
    if (rock && !keeps_actions_when_dragged(rock)) clear_turn(rock);
}
