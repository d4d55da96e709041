/*
 * Gives, renews, reads and takes away the timed effects that a unit carries in a fixed array of
 * slots. A giver builds a sprite and hands it to rock_add_buff, which renews a kind already held
 * or places the sprite in an empty slot. The getters look a kind up by its slot and read the
 * number from its sprite. The turn countdown empties slots in place, so gaps may lie between
 * filled ones. Slot type, sprite pointer and bufs_cur_num must change together, because some
 * functions search by type, some test the pointer and buff_value relies on the counter.
 */
#include "battle/rules/buffs.h"

#include <algorithm>

#include "battle/rules/attack.h"
#include "battle/rules/rock.h"
#include "battle/rules/unit_kinds.h"
#include "battle/view/buff_sprite.h"
#include "data/buff_kinds.h"
#include "engine/log.h"
#include "shell/ui/lang.h"

namespace {

// Shared by both marks, so the second one starts a full countdown of its own.
constexpr int SILVER_ARROW_TURNS = 2;

// Logs under the caller's name, so that a null unit can be traced to the function that received
// it.
bool check_unit(const Rock* rock, const char* caller) {
    if (!rock) engine::log("Error, %s, r is null\n", caller);
    return rock != nullptr;
}

// The first slot of that kind, or null; BUFF_TYPE_NONE finds an empty one.
auto* find_slot(auto* rock, int buff_type) {
    // The slot's constness follows the rock's, so one search serves the getters and the functions
    // that change slots.
    const auto slot = std::ranges::find(rock->buffs, buff_type, &BuffSlot::buff_type);
    return slot == rock->buffs.end() ? nullptr : &*slot;
}

// The slot must be empty and an element of rock->buffs: the old pointer is overwritten without
// being freed, and the index is the distance from the array's start, 2 for the third slot.
void fill_slot(Rock* rock, BuffSlot& slot, Buff_Sprite* sprite) {
    slot = {sprite->buff_type, sprite};
    ++rock->bufs_cur_num;
    sprite->show_on(*rock, static_cast<int>(&slot - rock->buffs.data()));
}

// Frees the sprite while the slot still holds its pointer, then resets the type to BUFF_TYPE_NONE,
// which lets find_slot offer the slot again. The other slots don't move, so a loop over the array
// may call this.
void empty_slot(Rock* rock, BuffSlot& slot) {
    free_bufs(slot.buf_sprite, true);
    slot = {};
    --rock->bufs_cur_num;
}

// The new sprite is in no slot yet; rock_add_buff or fill_slot has to place it.
Buff_Sprite* make_buff(int buff_type, int value, int turns) {
    Buff_Sprite* sprite = alloc_bufs(buff_type);
    sprite->set_value(value);
    sprite->set_keep_turns(turns);
    return sprite;
}

// The unit is checked before make_buff runs, so no sprite is allocated for a null unit.
void give(Rock* rock, BuffType buff_type, int value, int turns, const char* caller) {
    if (check_unit(rock, caller)) rock_add_buff(rock, buff_type, make_buff(buff_type, value, turns));
}

// Raises a value of -5 to 0 and a turn count of 0 to 1. Negative turns would otherwise be refused
// by rock_refill_buff_turns.
void give_clamped(Rock* rock, BuffType buff_type, int value, int turns, const char* caller) {
    give(rock, buff_type, std::max(value, 0), std::max(turns, 1), caller);
}

// A missing buff and one whose value is 0 read the same. Use rock_check_buff where the difference
// matters.
int buff_value(const Rock* rock, BuffType buff_type) {
    if (!rock || rock->bufs_cur_num == 0) return 0;
    const BuffSlot* slot = find_slot(rock, buff_type);
    return slot ? slot->buf_sprite->value : 0;
}

}  // namespace

// Drops the pointers without freeing the sprites, so a unit that has buffs must go through
// rock_rm_all_buffs instead.
void Rock::init_buffs() {
    buffs = {};
    bufs_cur_num = 0;
}

// The turns given here are countdown steps: 1 ends at the next rock_reduce_all_buffs_one_turn,
// while 3 outlasts two of them.
void add_buff_godarea(Rock* rock, int value) { give(rock, BUFF_TYPE_GODAREA, value, 1, __func__); }
// A value of 130 is stored as 100 and -10 as 0.
void add_buff_cutdef(Rock* rock, int value) { give(rock, BUFF_TYPE_CUTDEF, std::clamp(value, 0, 100), 2, __func__); }
void add_buff_inclight(Rock* rock) { give(rock, BUFF_TYPE_INCLIGHT, 20, 3, __func__); }
void add_buff_incwater(Rock* rock, int value) { give(rock, BUFF_TYPE_INCWATER, value, 2, __func__); }
void add_buff_incarrow(Rock* rock, int value) { give(rock, BUFF_TYPE_INCARROW, value, 3, __func__); }
void add_buff_decmagic(Rock* rock, int value) { give_clamped(rock, BUFF_TYPE_DECMAGIC, value, 4, __func__); }
// Asks for the first mark each time; rock_add_buff decides from what the unit holds whether the
// result is the first mark, the second or none. The value is 0 because the mark counts by being
// there.
void add_buff_silverarrow(Rock* rock) { give(rock, BUFF_TYPE_SIVLERARROW_1, 0, SILVER_ARROW_TURNS, __func__); }

void add_buff_incfire(Rock* rock, int value, int turns) {
    // This only reports the bad count; the buff is still given, for one turn.
    if (turns < 1) engine::log("Error, add_buff_incfire, keep_turn < 1\n");
    give_clamped(rock, BUFF_TYPE_INCFIRE, value, turns, __func__);
}

void add_buff_decspeed(Rock* rock, int value) {
    // Refused without a log. A null unit passes this test so that give can report it.
    if (rock && rock_can_not_be_controled(rock)) return;
    give(rock, BUFF_TYPE_DECSPEED, value, 2, __func__);
}

void add_buff_incspeed(Rock* rock, int value, int turns) {
    give_clamped(rock, BUFF_TYPE_INCSPEED, value, turns, __func__);
}
void add_buff_decdamage(Rock* rock, int value, int turns) {
    give_clamped(rock, BUFF_TYPE_DECDAMAGE, value, turns, __func__);
}
void add_buff_decattack(Rock* rock, int value, int turns) {
    give_clamped(rock, BUFF_TYPE_DECATTACK, value, turns, __func__);
}
void add_buff_incattack(Rock* rock, int value, int turns) {
    give_clamped(rock, BUFF_TYPE_INCATTACK, value, turns, __func__);
}
void add_buff_element_declucky(Rock* rock, int value, int turns) {
    give_clamped(rock, BUFF_TYPE_ELEMENT_DECLUCKY, value, turns, __func__);
}

void add_buff_incgems(Rock* rock, int value, int turns) {
    // A null unit goes on to give, which logs it; a unit of another type is turned away here.
    if (rock && rock->type != R_TYPE_GOBLIN) {
        engine::log("Error, add_buff_incgems, r is not GOBLIN\n");
        return;
    }
    give_clamped(rock, BUFF_TYPE_INCGEMS, value, turns, __func__);
}

void add_increase_speed_buff_if_lucky(Rock* rock, int value) {
    if (!rock) {
        engine::log("Error, add_increase_speed_buff_if_lucky r is null\n");
    } else if (is_lucky(rock)) {
        // Lasts one turn and adds at least 1, even when the value passed in is 0 or negative.
        add_buff_incspeed(rock, std::max(value, 1), 1);
    }
}

int get_buffs_godarea_dec_damage_rate(const Rock* rock) { return buff_value(rock, BUFF_TYPE_GODAREA); }
int get_buffs_reduce_def_rate(const Rock* rock) { return buff_value(rock, BUFF_TYPE_CUTDEF); }
int get_buffs_inc_fire_rate(const Rock* rock) { return buff_value(rock, BUFF_TYPE_INCFIRE); }
int get_buffs_inc_light_rate(const Rock* rock) { return buff_value(rock, BUFF_TYPE_INCLIGHT); }
int get_buffs_inc_water_rate(const Rock* rock) { return buff_value(rock, BUFF_TYPE_INCWATER); }
int get_buffs_inc_arrow_rate(const Rock* rock) { return buff_value(rock, BUFF_TYPE_INCARROW); }
int get_buffs_dec_magic_rate(const Rock* rock) { return buff_value(rock, BUFF_TYPE_DECMAGIC); }
int get_buffs_dec_damage_rate(const Rock* rock) { return buff_value(rock, BUFF_TYPE_DECDAMAGE); }
int get_buffs_dec_attack_rate(const Rock* rock) { return buff_value(rock, BUFF_TYPE_DECATTACK); }
int get_buffs_element_declucky_rate(const Rock* rock) { return buff_value(rock, BUFF_TYPE_ELEMENT_DECLUCKY); }
int get_buffs_change_speed_value(const Rock* rock) { return buff_value(rock, BUFF_TYPE_INCSPEED); }
// A stored slowdown of 30 reads as -30. The speed-up is a kind of its own, so a unit can hold both
// and neither getter sees the other.
int get_buffs_change_speed_rate(const Rock* rock) { return -buff_value(rock, BUFF_TYPE_DECSPEED); }

// The buff counts for these two kinds of unit alone. On another unit it still takes up a slot but
// reads as 0.
int get_buffs_inc_attack_rate(const Rock* rock) {
    const bool grows_by_kills = rock && (rock->type == R_TYPE_NINJA || rock->is(R_TYPE_ANUBIS, SUB_TYPE_ANUBIS_B));
    return grows_by_kills ? buff_value(rock, BUFF_TYPE_INCATTACK) : 0;
}

int get_buffs_inc_gems_value(const Rock* rock) {
    return rock && rock->type == R_TYPE_GOBLIN ? buff_value(rock, BUFF_TYPE_INCGEMS) : 0;
}

// Once the input checks pass, this function owns the sprite: it ends up in a slot or is freed at
// the bottom. Callers must not use it afterwards.
void rock_add_buff(Rock* rock, int buff_type, Buff_Sprite* sprite) {
    if (!rock || !sprite) {
        engine::log("Error, rock_add_buf input param is null\n");
        return;
    }
    if (!is_buff_type(buff_type)) {
        engine::log("Error, rock_add_buf, buf_type out of range\n");
        return;
    }
    if (sprite->buff_type != buff_type) {
        engine::log("Error, rock_add_buf, _buf_type != _buf_sprite->buff_type\n");
        return;
    }

    // Looked up before the refill, which searches for the first mark and would miss the second.
    // Without this step a third arrow would put a first mark beside the second one instead of
    // clearing it.
    BuffSlot* second_mark = buff_type == BUFF_TYPE_SIVLERARROW_1 ? find_slot(rock, BUFF_TYPE_SIVLERARROW_2) : nullptr;
    if (second_mark) {
        empty_slot(rock, *second_mark);
    } else if (!rock_refill_buff_turns(rock, buff_type, sprite->keep_turns, sprite->value)) {
        // Reached when the refill changed nothing, which for valid turns means that the unit
        // doesn't hold this kind yet.
        if (BuffSlot* free_slot = find_slot(rock, BUFF_TYPE_NONE)) {
            fill_slot(rock, *free_slot, sprite);
            return;
        }
        engine::log("Add buf fail. Buf number reachmax.\n");
    }
    // The second mark was cleared, an existing buff took over the numbers, or no slot was free.
    // This sprite was never placed in a slot, hence false, where sprites taken out of slots are
    // freed with true.
    free_bufs(sprite, false);
}

// Returns true when the unit already held the kind. The new numbers replace the old ones even if
// they are weaker: 20 for 3 turns followed by 10 for 1 turn leaves 10 for 1 turn.
bool rock_refill_buff_turns(Rock* rock, int buff_type, int keep_turns, int value) {
    if (!rock || !is_buff_type(buff_type) || keep_turns < 0) {
        engine::log("Error, rock_refill_buff_turns, r is null or buf_type, new_turn out of range\n");
        return false;
    }
    BuffSlot* slot = find_slot(rock, buff_type);
    if (!slot) return false;
    if (buff_type == BUFF_TYPE_SIVLERARROW_1) {
        // Turns the first mark into the second in the same slot, ignoring the turns and value
        // passed in. Emptying first frees the old sprite and keeps bufs_cur_num level, one down
        // and one up.
        empty_slot(rock, *slot);
        fill_slot(rock, *slot, make_buff(BUFF_TYPE_SIVLERARROW_2, 0, SILVER_ARROW_TURNS));
    } else {
        slot->buf_sprite->set_keep_turns(keep_turns);
        slot->buf_sprite->set_value(value);
    }
    return true;
}

// The two arrow marks are separate kinds, so a unit with the second mark gives false for the
// first.
bool rock_check_buff(const Rock* rock, int buff_type) {
    if (!rock || !is_buff_type(buff_type)) {
        engine::log("Error, rock_check_buff, r is null or buf_type out of range\n");
        return false;
    }
    return find_slot(rock, buff_type) != nullptr;
}

void rock_reduce_all_buffs_one_turn(Rock* rock) {
    if (!check_unit(rock, __func__)) return;
    for (BuffSlot& slot : rock->buffs) {
        if (!slot.buf_sprite) continue;
        // Counts down before testing: a buff with 2 turns stays at 1 after this call and is
        // cleared by the next.
        if (--slot.buf_sprite->keep_turns > 0) {
            engine::log("r->type=%s, buf_turn=%d\n", get_rockname(rock->type), slot.buf_sprite->keep_turns);
        } else {
            empty_slot(rock, slot);
            engine::log("r->type=%s, a buf is clear\n", get_rockname(rock->type));
        }
    }
}

// Frees the sprites first, because init_buffs then wipes the pointers and the counter in one go.
void rock_rm_all_buffs(Rock* rock) {
    if (!check_unit(rock, "rock_rm_buf")) return;
    for (const BuffSlot& slot : rock->buffs) {
        if (slot.buf_sprite) free_bufs(slot.buf_sprite, true);
    }
    rock->init_buffs();
}

void rock_rm_all_buffs_by_side(Rock* rock, int buff_side) {
    if (!check_unit(rock, __func__)) return;
    // An unknown side is reported instead of silently matching nothing.
    if (buff_side != BUFF_SIDE_HARMFUL && buff_side != BUFF_SIDE_HELPFUL) {
        engine::log("Error, rock_rm_all_buffs_by_side, buff_side out of range\n");
        return;
    }
    for (BuffSlot& slot : rock->buffs) {
        if (slot.buf_sprite && slot.buf_sprite->buff_side == buff_side) empty_slot(rock, slot);
    }
}

void rock_list_all_buffs(const Rock* rock) {
    if (!check_unit(rock, __func__)) return;
    engine::log("rockname is %s,bufs_num:%d,buffs list:\n", get_rockname(rock->type), rock->bufs_cur_num);
    for (const BuffSlot& slot : rock->buffs) {
        if (!slot.buf_sprite) continue;
        engine::log("------buff_type:%d, buff_value:%d, keep_turns:%d\n", slot.buff_type, slot.buf_sprite->value,
                    slot.buf_sprite->keep_turns);
    }
}

// Counts slots, not turns or strength, and gives 0 for a null unit.
int rock_count_debuff_num(const Rock* rock) {
    if (!check_unit(rock, __func__)) return 0;
    return static_cast<int>(std::ranges::count_if(rock->buffs, [](const BuffSlot& slot) {
        return slot.buf_sprite && slot.buf_sprite->buff_side == BUFF_SIDE_HARMFUL;
    }));
}

// Decided by variant alone. add_buff_decspeed uses it to keep slowdowns off these units.
bool rock_can_not_be_controled(const Rock* rock) {
    if (!rock) {
        engine::log("Error, rock_can_not_be_controled r is null\n");
        return false;
    }
    return rock->sub_type == SUB_TYPE_SERAPHIM_A || rock->sub_type == SUB_TYPE_SERAPHIM_B;
}

// The range check guards the index into BUFF_KINDS. BUFF_TYPE_NONE is refused as well, so callers
// must be ready for null.
const char* get_buf_instruction(int buff_type) {
    if (!is_buff_type(buff_type)) {
        engine::log("Error, get_buf_instruction buff_type out of range\n");
        return nullptr;
    }
    return g_lang_txt[BUFF_KINDS[buff_type].text];
}
