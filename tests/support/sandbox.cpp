/*
 * Gives a test a scratch directory and a captured log, both held in process-wide globals, so only
 * one Sandbox should live at a time. The constructor makes the directory, fixes the time zone and
 * clock, and installs capture as the engine's log sink. From then on lines land in a bounded list
 * that count_log searches, and error lines also in a second list that take_errors thins out. The
 * destructor detaches the sink and deletes the directory, but leaves both lists as they are.
 */
#include "support/sandbox.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>

#include "engine/clock.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/text_input.h"

namespace harness {
namespace {

constexpr std::time_t WEDNESDAY_NOON = 1773230400;  // 2026-03-11
constexpr std::size_t KEPT_LINES = 20000;

std::string g_temp_dir;
std::mutex g_log_mutex;  // scripted peers log from their own threads
std::deque<std::string> g_lines;
std::vector<std::string> g_errors;

void capture(std::string_view line) {
    static const bool echo = std::getenv("KELVARION_TEST_LOG") != nullptr;
    const std::scoped_lock lock(g_log_mutex);
    if (echo) std::cerr << line << '\n';
    // Once 20000 lines are held the oldest goes, but an error stays in g_errors after its line has
    // left here.
    if (g_lines.size() == KEPT_LINES) g_lines.pop_front();
    g_lines.emplace_back(line);
    if (engine::severity_of(line) == engine::Severity::Error) g_errors.emplace_back(line);
}

// The predicate holds a view, not a copy, so it must not outlive the caller's text.
auto holding(std::string_view fragment) {
    return [fragment](const std::string& line) { return line.find(fragment) != std::string::npos; };
}

}  // namespace

Sandbox::Sandbox() {
    std::string pattern = std::filesystem::temp_directory_path() / "kelvarion-test-XXXXXX";
    // mkdtemp fills in the X's in place, so pattern names the real directory afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    g_temp_dir = pattern + "/";

    setenv("TZ", "UTC", 1);
    tzset();
    engine::set_wall_clock(WEDNESDAY_NOON);
    engine::set_log_sink(capture);
    engine::files::set_writable_path(g_temp_dir);
    engine::files::set_asset_root(KELVARION_BUILD_DIR "/assets");
    engine::files::set_search_path("iphonehd");
    engine::TextField::set_font_file(KELVARION_TYPED_TEXT_FONT);
}

Sandbox::~Sandbox() {
    engine::set_log_sink({});
    std::error_code ignored;
    std::filesystem::remove_all(g_temp_dir, ignored);
}

const std::string& temp_dir() { return g_temp_dir; }

void write_file(const std::string& path, std::string_view bytes) { std::ofstream(path, std::ios::binary) << bytes; }

int count_log(std::string_view fragment) {
    const std::scoped_lock lock(g_log_mutex);
    return static_cast<int>(std::ranges::count_if(g_lines, holding(fragment)));
}

// Leaves g_errors alone: clearing the log does not excuse a test from taking its errors.
void clear_log() {
    const std::scoped_lock lock(g_log_mutex);
    g_lines.clear();
}

bool take_errors(std::string_view fragment) {
    const std::scoped_lock lock(g_log_mutex);
    return std::erase_if(g_errors, holding(fragment)) > 0;
}

const std::vector<std::string>& untaken_errors() { return g_errors; }

}  // namespace harness
