/*
 * Pays the player for a defeated unit and keeps gold and gems within their limits. The killer's
 * wealth skill sets a multiplier, gold is computed from the fallen unit's level, and gems come
 * from a goblin's own reward, a sure claim or a random draw. The totals are globals shared with
 * the rest of the battle, and each payment goes through the clamping setters before its drop is
 * shown.
 */
#include "battle/rules/rewards.h"

#include <algorithm>

#include "battle/rules/abilities.h"
#include "battle/rules/rock.h"
#include "battle/rules/roster.h"
#include "battle/rules/unit_kinds.h"
#include "battle/view/battle_cues.h"
#include "campaign/regions.h"
#include "engine/log.h"
#include "services/storage/stored_values.h"
#include "shell/ui/random.h"
#include "units/behaviours/goblin.h"

int g_goldin_effect_num = 0;

namespace {

constexpr int MAX_ARMY_SCORE = 49998012;
constexpr int MAX_REWARDED_LEVEL = 100;
constexpr int MAX_COIN_SOUNDS = 4;

// A gem drops when a draw from 1..range falls below the player's magic find.
constexpr int BASE_MAGIC_FIND = 100;
constexpr int MAX_MAGIC_FIND = 629;
constexpr int NORMAL_GEM_RANGE = 8500;
constexpr int LATE_NORMAL_GEM_RANGE = 12000;
constexpr int FIRST_LATE_ACT = 295;
constexpr int OTHER_REGIONS_GEM_RANGE = 16500;
constexpr int GEM_RANGE_PER_LEVEL = 700;
constexpr int MAX_GEM_RANGE = 22000;

// Gives 140 percent of multiplier times level, each part rounded down, and half of that in the
// tower. Level 40 with multiplier 2 has base 80 and gives 80 + 20 + 12 = 112, or 56 in the tower.
// The floor of 1 matters for level 1 in the tower, where halving gives 0.
int gold_for(const Rock* fallen, int multiplier) {
    const int base = multiplier * std::min(fallen->level, MAX_REWARDED_LEVEL);
    const int gold = base + base / 4 + 3 * base / 20;
    return std::max(g_cur_region == ACT_REGION_TOWER ? gold / 2 : gold, 1);
}

// The further the killer outgrows its prey, the rarer the gems.
int gem_range(const Rock* attacker, const Rock* fallen) {
    // Two levels of lead are free. In the normal region level 20 against 15 has gap 3 and range
    // 8500 + 4 * 700 = 11300, while 17 against 15 has gap 0 and stays at 8500.
    const int gap = attacker->level - 2 - fallen->level;
    const bool normal = g_cur_region == ACT_REGION_NORMAL;
    int range = normal ? NORMAL_GEM_RANGE : OTHER_REGIONS_GEM_RANGE;
    if (gap > 0) range += (gap + 1) * GEM_RANGE_PER_LEVEL;
    // A floor, not an addition: in a late act 11300 becomes 12000, but a larger range is kept.
    if (normal && g_cur_act >= FIRST_LATE_ACT) range = std::max(range, LATE_NORMAL_GEM_RANGE);
    return std::min(range, MAX_GEM_RANGE);
}

// Each leader gets one sure gem for the first boss or key unit that it defeats in a new act of the normal region.
bool claim_sure_gem(const Rock* fallen) {
    if (!fallen->is_boss_or_key() || g_cur_region != ACT_REGION_NORMAL || g_cur_act != g_reachable_act) return false;
    // A stored number above the current act means this leader has already claimed here. Storing
    // the act plus one below is what closes the claim.
    if (get_curhero_next_keyboss_num(get_current_hero_type()) > g_reachable_act) return false;
    update_next_keyboss_info(g_reachable_act + 1, get_current_hero_type());
    return true;
}

int gems_for(const Rock* attacker, const Rock* fallen, int multiplier) {
    const int magic_find = std::min(g_mf_rate + g_extra_mf_rate + BASE_MAGIC_FIND, MAX_MAGIC_FIND);
    // Drawn before the claim, so a sure gem uses up a random number too. With no bonus, 99 of the
    // 8500 values drop a gem, since the roll must stay below 100.
    const int roll = RANDOMX(1, gem_range(attacker, fallen));
    // A sure gem in every fifth act, such as 4 or 9, gives 2 whatever the multiplier is.
    if (claim_sure_gem(fallen)) return (g_cur_act + 1) % 5 == 0 ? 2 : multiplier;
    return roll < magic_find ? multiplier : 0;
}

}  // namespace

void set_gold(int gold) { g_gold_num = std::clamp(gold, 0, MAX_CURRENCY); }
void set_gem(int gems) { g_gem_num = std::clamp(gems, 0, MAX_CURRENCY); }

void set_new_game_stat(int gold, int gems, int id_count, int act, int reachable_act) {
    set_gold(gold);
    set_gem(gems);
    g_id_count = id_count;
    set_act(act, reachable_act);
}

void give_enemy_reward(const Rock* attacker, Rock* fallen) {
    const int multiplier = has_sp_wealth(attacker) ? 2 : 1;
    set_gold(g_gold_num + gold_for(fallen, multiplier));
    show_gold_drop(fallen->pos_x, fallen->pos_y, multiplier);
    // Kills in quick succession add up, but no more than four sounds are left waiting.
    g_goldin_effect_num = std::clamp(g_goldin_effect_num + multiplier, 1, MAX_COIN_SOUNDS);
    schedule_goldin_sounds();

    // A goblin skips gems_for, so it neither rolls for a gem nor uses up a claim.
    if (fallen->type == R_TYPE_GOBLIN) {
        give_goblin_gem_reward(fallen);
    } else if (const int gems = gems_for(attacker, fallen, multiplier); gems > 0) {
        set_gem(g_gem_num + gems);
        show_gem_drop(fallen->pos_x, fallen->pos_y, gems);
    }
}

// The cap is applied before the cast to an unsigned type.
std::uint64_t get_army_score() {
    const auto score = static_cast<unsigned long>(std::min(get_player_total_score(), MAX_ARMY_SCORE));
    engine::log("army_score is %lu\n", score);
    return score;
}
