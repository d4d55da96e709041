// Prints each scenario's figures, and then the goals beside Wesnoth's figures from the same run. Google Benchmark's
// own Time and CPU columns are left out: they would time the parent, which only waits for the scenario's process.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <string>

namespace {

// Met when below Wesnoth's figure of the same run where `beside` says so and Wesnoth ran, else when at most `most`.
struct Goal {
    const char* what;
    const char* ours;    // scenario/figure
    const char* theirs;  // Wesnoth's
    double most;
    bool beside = true;
};

constexpr Goal GOALS[]{
    {"peak memory at the main menu, MiB, software GL", "main_menu_on_software_gl/peak_mib",
     "wesnoth_main_menu/peak_mib", 160, false},
    {"idle CPU at the main menu, % of a core, software GL", "main_menu_on_software_gl/idle_cpu_percent",
     "wesnoth_main_menu/idle_cpu_percent", 60},
    {"idle CPU in a battle waiting for GO, software GL", "battle_waiting_for_go_on_software_gl/idle_cpu_percent",
     "wesnoth_battle/idle_cpu_percent", 90},
    {"peak memory at the main menu, MiB, SDL renderer", "main_menu_on_sdl_renderer/peak_mib",
     "wesnoth_main_menu/peak_mib", 160, false},
    {"idle CPU at the main menu, SDL renderer", "main_menu_on_sdl_renderer/idle_cpu_percent",
     "wesnoth_main_menu/idle_cpu_percent", 60},
    {"idle CPU in a battle waiting for GO, SDL renderer", "battle_waiting_for_go_on_sdl_renderer/idle_cpu_percent",
     "wesnoth_battle/idle_cpu_percent", 90},
};

class Report : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override {
        std::printf("%-40s %-24s %12s\n", "scenario", "figure", "value");
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // "measure/NAME/iterations:1"
            std::string scenario = run.run_name.str();
            scenario = scenario.substr(scenario.find('/') + 1);
            scenario = scenario.substr(0, scenario.find('/'));
            if (run.error_occurred) {
                std::printf("%-40s %-24s %12s\n", scenario.c_str(), run.error_message.c_str(), "failed");
                failed_[scenario] = true;
                continue;
            }
            if (run.counters.empty()) std::printf("%-40s %-24s %12s\n", scenario.c_str(), "(nothing to run)", "-");
            for (const auto& [name, counter] : run.counters) {
                std::printf("%-40s %-24s %12.2f\n", scenario.c_str(), name.c_str(), counter.value);
                figures_[scenario + "/" + name] = counter.value;
            }
        }
    }

    void Finalize() override {
        std::printf("\n%-54s %10s %10s %10s  %s\n", "goal", "Kelvarion", "Wesnoth", "limit", "met");
        for (const Goal& goal : GOALS) {
            const auto ours = figure(goal.ours);
            const auto theirs = goal.theirs ? figure(goal.theirs) : std::nullopt;
            if (!ours && !failed(goal.ours)) continue;  // not run
            const bool met = ours && (goal.beside && theirs ? *ours < *theirs : *ours <= goal.most);
            std::printf("%-54s %10s %10s %10.0f  %s\n", goal.what, text(ours, failed(goal.ours)).c_str(),
                        text(theirs, false).c_str(), goal.most, met ? "yes" : "no");
        }
        std::printf(
            "Memory is met at most at its limit; idle CPU below Wesnoth's in the same run, or without Wesnoth at "
            "most at its limit.\n");
    }

private:
    std::optional<double> figure(const std::string& key) const {
        const auto found = figures_.find(key);
        return found == figures_.end() ? std::nullopt : std::optional(found->second);
    }
    bool failed(const std::string& key) const { return failed_.contains(key.substr(0, key.find('/'))); }
    static std::string text(std::optional<double> value, bool failed) {
        if (!value) return failed ? "failed" : "-";
        return std::to_string(static_cast<long>(std::lround(*value)));
    }

    std::map<std::string, double> figures_;
    std::map<std::string, bool> failed_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Report report;
    benchmark::RunSpecifiedBenchmarks(&report);
    benchmark::Shutdown();
}
