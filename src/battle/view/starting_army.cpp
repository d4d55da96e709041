/*
 * Holds a table of opening armies by hero type and spawns the current leader's. create_init_rocks
 * places the hero first and then goes through the columns, with add_rock_line adding the
 * companions of one column at a time. Nothing is spawned when the current type is no hero.
 */
#include "battle/view/starting_army.h"

#include "battle/rules/abilities.h"
#include "battle/rules/grid.h"
#include "battle/rules/rock.h"
#include "battle/rules/stats.h"
#include "battle/rules/unit_kinds.h"
#include "battle/rules/unit_state.h"
#include "data/unit_ids.h"

namespace {

struct StartingArmy {
    SpType hero_ability;
    std::array<StartingUnit, STARTING_TEAM_SIZE> team;
};

// Four companions stand in a column, and the third named one a step ahead of it.
constexpr StartingArmy army(SpType hero_ability, int top, int upper, int ahead, int lower, int bottom) {
    // The triples are type, row and column; ahead shares row 3 with upper but stands in column 4,
    // one short of the hero's column.
    return {hero_ability, {{{top, 4, 3}, {upper, 3, 3}, {ahead, 3, 4}, {lower, 2, 3}, {bottom, 1, 3}}}};
}

// From R_TYPE_HERO1 on.
constexpr std::array ARMIES{
    army(SP_SPEED, R_TYPE_SOLDIER, R_TYPE_ARCHER, R_TYPE_GUARD, R_TYPE_BOWMASTER, R_TYPE_SOLDIER),
    army(SP_WEALTH, R_TYPE_SOLDIER, R_TYPE_MAGIC_FIRE, R_TYPE_MAGIC_ICE, R_TYPE_FLAREON, R_TYPE_SOLDIER),
    army(SP_RECOVER, R_TYPE_GUARD, R_TYPE_PRIEST, R_TYPE_SAMURAI, R_TYPE_MAGIC_LIGHT, R_TYPE_ARCHER),
    army(SP_SCHOLAR, R_TYPE_ARCHER, R_TYPE_BOWMASTER, R_TYPE_GUARD, R_TYPE_GIANT, R_TYPE_SOLDIER),
    army(SP_SPEED, R_TYPE_SKELETON, R_TYPE_SKARCHER, R_TYPE_DULLARON, R_TYPE_SKARCHER, R_TYPE_SKELETON),
};

constexpr int HERO_ROW = 2;
constexpr int HERO_COL = 5;

Rock* enlist(int type, int row, int col) {
    return Rock::spawn(-type, 1, MOV_POLICY_NEAREST, row, col, CARD_STAT_INBATTLE);
}

}  // namespace

std::span<const StartingUnit> get_starting_team(int hero_type) {
    // This test also guards the index below, which counts from R_TYPE_HERO1. The returned span
    // points into the static table, so it stays valid.
    if (!get_is_hero(hero_type)) return {};
    return ARMIES[hero_type - R_TYPE_HERO1].team;
}

void create_init_rocks() {
    const int hero_type = get_current_hero_type();
    if (!get_is_hero(hero_type)) return;
    // Should spawn yield null, only the hero's setup is skipped and the companions still come.
    if (Rock* hero = enlist(hero_type, HERO_ROW, HERO_COL)) {
        reset_sp(hero, ARMIES[hero_type - R_TYPE_HERO1].hero_ability);
        // The ability that the hero was born with may have raised the life, and is gone now.
        hero->life = count_str(hero);
    }
    for (int col = 0; col < GRID_COLS; ++col) add_rock_line(col);
}

void add_rock_line(int col) {
    for (const StartingUnit& companion : get_starting_team(get_current_hero_type())) {
        if (companion.col == col) enlist(companion.type, companion.row, col);
    }
}
