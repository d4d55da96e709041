/*
 * Resets the act progress of all regions, replaces the rocks and saves before the switch to the
 * act map. It does nothing while the regions are not initialised; a wrong current region is logged
 * and corrected.
 */
#include "shell/app/new_game.h"

#include "battle/rules/grid.h"
#include "battle/rules/rewards.h"
#include "battle/view/starting_army.h"
#include "campaign/regions.h"
#include "engine/log.h"
#include "services/storage/save_files.h"
#include "services/storage/stored_values.h"
#include "shell/app/scene_manager.h"

void sc_first_start_new_game() {
    if (g_region_init_finish != 1) {
        engine::log("Error, sc_first_start_new_game, g_region_init_finish != 1\n");
        return;
    }
    if (g_cur_region != ACT_REGION_NORMAL) {
        engine::log("Error, sc_first_start_new_game, g_cur_region != 0\n");
        g_cur_region = ACT_REGION_NORMAL;
    }

    // The reachable acts must be reset first, because the current acts are copied from them below.
    restore_reachable_act_in_all_region(region_acts(&_act_region::begin_act));
    if (g_reachable_act != 0) engine::log("Error, sc_first_start_new_game, g_reachable_act != 0\n");
    constexpr int FIRST_UNIT_ID = 1;
    set_new_game_stat(g_gold_num, g_gem_num, FIRST_UNIT_ID, g_reachable_act, g_reachable_act);
    restore_cur_act_in_all_region(region_acts(&_act_region::reachable_act));

    del_all_rocks();
    create_init_rocks();
    engine::log("create init rocks finish\n");
    e_a_data.not_won = 0;

    do_save_game(true);
    goto_sc(SC_CHOOSEHERO, SC_ACT_SHOW);
}
