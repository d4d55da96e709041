/*
 * Declares the buff kinds, the slot that holds one buff, and the functions that give, read, renew
 * and remove buffs on a unit. The add_buff functions fix or limit the numbers for their kind and
 * end in rock_add_buff, while the get_buffs functions return 0 for a null unit or a buff that
 * isn't there. Turns pass only when rock_reduce_all_buffs_one_turn is called.
 */
#pragma once

class Buff_Sprite;
class Rock;

// The values index BUFF_KINDS, so a kind inserted in the middle shifts the entries after it.
enum BuffType : int {
    // Also marks an empty slot, which is why it is no valid kind to give.
    BUFF_TYPE_NONE = 0,
    BUFF_TYPE_GODAREA,
    BUFF_TYPE_CUTDEF,
    BUFF_TYPE_INCFIRE,
    BUFF_TYPE_INCLIGHT,
    BUFF_TYPE_DECSPEED,
    BUFF_TYPE_INCSPEED,
    BUFF_TYPE_INCWATER,
    BUFF_TYPE_INCARROW,
    BUFF_TYPE_DECMAGIC,
    BUFF_TYPE_DECDAMAGE,
    BUFF_TYPE_DECATTACK,
    BUFF_TYPE_INCATTACK,
    BUFF_TYPE_ELEMENT_DECLUCKY,
    BUFF_TYPE_INCGEMS,
    BUFF_TYPE_SIVLERARROW_1,
    // Not given directly: rock_refill_buff_turns puts it in place of the first mark.
    BUFF_TYPE_SIVLERARROW_2,
    // One past the last kind, so it must stay at the end.
    BUFF_TYPE_COUNT
};

// Accepts 1 to 16; both 0 and BUFF_TYPE_COUNT, 17, fail.
constexpr bool is_buff_type(int type) { return type > BUFF_TYPE_NONE && type < BUFF_TYPE_COUNT; }

enum BuffSide : int { BUFF_SIDE_HARMFUL = 1, BUFF_SIDE_HELPFUL = 2 };

inline constexpr int MAX_BUFFS = 4;

// The sprite (battle/view/buff_sprite.h) carries the buff's value and its turns left.
struct BuffSlot {
    // Goes with a null sprite. Setting one without the other would make a slot look empty to some
    // functions and filled to others.
    int buff_type = BUFF_TYPE_NONE;
    // Owned by the slot and freed when the buff is taken away.
    Buff_Sprite* buf_sprite = nullptr;
};

// Giving a kind that the unit already carries replaces its value and turns; a fifth kind is refused.
void add_buff_cutdef(Rock* rock, int value);
// Where a function takes turns, a count below 1 becomes 1.
void add_buff_incfire(Rock* rock, int value, int turns);
void add_buff_inclight(Rock* rock);
void add_buff_decspeed(Rock* rock, int value);
void add_buff_incspeed(Rock* rock, int value, int turns);
void add_buff_incwater(Rock* rock, int value);
void add_buff_incarrow(Rock* rock, int value);
void add_buff_decmagic(Rock* rock, int value);
void add_buff_decdamage(Rock* rock, int value, int turns);
void add_buff_decattack(Rock* rock, int value, int turns);
void add_buff_incattack(Rock* rock, int value, int turns);
void add_buff_element_declucky(Rock* rock, int value, int turns);
void add_buff_incgems(Rock* rock, int value, int turns);
// The mark cycles with each call: first mark, second mark, none.
void add_buff_silverarrow(Rock* rock);
void add_buff_godarea(Rock* rock, int value);
void add_increase_speed_buff_if_lucky(Rock* rock, int value);
void add_buff_incspeed_to_neighbours(int owner, int row, int col, int value);

int get_buffs_godarea_dec_damage_rate(const Rock* rock);
int get_buffs_reduce_def_rate(const Rock* rock);
int get_buffs_inc_fire_rate(const Rock* rock);
int get_buffs_inc_light_rate(const Rock* rock);
int get_buffs_inc_water_rate(const Rock* rock);
int get_buffs_inc_arrow_rate(const Rock* rock);
int get_buffs_dec_magic_rate(const Rock* rock);
int get_buffs_dec_damage_rate(const Rock* rock);
int get_buffs_dec_attack_rate(const Rock* rock);
int get_buffs_inc_attack_rate(const Rock* rock);
int get_buffs_element_declucky_rate(const Rock* rock);
int get_buffs_inc_gems_value(const Rock* rock);
int get_buffs_change_speed_value(const Rock* rock);
int get_buffs_change_speed_rate(const Rock* rock);  // Zero or negative.

void rock_add_buff(Rock* rock, int buff_type, Buff_Sprite* sprite);
// False means that the unit doesn't hold the kind or that the input was refused, and nothing has
// changed.
bool rock_refill_buff_turns(Rock* rock, int buff_type, int keep_turns, int value);
bool rock_check_buff(const Rock* rock, int buff_type);
void rock_reduce_all_buffs_one_turn(Rock* rock);
void rock_rm_all_buffs(Rock* rock);
void rock_rm_all_buffs_by_side(Rock* rock, int buff_side);
void rock_list_all_buffs(const Rock* rock);
int rock_count_debuff_num(const Rock* rock);
bool rock_can_not_be_controled(const Rock* rock);

// The one-round buffs that units and equipment give at the start of every round.
void add_or_remove_passive_buffs();

const char* get_buf_instruction(int buff_type);
