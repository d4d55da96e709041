#pragma once

#include <cstdint>

// Truncates toward zero. The product is taken in 64 bits: the life of a key unit high in the tower leaves
// little room in 32.
constexpr int percent_of(int value, int percent) { return static_cast<int>(std::int64_t{value} * percent / 100); }
