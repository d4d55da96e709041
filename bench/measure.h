#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "engine/canvas.h"

using Figures = std::map<std::string, double>;

// Runs a scenario in a process of its own, since a process can start the game once, and shows its figures as the
// benchmark's counters. A logged error fails it.
void measure(benchmark::State& state, Figures (*scenario)());
#define SCENARIO(name) BENCHMARK_CAPTURE(measure, name, name)->Iterations(1)->Unit(benchmark::kMillisecond)

class Stopwatch {
public:
    double seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// Times frames: the update and the building of the draw list, not what the graphics driver does with it.
class FrameMeter {
public:
    void run_frame();
    Figures figures();

private:
    engine::Canvas canvas_;
    std::vector<double> milliseconds_;
    std::size_t most_batches_ = 0;
    std::size_t most_vertices_ = 0;
};

// "VmRSS:" for the resident memory now, "VmHWM:" for its peak.
double memory_mib(const std::string& field);
