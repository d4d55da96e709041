/*
 * Starts another program through a shell, reads its process id from the first line on the pipe,
 * and from then on watches it from outside, through /proc and its log file. The destructor ends
 * the program before the pipe is closed. The last function measures this process instead.
 */
#include "program.h"

#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include "measure.h"

namespace {

// utime and stime, the 14th and 15th fields of /proc/PID/stat, in clock ticks.
std::optional<double> cpu_seconds_of(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return std::nullopt;
    // The command's name, in parentheses, may hold blanks.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    // What follows the name starts at field 3, so dropping fields 3 to 13 leaves utime next.
    for (int skipped = 3; skipped <= 13; ++skipped) fields >> field;
    double user = 0;
    double system = 0;
    if (!(fields >> user >> system)) return std::nullopt;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace

std::string Program::started(const std::string& program, const std::string& log) {
    // exec keeps the shell's process id, so the number echoed first is the program's own. The
    // program's output goes to the log, leaving the pipe to that number.
    return "echo $$; exec " + program + " >'" + log + "' 2>&1";
}

Program::Program(const std::string& command, std::string log)
    : log_(std::move(log)), shell_(popen(command.c_str(), "r"), pclose) {
    std::array<char, 64> line{};
    if (shell_ && std::fgets(line.data(), line.size(), shell_.get())) pid_ = std::atoi(line.data());
}

Program::~Program() {
    // kill with 0 or a negative id would signal whole process groups.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    const Stopwatch stopwatch;
    while (running() && stopwatch.seconds() < 3) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // pclose, which runs after this body, waits for the process to end and would hang on one that
    // ignored SIGTERM.
    if (running()) kill(pid_, SIGKILL);
}

bool Program::running() const {
    // A program that ended stays a zombie until the shell's pipe is closed.
    std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
    std::string pid;
    std::string name;
    char state = 0;
    return pid_ > 0 && stat >> pid >> name >> state && state != 'Z' && state != 'X';
}

bool Program::wait_for_line(const std::string& fragment, double max_seconds) const {
    const Stopwatch stopwatch;
    while (running() && stopwatch.seconds() < max_seconds) {
        // Read from the start each time, so a line logged before the call is found too.
        std::ifstream log(log_);
        for (std::string line; std::getline(log, line);) {
            if (line.find(fragment) != std::string::npos) return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

std::optional<double> Program::cpu_percent(double seconds) const {
    const auto before = cpu_seconds_of(pid_);
    const Stopwatch stopwatch;
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const auto after = cpu_seconds_of(pid_);
    if (!before || !after) return std::nullopt;
    // Divided by the time measured, as a sleep may overrun. 100 is one full core: 1.4 s of
    // processor time over 5 s gives 28, and several threads can pass 100.
    return (*after - *before) / stopwatch.seconds() * 100;
}

std::optional<double> Program::peak_mib() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    std::string word;
    while (status >> word && word != "VmHWM:") continue;
    double kib = 0;
    if (!(status >> kib)) return std::nullopt;
    return kib / 1024;
}

double own_cpu_seconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Adds the microseconds as a fraction: 2 s and 500000 µs make 2.5.
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}
