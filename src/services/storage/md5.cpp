/*
 * Hashes a text with OpenSSL's MD5 and spells out the 16 bytes in hexadecimal.
 */
#include "services/storage/md5.h"

#include <openssl/evp.h>

#include <array>

#include "engine/log.h"

std::string count_md5(std::string_view text) {
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        engine::log("Error, count_md5, the digest is not available\n");
    }
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string hex;
    for (const unsigned char byte : digest) {
        // High half first: byte 63 gives 63 / 16 = 3 and 63 % 16 = 15, so "3f".
        hex += DIGITS[byte / 16];
        hex += DIGITS[byte % 16];
    }
    return hex;
}
