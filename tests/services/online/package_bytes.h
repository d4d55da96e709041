// Packages written and read by hand, so that the layout is checked against more than the packer.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "services/online/cloud_package.h"
#include "services/storage/files.h"

namespace fixtures {

using Members = std::vector<std::pair<std::string, std::string>>;

// Lays out a 32-byte time, version, member count and mark, then a 16-byte name, size and mark for
// each member, then the contents back to back, then the total length and a last mark.
inline std::string package_of(const Members& members, int version = CLOUD_FILE_VERSION) {
    const auto number = [](std::size_t value) { return std::string(bytes_of(static_cast<std::int32_t>(value))); };
    const auto padded = [](std::string text, std::size_t size) { return text.append(size - text.size(), '\0'); };
    std::string bytes = padded("2024-3-5 09:07:00", 32) + number(version) + number(members.size()) + number(18331);
    for (const auto& [name, content] : members) bytes += padded(name, 16) + number(content.size()) + number(18331);
    for (const auto& member : members) bytes += member.second;
    // The length written here counts itself and the closing mark, 4 bytes each, hence the 8.
    return bytes + number(bytes.size() + 8) + number(18331);
}

// The members of a sound package, in their order.
inline Members members_of(std::string_view package) {
    CLOUD_FILE_HEAD head{};
    take_record(package, head);
    std::vector<CLOUD_FILE_NODE> nodes(head.node_file_num);
    for (CLOUD_FILE_NODE& node : nodes) take_record(package, node);
    Members members;
    // Reading the records has already moved the view past them, so each content in turn starts at
    // its front; the closing length and mark stay unread.
    for (const CLOUD_FILE_NODE& node : nodes) {
        members.emplace_back(node.filename.data(), package.substr(0, node.size));
        package.remove_prefix(node.size);
    }
    return members;
}

inline std::string base_name_of(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// Added empty when it is missing.
inline std::string& member(Members& members, const std::string& name) {
    for (auto& [member_name, content] : members) {
        if (member_name == name) return content;
    }
    // The reference holds until the vector grows, so a later call that adds another member can
    // invalidate it.
    return members.emplace_back(name, "").second;
}

}  // namespace fixtures
