#pragma once

#include <array>

class Rock;

enum EqType : int {
    EQ_NO = 0,
    EQ_ARMY_SWORD,
    EQ_BROKEN_STEEL,
    EQ_RED_SKY,
    EQ_KILLING_LANCE,
    EQ_WIND_BLESS,
    EQ_CRACK_GOD,
    EQ_THUNDER_RING,
    EQ_DIVINE_BOOTS,
    EQ_THREE_FORCE,
    EQ_FATE_BLADE,
    EQ_COAT_ARMOR,
    EQ_IRON_ARMOR,
    EQ_BLESSED_ARMOR,
    EQ_DRAGON_BLOOD,
    EQ_QUADRUPOLE_SHIELD,
    EQ_HEAVEN_PROTECT,
    EQ_GOD_AREA,
    EQ_PRIEST_BOOTS,
    EQ_ATHENA_SHIELD,
    EQ_ATHENA_STAFF,
    EQ_SIVLER_ARROW,
    EQ_PRAY_BOOK,
    EQ_HERO2_RING,
    EQ_HERO1_SWORD,
    EQ_HERO3_CUP,
    EQ_HERO4_BOW,
    EQ_HERO5_DARKCUP,
    EQ_NINJA_BLADE,
    EQ_COUNT
};

constexpr bool is_eq_type(int eq) { return eq > EQ_NO && eq < EQ_COUNT; }

inline constexpr int EQ_MAX_LEVEL = 9;

// Worth base + step * level; an item lacks the effects whose base is 0.
struct EqEffect {
    int base = 0;
    int step = 0;
};

struct EQ_INFO {
    int eq_type = EQ_NO;
    int ev = 0;  // The item's grade, 1..10.
    const char* name_txt = nullptr;
    const char* ico = nullptr;
    const char* instruction_txt = nullptr;
    int price = 0;  // In gems.
    EqEffect attack_rate{};
    EqEffect critical_rate{};
    int attack_range = 0;  // For archers only, at any level.
    EqEffect str_rate{};
    EqEffect speed{};
    EqEffect intel{};
    EqEffect real_damage_rate{};
    EqEffect sivler_arrow_damage_rate{};
    EqEffect thunder_rate{};
    EqEffect move_twice_rate{};
    EqEffect block_damage_rate{};
    EqEffect convert_rate{};
    EqEffect convert_life_rate{};
    EqEffect reduce_magic_damage_rate{};
    EqEffect buf_inc_speed{};
    EqEffect god_area_reduce_rate{};
    EqEffect athena_reduce_rate{};
    EqEffect athena_blackmagic_rate{};
    EqEffect hero1_buf_reduce_damage_rate{};
    EqEffect hero3_buf_reduce_damage_rate{};
    EqEffect inc_arrow_damage_rate{};
    EqEffect inc_cut_def_rate{};
    EqEffect dodge_rate{};
};

// By EQ_* id; row 0 is empty.
extern std::array<EQ_INFO, EQ_COUNT> eq_info;
// Needs the language texts and the price table.
void init_all_eq_info();

// Null or 0 for an id that is no item.
const char* get_eq_ico(int eq);
const char* get_eq_name(int eq);
const char* get_eq_instruction(int eq);
int get_eq_price(int eq);
int get_eq_ev(int eq);
// The items with which Arthur draws the enemy's attacks on himself.
bool get_is_hero1_def_eq(int eq);

// The item starts at level 0. The two archer items are refused for other units.
void set_rock_eq(Rock* rock, int eq);
void clear_rock_eq(Rock* rock);
int get_rock_eq(const Rock* rock);
int get_rock_eq_lv(const Rock* rock);
// Also saves the game.
void inc_eq_lv(Rock* rock);

int get_hero_eq_attack_rate(const Rock* rock);
int get_hero_eq_critical_rate(const Rock* rock);
int get_hero_eq_attack_range(const Rock* rock);
int get_hero_eq_str_rate(const Rock* rock);
int get_hero_eq_speed(const Rock* rock);
int get_hero_eq_int(const Rock* rock);
int get_hero_eq_real_damage_rate(const Rock* rock);
int get_hero_eq_sivler_arrow_damage_rate(const Rock* rock);
int get_hero_eq_thunder_rate(const Rock* rock);
int get_hero_eq_move_twice_rate(const Rock* rock);
int get_hero_eq_block_damage_rate(const Rock* rock);
int get_hero_eq_convert_rate(const Rock* rock);
int get_hero_eq_convert_life_rate(const Rock* rock);
int get_hero_eq_reduce_magic_damage_rate(const Rock* rock);
int get_hero_eq_buf_inc_speed(const Rock* rock);
int get_hero_eq_god_area_reduce_rate(const Rock* rock);
int get_hero_eq_athena_reduce_rate(const Rock* rock);
int get_hero_eq_athena_blackmagic_rate(const Rock* rock);
int get_hero_eq_hero1_buf_reduce_damage_rate(const Rock* rock);
int get_hero_eq_hero3_buf_reduce_damage_rate(const Rock* rock);
int get_hero_eq_inc_arrow_damage_rate(const Rock* rock);
int get_hero_eq_inc_cut_def_rate(const Rock* rock);
int get_hero_eq_dodge_rate(const Rock* rock);

// The gems that one level-up attempt costs.
int get_uplevel_eq_gem(int eq);
int get_max_fail_time(int level);
// Whether so many failures have earned a sure success.
bool eq_up_let_player_happy(int level, int failed);
int get_eq_levelup_success_rate_display(int level);
int get_eq_levelup_success_rate(int level);

// False without an item and at the top level; then there is nothing to pay for.
bool can_level_up_eq(const Rock* rock);
// One attempt: raises the item's level or counts the failure. Paying and saving are the caller's.
bool try_update_eq(Rock* rock);
