// The buttons of the boxes that guard the start, offer an update, give a tip and terminate the account.
#pragma once

void infobox_button_agreepolicy_click();
void infobox_button_frequently_start_continue_click();
void infobox_button_do_not_show_click();
void infobox_button_quit_game_click();
void infobox_button_restart_game_click();

void infobox_button_goto_update_web_click();
void infobox_button_update_click();

void infobox_button_tap_share_click();
void infobox_button_tap_task_visit_click();
void infobox_button_goto_bbs_in_any_lang_click();
void infobox_button_tip_confirm_continue_click();
void goto_tap_bbs_strategy_in_any_lang();

void infobox_button_logout_click();
void infobox_button_logout_step1_click();
void infobox_button_logout_step2_click();
