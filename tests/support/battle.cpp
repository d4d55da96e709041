/*
 * Puts the game into a battle scene by setting its global state directly, then places units on the
 * grid and runs single attacks or a round to their end. A Battle has to be built first, because
 * the free functions work on the scene and globals that its constructor leaves behind. The
 * functions that fight first push the battle's state machine and then step frames until it comes
 * to rest.
 */
#include "support/battle.h"

#include "battle/rules/battle_state.h"
#include "battle/rules/movement.h"
#include "battle/rules/stats.h"
#include "battle/rules/unit_kinds.h"
#include "campaign/act_result.h"
#include "campaign/event_groups.h"
#include "campaign/regions.h"
#include "engine/log.h"
#include "shell/app/scene_manager.h"
#include "units/equipment.h"
#include "units/unit_types.h"

namespace harness {
namespace {

constexpr float LONGEST_ROUND_SECONDS = 600;

void disarm_spawns() {
    // Runs before the battle scene is entered, so the scene starts with these events inactive.
    for (X_Evt_Grp& group : g_x_evt_grp) {
        for (X_Evt& event : group.ev) event.active = 0;
    }
}

}  // namespace

Battle::Battle(int leader, const GameOptions& options) : game(options) {
    if (!game.boot()) engine::log("Error, the game did not reach its main menu");
    set_current_hero_type(leader);
    del_all_rocks();
    set_act(TUTORIAL_ACT + 1, TUTORIAL_ACT + 1);
    disarm_spawns();
    reset_cur_act_items();
    goto_sc(SC_FIRST, SC_BATTLE);
    settle();
}

Rock* place(int type, int owner, int row, int col, int level, int variant) {
    // The player's units carry the negated type. The table lookup below needs the positive one, so
    // it uses the argument and not the type of the spawned unit.
    Rock* rock = Rock::spawn(owner == OWNER_PLAYER ? -type : type, 1, MOV_POLICY_NONE, row, col, CARD_STAT_INBATTLE);
    if (!rock) return nullptr;
    const ROLE_INFO& role = r_info[type];
    rock->str = role.str;
    rock->att = role.att;
    rock->def = role.def;
    rock->intel = role.intel;
    rock->speed = role.speed;
    rock->crit = role.crit;
    rock->set_attributes_record();
    rock->sp_type = SP_NONE;
    rock->sub_type = variant;
    rock->turn = 1;
    // A unit starts at level 1, so level 3 means two calls and level 1 none.
    for (int next_level = 2; next_level <= level; ++next_level) rock->do_level_up(true);
    // Counted after the level-ups, or the unit would lack the life that they add.
    rock->life = count_str(rock);
    rock->stop_all_actions();
    rock->set_opacity(255);
    return rock;
}

Rock* place_dummy(int row, int col, int life, int owner) {
    Rock* dummy = place(R_TYPE_BEAR, owner, row, col);
    if (!dummy) return nullptr;
    dummy->str = dummy->life = life;
    dummy->def = 0;
    dummy->army_type = ARMY_TYPE_LIGHT;
    return dummy;
}

void equip(Rock* rock, int eq, int eq_level) {
    set_rock_eq(rock, eq);
    rock->eq_lv = eq_level;
    rock->life = count_str(rock);
}

bool run_until_quiet() {
    return run_until([] { return !uforoot && check_rocks_stat(ROCK_STAT_ATTACK) == 0; }, 60);
}

bool attack(Rock* attacker, Rock* target) {
    rebuild_auras();
    return attacker->rock_stat_go(ROCK_STAT_IDLE, ROCK_STAT_ATTACK, "harness", target) && run_until_quiet();
}

bool stay_one_round() {
    const auto round_is_over = [] { return get_stat() == G_STAT_QUEUEING || get_stat() == G_STAT_GAMESTOP; };
    // The state has to leave queueing first: run_until tests its condition before the first frame
    // and would take the round for finished. A refused change returns false without a frame.
    return g_stat_go(G_STAT_QUEUEING, G_STAT_AI_SELECT_ROCK, "harness") &&
           run_until(round_is_over, LONGEST_ROUND_SECONDS);
}

}  // namespace harness
