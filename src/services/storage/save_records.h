#pragma once

// A save file is one _save_stat followed by one _save_rock for each card of the army.

#include <array>
#include <cstdint>

inline constexpr std::int32_t SAVE_VERSION = 20150310;

// Every entry of a unit's attri_record is XORed with this. Saves depend on it: it must never change.
inline constexpr std::int32_t ATTRI_RECORD_MASK = 0x4b3c71a9;

struct _save_stat {
    std::int32_t version;
    std::array<std::int32_t, 10> reachable_act;  // by region
    std::int32_t id_count;
    std::int32_t rock_num;
    std::int32_t magic_num;
};
static_assert(sizeof(_save_stat) == 56);

struct _save_rock {
    std::int32_t id;
    std::int32_t blkx;
    std::int32_t blky;
    std::int32_t size;
    std::int32_t owner;
    std::int32_t type;
    std::int32_t mov_policy;
    std::int32_t hit_exp_times;
    std::int32_t sub_type;
    std::int32_t extra_attribute_id;
    std::int32_t extra_attribute_value;
    std::int32_t str;
    std::int32_t att;
    std::int32_t def;
    std::int32_t attack_range;
    std::int32_t intel;
    std::int32_t speed;
    std::int32_t crit;
    std::int32_t lucky;
    std::int32_t type_ev;
    std::int32_t str_ev;
    std::int32_t att_ev;
    std::int32_t def_ev;
    std::int32_t int_ev;
    std::int32_t speed_ev;
    std::int32_t crit_ev;
    std::int32_t sp_type;
    std::int32_t sp_rnd_times;
    std::int32_t extra_attr_rnd_times;
    std::int32_t army_type;
    std::int32_t attack_type;
    std::int32_t life;
    std::int32_t recover_div;
    std::int32_t level;
    std::int32_t price;
    std::int32_t exp;
    std::int32_t turn;
    std::int32_t card_stat;
    std::int32_t eq_type;
    std::int32_t eq_lv;
    std::int32_t eq_fail_times;
    std::array<std::int8_t, 12> eq_success_need_time;
    std::int8_t is_unique;
    std::array<std::int8_t, 3> zero;
    std::int32_t iskey;
    // Masked: type, level-1 str, level-1 att, def, attack_range, intel, speed, crit, lucky, and their wrapping sum.
    std::array<std::int32_t, 10> attri_record;
    std::int32_t magic_num;
};
static_assert(sizeof(_save_rock) == 228);

// The records last written or read.
extern _save_stat s_g_stat;
extern _save_rock s_g_rock;
