#pragma once

#include <functional>
#include <string>
#include <vector>

namespace baker {

struct Job {
    std::string subject;  // the file that a failure is blamed on
    std::function<void()> work;
};

// How many jobs run at a time: as many as the build asks for on the command line, and a job a core for 0, which is
// also what runs when it asks for nothing.
void set_build_jobs(unsigned count);
unsigned build_jobs();

// Runs all the jobs, build_jobs() at a time, then throws one Error that lists every failure.
void run_jobs(const std::vector<Job>& jobs);

}  // namespace baker
