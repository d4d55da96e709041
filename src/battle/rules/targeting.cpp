/*
 * Chooses whom a unit attacks or heals. The usual path runs from
 * choose_target_with_special_callback through choose_target to a scan of the blocks in range,
 * which sorts candidates into leaders (bosses and key units) and others. Picks keeps the extremes
 * of each group, and the attacker's intelligence decides between groups and then among extremes.
 * When a computer unit settles on a hero among the others, reset_choose_target_to_hero may divert
 * it to another candidate. Much of this is rolled, so repeated calls can differ.
 */
#include "battle/rules/targeting.h"

#include <algorithm>
#include <vector>

#include "battle/rules/attack.h"
#include "battle/rules/grid.h"
#include "battle/rules/rock.h"
#include "battle/rules/stats.h"
#include "battle/rules/unit_kinds.h"
#include "engine/log.h"
#include "shell/ui/random.h"
#include "units/behaviours/dragons.h"
#include "units/behaviours/top_grade.h"
#include "units/behaviours/towers.h"
#include "units/equipment.h"
#include "units/unit_types.h"

namespace {

// The four extremes of a group of candidates. Of equals, the one met last stays.
struct Picks {
    // The four are set together by the first candidate, and one unit may hold several of them; a
    // lone candidate holds all four.
    Rock* min_life = nullptr;
    Rock* min_def = nullptr;
    Rock* max_def = nullptr;
    Rock* max_life = nullptr;

    bool empty() const { return !min_life; }

    void consider(Rock* rock) {
        if (!min_life || rock->life <= min_life->life) min_life = rock;
        if (!max_life || rock->life >= max_life->life) max_life = rock;
        // Life and defence are compared as the raw fields, without the bonuses of count_def_rate.
        if (!min_def || rock->def <= min_def->def) min_def = rock;
        if (!max_def || rock->def >= max_def->def) max_def = rock;
    }

    // The wiser the attacker, the softer the target that it picks.
    Rock* by_intelligence(int intel) const {
        // Intelligence 90 goes for the least life, 72 for the least defence, 45 for the most
        // defence and 20 for the most life. An empty group gives null at each step.
        if (intel >= 85) return min_life;
        if (intel >= 70) return min_def;
        if (intel >= 40) return max_def;
        return max_life;
    }
};

bool is_candidate(const Rock* rock, int owner, bool heal) {
    if (!heal) return rock->owner != owner;
    // Healing wants a damaged unit of the same side that is not a building. The healer itself
    // qualifies when it is hurt.
    return rock->owner == owner && rock->life != count_str(rock) && rock->army_type != ARMY_TYPE_BUILDING;
}

// The chance in percent that a computer attacker stays on the hero. The named types are tested
// before the range, so their lower chances hold whatever their reach.
int hero_keep_chance(const Rock* hero, int attacker_type, int attacker_sub_type, int attacker_base_range) {
    const bool arthur = hero->type == R_TYPE_HERO1;
    if (arthur && get_is_hero1_def_eq(hero->eq_type)) return 100;
    if (attacker_type == R_TYPE_ARROW_TOWER) return arthur ? 10 : 5;
    if (attacker_type == R_TYPE_ARES) return arthur ? 18 : 12;
    if (attacker_type == R_TYPE_MAGIC_TOWER) return arthur ? 35 : 25;
    // This variant is treated as a ranged attacker even when its base range is 1.
    const bool throws_axes = attacker_type == R_TYPE_BERSERK && attacker_sub_type == SUB_TYPE_BERSERK_A;
    if (attacker_base_range > 1 || throws_axes) return arthur ? 65 : 35;
    return arthur ? 100 : 70;
}

}  // namespace

bool is_choose_key(int chance) { return RANDOMX(0, 100) < chance; }

Rock* reset_choose_target_to_hero(Rock* chosen, Rock* min_life, Rock* min_def, Rock* max_def, Rock* max_life,
                                  int attacker_owner, int attacker_type, int attacker_sub_type,
                                  int attacker_base_range) {
    if (!chosen || !get_is_hero(chosen->type) || attacker_owner == OWNER_PLAYER) return chosen;
    if (!is_valid_rock_type(attacker_type)) {
        engine::log("Error. reset_choose_target_to_hero, attacker_type out of range\n");
        return chosen;
    }
    // The four picks must come from the same group as the chosen unit, since the substitutes below
    // are taken from them.
    if (!min_life || !min_def || !max_def || !max_life) {
        engine::log("Error. reset_choose_target_to_hero, min_life_r, min_def_r,max_def_r, max_life_r exist null\n");
        return chosen;
    }
    // The comparison includes equality, so a chance of 100 always keeps the hero. With a chance of
    // 10, a roll of 10 keeps it and 11 looks for a substitute.
    if (RANDOMX(0, 100) <= hero_keep_chance(chosen, attacker_type, attacker_sub_type, attacker_base_range)) {
        return chosen;
    }

    // The hero can hold several picks, so each branch looks for one held by another unit. If the
    // hero is the lone candidate, max_life is the hero again and it stays the target.
    if (chosen == min_life) {
        if (min_def != chosen) return min_def;
        return max_def != chosen ? max_def : max_life;
    }
    // The hero is known not to be min_life from here on, so min_life is another unit. Each later
    // test relies on the earlier ones in the same way.
    if (chosen == min_def) return min_life;
    if (chosen == max_def) return max_life != chosen ? max_life : min_def;
    if (chosen == max_life) return max_def;
    engine::log("##Error, reset_choose_target_to_hero, should not reach here.\n");
    return chosen;
}

Rock* choose_target_by_blk_withexcept_and_oreint(int col, int row, int range, int intel, int owner, bool heal,
                                                 const Rock* except1, const Rock* except2, int x_orient, int y_orient,
                                                 int attacker_type, int attacker_sub_type, int attacker_base_range) {
    if (range < 0) return nullptr;
    // A positive orientation looks from the own row or column upward in index, a negative one
    // downward, and 0 both ways; the own line is included each time. From row 2 with range 3 and
    // y_orient 0 the scan starts at row 0, as -1 is clipped to the grid. The area is a rectangle,
    // so diagonal blocks count as near.
    const int first_row = std::max(y_orient > 0 ? row : row - range, 0);
    const int last_row = std::min(y_orient < 0 ? row : row + range, GRID_ROWS - 1);
    const int first_col = std::max(x_orient > 0 ? col : col - range, 0);
    const int last_col = std::min(x_orient < 0 ? col : col + range, GRID_COLS - 1);

    Picks leaders;
    Picks others;
    for (int r = first_row; r <= last_row; ++r) {
        for (int c = first_col; c <= last_col; ++c) {
            Rock* rock = getrock(r, c);
            if (!rock || rock == except1 || rock == except2 || !is_candidate(rock, owner, heal)) continue;
            (rock->is_boss_or_key() ? leaders : others).consider(rock);
        }
    }

    // Intelligence doubles as the chance to go for a leader when there are others to choose from;
    // with leaders alone the roll does not matter. A leader chosen here skips the hero diversion.
    if (!leaders.empty()) return (is_choose_key(intel) || others.empty() ? leaders : others).by_intelligence(intel);
    return reset_choose_target_to_hero(others.by_intelligence(intel), others.min_life, others.min_def, others.max_def,
                                       others.max_life, owner, attacker_type, attacker_sub_type, attacker_base_range);
}

Rock* choose_target_by_blk(int col, int row, int range, int intel, int owner, bool heal, int attacker_type,
                           int attacker_sub_type, int attacker_base_range) {
    return choose_target_by_blk_withexcept_and_oreint(col, row, range, intel, owner, heal, nullptr, nullptr, 0, 0,
                                                      attacker_type, attacker_sub_type, attacker_base_range);
}

Rock* choose_target(const Rock* rock) {
    const ScreenBlock* root = getblk(rock);
    if (!root) return nullptr;
    const int range = count_attack_range(rock);
    const bool is_tower = rock->type == R_TYPE_ARROW_TOWER || rock->type == R_TYPE_MAGIC_TOWER;
    // Towers roll a fresh intelligence for each choice, so their taste in targets varies.
    const int intel = is_tower ? RANDOMX(0, 100) : count_intel(rock);
    const auto search_from = [&](int row, int col) {
        // The search uses the final range, but the hero chance gets the base range: extra reach
        // from equipment does not make a melee unit count as ranged.
        return choose_target_by_blk(col, row, range, intel, rock->owner, rock->attack_type == ATTACK_TYPE_PRAY,
                                    rock->type, rock->sub_type, rock->attack_range);
    };
    if (!rock->is_boss) return search_from(root->row, root->col);

    // A boss looks out from each block of its rim.
    std::vector<Rock*> found;
    // Each block makes its own search with its own rolls. A target found from several blocks is
    // listed several times and is that much likelier to be drawn.
    for (int up = 0; up < BOSS_SPAN; ++up) {
        for (int right = 0; right < BOSS_SPAN; ++right) {
            if (up == 1 && right == 1) continue;
            if (Rock* target = search_from(root->row + up, root->col + right)) found.push_back(target);
        }
    }
    // The roll runs from 1 to the list's size, so 1 is taken off to make an index.
    return found.empty() ? nullptr : found[RANDOMX(1, static_cast<int>(found.size())) - 1];
}

Rock* choose_target_with_special_callback(Rock* rock) {
    if (rock->type == R_TYPE_ARES) return ares_choose_target(rock);
    if (rock->type == R_TYPE_ARROW_TOWER) return arrow_tower_choose_target(rock);
    if (rock->is(R_TYPE_PHOENIX, SUB_TYPE_PHOENIX_A) || rock->is(R_TYPE_PHOENIX, SUB_TYPE_PHOENIX_B)) {
        // The flag is written on both outcomes, so a lucky roll from an earlier choice does not
        // linger. An unlucky one falls through to the ordinary choice.
        rock->special_target_flg = is_lucky_without_label(rock);
        if (rock->special_target_flg) return phoenix_sub_type_choose_target(rock);
    }
    return choose_target(rock);
}
