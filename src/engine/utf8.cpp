/*
 * Splits UTF-8 text into characters by the leading one bits of each first byte, and decodes or
 * shortens text on those boundaries.
 */
#include "engine/utf8.h"

#include <algorithm>
#include <bit>

namespace engine::utf8 {
namespace {

bool is_continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The length of the character that the text starts with, or 0 when it starts with none.
std::size_t first_length(std::string_view text) {
    // ASCII gives 0 and 0xC3 gives 2. A stray continuation byte gives 1, which the range below
    // turns down. The text must not be empty.
    const auto ones = static_cast<std::size_t>(std::countl_one(static_cast<unsigned char>(text.front())));
    if (ones == 0) return 1;
    const bool whole =
        ones >= 2 && ones <= 4 && ones <= text.size() && std::ranges::all_of(text.substr(1, ones - 1), is_continuation);
    return whole ? ones : 0;
}

}  // namespace

std::vector<std::string_view> characters(std::string_view text) {
    std::vector<std::string_view> found;
    found.reserve(text.size());
    while (!text.empty()) {
        const std::size_t length = first_length(text);
        if (length > 0) found.push_back(text.substr(0, length));
        // Stepping at least one byte keeps a malformed one from stalling the loop.
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return found;
}

std::u32string decode(std::string_view text) {
    std::u32string decoded;
    for (const std::string_view bytes : characters(text)) {
        // The mask drops the length bits: C3 A9 gives 3, then 3 << 6 | 0x29, which is 0xE9.
        char32_t code = static_cast<unsigned char>(bytes.front()) & (0xFFu >> bytes.size());
        for (const char byte : bytes.substr(1)) code = code << 6 | (byte & 0x3F);
        decoded.push_back(code);
    }
    return decoded;
}

std::string_view cut(std::string_view text, std::size_t max_bytes) {
    while (max_bytes > 0 && max_bytes < text.size() && is_continuation(text[max_bytes])) --max_bytes;
    return text.substr(0, max_bytes);
}

}  // namespace engine::utf8
