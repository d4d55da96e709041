/*
 * Carries out the attacks of the bosses. A boss fills 3 by 3 blocks and its position belongs to
 * the root block, the corner with the lowest row and column, so whatever starts from its body is
 * shifted to the centre by middle_of or ROOT_TO_CENTRE. The attack routines aim first and then
 * launch, except for the tail sweep, where the lunge's direction picks the blocks. DoomLord's
 * attack continues when its projectile lands, and boss7_boss_hit links the two steps.
 */
#include "units/behaviours/bosses.h"

#include "battle/rules/attack.h"
#include "battle/rules/grid.h"
#include "battle/rules/rock.h"
#include "battle/rules/stats.h"
#include "battle/view/skill_motion.h"
#include "engine/log.h"
#include "units/behaviours/blocks/strikes.h"
#include "units/behaviours/lightning.h"

namespace {

constexpr Cell ROOT_TO_CENTRE{1, 1};
constexpr int RANGE_FROM_CENTRE = 3;
constexpr float BOSS_SIZE = BOSS_SPAN * BLOCK_SIZE;
constexpr float LUNGE_LENGTH = 20;

// The three blocks that the ScorpionKing's tail reaches in each direction, counted from its root block.
struct TailSweep {
    Cell direction;
    std::array<Cell, 3> blocks;
};

// The body covers offsets 0 to 2, so -1 and 3 are the blocks just outside it. A diagonal entry
// takes the corner block and its two neighbours along the body's edge. There is no entry for {0,
// 0}.
constexpr std::array<TailSweep, 8> TAIL_SWEEPS{{
    {.direction = {-1, -1}, .blocks = {{{-1, -1}, {0, -1}, {-1, 0}}}},
    {.direction = {1, -1}, .blocks = {{{3, -1}, {2, -1}, {3, 0}}}},
    {.direction = {0, -1}, .blocks = {{{0, -1}, {1, -1}, {2, -1}}}},
    {.direction = {-1, 1}, .blocks = {{{-1, 3}, {-1, 2}, {0, 3}}}},
    {.direction = {1, 1}, .blocks = {{{3, 3}, {3, 2}, {2, 3}}}},
    {.direction = {0, 1}, .blocks = {{{0, 3}, {1, 3}, {2, 3}}}},
    {.direction = {-1, 0}, .blocks = {{{-1, 0}, {-1, 1}, {-1, 2}}}},
    {.direction = {1, 0}, .blocks = {{{3, 0}, {3, 1}, {3, 2}}}},
}};

// Outlives a single call because the splash comes in a later one. It holds the state of one
// attack, and each new boss7_attack that finds its aim starts it afresh.
BossHitFlag boss7_boss_hit;

// A boss's own position is the centre of its root block.
Point middle_of(const Rock* boss) { return position_of(boss) + Point{BLOCK_SIZE, BLOCK_SIZE}; }

// Both values are measured from block centres, so the span is counted in whole blocks from the
// root: a target 2 blocks past it gives 0, one 3 blocks past it gives 1.
int side_of_span(float position, float span_start) {
    if (position < span_start) return -1;
    return position >= span_start + BOSS_SIZE ? 1 : 0;
}

// Gives the direction of the lunge.
Cell boss_lunge(Rock* boss, const Rock* target) {
    engine::log("BOSS attack. targetx=%f, targety=%f, this.x=%f, this.y=%f\n", target->pos_x, target->pos_y,
                boss->pos_x, boss->pos_y);
    Cell direction{side_of_span(target->pos_y, boss->pos_y), side_of_span(target->pos_x, boss->pos_x)};
    // Within the boss's own columns, a target higher than the root's centre always counts as
    // above, even if the span test gave 0 for its row.
    if (direction.col == 0 && target->pos_y > boss->pos_y) direction.row = 1;
    if (direction != Cell{}) play_boss_lunge(*boss, LUNGE_LENGTH * direction.col, LUNGE_LENGTH * direction.row);
    return direction;
}

Shot blow_of(const Rock* boss) { return {.kind = UFO_FAKE_PHY, .power = count_attack(boss), .sound = true}; }

void boss_normal_attack(Rock* r, const Rock* target) {
    // The lunge follows only if the blow was launched.
    if (shoot(r, target, blow_of(r), "boss1_attack")) boss_lunge(r, target);
}

}  // namespace

// BearKing
void boss1_attack(Rock* r, Rock* target) { boss_normal_attack(r, target); }

// ElfKing
void boss2_attack(Rock* r, Rock* target) { boss_normal_attack(r, target); }

// SK-King
void boss3_attack(Rock* r, Rock* target) {
    const auto aim = take_aim(r, target, __func__, "dstblk");
    if (!aim) return;
    launch_from(middle_of(r), r, aim->to, arrow_of(r));

    // The second search measures from the centre block: a root at {2, 4} searches around {3, 5}.
    // The first arrow is already on its way, so finding nobody simply leaves it at one.
    const Search search{.from = aim->from + ROOT_TO_CENTRE, .range = RANGE_FROM_CENTRE, .intel = count_intel(r)};
    const Rock* second = find_enemy(r, search, target);
    if (!second) return;
    if (const auto to = aim_at(r, second, __func__, "dstblk2")) launch_from(middle_of(r), r, *to, arrow_of(r));
}

// ScorpionKing
void boss4_attack(Rock* r, Rock* target) {
    const auto root = cell_of(r, __func__, "boss4 root blk");
    if (!root) return;
    const Cell direction = boss_lunge(r, target);
    for (const TailSweep& tail : TAIL_SWEEPS) {
        // The offsets already fit each direction, so lay keeps its default facing. A target at
        // root + {3, 1} gives direction {1, 0} and hits {3, 0}, {3, 1} and {3, 2} from the root;
        // direction {0, 0} matches no entry and hits nothing.
        if (tail.direction == direction) hit_area(r, lay(tail.blocks, *root), blow_of(r));
    }
}

// DragonKing
void boss5_attack(Rock* r, Rock* target) {
    const auto aim = take_aim(r, target, __func__, "dstblk");
    if (!aim) return;
    if (target->is_boss) {
        engine::log("Error,boss5_attack, this is unexpected!\n");
        return;
    }
    // The line runs from the centre block, not the root. With the root at {2, 4} the centre is {3,
    // 5}; a target at {3, 7} gives {0, 1}, so the block behind is {3, 8}.
    const Cell away = sign(aim->to - (aim->from + ROOT_TO_CENTRE));
    breathe_fire(r, middle_of(r), aim->to, aim->to + away);
}

// GodKing
void boss6_attack(Rock* r, Rock* target) {
    const auto aim = take_aim(r, target, __func__, "srcblk");
    if (!aim) return;
    const Lightning lightning{.from = aim->from + ROOT_TO_CENTRE, .to = aim->to, .power = count_attack(r), .jumps = 1};
    forked_lightning(r, target, lightning, RANGE_FROM_CENTRE, __func__);
}

// DoomLord
void boss7_attack(Rock* r, Rock* target) {
    const auto to = aim_at(r, target, __func__);
    if (!to) return;
    // Must precede the landing, since boss7_explosion_attack reads this flag to spare a boss that
    // the main projectile was aimed at.
    boss7_boss_hit.start(target);
    launch_from(middle_of(r), r, *to, {.kind = UFO_PLAGUE_DEATH, .power = count_attack(r), .sound = true});
}

void boss7_explosion_attack(Rock* r, Ufo* landed) {
    if (!has_input(__func__, r, landed)) return;
    // The splash has half the attack, rounded down, and covers the three blocks in the row below
    // the landing.
    hit_area(r, lay(ROW_BELOW, landing_cell(landed)), {.kind = UFO_FAKE_MAGIC, .power = count_attack(r) / 2},
             boss7_boss_hit);
}

void boss7_explode_body(Rock* r, Ufo* landed) {
    // The lucky roll decides only the width of the blast and its picture; the power is the same
    // either way.
    if (has_input(__func__, r, landed)) explode_body(r, landed, is_lucky(r) ? Blast::WIDE : Blast::NARROW, 1);
}
