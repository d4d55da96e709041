#include "engine/set_aside.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/files.h"

namespace engine::files {
namespace {

std::string failure(const char* what, const std::string& path) {
    return std::string(what) + " " + path + " (" + std::strerror(errno) + ")";
}

// Empty when the copy holds the bytes and is on the disk. The copy is a new file: a name in use is never written over.
std::string write_copy(const std::string& copy, std::string_view bytes) {
    switch (write_and_sync(copy, bytes, false)) {
        case WriteResult::CannotCreate: return failure("cannot make", copy);
        case WriteResult::CannotWrite: return failure("cannot write", copy);
        case WriteResult::Written: break;
    }
    if (files::read(copy) != bytes) {
        unlink(copy.c_str());
        return "the copy " + copy + " does not read back as written";
    }
    return "";
}

// A second name for the file as it is, which fails rather than take a name in use. Where the file system has no second
// names, the bytes are copied.
std::string link_copy(const std::string& original, const std::string& copy) {
    if (link(original.c_str(), copy.c_str()) != 0) {
        if (errno == EEXIST || errno == ENOENT) return failure("cannot keep", original);
        const std::optional<std::string> bytes = files::read(original);
        if (!bytes) return failure("cannot read", original);
        return write_copy(copy, *bytes);
    }
    // A killed game may have left bytes that were written but never reached the disk.
    if (sync_file(copy)) return "";
    std::string unsynced = failure("cannot sync", copy);
    unlink(copy.c_str());
    return unsynced;
}

bool is_taken(const std::string& name) {
    struct stat status {};
    return lstat(name.c_str(), &status) == 0;
}

}  // namespace

SetAside set_aside(const std::string& path, std::span<const Part> parts) {
    const auto taken = [&](const std::string& name) {
        return std::ranges::any_of(parts, [&](const Part& part) { return is_taken(name + std::string(part.suffix)); });
    };
    SetAside aside;
    for (int n = 1; aside.name.empty() || taken(aside.name); ++n) aside.name = path + ".damaged" + std::to_string(n);

    std::vector<std::string> copies;
    const auto undo = [&](std::string why) {
        for (const std::string& copy : copies) unlink(copy.c_str());
        aside.failure = std::move(why);
        return aside;
    };
    for (const Part& part : parts) {
        const std::string original = path + std::string(part.suffix);
        const std::string copy = aside.name + std::string(part.suffix);
        const bool unchanged = !part.found || files::read(original) == part.found;
        std::string why = unchanged ? link_copy(original, copy) : write_copy(copy, *part.found);
        if (!why.empty()) return undo(std::move(why));
        copies.push_back(copy);
    }
    std::string folder = std::filesystem::path(path).parent_path().string();
    if (folder.empty()) folder = ".";
    if (!sync_folder(folder)) return undo(failure("cannot sync the folder", folder));

    // Every copy is on the disk, so from here on a crash leaves each file in one place or in both. The removals stop
    // at the first that fails: the originals before it are gone, it and those after it stay, and so do all the copies.
    for (const Part& part : parts) {
        const std::string original = path + std::string(part.suffix);
        if (unlink(original.c_str()) != 0 && errno != ENOENT) {
            aside.failure = failure("cannot remove", original);
            break;
        }
    }
    // A removal that a power cut undoes leaves a file in both places, which loses nothing.
    sync_folder(folder);
    return aside;
}

SetAside set_aside(const std::string& path) {
    const std::array whole{Part{}};
    return set_aside(path, whole);
}

}  // namespace engine::files
