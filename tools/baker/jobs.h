#pragma once

#include <functional>
#include <string>
#include <vector>

namespace baker {

struct Job {
    std::string subject;  // the file that a failure is blamed on
    std::function<void()> work;
};

// Runs all the jobs on all the cores, then throws one Error that lists every failure.
void run_jobs(const std::vector<Job>& jobs);

}  // namespace baker
