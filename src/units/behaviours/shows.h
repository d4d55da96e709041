#pragma once

class Rock;

// Short effects at a unit, shared by the damage pipeline and the behaviours.

void shield_show(Rock* r);
void shield_m_show(Rock* r);
void wave_show(Rock* r);
void wave_show_without_lucky(Rock* r);
void wall_block_show(Rock* r);
void athena_shield_show(Rock* r);
void seraphim_shield_show(float x, float y);
void warrior_shield_show(float x, float y);
void show_reborn(Rock* r);
void show_batwing(Rock* r);
void miss_show(Rock* r);
void mov_show(Rock* r);
void mov_show_2(Rock* r);
void love_show(Rock* r);

// More actions in this round, with their label.
void grant_action(Rock* r);
void grant_two_actions(Rock* r);

// Both take the unit's remaining actions. Bosses and key units resist freezing, but not blinding.
void freeze_target(Rock* r);
void blind_target(Rock* r);

// The unit recovers life and shows the amount; a style other than 0 shows it large, as a critical hit.
void vampire_get_life_after_attack(Rock* owner, int amount, int style);
void guard_get_life_after_block(Rock* r);
