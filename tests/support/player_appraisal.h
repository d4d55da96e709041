// What the automatic player thinks of units: their place in the army, and one figure for how well they fight.
#pragma once

#include <vector>

class Rock;

namespace harness {

enum class Role { Melee, Shooter, Healer };

Role role_of(const Rock& unit);
Role role_of_type(int type);
// How many of a role a full army wants beside its leader.
int places_for(Role role);

// Doubles when both life and attack do. Skills count by the unit's grade.
double strength_of(const Rock& unit);
// Of an average unit of the type, without an item.
double strength_of_type(int type, int level);
// The factor by which a rise of so many grades is expected to raise the strength.
double gain_of_grades(int grades);

// The player's units of a role, wounded and resting ones too, the strongest first. The leader is in no role.
std::vector<Rock*> roster_of(Role role);
// What a newcomer of that role has to beat to get a place; 0 while a place is free.
double strength_to_beat(Role role);

}  // namespace harness
