/*
 * Turns request text into AES-128-CBC ciphertext and back, with the key and IV shared as g_aes_key
 * and g_aes_iv. Outgoing text is measured, padded to whole blocks, encrypted and, for a request,
 * put behind the head. Incoming bytes take the reverse path but must arrive without a head, as
 * decrypt_data strips none. Failures come back as -1 or false.
 */
#include "services/online/cipher.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/log.h"

namespace {

// The values are what EVP_CipherInit_ex expects as its last argument.
enum Direction : int { DECRYPT = 0, ENCRYPT = 1 };

bool run_cipher(Direction direction, std::uint8_t* out, Bytes in, const CipherBlock& key, const CipherBlock& iv) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    const int length = static_cast<int>(in.size());
    int written = 0;
    // With OpenSSL's own padding off, whole blocks come out in full from the one update, so no
    // final call is needed. A partial block would be held back, and the comparison with length
    // turns that into a failure.
    return context && EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(), direction) &&
           EVP_CIPHER_CTX_set_padding(context.get(), 0) &&
           EVP_CipherUpdate(context.get(), out, &written, in.data(), length) && written == length;
}

}  // namespace

bool AES128_CBC_encrypt_buffer(std::uint8_t* out, Bytes in, const CipherBlock& key, const CipherBlock& iv) {
    return run_cipher(ENCRYPT, out, in, key, iv);
}

bool AES128_CBC_decrypt_buffer(std::uint8_t* out, Bytes in, const CipherBlock& key, const CipherBlock& iv) {
    return run_cipher(DECRYPT, out, in, key, iv);
}

int pkcs5_padding(std::string_view text, std::uint8_t* out) {
    const int length = static_cast<int>(text.size());
    // Always 1 to 16: 5 bytes of text get 11 more, and 16 get a full block of 16, so the last byte
    // is a padding length in every case.
    const int padding = KEYLEN - length % KEYLEN;
    std::fill_n(std::ranges::copy(text, out).out, padding, static_cast<std::uint8_t>(padding));
    return length + padding;
}

int pkcs5_unpadding(Bytes data, std::uint8_t* out) {
    // Empty data yields 0 here and so is refused below.
    const std::size_t padding = data.empty() ? 0 : data.back();
    if (padding == 0 || padding > KEYLEN || padding > data.size()) return -1;
    std::ranges::copy(data.first(data.size() - padding), out);
    return static_cast<int>(data.size() - padding);
}

int encrypt_data(const char* text, CipherBuffer& out) {
    if (!text) {
        engine::log("Error, encrypt_data, input param is NULL\n");
        return -1;
    }
    // The longest text let through is 1582 bytes, which pads to 1584 and leaves room for the
    // 4-byte head in a CipherBuffer.
    if (std::strlen(text) >= MAX_AES_STRING_LEN - KEYLEN - 1) {
        engine::log("Error, encrypt_data, input_string len >= MAX_AES_STRING_LEN - KEYLEN - 1\n");
        return -1;
    }
    CipherBuffer padded;
    const int length = pkcs5_padding(text, padded.data());
    return AES128_CBC_encrypt_buffer(out.data(), Bytes(padded).first(length), g_aes_key, g_aes_iv) ? length : -1;
}

int encrypt_data_with_head(const char* text, CipherBuffer& out) {
    CipherBuffer ciphertext;
    const int length = encrypt_data(text, ciphertext);
    if (length < 0) {
        engine::log("Error, encrypt_data, total_len >= MAX_AES_STRING_LEN or < 5\n");
        return -1;
    }
    std::copy_n(ciphertext.begin(), length, std::ranges::copy(REQUEST_HEAD, out.begin()).out);
    return static_cast<int>(REQUEST_HEAD.size()) + length;
}

int decrypt_data(Bytes data, CipherBuffer& out) {
    if (!data.data()) {
        engine::log("Error, decrypt_data, input param is NULL\n");
        return -1;
    }
    if (data.size() >= MAX_AES_STRING_LEN) {
        engine::log("Error, decrypt_data, crypt_data_len >= MAX_AES_STRING_LEN\n");
        return -1;
    }
    // An empty input passes this test but still ends in -1, from pkcs5_unpadding.
    if (data.size() % KEYLEN != 0) {
        engine::log("Error, decrypt_data, (crypt_data_len mod KEYLEN) != 0\n");
        return -1;
    }
    CipherBuffer padded;
    if (!AES128_CBC_decrypt_buffer(padded.data(), data, g_aes_key, g_aes_iv)) return -1;
    return pkcs5_unpadding(Bytes(padded).first(data.size()), out.data());
}
