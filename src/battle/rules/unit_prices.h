#pragma once

class Rock;

// One more than the sum of the six roll grades, doubled by a special ability. Most prices scale with it.
int count_quality(const Rock* rock);

int count_price(const Rock* rock);
int count_cure_price(const Rock* rock);
int count_price_gem_A_or_S(const Rock* rock);
int count_single_rock_army_score(const Rock* rock);
// The magic-find points that dismissing the unit gives.
int get_rock_mf_num(const Rock* rock);
int get_level_count_to_buy(int level);
