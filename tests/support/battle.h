// An empty battlefield in the real game, waiting for the player. No enemies come unless a test places them.
//
//     harness::Battle battle;
//     Rock* knight = harness::place(R_TYPE_KNIGHT, OWNER_PLAYER, 2, 4);
//     Rock* slime = harness::place(R_TYPE_SLIME, OWNER_COMPUTER, 2, 5);
//     harness::script_random({}, harness::NO_LUCK);
//     harness::attack(knight, slime);
#pragma once

#include "battle/rules/grid.h"
#include "battle/rules/rock.h"
#include "battle/rules/ufo.h"
#include "support/game.h"

namespace harness {

// As draws, these fail and pass every roll of a percentage.
inline constexpr int NO_LUCK = 100;
inline constexpr int ALL_LUCK = 1;

class Battle {
public:
    // In the first act after the tutorial. A round that ends with no hero on the field is a lost battle.
    explicit Battle(int leader = R_TYPE_HERO1, const GameOptions& options = {.data_dir = {}, .local_services = false});

    Game game;
};

// A unit with the base attributes of its type, no ability, one action and no urge to walk. Making it draws random
// numbers, so script the draws afterwards. Null when there is no room.
Rock* place(int type, int owner, int row, int col, int level = 1, int variant = SUB_TYPE_NONE);
// A computer unit without defence, armour or skills, on which a hit's power can be read off.
Rock* place_dummy(int row, int col, int life = 10000, int owner = OWNER_COMPUTER);
// At full life afterwards.
void equip(Rock* rock, int eq, int eq_level = 0);

// Runs until no projectile is in flight and no unit is attacking. False when that never happens.
bool run_until_quiet();
// One attack with all that follows from it, outside the turn order. Brings the auras up to date first.
bool attack(Rock* attacker, Rock* target);
// Stands by, and runs until the round is over.
bool stay_one_round();

}  // namespace harness
