/*
 * Formats printf-style messages into one line, strips its trailing spaces and line breaks, and
 * hands it to a process-wide sink; while none is set, only errors and warnings are printed.
 */
#include "engine/log.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdarg>
#include <cstdio>

namespace engine {
namespace {

constexpr std::size_t MAX_LINE = 2048;

LogSink& sink() {
    // Never freed, so that a destructor that runs at exit can still log.
    static auto& current = *new LogSink;
    return current;
}

// The word must be in lower case, as only the line is lowered.
bool starts_with_word(std::string_view line, std::string_view word) {
    return std::ranges::equal(line.substr(0, word.size()), word,
                              [](unsigned char a, char b) { return std::tolower(a) == b; });
}

}  // namespace

void log(const char* format, ...) {
    std::array<char, MAX_LINE> buffer;
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
    va_end(arguments);

    std::string_view line = buffer.data();
    // For a blank line, npos + 1 wraps to 0 and leaves it empty.
    line = line.substr(0, line.find_last_not_of("\n ") + 1);
    if (sink()) {
        sink()(line);
    } else if (severity_of(line) != Severity::Note) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
}

Severity severity_of(std::string_view line) {
    line.remove_prefix(std::min(line.find_first_not_of("# "), line.size()));
    if (starts_with_word(line, "error")) return Severity::Error;
    return starts_with_word(line, "warning") ? Severity::Warning : Severity::Note;
}

void set_log_sink(LogSink new_sink) { sink() = std::move(new_sink); }

}  // namespace engine
