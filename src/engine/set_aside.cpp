#include "engine/set_aside.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>
#include <vector>

#include "engine/files.h"

namespace engine::files {
namespace {

class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
    ~Descriptor() { close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    explicit operator bool() const { return descriptor_ >= 0; }
    int get() const { return descriptor_; }
    // A failed close may be the first word of a failed write.
    bool close() { return descriptor_ < 0 || ::close(std::exchange(descriptor_, -1)) == 0; }

private:
    int descriptor_;
};

std::string failure(const char* what, const std::string& path) {
    return std::string(what) + " " + path + " (" + std::strerror(errno) + ")";
}

// A file system that cannot sync a file of this kind says so, and then there is nothing more that can be done.
bool sync(const Descriptor& file) { return fsync(file.get()) == 0 || errno == EINVAL; }

bool write_all(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(file.get(), bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return false;
        if (count == 0) {
            errno = ENOSPC;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

// Empty when the copy holds the bytes and is on the disk. The copy is a new file: a name in use is never written over.
std::string write_copy(const std::string& copy, std::string_view bytes) {
    Descriptor file(open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!file) return failure("cannot make", copy);
    if (!write_all(file, bytes) || !sync(file) || !file.close()) {
        std::string written = failure("cannot write", copy);
        unlink(copy.c_str());
        return written;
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
    const Descriptor file(open(copy.c_str(), O_RDONLY | O_CLOEXEC));
    if (file && sync(file)) return "";
    std::string unsynced = failure("cannot sync", copy);
    unlink(copy.c_str());
    return unsynced;
}

std::string sync_folder(const std::string& folder) {
    const Descriptor directory(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory && sync(directory)) return "";
    return failure("cannot sync the folder", folder);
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
    if (std::string why = sync_folder(folder); !why.empty()) return undo(std::move(why));

    // Every copy is on the disk, so from here on a crash leaves each file in one place or in both.
    for (const Part& part : parts) {
        const std::string original = path + std::string(part.suffix);
        if (unlink(original.c_str()) != 0 && errno != ENOENT) {
            aside.failure = failure("cannot remove", original);
            return aside;
        }
    }
    sync_folder(folder);
    return aside;
}

SetAside set_aside(const std::string& path) {
    const std::array whole{Part{}};
    return set_aside(path, whole);
}

}  // namespace engine::files
