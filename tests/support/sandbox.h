// What a test's process has to itself: a temporary directory and the captured log.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace harness {

// Makes the directory, which is also the engine's writable path, points the engine at the baked assets, holds the wall
// clock at a Wednesday noon (UTC), and starts capturing the log. KELVARION_TEST_LOG=1 prints the log as well.
class Sandbox {
public:
    Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    ~Sandbox();
};

// Ends in a separator.
const std::string& temp_dir();
void write_file(const std::string& path, std::string_view bytes);

// How many lines since the last clear_log hold the fragment. Only the newest lines of a long run are kept.
int count_log(std::string_view fragment);
inline bool logged(std::string_view fragment) { return count_log(fragment) > 0; }
void clear_log();

// An error line fails its test unless the test takes it. Returns whether any held the fragment.
bool take_errors(std::string_view fragment);
const std::vector<std::string>& untaken_errors();

}  // namespace harness
