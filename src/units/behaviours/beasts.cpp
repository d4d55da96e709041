/*
 * Carries out the attacks of beasts and a few others, what some of them do after a kill, and the
 * bonuses that one of them draws from its equipment. Most attacks go straight to plain_strike; the
 * pegasus changes the power and the unicorn may blind or send lightning. The kill hooks check the
 * killer and its sub type, and some then walk the blocks around the corpse, where empty blocks and
 * allies are passed over.
 */
#include "units/behaviours/beasts.h"

#include <algorithm>

#include "battle/rules/abilities.h"
#include "battle/rules/attack.h"
#include "battle/rules/buffs.h"
#include "battle/rules/rock.h"
#include "battle/rules/stats.h"
#include "battle/rules/turns.h"
#include "battle/rules/unit_kinds.h"
#include "data/unit_ids.h"
#include "engine/log.h"
#include "units/behaviours/blocks/luck.h"
#include "units/behaviours/blocks/strikes.h"
#include "units/behaviours/lightning.h"
#include "units/behaviours/shows.h"
#include "units/equipment.h"
#include "units/extra_attributes.h"

namespace {

constexpr auto BESIDE = std::to_array<Cell>({{0, -1}, {0, 1}});
constexpr auto FRIGHTENED = std::to_array<Cell>({{0, -1}, {0, 1}, {1, 0}, {-1, 0}, {1, -1}, {1, 1}, {-1, -1}, {-1, 1}});

bool is_unicorn_sub_type_B_lightning_attack_lucky(const Rock* r) {
    return roll_luck(r, r->lucky + get_sp_lucky(r) + get_extra_lucky(r), {.bonus = -12, .cap = 80, .label = true});
}

void unicorn_sub_type_B_light_attack(const Rock* r, const Rock* target) {
    if (const auto aim = take_aim(r, target, __func__, "srcblk")) {
        light_attack(r, {.from = aim->from, .to = aim->to, .power = count_attack(r), .jumps = 2});
    }
}

// The blocks beside a target may be empty or hold an ally or a unit that is not ordinary; none of
// these is blinded.
void blind_target_if_exist_by_unicorn(const Rock* r, Cell cell) {
    Rock* unit = unit_at(cell);
    if (unit && unit->owner != r->owner && is_ordinary_unit(unit)) blind_target(unit);
}

// Blinds the target without a test, so the caller has to make sure that it is an ordinary unit.
// Sub type A also reaches the two blocks beside it.
void dazzle(const Rock* r, Rock* target, Cell target_cell) {
    blind_target(target);
    if (r->sub_type != SUB_TYPE_UNICORN_A) return;
    for (Cell cell : lay(BESIDE, target_cell)) blind_target_if_exist_by_unicorn(r, cell);
}

void dinosaur_fear_target(Cell cell, int side) {
    Rock* unit = unit_at(cell);
    // Nothing is shown for a unit that keeps its turn: the label appears only together with the
    // loss.
    if (!unit || unit->owner == side || !can_be_stunned(unit)) return;
    clear_turn(unit);
    show_effect(MLABEL_TYPE_FEAR, unit->pos_x, unit->pos_y);
}

// The pattern holds the eight blocks around the corpse and not the corpse's own.
void frighten_around(const Rock* r, Cell corpse) {
    for (Cell cell : lay(FRIGHTENED, corpse)) dinosaur_fear_target(cell, r->owner);
}

// Answers 0 for null, another sub type or no equipment. A level above EQ_MAX_LEVEL counts as none
// and is not lowered to the maximum.
int armed_rock_eq_level(const Rock* r, const char* routine) {
    if (!has_input(routine, r)) return 0;
    const bool armed = r->sub_type == SUB_TYPE_ROCKMAN_A && r->eq_type != EQ_NO;
    return armed && r->eq_lv <= EQ_MAX_LEVEL ? r->eq_lv : 0;
}

}  // namespace

void anubis_attack(Rock* r, Rock* target) { plain_strike(r, target); }
void bear_attack(Rock* r, Rock* target) { plain_strike(r, target); }
void dinosaur_attack(Rock* r, Rock* target) { plain_strike(r, target); }
void rockman_attack(Rock* r, Rock* target) { plain_strike(r, target); }
void sand_attack(Rock* r, Rock* target) { plain_strike(r, target); }
void scorpion_attack(Rock* r, Rock* target) { plain_strike(r, target); }
void slime_attack(Rock* r, Rock* target) { plain_strike(r, target); }
void snake_attack(Rock* r, Rock* target) { plain_strike(r, target); }
void wolf_attack(Rock* r, Rock* target) { plain_strike(r, target); }

void pegasus_attack(Rock* r, Rock* target) {
    // Reads the target before any helper can check it, so it must not be null. A range above 1
    // doubles the power: 40 becomes 80.
    const bool ranged = target->attack_range > 1;
    if (ranged) show_lucky_label(r);
    const int power = count_attack(r) * (ranged ? 2 : 1);
    strike_with(r, target, {.kind = UFO_FAKE_PHY, .power = power, .sound = true}, "dullaron_attack");
}

void unicorn_attack(Rock* r, Rock* target) {
    if (!r || !target) {
        engine::log("Error, unicorn_attack input param is null\n");
        return;
    }
    const auto to = aim_at(r, target, __func__);
    if (!to) return;
    // The sub type is tested before the roll, so other unicorns never roll for lightning. A lucky
    // roll replaces the plain strike and the dazzling.
    if (r->sub_type == SUB_TYPE_UNICORN_B && is_unicorn_sub_type_B_lightning_attack_lucky(r)) {
        unicorn_sub_type_B_light_attack(r, target);
        return;
    }
    // Dazzling comes on top of the strike and is done before it; the luck is asked only for a
    // target that can be dazzled.
    if (is_ordinary_unit(target) && is_lucky(r)) dazzle(r, target, *to);
    plain_strike(r, target);
}

void anubis_sub_type_B_kill_target(Rock* r) {
    if (has_killer(__func__, r) && r->sub_type == SUB_TYPE_ANUBIS_B) stack_attack_buff(r, 30, 900);
}

void dinosaur_sub_type_A_OR_B_kill_target(Rock* r, int col, int row) {
    if (!has_killer(__func__, r)) return;
    if (r->sub_type != SUB_TYPE_DINOSAUR_A && r->sub_type != SUB_TYPE_DINOSAUR_B) return;
    // With a count_str of 300 the gain is 60 if iskey is set and 150 otherwise.
    vampire_get_life_after_attack(r, count_str(r) / (r->iskey ? 5 : 2), 0);
    inc_turn(r);
    // The hook gets the column first, but a Cell is built from the row first.
    if (r->sub_type == SUB_TYPE_DINOSAUR_B) frighten_around(r, {row, col});
}

void wolf_sub_type_A_kill_target(Rock* r, int col, int row) {
    // The roll stands last, so it is made only for a valid kill by sub type A.
    if (has_killer(__func__, r) && r->sub_type == SUB_TYPE_WOLF_A && is_lucky(r)) frighten_around(r, {row, col});
}

int get_rockman_sub_type_A_def_from_eq(const Rock* r) { return 2 * armed_rock_eq_level(r, __func__); }

// Level 3 gives 27 here, and 6 in the defence above; without usable equipment both are 0.
int get_rockman_sub_type_A_crit_rate_from_eq(const Rock* r) { return 9 * armed_rock_eq_level(r, __func__); }
