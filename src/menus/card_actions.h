// What the buttons of the unit info pad, and of the boxes that they open, do to the focused unit.
#pragma once

#include <string>

#include "menus/payment.h"

class Rock;
class SavedChange;

void r_infopad_button_buylevel_click();
void r_infopad_button_refresh_attribute_click();
void r_infopad_button_delhero_click();
void r_infopad_button_upgradehero_click();
void r_infopad_button_changeskill_click();
void r_infopad_button_changecardstat_click();
void r_infopad_button_changeeq_click();
void r_infopad_button_buyorlevelupeq_click();
void r_infopad_button_buyrock_click();

void infobox_button_uplevelhero_click();
void infobox_button_refreshattribute_click();
void infobox_button_delhero_click();
void infobox_button_changeskill_click();
void infobox_button_continue_cureall_click();

// Opens the shop on the equipment list for the focused unit.
void r_infopad_goto_eq_sc();

// Asks whether to pay for a new extra attribute of the focused unit; nothing for a unit without a variant.
void ask_to_refresh_extra_attr();
// For a unit of that final grade.
Price get_extra_attr_price(int grade);
// Saves, and shows the focused unit's change on the pad and on its card. False when the save failed and the change
// was undone.
bool commit_unit_change(SavedChange& change);

// Heals a wounded player unit and returns it to the grid while there is room; 1 on success.
int cure_a_rock(Rock* unit, bool paid);
void cure_all_rock();

// Whether a computer unit may be offered to the player at all, whatever it costs.
bool is_recruitable(const Rock& unit);
Price get_recruit_price(const Rock& unit);
// "Element units in battle 3/8", or the warning that there are too many.
std::string describe_element_count();
void show_element_buy_success_info();

int get_revive_price();
// Opens the battle's message box that offers the revival.
void revive_hero();
// Puts the wounded hero back on the grid without charging; 1 on success.
int do_hero_revive();
