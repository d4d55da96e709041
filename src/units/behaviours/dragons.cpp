/*
 * Carries out the attacks of the Dragon and the Phoenix. A Dragon breathes frost over six blocks
 * if it is of sub type B, and otherwise fire that can pass through its target. The Phoenix either
 * lunges with a single flame or rains fire on a 2 by 2 square. For the rain,
 * phoenix_sub_type_choose_target must run first, because it stores the square's root in a variable
 * shared by all Phoenixes, and phoenix_attack reads it when special_target_flg is set.
 */
#include "units/behaviours/dragons.h"

#include <optional>

#include "battle/rules/attack.h"
#include "battle/rules/grid.h"
#include "battle/rules/rock.h"
#include "battle/rules/stats.h"
#include "data/unit_ids.h"
#include "engine/log.h"
#include "shell/ui/sound.h"
#include "units/behaviours/blocks/luck.h"
#include "units/behaviours/blocks/strikes.h"

// Dragon

namespace {

void breathe_frost(Rock* r, const Aim& aim) {
    // Any difference in columns makes the breath go sideways, even for a diagonal target. From {2,
    // 3} to {3, 5}, ahead is {0, 1} and the lanes start at {2, 3}, {3, 3} and {1, 3}, so columns 4
    // and 5 of rows 1 to 3 are hit.
    const bool sideways = aim.to.col != aim.from.col;
    const Cell offset = sign(aim.to - aim.from);
    const Cell ahead = sideways ? Cell{0, offset.col} : offset;
    const Cell aside = sideways ? Cell{1, 0} : Cell{0, -1};
    const std::array lanes{aim.from, aim.from + aside, aim.from - aside};

    // These three are only pictures; the damage comes from the silent shots below.
    for (Cell lane : lanes) launch(r, lane + ahead * 2, {.kind = UFO_DRAGONICE, .show_only = true});
    turn_by(r, ahead);

    // Shared by all six blocks, so a boss that fills several of them is struck once.
    BossHitFlag boss_hit;
    Shot frost{.kind = UFO_FAKE_MAGIC, .power = count_attack(r), .assist = MAGIC_KIND_WATER};
    for (Cell lane : lanes) {
        for (Cell cell : {lane + ahead, lane + ahead * 2}) {
            // The time counts from the lane's own start, so the three lanes advance side by side:
            // 0.1 for the near blocks and 0.2 for the far ones.
            frost.flight_time = ray_time(lane, cell);
            hit_area(r, {cell}, frost, boss_hit);
        }
    }
}

void dragon_sub_type_B_attack(Rock* r, const Rock* target) {
    const auto aim = take_aim(r, target, __func__, "rblk");
    if (!aim) return;
    if (aim->to == aim->from) {
        engine::log("Error,dragon_sub_type_B_attack target pos error.\n");
    } else {
        breathe_frost(r, *aim);
    }
    // The frost shots carry no sound of their own, so it is played once here.
    play_effect(SOUND_DRAGONFIRE);
}

}  // namespace

void dragon_attack(Rock* r, Rock* target) {
    if (!r || !target) {
        engine::log("Error,dragon_attack, input param is null\n");
    } else if (r->sub_type == SUB_TYPE_DRAGON_B) {
        dragon_sub_type_B_attack(r, target);
    } else if (const auto aim = take_aim(r, target, __func__, "rblk")) {
        std::optional<Cell> behind;
        // Only a neighbouring ordinary unit lets the fire through: from {2, 3} to {2, 4} the block
        // behind is {2, 5}. At two steps or more, behind stays empty and the flame ends at the
        // target.
        if (!target->is_boss && steps_between(aim->from, aim->to) == 1) behind = aim->to + (aim->to - aim->from);
        breathe_fire(r, position_of(r), aim->to, behind);
    }
}

// Phoenix

namespace {

// The root is the corner with the lowest row and column. At the grid's edge part of the square
// lies outside, where nobody stands.
constexpr auto RAIN_AREA = std::to_array<Cell>({{0, 0}, {0, 1}, {1, 0}, {1, 1}});
constexpr float RAIN_HEIGHT = 150;

struct Drop {
    float slant = 0;  // how far to the Phoenix's side of its block the drop starts
    float flight_time = 0;
    bool sound = false;
};

constexpr Drop DROP_ON_EACH{.slant = 50, .sound = true};
constexpr Drop EXTRA_DROP{.slant = 70, .flight_time = 0.32f, .sound = true};
constexpr Drop LUCKY_DROP{.slant = 6, .flight_time = 0.26f};
constexpr Drop CROWD_DROP{.slant = 38, .flight_time = 0.29f};
constexpr std::size_t CROWD = 3;

// Passes from the choice of the target to the attack of the same action.
std::optional<Cell> fire_rain_root_blk;

void clear_fire_rain_root_blk() { fire_rain_root_blk.reset(); }
void set_fire_rain_root_blk(Cell root) { fire_rain_root_blk = root; }

std::vector<Standing> enemies_under_rain(const Rock* r, Cell root) { return enemies_in(r, lay(RAIN_AREA, root)); }

std::vector<Cell> densest_rain_roots(const Rock* r) {
    std::vector<Cell> roots;
    // Starting at 1 keeps out roots with nobody under the rain. Equal counts are collected and a
    // higher one restarts the list: counts of 1, 1, 3, 2, 3 leave the two roots with 3. The list
    // is empty if no enemy is found.
    std::size_t most = 1;
    for (const ScreenBlock& block : screen_block) {
        const Cell root{block.row, block.col};
        const std::size_t enemies = enemies_under_rain(r, root).size();
        if (enemies < most) continue;
        if (enemies > most) roots.clear();
        most = enemies;
        roots.push_back(root);
    }
    return roots;
}

void phoenix_fire_rain_hit_block(const Rock* r, Cell cell, const Drop& drop) {
    // The drop starts above the block and leans to the Phoenix's side: for a Phoenix in column 5
    // and a block in column 3 it starts 50 to the right with DROP_ON_EACH. A block in the
    // Phoenix's own column takes the negative slant.
    const float aside = cell.col < rock_blk_x(r) ? drop.slant : -drop.slant;
    launch_from(centre_of(cell) + Point{aside, RAIN_HEIGHT}, r, cell,
                {.kind = UFO_FIRE_S2,
                 .power = count_attack(r),
                 .sound = drop.sound,
                 .assist = MAGIC_KIND_FIRE,
                 .exp_rate = 0.3f,
                 .flight_time = drop.flight_time});
}

void phoenix_fire_rain_extra_drop(const Rock* r, const std::vector<Standing>& enemies, const Drop& drop) {
    // Each extra drop draws anew, so several can fall on the same enemy.
    phoenix_fire_rain_hit_block(r, draw_one_of(enemies).cell, drop);
}

void rain_fire(const Rock* r, Cell root) {
    // The square is searched again at the time of the attack, and the early return keeps
    // draw_one_of from getting an empty list. Three enemies and a lucky roll make 3 + 1 + 1 + 1 =
    // 6 drops; a single enemy without luck gets 2.
    const auto enemies = enemies_under_rain(r, root);
    if (enemies.empty()) return;
    for (const Standing& enemy : enemies) phoenix_fire_rain_hit_block(r, enemy.cell, DROP_ON_EACH);
    phoenix_fire_rain_extra_drop(r, enemies, EXTRA_DROP);
    if (is_lucky_without_label(r)) phoenix_fire_rain_extra_drop(r, enemies, LUCKY_DROP);
    if (enemies.size() >= CROWD) phoenix_fire_rain_extra_drop(r, enemies, CROWD_DROP);
}

void phoenix_fire_rain_attack(const Rock* r, const Rock* target) {
    if (!target) {
        engine::log("Error, phoenix_fire_rain_attack, param is null\n");
    } else if (target->owner == r->owner) {
        engine::log("Error, phoenix_fire_rain_attack, r->owner == target->owner\n");
    } else if (!fire_rain_root_blk) {
        engine::log("Error, phoenix_fire_rain_attack, g_get_fire_rain_root_blk_success == false\n");
    } else {
        rain_fire(r, *fire_rain_root_blk);
    }
}

}  // namespace

Rock* phoenix_sub_type_choose_target(Rock* r) {
    // Clearing first means that a choice without a result leaves no root from an earlier action,
    // and a rain attempted after it is logged instead of falling on an old square.
    clear_fire_rain_root_blk();
    const auto roots = densest_rain_roots(r);
    if (roots.empty()) return nullptr;
    const Cell root = draw_one_of(roots);
    set_fire_rain_root_blk(root);
    // Each collected root has at least one enemy under it, so front() has an element. That unit
    // only stands for the square; the rain takes its victims from the stored root.
    return enemies_under_rain(r, root).front().unit;
}

void phoenix_attack(Rock* r, Rock* target) {
    if (r->special_target_flg) {
        // The flag is used up before the rain starts, so it is cleared even when the rain is
        // refused with an error.
        r->special_target_flg = false;
        phoenix_fire_rain_attack(r, target);
    } else if (const auto to = aim_at(r, target, "stat_goto_attack")) {
        lunge_at(r, *to);
        // The flame starts in the target's block, not at the Phoenix, which only lunges there.
        launch_from(centre_of(*to), r, *to, spell_of(r, UFO_FLAME, MAGIC_KIND_FIRE));
    }
}

// The unit's own lucky value is the base: 50 with an extra 10 and the bonus of 6 rolls at 66, and
// the cap of 75 limits higher sums.
bool phoenix_reborn_lucky(Rock* r) { return roll_rebirth(r, r->lucky); }
