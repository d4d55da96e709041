/*
 * Holds the staged battle and short ways to place level 1 units for either side and to read where
 * they stand. Google Test makes a new fixture for each test, so the battle and the recorded draws
 * start afresh.
 */
#pragma once

#include <vector>

#include "shell/ui/random.h"
#include "support/battle.h"
#include "support/expect.h"

class RulesTest : public testing::Test {
protected:
    using Range = std::pair<int, int>;

    static Rock* player(int type, int row, int col, int variant = SUB_TYPE_NONE) {
        return harness::place(type, OWNER_PLAYER, row, col, 1, variant);
    }
    static Rock* enemy(int type, int row, int col, int variant = SUB_TYPE_NONE) {
        return harness::place(type, OWNER_COMPUTER, row, col, 1, variant);
    }
    static Range where(const Rock* rock) { return {rock_blk_y(rock), rock_blk_x(rock)}; }
    // Row comes first. A missing block gives -1, -1, so a failed search shows up as a mismatch.
    static Range where(const ScreenBlock* block) { return block ? Range{block->row, block->col} : Range{-1, -1}; }

    // Every draw gives its highest value, and leaves its range in `draws`.
    void record_draws() {
        draws.clear();
        set_random_source([this](int min, int max) {
            draws.emplace_back(min, max);
            return max;
        });
    }

    harness::Battle battle;
    std::vector<Range> draws;
};
