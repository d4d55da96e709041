#pragma once

// Loads the current leader's campaign, from the older save slot if need be, and opens every region at its frontier.
// False when there is nothing usable, so that a new game has to start. A save that cannot be used is never left where
// the next one would overwrite it: it is renamed to NAME.damagedN.
bool resume_saved_game();
