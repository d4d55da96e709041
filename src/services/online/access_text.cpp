/*
 * Packs two keys into one scrambled text and unpacks it again. Scrambling exchanges characters and
 * then rotates them; unscrambling undoes the two steps in reverse order, and split_keys uses the
 * three-digit count to part the keys.
 */
#include "services/online/access_text.h"

#include <openssl/crypto.h>

#include <charconv>
#include <string_view>
#include <utility>

#include "engine/log.h"

namespace {

constexpr std::string_view FILLER = "k4";
constexpr std::size_t COUNT_DIGITS = 3;
// Fillers and count take 7, so this leaves at least one key character. It also keeps the three
// exchanges apart: at length 7, index 4 would belong to two of them, and repeating the exchange
// would not restore the text.
constexpr std::size_t MIN_LENGTH = 8;
constexpr std::size_t MAX_KEY_LENGTH = 255;
constexpr int FRONT_ROTATION = 7;
constexpr int BACK_ROTATION = 11;

char rotated(char c, int amount) {
    const auto within = [&](char first, int count) {
        // The second remainder brings negative steps back into range: '3' turned by -7 gives -4,
        // then 6, so '6'; turning '6' by 7 gives '3' again.
        return static_cast<char>(first + ((c - first + amount) % count + count) % count);
    };
    if (c >= '0' && c <= '9') return within('0', 10);
    if (c >= 'a' && c <= 'z') return within('a', 26);
    if (c >= 'A' && c <= 'Z') return within('A', 26);
    return c;
}

void rotate_halves(std::string& text, int direction) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        // With an odd length the middle character belongs to the back half: of 9 characters, 4
        // turn by 7 and 5 by 11.
        text[i] = rotated(text[i], direction * (i < text.size() / 2 ? FRONT_ROTATION : BACK_ROTATION));
    }
}

// Its own inverse.
void exchange_characters(std::string& text) {
    std::swap(text[0], text[text.size() - 3]);
    std::swap(text[2], text[text.size() - 1]);
    std::swap(text[1], text[4]);
}

req7_accessinfo split_keys(std::string_view plain) {
    std::size_t count = 0;
    std::from_chars(plain.data(), plain.data() + COUNT_DIGITS, count);
    const std::string_view keys = plain.substr(COUNT_DIGITS);
    if (count == 0) {
        engine::log("reset accessinfo fail, p2\n");
        return {};
    }
    // Both keys must have at least one character. With 10 key characters, a count of 4 gives keys
    // of 4 and 6, while a count of 10 is refused.
    if (count >= keys.size() || count > MAX_KEY_LENGTH || keys.size() - count > MAX_KEY_LENGTH) {
        engine::log("reset accessinfo fail, p3\n");
        return {};
    }
    return {.valid = 1, .first = std::string(keys.substr(0, count)), .second = std::string(keys.substr(count))};
}

}  // namespace

std::string scramble_access_text(const std::string& first, const std::string& second) {
    std::string count = std::to_string(first.size());
    if (count.size() < COUNT_DIGITS) count.insert(0, COUNT_DIGITS - count.size(), '0');
    std::string text = std::string(FILLER) + count + first + second + std::string(FILLER);
    exchange_characters(text);
    rotate_halves(text, 1);
    return text;
}

req7_accessinfo unscramble_access_text(std::string text) {
    if (text.size() < MIN_LENGTH) {
        engine::log("reset accessinfo fail\n");
        return {};
    }
    rotate_halves(text, -1);
    exchange_characters(text);
    req7_accessinfo keys = split_keys(std::string_view(text).substr(FILLER.size(), text.size() - 2 * FILLER.size()));
    // The keys have been copied out by now. OPENSSL_cleanse is used because a plain overwrite of
    // memory about to be freed may be optimised away.
    OPENSSL_cleanse(text.data(), text.size());
    return keys;
}
