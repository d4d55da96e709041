#pragma once

// Starts the chosen leader's campaign afresh, keeping gold and gems, and goes to the act map.
void sc_first_start_new_game();
