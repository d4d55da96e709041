// Reading of XML property lists, for the engine's own loaders.
#pragma once

#include <pugixml.hpp>
#include <span>
#include <string_view>

namespace engine::plist {

// The root dict, which lives in `document`. A missing or damaged file is logged and gives an empty node.
pugi::xml_node load(pugi::xml_document& document, std::string_view file);

pugi::xml_node value_of(pugi::xml_node dict, std::string_view key);

// Fills `numbers` from the value's blank-separated text, as far as it goes. Returns how many were read, or -1 when the
// text holds anything else.
int read_numbers(pugi::xml_node value, std::span<float> numbers);

}  // namespace engine::plist
