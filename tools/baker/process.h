#pragma once

#include <string>
#include <vector>

namespace baker {

using Command = std::vector<std::string>;

// Runs a program, without a shell, and returns what it printed. A failure throws, with that text.
std::string run_program(const Command& command);

}  // namespace baker
