/*
 * Runs a gem-carrying unit from its spawn roll to its payout. The gems still carried live in a
 * buff: the setter fills it from the variant's purse, each attack that finds its aim passes it the
 * lower remainder, and the reward routine pays out what it holds. The setter has to run before the
 * first attack, because an attack counts down from the buff and takes only the throw size and the
 * displayed total from the purse.
 */
#include "units/behaviours/goblin.h"

#include <algorithm>

#include "battle/rules/buffs.h"
#include "battle/rules/rewards.h"
#include "battle/rules/rock.h"
#include "battle/rules/stats.h"
#include "campaign/regions.h"
#include "data/unit_ids.h"
#include "engine/log.h"
#include "menus/daily_tasks.h"
#include "services/storage/economy.h"
#include "services/storage/stored_values.h"
#include "shell/ui/random.h"
#include "shell/ui/text_format.h"
#include "units/behaviours/blocks/strikes.h"

namespace {

constexpr int SPAWN_CHANCE = 33;
constexpr int GEM_ICON = 1;
constexpr auto GEM_ICON_OFFSETS = std::to_array<Point>({{10, -5}, {-10, 5}, {5, 10}, {-30, -20}, {40, 15}, {30, -15}});

struct Purse {
    int gems = 0;
    int per_throw = 0;
};

Purse purse_of(const Rock* goblin) {
    switch (goblin->sub_type) {
        case SUB_TYPE_GOBLIN_A: return {.gems = g_reward[REWARD_GOBLIN_FIRST_VARIANT], .per_throw = 2};
        case SUB_TYPE_GOBLIN_B: return {.gems = g_reward[REWARD_GOBLIN_SECOND_VARIANT], .per_throw = 4};
        default: return {.gems = g_reward[REWARD_GOBLIN], .per_throw = 1};
    }
}

void goblin_reduce_gem_show(const Rock* goblin, int left, int at_first) {
    show_text_label(LABEL_TYPE_NUM_TEXT, goblin->pos_x - 22, goblin->pos_y, format_tmp("%d/%d", left, at_first));
}

void drop_gems(const Rock* goblin, int gems) {
    if (gems < 1) {
        engine::log("goblin drop No gems\n");
        return;
    }
    // A total above the cap is refused whole, not trimmed: with a cap of 40, 40 gems are paid in
    // full and 41 add nothing. The gem display is refreshed either way, but a refused drop shows
    // no icons.
    const bool plausible = gems <= g_reward[REWARD_GOBLIN_CAP];
    set_gem(g_gem_num + (plausible ? gems : 0));
    update_gem_info(g_gem_num);
    if (!plausible) {
        engine::log("Error, give_goblin_gem_reward, drop_gem_num > 40\n");
        return;
    }
    // One icon stands for one gem until the offsets run out: 4 gems use the first four, 20 gems
    // use all six. The count is at least 1 here, so its conversion to an unsigned size cannot
    // wrap.
    for (Point offset : std::span(GEM_ICON_OFFSETS).first(std::min<std::size_t>(gems, GEM_ICON_OFFSETS.size()))) {
        show_label(LABEL_TYPE_BIGGEM_GOLD, goblin->pos_x + offset.x, goblin->pos_y + offset.y, GEM_ICON);
    }
    engine::log("goblin drop gems\n");
}

}  // namespace

bool lucky_to_create_goblin() {
    if (g_cur_region != ACT_REGION_NORMAL) return false;
    // The furthest act reached gives no goblin unless it is the region's last. With an end act of
    // 30 and act 12 as the furthest, act 12 is refused while act 11 goes on to the roll.
    const bool act_is_new = g_cur_act == g_reachable_act && g_cur_act < act_regions[ACT_REGION_NORMAL].end_act;
    if (act_is_new || check_task_is_finished(TASK_GOBLIN) == 1) return false;

    const int roll = RANDOMX(1, 100);
    engine::log("lucky_to_create_goblin, rnd_n = %d\n", roll);
    return roll <= SPAWN_CHANCE;
}

void set_goblin_gems_buff(Rock* r) {
    if (!r) {
        engine::log("Error, set_goblin_gems_buff, r is null\n");
    } else if (r->type != R_TYPE_GOBLIN) {
        engine::log("Error, set_goblin_gems_buff, type is wrong\n");
    } else {
        add_buff_incgems(r, purse_of(r).gems, WHOLE_BATTLE_ROUNDS);
    }
}

void goblin_attack(Rock* r, Rock* target) {
    const auto to = aim_at(r, target, __func__);
    if (!to) return;
    throw_weapon(r, *to, MLABEL_TYPE_BIGGEM, 0, {.kind = UFO_ARROW2, .power = count_attack(r)});

    const Purse purse = purse_of(r);
    // The last throw may be larger than what is left: 3 gems less a throw of 4 gives 0, not -1.
    const int left = std::max(get_buffs_inc_gems_value(r) - purse.per_throw, 0);
    add_buff_incgems(r, left, WHOLE_BATTLE_ROUNDS);
    goblin_reduce_gem_show(r, left, purse.gems);
}

void give_goblin_gem_reward(Rock* dst_r) {
    if (!dst_r) {
        engine::log("Error, give_goblin_gem_reward dst_r is null\n");
    } else if (dst_r->type != R_TYPE_GOBLIN || dst_r->owner != OWNER_COMPUTER) {
        engine::log("Error, give_goblin_gem_reward should reach here\n");
    } else if (check_task_is_finished(TASK_GOBLIN) == 1) {
        engine::log("Error, give_goblin_gem_reward, goblin task has finished yet\n");
    } else {
        // The test for a finished task stands before this update, so the update cannot block the
        // payout that belongs to it.
        update_task_info(TASK_GOBLIN, 0);
        drop_gems(dst_r, get_buffs_inc_gems_value(dst_r));
    }
}
