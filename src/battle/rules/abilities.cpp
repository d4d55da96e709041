/*
 * Decides which abilities a unit may have, rolls one for a new unit and tells what each is worth
 * in battle. create_sp_map fills two shared tables, and must run before either is read: the
 * ability records by id, and for each unit type its slots, which point into those records. Rolls
 * and changes of ability go through the slots of the unit's type, while the bonus and yes-or-no
 * queries look only at the id stored on the unit.
 */
#include "battle/rules/abilities.h"

#include <algorithm>

#include "battle/rules/percent.h"
#include "battle/rules/rock.h"
#include "engine/log.h"
#include "shell/ui/lang.h"
#include "shell/ui/random.h"
#include "units/unit_types.h"

std::array<SP_INFO, SP_COUNT> sp_map;
std::array<SpCandidates, R_TYPE_MAX + 1> possible_sp;

namespace {

// The birth roll picks one of this many slots, of which only the first SP_SLOTS exist.
constexpr int BIRTH_ROLL_SLOTS = 56;
// The part of the harm that still gets through, so a matching resistance takes off 28 percent.
constexpr int RESISTED_HARM_PERCENT = 72;

static_assert(TXT_SP_BLESS - TXT_SP_STR == SP_BLESS && TXT_SP_BLESS_INFO - TXT_SP_STR_INFO == SP_BLESS,
              "the abilities' texts follow the order of their ids");

// A text is found by adding the ability's id to the first text's id, so names and descriptions
// must each stand in the order of SpType. The records keep pointers to the texts, not copies.
void create_sp_txt() {
    for (int id = 0; id < SP_COUNT; ++id) {
        sp_map[id] = {id, g_lang_txt[TXT_SP_STR + id], g_lang_txt[TXT_SP_STR_INFO + id]};
    }
}

// Turns the ids in the unit-type table into pointers; an id outside the range, such as SP_NONE,
// becomes null, an empty slot. The pointers stay good when create_sp_txt fills the records
// afterwards, because sp_map never moves.
void init_possible_sp() {
    for (int type = 0; type <= R_TYPE_MAX; ++type) {
        std::ranges::transform(r_info[type].possible_sp, possible_sp[type].begin(), get_sp_by_sptype);
    }
}

// A slot past the last one is a normal request here: it is how a birth roll comes out as no
// ability. The slot must not be negative.
int sp_in_slot(int unit_type, int slot) {
    if (!is_valid_rock_type(unit_type) || slot >= SP_SLOTS) return SP_NONE;
    const SP_INFO* ability = possible_sp[unit_type][slot];
    return ability ? ability->sp_type : SP_NONE;
}

// SP_NONE would match an empty slot, so reset_sp turns away ids without a record before it asks.
bool offers_sp(int unit_type, int sp_type) {
    for (int slot = 0; slot < SP_SLOTS; ++slot) {
        if (sp_in_slot(unit_type, slot) == sp_type) return true;
    }
    return false;
}

bool has_sp(const Rock* rock, SpType ability) { return rock && rock->sp_type == ability; }
int sp_bonus(const Rock* rock, SpType ability, int bonus) { return has_sp(rock, ability) ? bonus : 0; }

}  // namespace

void create_sp_map() {
    init_possible_sp();
    create_sp_txt();
    engine::log("create_sp_map\n");
}

const SP_INFO* get_sp_by_sptype(int sp_type) { return sp_type >= 0 && sp_type < SP_COUNT ? &sp_map[sp_type] : nullptr; }

// Draws 0 to 10 name a slot and 11 to 55 give SP_NONE, so a type with all slots filled gets an
// ability 11 times in 56.
int get_sp_type(int unit_type) { return sp_in_slot(unit_type, RANDOMX(0, BIRTH_ROLL_SLOTS - 1)); }
// The draw stays within the real slots, but an empty one still gives SP_NONE.
int get_sp_type_must_success(int unit_type) { return sp_in_slot(unit_type, RANDOMX(0, SP_SLOTS - 1)); }
bool if_has_sp(const Rock* rock) { return rock && get_sp_by_sptype(rock->sp_type); }

void reset_sp(Rock* rock, int sp_type) {
    if (!rock) {
        engine::log("Error, reset_sp r is null\n");
    } else if (!get_sp_by_sptype(sp_type)) {
        engine::log("Error,reset_sp, dst_sp_type out of range!\n");
    } else if (!offers_sp(rock->type, sp_type)) {
        engine::log("Error.rock type %d, do not has sp_type %d\n", rock->type, sp_type);
    } else {
        rock->sp_type = sp_type;
    }
}

int get_sp_str(const Rock* rock) { return sp_bonus(rock, SP_STR, 25); }
int get_sp_attack(const Rock* rock) { return sp_bonus(rock, SP_ATTACK, 25); }
int get_sp_extra_range(const Rock* rock) { return sp_bonus(rock, SP_EXTRA_RANGE, 1); }
int get_sp_int(const Rock* rock) { return sp_bonus(rock, SP_INT, 40); }
int get_sp_speed(const Rock* rock) { return sp_bonus(rock, SP_SPEED, 25); }
int get_sp_crit(const Rock* rock) { return sp_bonus(rock, SP_CRIT, 30); }
int get_sp_lucky(const Rock* rock) { return sp_bonus(rock, SP_LUCKY, 13); }
int get_sp_def(const Rock* rock) { return sp_bonus(rock, SP_DEF, 8); }

bool has_sp_def_magic(const Rock* rock) { return has_sp(rock, SP_DEF_MAGIC); }
bool has_sp_def_phy(const Rock* rock) { return has_sp(rock, SP_DEF_PHY); }
bool has_sp_recover(const Rock* rock) { return has_sp(rock, SP_RECOVER); }
bool has_sp_scholar(const Rock* rock) { return has_sp(rock, SP_SCHOLAR); }
bool has_sp_wealth(const Rock* rock) { return has_sp(rock, SP_WEALTH); }
bool has_sp_bless(const Rock* rock) { return has_sp(rock, SP_BLESS); }

int sp_harm_reduce_count(const Rock* target, int attack_type, int amount) {
    if (!target) {
        engine::log("error sp_harm_reduce_count r is null\n");
        return amount;
    }
    // Each resistance answers only its own kind of attack, and any other attack type passes in
    // full. A magic hit of 100 on a unit with SP_DEF_MAGIC comes to 72.
    const bool resisted = (attack_type == ATTACK_TYPE_MAGIC && has_sp_def_magic(target)) ||
                          (attack_type == ATTACK_TYPE_PHY && has_sp_def_phy(target));
    return resisted ? percent_of(amount, RESISTED_HARM_PERCENT) : amount;
}
