// The notes and strategy tips of a GO press. They are shown before the army steps forward.

#include <bitset>

#include "battle/rules/grid.h"
#include "battle/rules/rock.h"
#include "battle/rules/roster.h"
#include "battle/rules/round.h"
#include "battle/rules/unit_kinds.h"
#include "battle/view/battle_layer.h"
#include "battle/view/guide.h"
#include "battle/view/info_text.h"
#include "campaign/regions.h"
#include "campaign/stage_table.h"
#include "data/unit_ids.h"
#include "engine/log.h"
#include "shell/ui/lang.h"
#include "shell/ui/text_format.h"

// Zeroed until init_strategy_tips fills it; a zero tip_enabled makes guide_show_strategy_button
// pass over the entry.
std::array<strategy_tip, STRATEGY_TIP_NUM> g_strategy_tips{};

namespace {

struct TipRow {
    int act;
    int position;
    int text;
};

// A row's index becomes its tip_id in init_strategy_tips, so moving rows changes the id handed to
// g_game->show_strategy_tips.
constexpr std::array<TipRow, STRATEGY_TIP_NUM> TIPS{{
    {1, 15, TXT_TIP_DRAG},
    {9, 20, TXT_TIP_MAGE_ASSIST},
    {13, 11, TXT_TIP_FRONT_POSITION},
    {26, 11, TXT_TIP_BLOCK_BEHIND},
    {6, 15, TXT_TIP_PRIESTS},
    {2, 16, TXT_TIP_SPEED},
    {3, 11, TXT_TIP_SAMURAI},
    {9, 16, TXT_TIP_WALLS},
    {14, 16, TXT_TIP_PEGASUS},
    {21, 17, TXT_TIP_GUARD},
    {13, 20, TXT_TIP_WISE},
    {1, 11, TXT_TIP_ATTRIBUTES},
}};

struct Recommendation {
    int act;
    int position;
    int type;
    int row_text;
};

// Row i owns bit i of g_tips_flag.
constexpr std::array<Recommendation, 6> RECOMMENDATIONS{{
    {1, 16, R_TYPE_MAGIC_FIRE, TXT_BACK_ROW},
    {2, 16, R_TYPE_MAGIC_ICE, TXT_BACK_ROW},
    {2, 17, R_TYPE_SAMURAI, TXT_FRONT_ROW},
    {4, 17, R_TYPE_MAGIC_LIGHT, TXT_BACK_ROW},
    {6, 14, R_TYPE_GUARD, TXT_FRONT_ROW},
    {6, 16, R_TYPE_PRIEST, TXT_BACK_ROW},
}};

constexpr int UNDEAD_STORY_ACT = 16;
// A leader further above the act's level than this gains little from it.
constexpr int FULL_EXPERIENCE_LEAD = 2;

std::bitset<RECOMMENDATIONS.size()> g_tips_flag;
// Nothing clears this, not even reset_tips_flag, so the note comes at most once per run of the
// program.
bool weak_enemy_note_shown = false;
// -1 matches no tip, since ids start at 0.
int last_strategy_tip_id = -1;

bool is_first_go() { return e_a_data.queue_position == FIRST_QUEUE_POSITION; }
bool is_frontier_act() { return g_cur_act == g_reachable_act; }
bool army_is_at(int act, int position) { return g_cur_act == act && e_a_data.queue_position == position; }

void guide_show_note_less_exp() {
    if (weak_enemy_note_shown || !is_first_go() || is_frontier_act()) return;
    if (if_in_guide() || g_cur_act == UNDEAD_STORY_ACT || g_cur_region == ACT_REGION_TOWER) return;
    const Rock* hero = get_cur_hero_from_slot();
    if (!hero) return engine::log("Error, guide_show_note_less_exp fail to get hero_r\n");
    // The lead has to be exceeded: with an act level of 10, a leader of level 12 gets no note and
    // one of level 13 does.
    if (hero->level <= g_stage[g_cur_act].stage_lv + FULL_EXPERIENCE_LEAD) return;

    engine::log("guide_show_note_less_exp\n");
    ingame_infomation_show(g_lang_txt[TXT_WEAK_ENEMY_NOTE_1], g_lang_txt[TXT_WEAK_ENEMY_NOTE_2]);
    weak_enemy_note_shown = true;
}

// No flag is kept, so the note returns on each GO press from the first position of a tower act.
void guide_show_note_tower_stages() {
    if (g_cur_region != ACT_REGION_TOWER || !is_first_go()) return;
    ingame_infomation_show(g_lang_txt[TXT_TOWER_NO_BUYING], g_lang_txt[TXT_TOWER_NO_EXPERIENCE],
                           format_text("%s:%d", g_lang_txt[TXT_ROUND_LIMIT], TOWER_MAX_ROUNDS).c_str());
}

// The flag sits in e_a_data, so clearing it there brings the note back. A count equal to
// MAX_FULL_ASSIST_ELEMENTS stays silent; one more triggers the note.
void guide_show_note_too_many_element() {
    if (if_in_guide() || e_a_data.element_note_shown || !is_first_go()) return;
    const int elements = get_player_battle_element_num();
    if (elements <= MAX_FULL_ASSIST_ELEMENTS) return;

    ingame_infomation_bottomscreen_show(
        format_text("%s %d/%d", g_lang_txt[TXT_TOO_MANY_ELEMENTS], elements, MAX_FULL_ASSIST_ELEMENTS).c_str(), 5.5f);
    engine::log("guide_show_note_too_many_element\n");
    e_a_data.element_note_shown = 1;
}

// Each row is shown once until reset_tips_flag. In act 2, position 16 shows row 1 and sets bit 1;
// at position 17 row 2 fits instead and has its own bit.
void guide_show_note_recommend_buy() {
    if (!is_frontier_act()) return;
    for (std::size_t i = 0; i < RECOMMENDATIONS.size(); ++i) {
        const Recommendation& advice = RECOMMENDATIONS[i];
        if (g_tips_flag[i] || !army_is_at(advice.act, advice.position)) continue;
        g_tips_flag[i] = true;
        ingame_infomation_show(
            format_text("%s[%s]", g_lang_txt[TXT_RECOMMEND_BUY], get_rockname(advice.type)).c_str(),
            format_text("%s:%s", g_lang_txt[TXT_POSITION_IN_TEAM], g_lang_txt[advice.row_text]).c_str());
    }
}

// Old tips are cleared first, so they go away even when nothing fits the new position. Just the
// last shown id is remembered: a second press on the same spot shows nothing, while a tip may
// return after a different one was shown.
void guide_show_strategy_button() {
    g_game->clear_strategy_tips();
    for (const strategy_tip& tip : g_strategy_tips) {
        if (!tip.tip_enabled || !tip.txt || !army_is_at(tip.stage, tip.position)) continue;
        if (tip.hero_type != R_TYPE_NONE && tip.hero_type != get_current_hero_type()) continue;
        if (tip.tip_id == last_strategy_tip_id) continue;
        engine::log("show_strategy_tips[%d] at act=%d, pos=%d\n", tip.tip_id, tip.stage, tip.position);
        g_game->show_strategy_tips(tip.tip_id);
        last_strategy_tip_id = tip.tip_id;
    }
}

void guide_show_note_for_1_17_EXP() {
    if (army_is_at(UNDEAD_STORY_ACT, FIRST_QUEUE_POSITION))
        ingame_infomation_show(g_lang_txt[TXT_UNDEAD_STORY_1], g_lang_txt[TXT_UNDEAD_STORY_2]);
}

}  // namespace

// The weak-enemy note never meets another headline: it rules out the tower, the frontier act and
// UNDEAD_STORY_ACT, which the tower, recommendation and story notes need. The element note has its
// own height on the screen.
void guide_show_note_txt() {
    guide_show_note_less_exp();
    guide_show_note_tower_stages();
    guide_show_note_too_many_element();
    guide_show_note_recommend_buy();
    guide_show_strategy_button();
    guide_show_note_for_1_17_EXP();
}

void reset_tips_flag() { g_tips_flag.reset(); }

// Has to run before a GO press can show tips. It stores the pointers that g_lang_txt holds at that
// moment, so it needs another run if those entries change.
void init_strategy_tips() {
    for (int i = 0; i < STRATEGY_TIP_NUM; ++i) {
        g_strategy_tips[i] = {.tip_id = i,
                              .tip_enabled = 1,
                              .stage = TIPS[i].act,
                              .position = TIPS[i].position,
                              .hero_type = R_TYPE_NONE,
                              .txt = g_lang_txt[TIPS[i].text]};
    }
}

void dump_strategy_tips() {
    engine::log("dump_strategy_tips:\n");
    for (const strategy_tip& tip : g_strategy_tips)
        engine::log("stage:%d,position:%d,txt:%s\n", tip.stage, tip.position, tip.txt);
}
