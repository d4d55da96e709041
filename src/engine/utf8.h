#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine::utf8 {

// These two skip bytes that belong to no whole character.
std::u32string decode(std::string_view text);
std::vector<std::string_view> characters(std::string_view text);

// The longest start of the text that has at most that many bytes and ends on a character boundary.
std::string_view cut(std::string_view text, std::size_t max_bytes);

}  // namespace engine::utf8
