// Damaged files are kept, never deleted: each is moved aside under a name of its own, and the copy is whole and on the
// disk before the original goes.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine::files {

// A file that goes aside with the others: PATH followed by `suffix`, and the bytes that were found in it. Without
// bytes, the file is taken as it now is.
struct Part {
    std::string_view suffix;
    std::optional<std::string_view> found;
};

struct SetAside {
    std::string name;     // PATH.damagedN, to which each part adds its suffix
    std::string failure;  // empty when every part went aside
};

// PATH is absolute, as every file of the writable directory is. Every part goes to PATH.damagedN and its suffix, under
// the first N from 1 for which no part's name is taken, so that no copy kept before is ever written over. A part that
// is still as found gets a second name, or where the file system has none, a copy of its bytes; one that has changed
// since is written anew from what was found, and read back. Only when every copy is on the disk, file and folder, do
// the originals go; when any copy cannot be made, the copies made so far go and every original stays. The originals
// then go in the order of the parts, and stop at the first that cannot be removed: the failure names it, the ones
// before it are gone, it and the ones after it stay, and every copy stays.
SetAside set_aside(const std::string& path, std::span<const Part> parts);
SetAside set_aside(const std::string& path);

}  // namespace engine::files
