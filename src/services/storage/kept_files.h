#pragma once

// The files that the game keeps in the writable directory, beside the store, which checks its own.

#include <optional>
#include <span>
#include <string>
#include <vector>

// The side files and every leader's two saves, as paths.
std::vector<std::string> kept_files();

struct UnreadableFile {
    std::string path;
    std::string reason;
};

// The first of the files that is there and cannot be read whole. The game would take it for a missing one, and make
// it anew or write over it, so that what it holds would be lost; a file that is missing is no fault.
std::optional<UnreadableFile> find_unreadable_file(std::span<const std::string> paths);
