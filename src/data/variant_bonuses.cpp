/*
 * Turns a sparse, hand-written list of variant bonuses into a table indexed by variant id, and
 * looks bonuses up in it. The list is spread over the table at compile time, so a lookup is one
 * range check and one array access, with no search and no set-up call. Ids without a row, and ids
 * outside the table, give a bonus of zeros.
 */
#include "data/variant_bonuses.h"

#include <array>

#include "data/unit_ids.h"

namespace {

// Rows may stand in any order, since each one is placed by its sub_type. A field left out keeps
// its default from VariantBonus, so SUB_TYPE_ARCHER_B adds 1 to range and nothing else. The fields
// that are named must follow the order of their declaration. Give each id one row: a second would
// replace the first whole, not add to it.
constexpr VariantBonus BONUSES[] = {
    {.sub_type = SUB_TYPE_ACHILLES_A, .speed = 25, .free_action = true},
    {.sub_type = SUB_TYPE_ACHILLES_B, .def = 9, .crit = 25, .crit_harm = 90},
    {.sub_type = SUB_TYPE_AGNI_B, .intel = 30, .real_damage = 20, .free_action = true},
    {.sub_type = SUB_TYPE_ANUBIS_A, .def = 6},
    {.sub_type = SUB_TYPE_ANUBIS_B, .def = 12, .speed = 15, .free_action = true},
    {.sub_type = SUB_TYPE_ARCHER_B, .range = 1},
    {.sub_type = SUB_TYPE_ARES_B, .free_action = true},
    {.sub_type = SUB_TYPE_ARROW_TOWER_A, .speed = 25, .crit = 25},
    {.sub_type = SUB_TYPE_ASSASSIN_B, .speed = 15, .real_damage = 30},
    {.sub_type = SUB_TYPE_ATHENA_A, .crit = 40, .crit_harm = 240, .free_action = true},
    {.sub_type = SUB_TYPE_BERSERK_A, .range = 1, .crit = 15},
    {.sub_type = SUB_TYPE_BOREAS_A, .speed = 25},
    {.sub_type = SUB_TYPE_BOREAS_B, .crit = 25, .crit_harm = 50},
    {.sub_type = SUB_TYPE_BOWMASTER_A, .real_damage = 15},
    {.sub_type = SUB_TYPE_BOWMASTER_B, .speed = 25, .crit = 8, .free_action = true},
    {.sub_type = SUB_TYPE_CARRION_A, .def = 8},
    {.sub_type = SUB_TYPE_CARRION_B, .speed = 12},
    {.sub_type = SUB_TYPE_DEATH_A, .speed = 25, .free_action = true},
    {.sub_type = SUB_TYPE_DEATH_B, .def = 5, .crit = 25, .free_action = true},
    {.sub_type = SUB_TYPE_DINOSAUR_A, .def = 8},
    {.sub_type = SUB_TYPE_DINOSAUR_B, .crit = 15, .free_action = true},
    {.sub_type = SUB_TYPE_DRAGON_A, .def = 5, .free_action = true},
    {.sub_type = SUB_TYPE_DRAGON_B, .speed = 25, .free_action = true},
    {.sub_type = SUB_TYPE_DULLARON_A, .def = 6},
    {.sub_type = SUB_TYPE_DULLARON_B, .def = 12, .free_action = true},
    {.sub_type = SUB_TYPE_FAIRY_A, .def = 15, .range = 2},
    {.sub_type = SUB_TYPE_FLAREON_B, .real_damage = 25},
    {.sub_type = SUB_TYPE_GENIE_A, .free_action = true},
    {.sub_type = SUB_TYPE_GENIE_B, .def = 10},
    {.sub_type = SUB_TYPE_GHOST_A, .speed = 8, .free_action = true},
    {.sub_type = SUB_TYPE_GHOUL_A, .def = 6},
    {.sub_type = SUB_TYPE_GHOUL_B, .speed = 12},
    {.sub_type = SUB_TYPE_GIANT_B, .range = 1, .speed = 10},
    {.sub_type = SUB_TYPE_GUARD_B, .def = 5},
    {.sub_type = SUB_TYPE_HERO1_A, .def = 5, .speed = 12, .free_action = true},
    {.sub_type = SUB_TYPE_HERO1_B, .def = 12, .speed = 30, .free_action = true},
    {.sub_type = SUB_TYPE_HERO2_B, .crit = 45, .crit_harm = 50},
    {.sub_type = SUB_TYPE_HERO3_B, .speed = 15},
    {.sub_type = SUB_TYPE_HERO4_A, .speed = 10},
    {.sub_type = SUB_TYPE_HERO4_B, .speed = 25},
    {.sub_type = SUB_TYPE_HERO5_B, .crit = 40},
    {.sub_type = SUB_TYPE_KNIGHT_A, .free_action = true},
    {.sub_type = SUB_TYPE_KNIGHT_B, .free_action = true},
    {.sub_type = SUB_TYPE_MAGIC_BLACK_A, .speed = 12},
    {.sub_type = SUB_TYPE_MAGIC_BLACK_B, .def = 8},
    {.sub_type = SUB_TYPE_MAGIC_DEATH_B, .free_action = true},
    {.sub_type = SUB_TYPE_MAGIC_FIRE_A, .crit_harm = 50},
    {.sub_type = SUB_TYPE_MAGIC_FIRE_B, .speed = 25, .crit = 10},
    {.sub_type = SUB_TYPE_MAGIC_TOWER_A, .speed = 35},
    {.sub_type = SUB_TYPE_MERMAID_A, .def = 4},
    {.sub_type = SUB_TYPE_MERMAID_B, .def = 10},
    {.sub_type = SUB_TYPE_NEREUS_A, .free_action = true},
    {.sub_type = SUB_TYPE_NEREUS_B, .free_action = true},
    {.sub_type = SUB_TYPE_NINJA_A, .crit = 45, .crit_harm = 80, .free_action = true},
    {.sub_type = SUB_TYPE_NINJA_B, .def = 8, .speed = 30, .real_damage = 50, .free_action = true},
    {.sub_type = SUB_TYPE_PEGASUS_A, .free_action = true},
    {.sub_type = SUB_TYPE_PHARAOH_A, .speed = 12},
    {.sub_type = SUB_TYPE_PHOENIX_B, .crit = 30},
    {.sub_type = SUB_TYPE_PRIEST_B, .def = 8},
    {.sub_type = SUB_TYPE_SAND_A, .crit = 20},
    {.sub_type = SUB_TYPE_SERAPHIM_A, .intel = 25, .free_action = true},
    {.sub_type = SUB_TYPE_SERAPHIM_B, .real_damage = 35, .free_action = true},
    {.sub_type = SUB_TYPE_SKARCHER_A, .speed = 12, .crit = 8, .crit_harm = 50},
    {.sub_type = SUB_TYPE_SKELETON_A, .def = 18},
    {.sub_type = SUB_TYPE_SKELETON_B, .free_action = true},
    {.sub_type = SUB_TYPE_SNAKE_A, .speed = 12, .crit = 10},
    {.sub_type = SUB_TYPE_SOLDIER_A, .def = 6},
    {.sub_type = SUB_TYPE_SOLDIER_B, .def = 6},
    {.sub_type = SUB_TYPE_THOR_B, .crit_harm = 50},
    {.sub_type = SUB_TYPE_VAMPIRE_A, .speed = 12},
    {.sub_type = SUB_TYPE_VAMPIRE_B, .def = 8},
    {.sub_type = SUB_TYPE_VAPOREON_B, .free_action = true},
    {.sub_type = SUB_TYPE_WARRIOR_A, .def = 4},
    {.sub_type = SUB_TYPE_WARRIOR_B, .def = 8, .intel = 25},
    {.sub_type = SUB_TYPE_WIND_A, .crit_harm = 60},
    {.sub_type = SUB_TYPE_WOLF_A, .crit = 15},
    {.sub_type = SUB_TYPE_ZOMBIE_A, .def = 10},
    {.sub_type = SUB_TYPE_ZOMBIE_B, .speed = 25, .real_damage = 25},
};

constexpr auto BONUS_BY_ID = [] {
    // One entry more than SUB_TYPE_MAX, because that id is itself a valid index. The braces set
    // every entry to the defaults first, and a variant without a row keeps them. Its sub_type is
    // then 0 too, so that field does not tell which id was asked for.
    std::array<VariantBonus, SUB_TYPE_MAX + 1> by_id{};
    // Runs in constant evaluation, so an id outside the array stops the build instead of writing
    // past the end.
    for (const VariantBonus& bonus : BONUSES) by_id[bonus.sub_type] = bonus;
    return by_id;
}();

}  // namespace

// The reference points into a constant with static storage, so it stays valid for the whole run
// and callers need not copy the bonus.
const VariantBonus& variant_bonus(int sub_type) {
    // The index operator of std::array need not check its argument, and a negative id would
    // convert to a huge one. So -1 or SUB_TYPE_MAX + 1 falls back to the entry of SUB_TYPE_NONE,
    // which has no row above and stays all zero.
    return BONUS_BY_ID[sub_type >= 0 && sub_type <= SUB_TYPE_MAX ? sub_type : SUB_TYPE_NONE];
}
