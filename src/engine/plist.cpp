/*
 * Loads property lists with pugixml and picks values out of them. An empty node passes through
 * value_of and read_numbers as "no value", so a missing key reads as zero numbers, not as an
 * error.
 */
#include "engine/plist.h"

#include <charconv>
#include <cmath>

#include "engine/files.h"
#include "engine/log.h"

namespace engine::plist {

pugi::xml_node load(pugi::xml_document& document, std::string_view file) {
    const std::string path = files::full_path(file);
    const pugi::xml_parse_result result = document.load_file(path.c_str());
    const pugi::xml_node root = result ? document.child("plist").child("dict") : pugi::xml_node();
    if (!root) log("Error, cannot read the plist %s: %s", path.c_str(), result ? "no root dict" : result.description());
    return root;
}

pugi::xml_node value_of(pugi::xml_node dict, std::string_view key) {
    for (const pugi::xml_node entry : dict.children("key")) {
        // A key and its value are neighbours in the dict. Of duplicate keys the first wins.
        if (entry.child_value() == key) return entry.next_sibling();
    }
    return {};
}

int read_numbers(pugi::xml_node value, std::span<float> numbers) {
    std::string_view text = value.child_value();
    for (std::size_t count = 0;; ++count) {
        const std::size_t start = text.find_first_not_of(" \t\n");
        if (start == std::string_view::npos) return static_cast<int>(count);
        // Numbers already read stay written on failure: "1 2 3" into two places stores 1 and 2,
        // then returns -1.
        if (count == numbers.size()) return -1;
        const auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), numbers[count]);
        if (error != std::errc() || !std::isfinite(numbers[count])) return -1;
        text.remove_prefix(end - text.data());
    }
}

}  // namespace engine::plist
