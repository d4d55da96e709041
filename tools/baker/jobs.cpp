#include "jobs.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>
#include <optional>
#include <sstream>
#include <thread>

#include "error.h"

namespace baker {
namespace {

// "-j4", "-j 4", "--jobs=4" or "--jobs 4" among the words; -1 when the count is left out ("-j" alone).
std::optional<int> job_flag(const std::vector<std::string>& words) {
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        std::string count;
        if (word.starts_with("--jobs=")) {
            count = word.substr(7);
        } else if (word == "-j" || word == "--jobs") {
            if (i + 1 < words.size() && std::isdigit(static_cast<unsigned char>(words[i + 1][0])))
                count = words[i + 1];
            else
                return -1;
        } else if (word.starts_with("-j") && word.size() > 2 && std::isdigit(static_cast<unsigned char>(word[2]))) {
            count = word.substr(2);
        } else {
            continue;
        }
        return std::max(1, std::atoi(count.c_str()));
    }
    return std::nullopt;
}

std::vector<std::string> words_of(const std::string& text, char separator) {
    std::vector<std::string> words;
    std::istringstream stream(text);
    for (std::string word; std::getline(stream, word, separator);) {
        if (!word.empty()) words.push_back(word);
    }
    return words;
}

pid_t parent_of(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const std::size_t name_end = line.rfind(')');
    if (name_end == std::string::npos) return 0;
    std::istringstream fields(line.substr(name_end + 2));
    char state = 0;
    pid_t parent = 0;
    fields >> state >> parent;
    return parent;
}

}  // namespace

// The build tool's job count: make hands its flags down in MAKEFLAGS, and Ninja hands nothing down, so its command
// line is read from the nearest Ninja among the baker's ancestors. Ninja without -j runs a job a core; make without
// it runs one job.
unsigned build_jobs() {
    static const unsigned jobs = [] {
        const unsigned cores = std::max(1U, std::thread::hardware_concurrency());
        if (const char* flags = std::getenv("MAKEFLAGS")) {
            const auto count = job_flag(words_of(flags, ' '));
            return count ? (*count > 0 ? static_cast<unsigned>(*count) : cores) : 1;
        }
        for (pid_t pid = getppid(); pid > 1; pid = parent_of(pid)) {
            std::ifstream file("/proc/" + std::to_string(pid) + "/cmdline");
            const std::string command{std::istreambuf_iterator<char>(file), {}};
            const std::vector<std::string> words = words_of(command, '\0');
            if (words.empty() || std::filesystem::path(words[0]).filename() != "ninja") continue;
            const auto count = job_flag(words);
            return count && *count > 0 ? static_cast<unsigned>(*count) : cores;
        }
        return cores;
    }();
    return jobs;
}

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
    std::vector<std::thread> workers(std::clamp<std::size_t>(jobs.size(), 1, build_jobs()));
    for (std::thread& worker : workers) worker = std::thread(work_off);
    for (std::thread& worker : workers) worker.join();

    std::string report = std::accumulate(failures.begin(), failures.end(), std::string());
    if (report.empty()) return;
    report.pop_back();
    throw Error(report);
}

}  // namespace baker
