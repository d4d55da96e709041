#pragma once

#include <functional>
#include <string_view>

namespace engine {

// One line of the log; a closing line break is optional.
[[gnu::format(printf, 1, 2)]] void log(const char* format, ...);

enum class Severity { Note, Warning, Error };

// Read from the line's first word ("Error", "##Error", "Warning"), in any case.
Severity severity_of(std::string_view line);

// Receives each line without its line break. Until one is set, errors and warnings go to the standard error.
using LogSink = std::function<void(std::string_view line)>;
void set_log_sink(LogSink sink);

}  // namespace engine
