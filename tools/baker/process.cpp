/*
 * Runs a program found on the search path, waits for it to end and returns its standard output
 * followed by its standard error. Failing to start and ending with a nonzero status both throw.
 */
#include "process.h"

#include <glib.h>

#include <memory>

#include "error.h"

namespace baker {

std::string run_program(const Command& command) {
    Command words = command;
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    // The argument list ends with a null pointer, as for execv.
    arguments.push_back(nullptr);

    char* output = nullptr;
    char* complaints = nullptr;
    int status = 0;
    if (!g_spawn_sync(nullptr, arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &output, &complaints,
                      &status, nullptr)) {
        throw Error("cannot run " + command.front());
    }
    const std::unique_ptr<char, decltype(&g_free)> owned_output(output, g_free), owned_complaints(complaints, g_free);
    std::string printed = std::string(output) + complaints;
    // Quotes the text up to the first blank line, or all of it when there is none.
    if (status != 0) throw Error(command.front() + " failed: " + printed.substr(0, printed.find("\n\n")));
    return printed;
}

}  // namespace baker
