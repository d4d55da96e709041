#pragma once

// A request on the wire is the head "qzrh" and the AES-128-CBC ciphertext of its padded JSON text.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "services/settings.h"

inline constexpr int MAX_AES_STRING_LEN = 1600;
inline constexpr int KEYLEN = 16;
inline constexpr std::string_view REQUEST_HEAD = "qzrh";

using CipherBuffer = std::array<std::uint8_t, MAX_AES_STRING_LEN>;
using Bytes = std::span<const std::uint8_t>;

// Each gives the length of what it wrote to `out`, or -1.
int encrypt_data(const char* text, CipherBuffer& out);
int encrypt_data_with_head(const char* text, CipherBuffer& out);
int decrypt_data(Bytes data, CipherBuffer& out);

// `out` must have room for the result.
int pkcs5_padding(std::string_view text, std::uint8_t* out);
int pkcs5_unpadding(Bytes data, std::uint8_t* out);  // -1 when the last byte is no padding length

// Whole blocks only.
bool AES128_CBC_encrypt_buffer(std::uint8_t* out, Bytes in, const CipherBlock& key, const CipherBlock& iv);
bool AES128_CBC_decrypt_buffer(std::uint8_t* out, Bytes in, const CipherBlock& key, const CipherBlock& iv);
