#pragma once

class Rock;

void dragon_attack(Rock* r, Rock* target);

// Picks the 2 by 2 area for the fire rain, which the Phoenix's next attack then uses.
Rock* phoenix_sub_type_choose_target(Rock* r);
void phoenix_attack(Rock* r, Rock* target);
bool phoenix_reborn_lucky(Rock* r);
