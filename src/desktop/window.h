#pragma once

#include <string>

// Hands the address to the user's browser as one argument, never through a shell. The game goes to the background
// and returns to the foreground with the window's focus.
bool open_in_browser(const std::string& url);

// Tells the user something outside the game's own screens.
void show_notice(const std::string& text);
