// Outlined texts over the battle, which stay in place while the battlefield scrolls.
#pragma once

// A null line is skipped.
void ingame_infomation_show(const char* line1, const char* line2 = nullptr, const char* line3 = nullptr);
void ingame_infomation_midscreen_show(const char* text);
void ingame_infomation_bottomscreen_show(const char* text, float seconds);

// The two upper lines of ingame_infomation_show, for a time of the caller's choice.
void show_headline(const char* line1, const char* line2, float seconds);
