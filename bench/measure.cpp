/*
 * Runs each scenario in a forked child and carries its figures back to the parent through a
 * temporary file of "name value" lines, which become the benchmark's counters. The child's exit
 * status decides whether they are shown at all. The window, the frame meter and the memory reading
 * below are what scenarios use inside that child.
 */
#include "measure.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "engine/director.h"
#include "engine/display.h"
#include "engine/log.h"
#include "support/driver.h"
#include "support/sandbox.h"

namespace {

int run_scenario(Figures (*scenario)(), std::FILE* report) {
    const harness::Sandbox sandbox;
    for (const auto& [name, value] : scenario()) std::fprintf(report, "%s %f\n", name.c_str(), value);
    // The child leaves through _exit, which doesn't flush stdio, so without this the figures would
    // be lost.
    std::fflush(report);
    for (const std::string& line : harness::untaken_errors()) std::fprintf(stderr, "%s\n", line.c_str());
    return harness::untaken_errors().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

void measure(benchmark::State& state, Figures (*scenario)()) {
    // Opened before the fork, so that parent and child share one open file.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> report(std::tmpfile(), std::fclose);
    int status = -1;
    for ([[maybe_unused]] auto run : state) {
        const pid_t child = fork();
        // _exit keeps the child from running the parent's exit handlers and from printing its copy
        // of the parent's buffered output again.
        if (child == 0) _exit(run_scenario(scenario, report.get()));
        waitpid(child, &status, 0);
    }
    // The raw wait status is nonzero for a failure exit and for a death by signal alike.
    if (status != 0) return state.SkipWithError("the scenario failed");

    // The child's writes moved the file offset, which the two processes share.
    std::rewind(report.get());
    std::array<char, 64> name{};
    // A name must hold no blanks and at most 63 characters to be read back whole.
    for (double value = 0; std::fscanf(report.get(), "%63s %lf", name.data(), &value) == 2;)
        state.counters[name.data()] = value;
}

std::unique_ptr<engine::Display> open_window(Renderer renderer) {
    if (!std::getenv("DISPLAY")) {
        engine::log("Error, no X display to open a window on: start the benchmark with bench/run");
        return nullptr;
    }
    if (const char* driver = driver_of(renderer)) {
        setenv("SDL_RENDER_DRIVER", driver, 1);
    } else {
        // An inherited setting would otherwise make the choice.
        unsetenv("SDL_RENDER_DRIVER");
    }
    std::string error;
    auto window =
        engine::Display::open("Kelvarion", engine::director().frame_size(), engine::Display::Mode::Windowed, error);
    if (!window) engine::log("Error, cannot open a window: %s", error.c_str());
    return window;
}

void FrameMeter::run_frame() {
    const Stopwatch stopwatch;
    harness::step();
    engine::director().draw(canvas_);
    // The stopwatch runs on, so the whole time below includes this one.
    list_milliseconds_.push_back(stopwatch.seconds() * 1000);
    if (window_) {
        if (window_->draw(canvas_)) window_->present();
        whole_milliseconds_.push_back(stopwatch.seconds() * 1000);
    }
    most_batches_ = std::max(most_batches_, canvas_.batches().size());
    most_vertices_ = std::max(most_vertices_, canvas_.vertices().size());
}

Figures FrameMeter::figures() {
    Figures figures{{"most_draw_calls", most_batches_}, {"most_quads", most_vertices_ / 4}};
    for (auto& [name, milliseconds] : {std::pair{"list", &list_milliseconds_}, {"whole", &whole_milliseconds_}}) {
        // Without a window there are no whole times, and their figures are left out.
        if (milliseconds->empty()) continue;
        std::ranges::sort(*milliseconds);
        figures[std::string(name) + "_median_ms"] = milliseconds->at(milliseconds->size() / 2);
        // Of 600 sorted samples this takes index 594, the sixth slowest; the index stays below the
        // size for any count above zero.
        figures[std::string(name) + "_p99_ms"] = milliseconds->at(milliseconds->size() * 99 / 100);
    }
    return figures;
}

double memory_mib(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != field) continue;
    // Stays 0 when the field isn't found. The kernel gives kB, so 65536 becomes 64 MiB.
    double kib = 0;
    status >> kib;
    return kib / 1024;
}
