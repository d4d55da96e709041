#pragma once

// All progress as one file: a head, a node for each member, the members' bytes and a tail. The members are the export
// of the key-value store, four side files and each leader's current save.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

inline constexpr const char* CLOUD_PACKAGE_FILE = "qzrfilepkg";
inline constexpr std::int32_t CLOUD_FILE_VERSION = 2;
inline constexpr std::int32_t CLOUD_FILE_MAGIC = 18331;

struct CLOUD_FILE_HEAD {
    std::array<char, 32> snapshot;
    std::int32_t cloud_file_version;
    std::int32_t node_file_num;
    std::int32_t cloud_file_magic_num;
};

struct CLOUD_FILE_NODE {
    std::array<char, 16> filename;
    std::int32_t size;
    std::int32_t magic_num;
};

struct CLOUD_FILE_TAIL {
    std::int32_t cloud_file_size;
    std::int32_t cloud_file_magic_num;
};

// A restore that fails puts back what it has replaced: UNPACK_FAILED has changed nothing. Where that could not be
// done, UNPACK_UNSETTLED leaves it to the next start.
enum UnpackResult : int { UNPACK_VERSION_TOO_HIGH = -1, UNPACK_FAILED = 0, UNPACK_DONE = 1, UNPACK_UNSETTLED = 2 };

// 1 when the package was written whole. Each leader's saves are first settled as the load settles them, and a package
// that a download would refuse is not written.
int combine_file_package();

// Gives an UnpackResult. A package with any fault, or one that cannot be restored whole, changes nothing. Unless it was
// restored, it is removed.
int uncombine_file_package();

// Removes the package from the writable directory.
void discard_package();

// For the start, before anything is read from the store: completes a restore that the last run did not live through,
// or where its package can no longer be restored, puts back what it replaced. False when neither could be done, so
// that the files and the store may be of two different games.
bool finish_interrupted_restore();

// Every path that a package may hold. Only these files are ever written or removed, whatever names a package holds.
std::vector<std::string> member_paths();

// When the package in the writable directory was made; nothing when its head is unsound.
std::optional<std::string> read_package_snapshot();
