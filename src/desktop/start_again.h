#pragma once

#include <string>

namespace desktop {

// Puts the program file in place of this process, with these arguments, the first being the name that it is started
// by, and the same environment. It returns only when that could not be done, with the reason.
std::string start_again(const std::string& program, char* const* arguments);

// The file of the program that runs now, by its own name, so that the new process is called as the old one was.
std::string this_program();

}  // namespace desktop
