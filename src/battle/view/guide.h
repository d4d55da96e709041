// Leads the player through a battle: the tutorial act, the idle pointer, and the notes of a GO press.
#pragma once

#include <array>

// The tutorial's steps are queue positions of its act.
enum GuideStep : int { GUIDE_STEP_GO = 10, GUIDE_STEP_DRAG = 11, GUIDE_STEP_BUY = 12 };

struct strategy_tip {
    int tip_id;
    int tip_enabled;
    int stage;
    int position;
    int hero_type;  // the leader required, 0 for any
    const char* txt;
};
inline constexpr int STRATEGY_TIP_NUM = 12;

extern std::array<strategy_tip, STRATEGY_TIP_NUM> g_strategy_tips;
extern int g_guide_event_on;  // a guided step of the tutorial is running

bool if_in_guide();
bool check_in_guide_step(int step);
bool if_can_buy_guide_rock();
// Shows the tutorial step of the army's position; called at the start of every round.
void guide_event();
// The tutorial offers a priest to buy, but not a second one.
int deal_with_guide_event_priest(int type);

void check_idle(float dt);
void reset_idle();

void key_rock_coming_guide();
void guide_show_ranged_show_put_in_back(int type);

// The notes of a GO press, shown before the army steps forward.
void guide_show_note_txt();
void reset_tips_flag();

void init_strategy_tips();
void dump_strategy_tips();
