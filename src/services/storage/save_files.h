#pragma once

// Each leader has two save slots. A save fills the slot that is not current and only then makes it current.

#include <string>
#include <vector>

#include "services/storage/save_records.h"

class Rock;

// Every save file's name begins so, and the hero type and the slot follow as decimal numbers.
inline constexpr const char* SAVE_FILE_PREFIX = "qzrsa";

extern int g_save_banner_is_show;

// All four give 1 on success and 0 on failure. A failure changes neither the files nor the game.
int save_game();
int do_save_game(bool direct);  // direct: into the current slot, for a new game
int load_game();
int check_saved_attributes();

bool is_savefile_exist();
std::string get_save_file_path(int hero_type, int slot);
// Both slots of every leader, in the order of the leaders.
std::vector<std::string> all_save_file_paths();
std::string get_cur_save_file();
std::string get_another_save_file();
int get_cur_save_file_pointer();
int get_cur_save_file_num_by_hero_type(int hero_type);
void set_cur_save_file_to_another();

void save_to_s_g_stat();
void save_to_s_g_rock(const Rock* rock, _save_rock* record);
void restore_from_s_g_stat();
void restore_from_s_g_rock();
