#pragma once

#include <array>

class Rock;

inline constexpr int CARD_PAGES = 3;
inline constexpr int CARDS_PER_PAGE = 20;
inline constexpr int CARD_SLOT_SIZE = CARD_PAGES * CARDS_PER_PAGE;

// Every unit of the player, in camp, in battle or wounded. Not owned; a deleted unit leaves a null entry.
extern std::array<Rock*, CARD_SLOT_SIZE> g_cardslot;

bool add_card_to_slot(Rock* rock);
void rm_card_from_slot(const Rock* rock);
bool slot_is_full();

int count_card_number_in_slot();
int count_ss_card_number_in_slot();
int count_s_card_kinds_in_slot();
int count_ss_card_kinds_in_slot();
unsigned count_cure_all_price();
int get_player_total_score();

Rock* get_cur_hero_from_slot();
Rock* get_rock_by_type_from_slot(int type);
Rock* get_unique_rock_by_type_from_slot(int type);

void rm_all_buffs_in_slot();
void rm_all_buffs_in_slot_but_not_inbattle();
void del_all_rock_in_card_slot();
void dump_card_in_slot();

enum DeployResult : int { DEPLOY_NO_SPACE = -1, DEPLOY_REFUSED = 0, DEPLOY_DONE = 1 };
// Puts a resting or wounded unit next to the army, at full life.
DeployResult turn_card_stat_to_inbattle(Rock* rock);

// The name of the unit's variant, else of its type; never null.
const char* get_rock_final_name(const Rock* rock);
