/*
 * Moves units over the block grid and advances the whole army through the stage. A single step is
 * chosen by trying the places around a unit, checked against the grid, written to the grid and
 * only then animated. The advance is split into separate calls: one tests whether it may happen,
 * one animates and counts the position, one scrolls the ground and one shifts the computer's units
 * in the grid. The grid in screen_block is the shared state, and screen positions can be rebuilt
 * from it.
 */
#include "battle/rules/movement.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "battle/rules/grid.h"
#include "battle/rules/rock.h"
#include "battle/view/ground_scroll.h"
#include "battle/view/unit_motion.h"
#include "campaign/regions.h"
#include "engine/log.h"
#include "shell/ui/random.h"

namespace {

struct Step {
    int rows;
    int cols;

    bool is_diagonal() const { return rows != 0 && cols != 0; }
};

// Indexed by Place, so the entries must keep the order of that enum. Rows grow upwards: PLACE_UP
// is entry 1 and adds one row.
constexpr std::array<Step, PLACE_COUNT> STEPS{
    {{1, -1}, {1, 0}, {1, 1}, {0, -1}, {0, 0}, {0, 1}, {-1, -1}, {-1, 0}, {-1, 1}}};

bool check_place(int place) {
    if (place >= 0 && place < PLACE_COUNT) return true;
    engine::log("check_place_can_go error! unexpected place\n");
    return false;
}

// Takes the free step that ends nearest to the target, measured around (row, col), unless staying is nearer.
bool step_toward(Rock* rock, int row, int col, const ScreenBlock& goal) {
    int best_place = PLACE_STAY;
    float best_distance = INFINITY;
    // Staying is measured like any step, and only a strictly smaller distance replaces the best.
    // On a tie the earlier place wins, so the four places before PLACE_STAY beat standing still,
    // while the four after it must be really nearer.
    for (int place = 0; place < PLACE_COUNT; ++place) {
        if (!check_place_can_go(rock, place)) continue;
        const float distance = get_blk_distance(row + STEPS[place].rows, col + STEPS[place].cols, goal.row, goal.col);
        if (distance < best_distance) {
            best_distance = distance;
            best_place = place;
        }
    }
    // Staying put counts as not moving, which lets walk_to_nearest_player try another target.
    if (best_place == PLACE_STAY) return false;
    move_to_rock_action_blk_update(rock, best_place);
    return true;
}

// If no step brings the unit nearer to the closest player unit, one more attempt is made with the
// second closest. There is no third, so a unit can stand still although others are reachable.
bool walk_to_nearest_player(Rock* rock) {
    const Rock* nearest = get_nearest_player_rock(rock);
    if (!nearest) return false;
    if (move_to_rock(rock, nearest)) return true;
    const Rock* second = get_nearest_player_rock_with_except(rock, nearest);
    return second && move_to_rock(rock, second);
}

// One block that passes ckp with an enemy directly to its right is enough to hold back the whole
// army.
bool is_army_blocked() {
    return std::ranges::any_of(screen_block, [](const ScreenBlock& block) {
        return ckp(block.row, block.col) && ckp_enemies(block.row, block.col + 1, OWNER_PLAYER);
    });
}

// The act is won by defeating its leaders, so they must never scroll off the field.
bool is_leader_at_left_edge() {
    // Column 0 is the last one before a unit is removed by shift_computer_rocks_left, so one
    // leader there stops the advance.
    for (int row = 0; row < GRID_ROWS; ++row) {
        const Rock* rock = getrock(row, 0);
        if (!rock || !rock->is_boss_or_key()) continue;
        engine::log("%s", rock->is_boss ? "boss at left edge\n" : "key rock at left edge\n");
        return true;
    }
    return false;
}

}  // namespace

bool move_to_rock(Rock* rock, const Rock* target) {
    if (rock->is_boss) return boss_move_to_rock(rock, target);
    const ScreenBlock* from = getblk(rock);
    const ScreenBlock* goal = getblk(target);
    return from && goal && step_toward(rock, from->row, from->col, *goal);
}

// Measures from one row and one column past the root, the boss's centre, where an ordinary unit is
// measured from its own block. get_nearest_player_rock_with_except makes the same shift in screen
// units.
bool boss_move_to_rock(Rock* boss, const Rock* target) {
    const ScreenBlock* root = getblk(boss);
    const ScreenBlock* goal = getblk(target);
    return root && goal && step_toward(boss, root->row + 1, root->col + 1, *goal);
}

bool move_to_left(Rock* rock) {
    if (!check_place_can_go(rock, PLACE_LEFT)) return false;
    move_to_rock_action_blk_update(rock, PLACE_LEFT);
    return true;
}

bool mov_by_policy(Rock* rock) {
    switch (rock->mov_policy) {
        case MOV_POLICY_NEAREST: return walk_to_nearest_player(rock);
        case MOV_POLICY_LEFT: return move_to_left(rock);
        default: engine::log("Error,mov_by_policy,Unknow mov_policy!\n"); return false;
    }
}

// Staying is allowed before the grid is read, so it holds even for a unit without a block. A
// diagonal needs three free blocks: from (2, 3) to (3, 4), both (3, 3) and (2, 4) must be free as
// well as the goal.
bool check_place_can_go(const Rock* rock, int place) {
    if (rock->is_boss) return boss_check_place_can_go(rock, place);
    if (place == PLACE_STAY) return true;
    const ScreenBlock* from = getblk(rock);
    if (!check_place(place) || !from) return false;
    const Step step = STEPS[place];
    const int row = from->row + step.rows;
    const int col = from->col + step.cols;
    // Nobody squeezes past a corner.
    if (step.is_diagonal() && !(check_rock_on_blk(row, from->col) && check_rock_on_blk(from->row, col))) return false;
    return check_rock_on_blk(row, col);
}

// A boss never steps diagonally. Its range test comes before STEPS is indexed, and the grid
// decides whether the whole body fits.
bool boss_check_place_can_go(const Rock* boss, int place) {
    const ScreenBlock* root = getblk(boss);
    if (!root || place < 0 || place >= PLACE_COUNT || STEPS[place].is_diagonal()) return false;
    return boss_can_step(root->row, root->col, STEPS[place].rows, STEPS[place].cols);
}

// The grid is changed first, and the walk is played only if it accepted the move, so the picture
// cannot run ahead of the grid. Nothing is returned: a refusal is only logged, so callers test the
// place with check_place_can_go beforehand.
void move_to_rock_action_blk_update(Rock* rock, int place) {
    if (const ScreenBlock* from = getblk(rock); from && check_place(place)) {
        const int row = from->row + STEPS[place].rows;
        const int col = from->col + STEPS[place].cols;
        const MoveResult result =
            rock->is_boss ? boss_move(from->row, from->col, row, col) : rock_move(from->row, from->col, row, col);
        if (result == MOVE_DONE) {
            play_unit_walk(*rock, block2pos_x(col), block2pos_y(row));
            return;
        }
    }
    engine::log("move_to_rock_action_blk_update Error! dst blk seems wrong\n");
}

Rock* get_nearest_player_rock(const Rock* rock) { return get_nearest_player_rock_with_except(rock, nullptr); }

// Compares screen distances, not block distances. The shift for a boss moves the measuring point
// from its root block to its centre. At equal distance the unit found first in screen_block wins,
// and null is returned when no player unit qualifies.
Rock* get_nearest_player_rock_with_except(const Rock* rock, const Rock* except) {
    const float to_centre = rock->is_boss ? BLOCK_SIZE : 0;
    Rock* nearest = nullptr;
    float nearest_distance = INFINITY;
    for (const ScreenBlock& block : screen_block) {
        if (!block.rock || block.rock == except || !block.rock->is_player()) continue;
        const float dx = block.rock->pos_x - (rock->pos_x + to_centre);
        const float dy = block.rock->pos_y - (rock->pos_y + to_centre);
        if (const float distance = std::sqrt(dx * dx + dy * dy); distance < nearest_distance) {
            nearest_distance = distance;
            nearest = block.rock;
        }
    }
    return nearest;
}

// With a map width of 30, position 29 may still advance and 30 may not. Both tests for obstacles
// come first, so the end of the map is logged only when nothing else holds the army back.
bool queue_can_forward() {
    if (is_army_blocked() || is_leader_at_left_edge()) return false;
    const int width = get_cur_stage_map_width();
    if (e_a_data.queue_position == width) engine::log("reach the end of the map\n");
    if (e_a_data.queue_position > width) {
        engine::log("Error, e_a_data.queue_position(%d) > get_cur_stage_map_width()(%d),should not happen\n",
                    e_a_data.queue_position, width);
    }
    return e_a_data.queue_position < width;
}

// Animates the advance without touching the grid. Player units hop where they stand and computer
// units walk one block left.
void queue_go_forward() {
    for (const ScreenBlock& block : screen_block) {
        Rock* rock = block.rock;
        if (!rock) continue;
        if (rock->is_player()) {
            // A random height from the draw keeps the army from hopping in step.
            play_unit_hop(*rock, static_cast<float>(RANDOMX(8, 13)));
        } else if (getblk(rock) == &block) {
            // A unit that covers several blocks is met once for each, so it walks only when its
            // own block comes up.
            play_unit_walk(*rock, rock->pos_x - BLOCK_SIZE, rock->pos_y);
        }
    }
    if (e_a_data.queue_position < get_cur_stage_map_width()) ++e_a_data.queue_position;
}

// The new offset is kept only if the scroll was accepted, so cam_offset stays in line with the
// ground.
void cam_move() {
    const int from = e_a_data.cam_offset;
    if (scroll_ground(from, from - BLOCK_SIZE)) e_a_data.cam_offset = from - BLOCK_SIZE;
}

// Goes column by column from the left so that each block is vacated before its right-hand
// neighbour moves in. Units in column 0 are deleted, which is why queue_can_forward refuses while
// a leader stands there.
void shift_computer_rocks_left() {
    bool boss_met = false;
    for (int col = 0; col < GRID_COLS; ++col) {
        for (int row = 0; row < GRID_ROWS; ++row) {
            Rock* rock = getrock(row, col);
            // A boss fills several blocks and is met again in later columns after it has moved.
            // The flag makes it move once per call.
            if (!rock || !rock->is_computer() || (rock->is_boss && boss_met)) continue;
            boss_met = boss_met || rock->is_boss;
            if (col == 0) {
                rock->del();
            } else if (rock->is_boss) {
                boss_move(row, col, row, col - 1);
            } else {
                rock_move(row, col, row, col - 1);
            }
        }
    }
}

void correct_map_positon() { place_ground(e_a_data.cam_offset); }

// Rebuilds each unit's position, rotation and drawing order from its block, dropping whatever an
// animation left behind.
void correct_rocks_position() {
    correct_map_positon();
    // Backwards, so that a boss ends on its root block.
    for (std::size_t i = screen_block.size(); i-- > 0;) {
        const ScreenBlock& block = screen_block[i];
        if (!block.rock) continue;
        block.rock->stand_at(block.row, block.col);
        block.rock->turn_degree = 0;
        put_unit_at_rest(*block.rock, get_r_order(block.row, block.col));
    }
}

int get_r_top_order() { return 120; }
// Lower rows get higher orders, and within a row the left comes first: (0, 0) gives 119, (1, 0)
// gives 102 and (2, 3) gives 82. The step of 17 keeps rows apart up to 17 columns, since (0, 16)
// still gives 103.
int get_r_order(int row, int col) { return get_r_top_order() - 1 - 17 * row - col; }

int check_rocks_stat(int rock_stat) {
    return static_cast<int>(std::ranges::count_if(
        screen_block, [=](const ScreenBlock& block) { return block.rock && block.rock->rock_stat == rock_stat; }));
}
