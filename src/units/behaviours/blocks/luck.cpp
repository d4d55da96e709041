/*
 * Adds a skill's bonus to a lucky rate, limits the sum and rolls on it; both other rolls go
 * through the overload that takes a rate.
 */
#include "units/behaviours/blocks/luck.h"

#include <algorithm>

#include "battle/rules/abilities.h"
#include "battle/rules/attack.h"
#include "battle/rules/stats.h"
#include "units/extra_attributes.h"

bool roll_luck(const Rock* r, const LuckRoll& roll) { return roll_luck(r, count_lucky_rate(r), roll); }

bool roll_luck(const Rock* r, int rate, const LuckRoll& roll) {
    // The cap applies after the bonus: rate 72 with bonus 6 and cap 75 rolls at 75, not 78.
    if (!roll_if_possible(std::min(rate + roll.bonus, roll.cap))) return false;
    if (roll.label) show_lucky_label(r);
    return true;
}

bool roll_rebirth(const Rock* r, int base_rate) {
    return roll_luck(r, base_rate + get_extra_lucky(r), {.bonus = get_sp_lucky(r) > 0 ? 6 : 0, .cap = 75});
}
