#pragma once

// The first daily task: sharing the game, or visiting its page, pays gems once a day.

#include <string>

extern std::string g_task_visit_rep_url;
extern int g_tap_share_is_clicked;

void clear_g_task_visit_rep_url();
void call_we_chat_or_tap_share();
void call_tap_jump_visit();
void do_get_rep_url_proccess();
void show_task_visit_go_with_check();
void do_infobox_button_tap_task_visit_click();

// For the return to the foreground: pays when the page was opened since the last call.
void try_to_add_tap_gem();
void try_to_add_wechat_gem();
