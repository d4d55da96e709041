#pragma once

#include <functional>
#include <string>
#include <vector>

namespace baker {

struct Job {
    std::string subject;  // the file that a failure is blamed on
    std::function<void()> work;
};

// As many jobs at a time as the build that started the baker runs: its -j, or a job a core.
unsigned build_jobs();

// Runs all the jobs, build_jobs() at a time, then throws one Error that lists every failure.
void run_jobs(const std::vector<Job>& jobs);

}  // namespace baker
