#pragma once

// In simplified Chinese only a verified adult may start a game.

// The start button's gate. When it refuses, it has shown the player what to do next.
bool fcm_check_before_start();

void infobox_button_login_openrealname_click();
void infobox_button_tap_openrealname_ios_click();
void infobox_button_tap_openrealname_android_click(bool via_login);
void infobox_button_switch_user_click();
void infobox_button_back_to_userreg_click();
void infobox_button_submit_person_id_click();
