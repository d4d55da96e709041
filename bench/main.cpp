// Prints each scenario's figures, and then the goals beside Wesnoth's figures from the same run. Google Benchmark's
// own Time and CPU columns are left out: they would time the parent, which only waits for the scenario's process.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <map>
#include <optional>
#include <string>

namespace {

// Met when at most `share` of Wesnoth's figure of the same run where `beside` says so and Wesnoth ran, else when at
// most `most`. The goals hold for the renderer that the game picks by itself, on Mesa's software GL.
struct Goal {
    const char* what;
    const char* ours;    // scenario/figure
    const char* theirs;  // Wesnoth's, or null
    double most;
    bool beside = true;
    double share = 1;
};

// Without Wesnoth, the idle CPU is held to its share of what Wesnoth took here before: 88 % in its battle at 1280x720,
// and 145 % at its main menu and in its battle at 1920x1080.
constexpr Goal GOALS[]{
    {"peak memory at the main menu, MiB", "main_menu_on_picked_renderer/peak_mib", "wesnoth_main_menu/peak_mib", 100,
     false},
    {"idle CPU at the main menu, % of a core, half of Wesnoth's", "main_menu_on_picked_renderer/idle_cpu_percent",
     "wesnoth_main_menu/idle_cpu_percent", 28, true, 0.5},
    {"idle CPU at the main menu at 1920x1080, a quarter of Wesnoth's",
     "main_menu_at_1080p_on_picked_renderer/idle_cpu_percent", "wesnoth_main_menu_at_1080p/idle_cpu_percent", 36, true,
     0.25},
    {"idle CPU in a battle waiting for GO, half of Wesnoth's",
     "battle_waiting_for_go_on_picked_renderer/idle_cpu_percent", "wesnoth_battle/idle_cpu_percent", 44, true, 0.5},
    {"the same at 1920x1080, half of Wesnoth's", "battle_waiting_for_go_at_1080p_on_picked_renderer/idle_cpu_percent",
     "wesnoth_battle_at_1080p/idle_cpu_percent", 72, true, 0.5},
    {"whole battle frame, median, ms", "battle_frame_in_a_window_on_picked_renderer/whole_median_ms", nullptr, 6,
     false},
    {"whole battle frame, p99, ms", "battle_frame_in_a_window_on_picked_renderer/whole_p99_ms", nullptr, 12, false},
    {"whole battle frame at 1920x1080, median, ms", "battle_frame_at_1080p_on_picked_renderer/whole_median_ms", nullptr,
     12, false},
    {"whole battle frame at 1920x1080, p99, ms", "battle_frame_at_1080p_on_picked_renderer/whole_p99_ms", nullptr, 16.7,
     false},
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
                figures_[scenario + "/" += name] = counter.value;
            }
        }
    }

    void Finalize() override {
        std::printf("\nOn the renderer that the game picks by itself:\n");
        std::printf("%-58s %10s %10s %10s  %s\n", "goal", "Kelvarion", "Wesnoth", "limit", "met");
        for (const Goal& goal : GOALS) {
            const auto ours = figure(goal.ours);
            const auto theirs = goal.theirs ? figure(goal.theirs) : std::nullopt;
            if (!ours && !failed(goal.ours)) continue;  // not run
            const double limit = goal.beside && theirs ? *theirs * goal.share : goal.most;
            const bool met = ours && *ours <= limit;
            std::printf("%-58s %10s %10s %10.1f  %s\n", goal.what, text(ours, failed(goal.ours)).c_str(),
                        text(theirs, false).c_str(), limit, met ? "yes" : "no");
        }
        std::printf(
            "Each is met at most at its limit. The idle CPU's limit is Wesnoth's figure of the same run, or half of "
            "it, and without Wesnoth the fixed one.\n");
    }

private:
    std::optional<double> figure(const std::string& key) const {
        const auto found = figures_.find(key);
        return found == figures_.end() ? std::nullopt : std::optional(found->second);
    }
    bool failed(const std::string& key) const { return failed_.contains(key.substr(0, key.find('/'))); }
    static std::string text(std::optional<double> value, bool failed) {
        if (!value) return failed ? "failed" : "-";
        std::array<char, 32> digits{};
        std::snprintf(digits.data(), digits.size(), "%.1f", *value);
        return digits.data();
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
