#pragma once

#include <functional>

// A uniform integer in min..max, both included. Every roll that the rules make comes from here.
int RANDOMX(int min, int max);

// Seeds RANDOMX with the wall clock.
void seed_random();

// Lets a test dictate the draws: while a source is set, RANDOMX returns source(min, max). An empty one ends that.
using RandomSource = std::function<int(int min, int max)>;
void set_random_source(RandomSource source);
