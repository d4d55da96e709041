#pragma once

#include <vector>

#include "shell/ui/random.h"

class Rock;

// A skill's roll on the unit's lucky rate.
struct LuckRoll {
    int bonus = 0;
    int cap = 100;
    bool label = false;  // a success shows the lucky label
};

bool roll_luck(const Rock* r, const LuckRoll& roll);
// The same from another rate than the unit's own.
bool roll_luck(const Rock* r, int rate, const LuckRoll& roll);

// Rebirth gains less from the lucky ability than other rolls do.
bool roll_rebirth(const Rock* r, int base_rate);

template <typename T>
const T& draw_one_of(const std::vector<T>& choices) {
    return choices.at(RANDOMX(1, static_cast<int>(choices.size())) - 1);
}
