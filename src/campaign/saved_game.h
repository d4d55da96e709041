#pragma once

// Loads the current leader's campaign, from the older save slot if need be, and opens every region at its frontier.
// False when there is nothing usable, so that a new game has to start. A save that cannot be used is never left where
// the next one would overwrite it: it is renamed to NAME.damagedN.

#include <string>

struct PlayedSave;

bool resume_saved_game();

// What the player is told when the newest save would not load: that it could not be read, which save is played now,
// and the names under which the damaged saves are kept. Empty when the newest save was not set aside.
std::string set_aside_save_notice(const PlayedSave& played);

// The notice of the last resume, once: taking it clears it.
std::string take_set_aside_save_notice();
