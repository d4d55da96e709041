#pragma once

// What an upgrade variant adds to a unit's attributes, and the plain rules that it switches on.
struct VariantBonus {
    int sub_type = 0;
    int def = 0;
    int range = 0;
    int intel = 0;
    int speed = 0;
    int crit = 0;
    int crit_harm = 0;         // Percent of the amount, on top of a critical hit.
    int real_damage = 0;       // Percent of the attack, dealt as true damage.
    bool free_action = false;  // Being dragged does not cost the unit its actions.
};

// All zero for a unit without a variant.
const VariantBonus& variant_bonus(int sub_type);
