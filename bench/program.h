#pragma once

#include <sys/types.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

// A program started beside the benchmark, for the figures that only a whole process shows: its peak memory and the
// share of a core that all its threads take.
class Program {
public:
    // The shell command must print the pid of the program proper first, and send the program's output to the log,
    // as `started(...)` does.
    Program(const std::string& command, std::string log);
    // Starts a program line in its own process, logging to the file.
    static std::string started(const std::string& program, const std::string& log);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    bool running() const;
    // Until a line of its output holds the text; false when it ends or the time runs out first.
    bool wait_for_line(const std::string& fragment, double max_seconds) const;
    // Its threads' processor time over that many seconds, as a share of one core in percent.
    std::optional<double> cpu_percent(double seconds) const;
    std::optional<double> peak_mib() const;

private:
    std::string log_;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> shell_;
    pid_t pid_ = 0;
};

// The processor time of this process's threads so far, in seconds.
double own_cpu_seconds();
