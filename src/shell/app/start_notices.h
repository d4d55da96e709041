// What the main menu tells the player at every entry.
#pragma once

void show_start_notices();

void try_to_show_resolution_not_fixed();
void try_to_show_old_version_savefile_notice();
// Offers the update on the current scene, when there is one to offer.
void try_to_show_infobox_update();

// A newer version is asked for and its address is known.
bool is_update_offered();
