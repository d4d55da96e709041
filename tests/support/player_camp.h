// The automatic player between acts. It pays for everything, through the camp's buttons and the shop's handlers.
// Both calls lead from the act map back to the act map.
#pragma once

namespace harness {

void cure_army();

// Cures the army, spends the purse on whatever adds most strength for its price, and fields the best units.
// Nobody is bought levels beyond `top_level`, which keeps the player from simply outgrowing the campaign.
void keep_army(int top_level);

}  // namespace harness
