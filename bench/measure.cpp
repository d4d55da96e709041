#include "measure.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>

#include "support/driver.h"
#include "support/sandbox.h"

namespace {

int run_scenario(Figures (*scenario)(), std::FILE* report) {
    const harness::Sandbox sandbox;
    for (const auto& [name, value] : scenario()) std::fprintf(report, "%s %f\n", name.c_str(), value);
    std::fflush(report);
    for (const std::string& line : harness::untaken_errors()) std::fprintf(stderr, "%s\n", line.c_str());
    return harness::untaken_errors().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

void measure(benchmark::State& state, Figures (*scenario)()) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> report(std::tmpfile(), std::fclose);
    int status = -1;
    for ([[maybe_unused]] auto run : state) {
        const pid_t child = fork();
        if (child == 0) _exit(run_scenario(scenario, report.get()));
        waitpid(child, &status, 0);
    }
    if (status != 0) return state.SkipWithError("the scenario failed");

    std::rewind(report.get());
    std::array<char, 64> name{};
    for (double value = 0; std::fscanf(report.get(), "%63s %lf", name.data(), &value) == 2;)
        state.counters[name.data()] = value;
}

void FrameMeter::run_frame() {
    const Stopwatch stopwatch;
    harness::step();
    engine::director().draw(canvas_);
    milliseconds_.push_back(stopwatch.seconds() * 1000);
    most_batches_ = std::max(most_batches_, canvas_.batches().size());
    most_vertices_ = std::max(most_vertices_, canvas_.vertices().size());
}

Figures FrameMeter::figures() {
    std::ranges::sort(milliseconds_);
    return {{"median_ms", milliseconds_.at(milliseconds_.size() / 2)},
            {"p99_ms", milliseconds_.at(milliseconds_.size() * 99 / 100)},
            {"most_draw_calls", most_batches_},
            {"most_quads", most_vertices_ / 4}};
}

double memory_mib(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != field) continue;
    double kib = 0;
    status >> kib;
    return kib / 1024;
}
