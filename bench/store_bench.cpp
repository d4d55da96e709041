#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/local_storage.h"
#include "measure.h"
#include "support/sandbox.h"

namespace {

constexpr int KEYS = 90;  // about as many as the game stores
constexpr int WRITES = 300;

// One stored value at a time, as a writer stores it: each reaches the main file before the call returns, so its cost
// is mostly that of the disk's syncs. The log is empty again after every write.
Figures store_write() {
    namespace local_storage = engine::local_storage;
    const std::string path = harness::temp_dir() + "qzrvdaf";
    local_storage::open(path);
    std::map<std::string, std::string> values;
    for (int key = 0; key < KEYS; ++key) values["key" + std::to_string(key)] = "0|0123456789abcdef0123456789abcdef";
    local_storage::set_all(values);

    std::vector<double> milliseconds;
    std::uintmax_t largest_log = 0;
    for (int write = 0; write < WRITES; ++write) {
        const Stopwatch stopwatch;
        local_storage::set("key" + std::to_string(write % KEYS), std::to_string(write) + "|0123456789abcdef");
        milliseconds.push_back(stopwatch.seconds() * 1000);
        std::error_code error;
        const std::uintmax_t log_size = std::filesystem::file_size(path + "-wal", error);
        if (!error) largest_log = std::max(largest_log, log_size);
    }
    local_storage::close();
    std::ranges::sort(milliseconds);
    return {{"median_ms", milliseconds[WRITES / 2]},
            {"worst_ms", milliseconds.back()},
            {"log_bytes_after_a_write", static_cast<double>(largest_log)},
            {"file_bytes", static_cast<double>(std::filesystem::file_size(path))}};
}

}  // namespace

SCENARIO(store_write);
