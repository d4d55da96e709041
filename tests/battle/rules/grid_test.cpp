/*
 * Checks the block grid below the battle rules: converting points, placing and moving units of one
 * or nine blocks, and searching for targets and free places. The tests share the global
 * screen_block, in which a boss is entered nine times, and compare positions as row and column.
 * The functions that end in srcblk take the column first.
 */
#include <algorithm>

#include "battle/rules/fixture.h"

namespace {

using Grid = RulesTest;

// Gives the size of a unit on the grid, or the number of free blocks for a null pointer.
long blocks_of(const Rock* rock) { return std::ranges::count(screen_block, rock, &ScreenBlock::rock); }

TEST_F(Grid, PointsRoundToTheNearestBlockAndTruncateTowardZero) {
    EXPECT_EQ(pos2block_x(block2pos_x(7) + 24), 7);
    EXPECT_EQ(pos2block_x(block2pos_x(7) + 26), 8);
    EXPECT_EQ(pos2block_y(block2pos_y(3) - 24), 3);
    // Columns are 50 points wide, so 70 points left of column 0 is -0.9 after rounding is added,
    // and truncation makes it 0 where rounding down would give -1.
    EXPECT_EQ(pos2block_x(block2pos_x(0) - 70), 0);
}

TEST_F(Grid, ABossTakesNineFreeBlocksOrNone) {
    enemy(R_TYPE_SLIME, 1, 11);
    EXPECT_EQ(enemy(R_TYPE_BOSS1, 0, 10), nullptr);
    EXPECT_TRUE(harness::logged("blk x=11,y=1 is not null"));
    // A boss covers its own block and two more to the right and below. From column 16 it would
    // need column 18, and from row 4 it would need row 6, both outside the grid.
    EXPECT_EQ(enemy(R_TYPE_BOSS1, 0, 16), nullptr);
    EXPECT_EQ(enemy(R_TYPE_BOSS1, 4, 0), nullptr);
    EXPECT_ERROR("fail to add rock");
    // Only the slime's block is taken, so the refused bosses left no partial entries.
    EXPECT_EQ(blocks_of(nullptr), GRID_BLOCKS - 1);

    const Rock* boss = enemy(R_TYPE_BOSS1, 3, 15);
    EXPECT_EQ(blocks_of(boss), 9);
    EXPECT_EQ(where(boss), Range(3, 15));
    EXPECT_EQ(enemy(R_TYPE_BOSS2, 0, 0), nullptr);
    EXPECT_ERROR("one boss has exist");
}

TEST_F(Grid, ABossStepsDiagonallyOnlyPastAFreeCorner) {
    const Rock* boss = enemy(R_TYPE_BOSS1, 1, 10);
    enemy(R_TYPE_SLIME, 0, 9);
    // The slime stands on the one block that this step would newly need at the corner.
    EXPECT_EQ(boss_move(1, 10, 0, 9), MOVE_REFUSED);
    // The next two are refused for other reasons: a step of two columns, and a start that the boss
    // covers but isn't its own block.
    EXPECT_EQ(boss_move(1, 10, 1, 8), MOVE_REFUSED);
    EXPECT_EQ(boss_move(2, 10, 2, 9), MOVE_REFUSED);
    EXPECT_EQ(boss_move(1, 10, 2, 11), MOVE_DONE);
    EXPECT_EQ(boss_move(2, 11, 3, 11), MOVE_DONE);
    EXPECT_EQ(boss_move(3, 11, 4, 11), MOVE_REFUSED);
    EXPECT_EQ(where(boss), Range(3, 11));
    EXPECT_EQ(blocks_of(boss), 9);
}

TEST_F(Grid, OnlyPlayerUnitsSwap) {
    const Rock* knight = player(R_TYPE_KNIGHT, 0, 2);
    const Rock* archer = player(R_TYPE_ARCHER, 0, 3);
    enemy(R_TYPE_SLIME, 0, 4);
    EXPECT_EQ(rock_move(0, 2, 0, 3), MOVE_SWAPPED);
    EXPECT_EQ(rock_move(0, 3, 0, 4), MOVE_REFUSED);
    EXPECT_EQ(rock_move(0, 3, 0, 3), MOVE_REFUSED);
    EXPECT_EQ(rock_move(0, 3, -1, 3), MOVE_REFUSED);
    // Any free block will do, however far away.
    EXPECT_EQ(rock_move(0, 3, 5, 7), MOVE_DONE);
    EXPECT_EQ(where(knight), Range(5, 7));
    EXPECT_EQ(where(archer), Range(0, 2));
}

TEST_F(Grid, AttacksAimAtTheNearestBlockOfABoss) {
    const Rock* boss = enemy(R_TYPE_BOSS1, 1, 8);
    EXPECT_EQ(where(get_attack_dstblk(player(R_TYPE_KNIGHT, 2, 6), boss)), Range(2, 8));
    // From column 9, row 5, the lowest row of the boss is nearest, straight above in the same
    // column. Row 6 below is no longer on the grid and gives no block.
    EXPECT_EQ(where(get_attack_dstblk_by_srcblk(9, 5, boss)), Range(3, 9));
    EXPECT_EQ(where(get_attack_dstblk_by_srcblk(12, 0, boss)), Range(1, 10));
    EXPECT_EQ(get_attack_dstblk_by_srcblk(9, 6, boss), nullptr);
}

TEST_F(Grid, NewcomersStandByTheHeroThenByTheArmy) {
    EXPECT_EQ(where(get_free_space_near_queue()), Range(0, 2));
    EXPECT_EQ(get_player_team_font(), NO_TEAM_FRONT);
    player(R_TYPE_KNIGHT, 3, 4);
    // The place is one row up and one column back from the knight, until a hero arrives and is
    // preferred, though he came later.
    EXPECT_EQ(where(get_free_space_near_queue()), Range(2, 3));
    player(R_TYPE_HERO1, 5, 7);
    EXPECT_EQ(where(get_free_space_near_queue()), Range(4, 6));
    EXPECT_EQ(get_player_team_font(), 8);
    EXPECT_EQ(get_player_team_back(), 3);

    player(R_TYPE_KNIGHT, 0, 1);
    player(R_TYPE_KNIGHT, 0, 8);
    // Units in columns 1 and 8 leave no usable column before or behind the team.
    EXPECT_EQ(get_player_team_font(), NO_TEAM_FRONT);
    EXPECT_EQ(get_player_team_back(), NO_TEAM_BACK);

    enemy(R_TYPE_SLIME, 0, 2)->set_iskey(true);
    enemy(R_TYPE_SLIME, 1, 2);
    // An ordinary enemy's block may be given away, but a key unit's may not.
    EXPECT_EQ(where(get_queue_space_not_player_and_key()), Range(1, 2));
}

}  // namespace
