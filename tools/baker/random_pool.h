#pragma once

#include <string>

namespace baker {

// The file from which the game draws rerolls: the values 0..10, each 2048 times, shuffled between two marks.
// Every bake gives the same file, because a saved unit's next draws depend on it.
std::string write_rnd_pool_datafile();

}  // namespace baker
