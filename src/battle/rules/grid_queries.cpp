// Looking units up on the grid, counting them, and finding room for them.

#include <algorithm>

#include "battle/rules/grid.h"
#include "battle/rules/rock.h"
#include "battle/rules/unit_kinds.h"

namespace {

// Further right than this, nothing counts as being just ahead of the army.
constexpr int LAST_FRONT_COL = FORMATION_LAST_COL + 1;

// Gives the first match in grid order, which for a boss is found at its root. The predicate may
// see one boss up to nine times, which matters if it keeps a count.
Rock* find_rock(auto matches) {
    for (const ScreenBlock& block : screen_block) {
        if (block.rock && matches(*block.rock)) return block.rock;
    }
    return nullptr;
}

// Counts blocks, not units: a boss that matches adds nine. Callers that want units have to leave
// bosses out.
int count_blocks(auto matches) {
    return static_cast<int>(std::ranges::count_if(
        screen_block, [&](const ScreenBlock& block) { return block.rock && matches(*block.rock); }));
}

// Searches column by column from the rear, each from the bottom up, which is not grid order. All
// these blocks are on the grid, so getblk gives no null here.
ScreenBlock* find_formation_block(auto matches) {
    for (int col = FORMATION_FIRST_COL; col <= FORMATION_LAST_COL; ++col) {
        for (int row = 0; row < GRID_ROWS; ++row) {
            if (ScreenBlock* block = getblk(row, col); matches(*block)) return block;
        }
    }
    return nullptr;
}

// Neighbours include diagonals and may lie outside the formation columns, though the block
// returned may not. Positions off the grid need no test, since both predicates passed in answer
// false there.
ScreenBlock* find_free_block_next_to(bool (*holds_neighbour)(int row, int col)) {
    return find_formation_block([&](const ScreenBlock& block) {
        if (block.rock) return false;
        for (int row = block.row - 1; row <= block.row + 1; ++row) {
            for (int col = block.col - 1; col <= block.col + 1; ++col) {
                if (holds_neighbour(row, col)) return true;
            }
        }
        return false;
    });
}

}  // namespace

bool ckp(int row, int col) { return ckp_enemies(row, col, OWNER_COMPUTER); }

// False for a free block and for one off the grid, because getrock gives null for both.
bool ckp_enemies(int row, int col, int owner) {
    const Rock* rock = getrock(row, col);
    return rock && rock->owner != owner;
}

bool chp_hero(int row, int col) {
    const Rock* rock = getrock(row, col);
    return rock && get_is_hero(rock->type);
}

Rock* get_hero() {
    return find_rock([](const Rock& rock) { return get_is_hero(rock.type); });
}

bool check_boss() {
    return find_rock([](const Rock& rock) { return rock.is_boss; }) != nullptr;
}

Rock* getrock_byid(int id) {
    return find_rock([=](const Rock& rock) { return rock.id == id; });
}

Rock* getrock_by_type_and_owner(int type, int owner) {
    return find_rock([=](const Rock& rock) { return rock.type == type && rock.owner == owner; });
}

Rock* getrock_by_owner_and_num_exceptboss(int owner, int number) {
    int seen = 0;
    // The increment stands last, so only units that pass the other tests are numbered. A number
    // below 1 or above the count gives null.
    return find_rock([&](const Rock& rock) { return rock.owner == owner && !rock.is_boss && ++seen == number; });
}

int get_player_battle_rock_num() {
    return count_blocks([](const Rock& rock) { return rock.is_player(); });
}

int get_player_battle_element_num() {
    return count_blocks([](const Rock& rock) { return rock.is_player() && get_is_element(rock.type); });
}

int get_computer_battle_rock_num_exceptboss() {
    return count_blocks([](const Rock& rock) { return rock.is_computer() && !rock.is_boss; });
}

// Bosses are left out of the key count and add one in total, however many blocks they fill: two
// keys and a boss make 3.
int get_computer_battle_boss_and_key_num() {
    const int keys = count_blocks([](const Rock& rock) { return rock.is_computer() && rock.iskey && !rock.is_boss; });
    const bool has_boss = find_rock([](const Rock& rock) { return rock.is_computer() && rock.is_boss; }) != nullptr;
    return keys + (has_boss ? 1 : 0);
}

// Rounds down and never goes below 1: levels 3, 4 and 4 give 11 / 3 = 3. The inner max prevents a
// division by zero when the player has no units.
int get_player_average_lv() {
    int levels = 0;
    for (const ScreenBlock& block : screen_block) {
        if (block.rock && block.rock->is_player()) levels += block.rock->level;
    }
    return std::max(levels / std::max(get_player_battle_rock_num(), 1), 1);
}

int get_player_highest_lv() {
    int highest = 0;
    for (const ScreenBlock& block : screen_block) {
        if (block.rock && block.rock->is_player()) highest = std::max(highest, block.rock->level);
    }
    return highest;
}

int get_player_line_rock_num(int col) {
    int count = 0;
    for (int row = 0; row < GRID_ROWS; ++row) count += ckp(row, col) ? 1 : 0;
    return count;
}

// Only the foremost occupied column decides. A front unit in column 7 gives 8; one in column 8
// would give 9, past the limit, so the answer is NO_TEAM_FRONT.
int get_player_team_font() {
    for (int col = GRID_COLS - 1; col >= 0; --col) {
        if (get_player_line_rock_num(col) > 0) return col + 1 <= LAST_FRONT_COL ? col + 1 : NO_TEAM_FRONT;
    }
    return NO_TEAM_FRONT;
}

// A rearmost unit in column 2 gives 1. One in column 0 or 1 gives NO_TEAM_BACK, so column 0 is
// never offered.
int get_player_team_back() {
    for (int col = 0; col < GRID_COLS; ++col) {
        if (get_player_line_rock_num(col) > 0) return col - 1 >= 1 ? col - 1 : NO_TEAM_BACK;
    }
    return NO_TEAM_BACK;
}

// Takes the first block that fits, so an ordinary computer unit's block may be returned although a
// free one comes later in the search.
ScreenBlock* get_queue_space_not_player_and_key() {
    return find_formation_block([](const ScreenBlock& block) {
        return !block.rock || (block.rock->is_computer() && !block.rock->is_boss_or_key());
    });
}

// Falls back step by step: beside a hero, beside a player unit, then any free formation block.
// Null means that the formation has no free block.
ScreenBlock* get_free_space_near_queue() {
    if (ScreenBlock* by_the_hero = find_free_block_next_to(chp_hero)) return by_the_hero;
    if (ScreenBlock* by_the_army = find_free_block_next_to(ckp)) return by_the_army;
    return find_formation_block([](const ScreenBlock& block) { return !block.rock; });
}
