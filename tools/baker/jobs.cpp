/*
 * Spreads a list of jobs over threads that draw indices from a shared counter until the list runs
 * out. A failing job does not stop the others. Its message goes into its own slot, so no lock is
 * needed and the final report follows job order, not finishing order.
 */
#include "jobs.h"

#include <algorithm>
#include <atomic>
#include <numeric>
#include <thread>

#include "error.h"

namespace baker {
namespace {

unsigned asked_jobs = 0;

}  // namespace

void set_build_jobs(unsigned count) { asked_jobs = count; }

unsigned build_jobs() { return asked_jobs > 0 ? asked_jobs : std::max(1U, std::thread::hardware_concurrency()); }

void run_jobs(const std::vector<Job>& jobs) {
    std::vector<std::string> failures(jobs.size());
    std::atomic<std::size_t> next = 0;
    const auto work_off = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            try {
                jobs[i].work();
            } catch (const std::exception& error) {
                failures[i] = jobs[i].subject + ": " + error.what() + "\n";
            }
        }
    };
    // Three jobs with eight allowed start three threads; an empty list still starts one, which
    // finds nothing to do.
    std::vector<std::thread> workers(std::clamp<std::size_t>(jobs.size(), 1, build_jobs()));
    for (std::thread& worker : workers) worker = std::thread(work_off);
    for (std::thread& worker : workers) worker.join();

    std::string report = std::accumulate(failures.begin(), failures.end(), std::string());
    if (report.empty()) return;
    report.pop_back();
    throw Error(report);
}

}  // namespace baker
