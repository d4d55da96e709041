#pragma once

// What the rules ask of the battle screen and its info pad.

enum class NumberTint { Plain, Magic, TrueDamage };
// A negative amount is a heal.
void show_damage_number(float x, float y, int amount, bool critical, NumberTint tint);

// One or two coins or gems, which fly to the banner.
void show_gold_drop(float x, float y, int count);
void show_gem_drop(float x, float y, int count);
// Plays the g_goldin_effect_num coin sounds, so that the last one rings as the coins reach the banner.
void schedule_goldin_sounds();
void show_wounded_hint();
// The tutorial's drag has been made: its pointer gives way to the one at GO.
void show_drag_lesson_done();
void show_act_result(const char* title);
void show_revive_offer();
void show_game_over();

void set_focus_marker_visible(bool visible);
void hide_info_pad();
void refresh_info_pad();
void refresh_info_pad_buffs();
void enable_recruit_button();
