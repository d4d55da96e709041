/*
 * Sorts unit types into groups, looks up their texts and draws summoned types. The group tests
 * compare ids against ranges or lists, while the texts come from `r_info`, indexed by the type
 * without its sign. A summon picks the list of its tier and takes a random entry from it. The
 * leader's type is kept in `g_cur_hero`, which `set_current_hero_type` overwrites without a check.
 */
#include "battle/rules/unit_kinds.h"

#include <cstdlib>
#include <span>

#include "battle/rules/rock.h"
#include "battle/rules/unit_state.h"
#include "engine/log.h"
#include "services/storage/stored_values.h"
#include "shell/ui/random.h"
#include "units/unit_types.h"

int g_cur_hero = R_TYPE_HERO1;

// The size is written out here and in the header, so both must change with the list. With fewer
// entries than the size, the rest would be zeros that a draw could return.
const std::array<int, 18> summon_array_b{
    R_TYPE_BOWMASTER,   R_TYPE_DULLARON, R_TYPE_FLAREON, R_TYPE_GUARD,   R_TYPE_MAGIC_FIRE, R_TYPE_MAGIC_ICE,
    R_TYPE_MAGIC_LIGHT, R_TYPE_MERMAID,  R_TYPE_PEGASUS, R_TYPE_PHARAOH, R_TYPE_PRIEST,     R_TYPE_SAMURAI,
    R_TYPE_UNICORN,     R_TYPE_VAPOREON, R_TYPE_WARRIOR, R_TYPE_WIND,    R_TYPE_CARRION,    R_TYPE_ZOMBIE};
const std::array<int, 10> summon_array_a{R_TYPE_ANUBIS, R_TYPE_ASSASSIN,   R_TYPE_BERSERK,     R_TYPE_DINOSAUR,
                                         R_TYPE_GENIE,  R_TYPE_KNIGHT,     R_TYPE_MAGIC_BLACK, R_TYPE_VAMPIRE,
                                         R_TYPE_GIANT,  R_TYPE_MAGIC_DEATH};
const std::array<int, 8> summon_array_s{R_TYPE_AGNI,   R_TYPE_ARES,    R_TYPE_DEATH,    R_TYPE_DRAGON,
                                        R_TYPE_NEREUS, R_TYPE_PHOENIX, R_TYPE_SERAPHIM, R_TYPE_THOR};
const std::array<int, 2> summon_array_ss{R_TYPE_ACHILLES, R_TYPE_BOREAS};

namespace {

// `text` selects which column of `r_info` to read, so names and instructions share the same
// checks. A type above R_TYPE_MAX is logged and gives null; a missing text is logged too, and its
// null is returned as it is.
const char* type_text(int signed_type, const char* ROLE_INFO::*text, const char* caller, const char* field) {
    const int type = std::abs(signed_type);
    if (type > R_TYPE_MAX) {
        engine::log("Error,%s error type:%d\n", caller, type);
        return nullptr;
    }
    if (!(r_info[type].*text)) engine::log("%s == 0, type=%d\n", field, type);
    return r_info[type].*text;
}

// The span lets lists of different lengths share this. For the 18 entries of `summon_array_b` the
// bounds are 0 and 17, and an empty list would have no valid index.
int draw_from(std::span<const int> types) { return types[RANDOMX(0, static_cast<int>(types.size()) - 1)]; }

}  // namespace

// These four tests rest on the order of the R_TYPE_* ids: a new type belongs to a group only if
// its id lies between the two ends. They take the sign as it is, unlike the text functions.
bool get_is_hero(int type) { return type >= R_TYPE_HERO1 && type <= R_TYPE_HERO5; }
bool get_is_boss(int type) { return type >= R_TYPE_BOSS1 && type <= R_TYPE_BOSS7; }
bool get_is_element(int type) { return type >= R_TYPE_VAPOREON && type <= R_TYPE_WIND; }
bool get_is_building(int type) { return type >= R_TYPE_WALL && type <= R_TYPE_MAGIC_TOWER; }

bool get_is_archer(int type, int sub_type) {
    switch (type) {
        case R_TYPE_ARCHER:
        case R_TYPE_HERO4:
        case R_TYPE_ARES:
        case R_TYPE_GIANT:
        case R_TYPE_BOWMASTER:
        case R_TYPE_ASSASSIN:
        case R_TYPE_SKARCHER:
        case R_TYPE_GOBLIN:
        case R_TYPE_NINJA: return true;
        // The only type here for which `sub_type` matters.
        case R_TYPE_BERSERK: return sub_type == SUB_TYPE_BERSERK_A;
        default: return false;
    }
}

// Reads the unit at once, so it must not be null.
bool is_ordinary_unit(const Rock* rock) { return !rock->is_boss_or_key() && !get_is_building(rock->type); }

const char* get_rockname(int type) {
    return type_text(type, &ROLE_INFO::rock_name_txt, "get_rockname", "rock_name_txt");
}

const char* get_rock_instruction(int type) {
    return type_text(type, &ROLE_INFO::rock_instruction_txt, "get_rock_instruction", "rock_instruction_txt");
}

const char* get_rock_speak(int type) {
    if (!is_valid_rock_type(std::abs(type))) {
        engine::log("Error,get_rock_speak error r_type:%d\n", std::abs(type));
        return nullptr;
    }
    // Unlike the other two texts, a missing one is returned as null without a log line.
    return r_info[std::abs(type)].speak_android;
}

void set_current_hero_type(int hero_type) { g_cur_hero = hero_type; }
int get_current_hero_type() { return g_cur_hero; }

int rnd_get_rock_type_by_ev(int tier) {
    switch (tier) {
        case EV_B: return draw_from(summon_array_b);
        case EV_A: return draw_from(summon_array_a);
        case EV_S: return draw_from(summon_array_s);
        case EV_SS: return draw_from(summon_array_ss);
        // EV_D and EV_C have no list and end here as well, so a caller must be ready for
        // R_TYPE_NONE.
        default: engine::log("Error, rnd_get_rock_type_by_ev ev out of range\n"); return R_TYPE_NONE;
    }
}

// Starts at 2 and gains 3 for each counted try: after 5 tries it is 17.
int count_summon_ss_rate() { return g_try_buy_ss_time * 3 + 2; }
