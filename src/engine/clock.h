#pragma once

#include <ctime>
#include <optional>

namespace engine {

// Seconds since 1970.
std::time_t wall_clock();

// Holds the wall clock at a time; nothing lets it follow the machine's again.
void set_wall_clock(std::optional<std::time_t> time);

}  // namespace engine
