/*
 * Runs the upkeep that opens a round and judges whether the battle is over. start_a_turn calls
 * new_turn_start, which advances the round counter, refreshes the units on the grid, applies
 * healing and passive buffs and shows the banner; scripted events follow. win_lost_check is the
 * separate verdict: it tests loss, victory and the tower's round limit in that order and shows the
 * matching box. Both halves share e_a_data, whose turn_num feeds the banner and the limit.
 */
#include "battle/rules/round.h"

#include <algorithm>
#include <string>

#include "battle/rules/abilities.h"
#include "battle/rules/attack.h"
#include "battle/rules/battle_state.h"
#include "battle/rules/buffs.h"
#include "battle/rules/focus.h"
#include "battle/rules/grid.h"
#include "battle/rules/percent.h"
#include "battle/rules/rock.h"
#include "battle/rules/roster.h"
#include "battle/rules/stats.h"
#include "battle/rules/turns.h"
#include "battle/rules/unit_kinds.h"
#include "battle/view/battle_cues.h"
#include "battle/view/guide.h"
#include "battle/view/info_text.h"
#include "campaign/event_runtime.h"
#include "campaign/regions.h"
#include "engine/log.h"
#include "services/storage/stored_values.h"
#include "shell/ui/lang.h"
#include "shell/ui/sound.h"
#include "shell/ui/text_format.h"
#include "units/behaviours/auras.h"
#include "units/behaviours/healers.h"
#include "units/behaviours/heroes.h"
#include "units/behaviours/melee.h"
#include "units/behaviours/top_grade.h"
#include "units/extra_attributes.h"

namespace {

// What some variants regain each round on top of the rest, in percent of their life.
struct VariantRegeneration {
    SubType variant;
    int as_key_unit;
    int otherwise;
};

// Rows are matched on the variant alone, whichever side the unit is on. With 200 maximum life, a
// SUB_TYPE_GHOUL_A regains 50 as a key unit and 100 otherwise, before any cure cut.
constexpr VariantRegeneration VARIANT_REGENERATION[] = {
    {SUB_TYPE_GHOUL_A, 25, 50},
    {SUB_TYPE_CARRION_A, 15, 30},
    {SUB_TYPE_SKELETON_A, 20, 20},
    {SUB_TYPE_BEAR_A, 20, 15},
};

// Computer units get the general regeneration for these two types alone; regenerate_variants does
// not ask this.
bool regenerates(const Rock* rock) {
    return rock->is_player() || rock->type == R_TYPE_WARRIOR || rock->type == R_TYPE_BOSS2;
}

// The enemy's cure cut applies to each share by itself.
void regenerate(Rock* rock) {
    const int max_life = count_str(rock);
    const auto regain = [&](int amount) { rock_recover_life(rock, amount, max_life); };
    // Zero means no natural share and must not reach the division. With 200 maximum life and a
    // recover_div of 10 the share is 20.
    const int natural = rock->recover_div != 0 ? max_life / rock->recover_div : 0;
    // The leader is tested by type as well, so it gets the share even if the aura does not name it
    // as its own follower.
    const bool under_dracula = rock->is_player() && (rock->type == R_TYPE_HERO5 || get_inspire(rock) == R_TYPE_HERO5);

    // A key warrior gets the 30 percent in place of its natural share, not on top of it.
    regain(rock->type == R_TYPE_WARRIOR && rock->iskey ? percent_of(max_life, 30) : natural);
    if (has_sp_recover(rock)) regain(percent_of(max_life, 30));
    if (under_dracula) regain(percent_of(max_life, 16));
    // This is a percentage of the natural share, not of maximum life: a natural 20 with an extra
    // 50 percent adds 10. A recover_div of 0 therefore leaves nothing here, even for a key
    // warrior.
    regain(percent_of(natural, get_extra_recover(rock)));
    // The lower bound is applied last, so the unit ends with at least 1 life.
    rock->life = std::max(std::min(rock->life, max_life), 1);
}

void refresh_units() {
    for (const ScreenBlock& block : screen_block) {
        Rock* rock = block.rock;
        if (!rock) continue;
        // A boss is dealt its actions at each of its blocks, and keeps the last deal.
        reset_turn(rock);
        rock->ai_moved = false;
        // All blocks of a boss point to the same unit. Past this line the work is done at its root
        // block alone, or its buffs would count down and its life regrow once per block.
        if (rock->is_boss && getblk(rock) != &block) continue;
        // Buffs count down before the healing, so regenerate works with what is left of them.
        rock_reduce_all_buffs_one_turn(rock);
        if (regenerates(rock)) regenerate(rock);
    }
}

void regenerate_variants() {
    for (const ScreenBlock& block : screen_block) {
        Rock* rock = block.rock;
        if (!rock) continue;
        const auto* row = std::ranges::find(VARIANT_REGENERATION, rock->sub_type, &VariantRegeneration::variant);
        if (row == std::end(VARIANT_REGENERATION)) continue;
        const int max_life = count_str(rock);
        rock_recover_life(rock, percent_of(max_life, rock->iskey ? row->as_key_unit : row->otherwise), max_life);
    }
}

void show_round_banner() {
    const char* word = g_lang_txt[TXT_ROUND];
    // The counter is one behind the number shown: turn_num 99 reads as round 100.
    const int round = e_a_data.turn_num + 1;
    ingame_infomation_midscreen_show(g_cur_region == ACT_REGION_TOWER
                                         ? format_tmp("%s %d/%d", word, round, TOWER_MAX_ROUNDS)
                                         : format_tmp("%s %d", word, round));
}

const char* tower_difficulty_name(int hard_level) {
    if (hard_level >= HARD_LEVEL_HELL) return g_lang_txt[TXT_LEVEL_HELL];
    if (hard_level == HARD_LEVEL_HARD) return g_lang_txt[TXT_LEVEL_HARD];
    return g_cur_lang == LANG_EN ? "Nor" : g_lang_txt[TXT_LEVEL_NORMAL];
}

std::string victory_title() {
    const int number = get_actid_in_stage(g_cur_act);
    const char* done = g_lang_txt[TXT_DONE];
    if (g_cur_region == ACT_REGION_NORMAL) return format_text("%d-%d %s", g_cur_map + 1, number, done);
    if (g_cur_region != ACT_REGION_TOWER) return format_text("%s-%d %s", get_cur_region_name(), number, done);
    // Subtracting 1 keeps the last floor of a difficulty in its own group: number TOWER_FLOOR_NUM
    // gives level 0 and that floor, while the next number gives level 1, floor 1.
    const int hard_level = (number - 1) / TOWER_FLOOR_NUM;
    return format_text("%s-%d %s %s", get_cur_region_name(), number - hard_level * TOWER_FLOOR_NUM,
                       tower_difficulty_name(hard_level), done);
}

void play_closing_music(sound_type music) {
    stop_music();
    play_music_noloop(music);
}

}  // namespace

// The order matters. The counter moves before the banner reads it, and actions are dealt afresh
// before the archers in a line get their extra ones, which a later deal would overwrite.
void new_turn_start() {
    ++e_a_data.turn_num;
    refresh_units();
    if (get_current_hero_type() == R_TYPE_HERO4) inc_turn_to_archers_in_a_line();
    do_newturn_extra_life_recover();
    do_newturn_SUB_TYPE_WARRIOR_A_nearby_life_recover();
    regenerate_variants();
    // Units in camp or wounded lose their buffs here; those in battle keep theirs, subject to the
    // countdown above.
    rm_all_buffs_in_slot_but_not_inbattle();
    add_or_remove_passive_buffs();
    clear_samurai_skill_times();
    clear_ninja_mov_inc_flg();
    if (focus_rock) refresh_info_pad_buffs();
    show_round_banner();
}

void start_a_turn() {
    new_turn_start();
    update_gold_info(g_gold_num);
    update_gem_info(g_gem_num);
    // Events run after the upkeep, so units they bring in have not been through this round's
    // refresh. A positive result moves the battle into the fade-in state.
    if (xevts_run() > 0) {
        g_stat_go(G_STAT_QUEUEING, G_STAT_ALPHY, "g_stat_go,new turn,new rock alpha, queueing-> rock alpha");
    }
    fairy_detect_enemies_with_skill();
    guide_event();
}

bool if_lost_check() { return get_hero() == nullptr; }
bool if_win_check() { return e_a_data.not_won == 0; }

bool region_tower_reach_max_turn_check() {
    // True once the counter has passed the round shown as 100, so that round is still played.
    return g_cur_region == ACT_REGION_TOWER && e_a_data.turn_num >= TOWER_MAX_ROUNDS;
}

// The order settles ties: losing the hero outweighs a victory in the same moment, and a victory
// outweighs the round limit. To ask without showing a box, use the separate checks.
Outcome win_lost_check() {
    if (if_lost_check()) {
        show_revive_offer();
        return OUTCOME_LOST;
    }
    // While this round's spawns fade in, the requests to stop are refused; the box covers the battle all the same.
    if (if_win_check()) {
        engine::log("win the act\n");
        g_stat_go(
            G_STAT_QUEUEING, G_STAT_GAMESTOP,
            "g_stat_go queueing->gamestop,in win_lost_check p2,NOTE:src stat maybe G_STAT_ALPHY(8),that's right.");
        // The title is a temporary that lives until this call returns, so the pointer must not be
        // kept.
        show_act_result(victory_title().c_str());
        play_closing_music(SOUND_VICTORY);
        return OUTCOME_WON;
    }
    if (region_tower_reach_max_turn_check()) {
        g_stat_go(G_STAT_QUEUEING, G_STAT_GAMESTOP, "g_stat_go queueing->gamestop,in win_lost_check");
        engine::log("game over, reach max turn in tower region\n");
        show_game_over();
        play_closing_music(SOUND_LOST);
        return OUTCOME_OUT_OF_ROUNDS;
    }
    return OUTCOME_UNDECIDED;
}
