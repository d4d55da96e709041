#pragma once

#include <cstdint>

// Probes to call from a debugger; the game itself never does.

class Rock;

// Makes the unit attack its chosen target at once.
void test_attack(Rock* rock);
// Logs how long it takes to give and remove a buff many times over.
void test_buff(Rock* rock);
// In milliseconds.
std::int64_t debug_getCurrentTime();
