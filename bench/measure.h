#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas.h"

namespace engine {
class Display;
}

using Figures = std::map<std::string, double>;

// Runs a scenario in a process of its own, since a process can start the game once, and shows its figures as the
// benchmark's counters. A logged error fails it. The run's own time says nothing: the scenarios time themselves.
void measure(benchmark::State& state, Figures (*scenario)());
#define SCENARIO(name) BENCHMARK_CAPTURE(measure, name, name)->Iterations(1)->Unit(benchmark::kMillisecond)

class Stopwatch {
public:
    double seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// The larger window that the benchmark measures beside the game's own size.
constexpr engine::Size FULL_HD{1920, 1080};

// Mesa's GL or the game's own drawing in software, asked for by name, or the one that the game picks by itself.
enum class Renderer { SoftwareGl, Software, Picked };
// The setting of SDL_RENDER_DRIVER that asks for it; null for none.
inline const char* driver_of(Renderer renderer) {
    switch (renderer) {
        case Renderer::SoftwareGl: return "opengl";
        case Renderer::Software: return "software";
        case Renderer::Picked: return nullptr;
    }
    return nullptr;
}

// A real window on the X display, as the game opens it. Null, with a logged error, where there is none.
std::unique_ptr<engine::Display> open_window(Renderer renderer);

// Times frames. "list" is the update and the building of the draw list; with a window, "whole" adds drawing and
// presenting it, where a real frame spends most of its time.
class FrameMeter {
public:
    explicit FrameMeter(engine::Display* window = nullptr) : window_(window) {}
    void run_frame();
    Figures figures();

private:
    engine::Display* window_;
    engine::Canvas canvas_;
    std::vector<double> list_milliseconds_;
    std::vector<double> whole_milliseconds_;
    std::size_t most_batches_ = 0;
    std::size_t most_vertices_ = 0;
};

// "VmRSS:" for the resident memory now, "VmHWM:" for its peak.
double memory_mib(const std::string& field);
