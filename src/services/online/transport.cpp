#include "services/online/transport.h"

#include <curl/curl.h>

#include <memory>
#include <new>
#include <utility>

#include "engine/log.h"
#include "services/online/cipher.h"

namespace {

// Giving less than the piece's size makes libcurl fail the transfer.
std::size_t WriteMemoryCallback(char* data, std::size_t size, std::size_t count, void* buffer) {
    auto& reply = *static_cast<std::string*>(buffer);
    const std::size_t length = size * count;
    if (length > MAX_REPLY_SIZE - reply.size()) return 0;
    try {
        reply.append(data, length);
    } catch (const std::bad_alloc&) {
        engine::log("not enough memory (realloc returned NULL)\n");
        return 0;
    }
    return length;
}

struct CurlLibrary {
    CurlLibrary() { curl_global_init(CURL_GLOBAL_ALL); }
    ~CurlLibrary() { curl_global_cleanup(); }
    CurlLibrary(const CurlLibrary&) = delete;
    CurlLibrary& operator=(const CurlLibrary&) = delete;
};

// A GET when the body is empty.
std::optional<std::string> transfer(const std::string& url, Bytes body, const char* caller) {
    const CurlLibrary library;
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = handle.get();
    if (!curl) return std::nullopt;

    std::string reply;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteMemoryCallback);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reply);
    if (!body.empty()) {
        curl_easy_setopt(curl, CURLOPT_USERAGENT, "libcurl-agent/1.0");
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
    }
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, TRANSFER_TIMEOUT_SECONDS);
    // A proxy named in the environment could not reach this machine's loopback addresses.
    if (url.starts_with("http://127.") || url.starts_with("https://127.")) curl_easy_setopt(curl, CURLOPT_PROXY, "");

    if (const CURLcode code = curl_easy_perform(curl); code != CURLE_OK) {
        engine::log("%s curl_easy_perform() failed: %s\n", caller, curl_easy_strerror(code));
        return std::nullopt;
    }
    return reply;
}

}  // namespace

std::optional<std::string> post_to_server(const std::string& url, const std::string& json, const char* caller) {
    if (json.empty() || json.size() >= MAX_AES_STRING_LEN) {
        engine::log("Error,%s data_len return error\n", caller);
        return std::nullopt;
    }
    CipherBuffer body;
    const int length = encrypt_data_with_head(json.c_str(), body);
    if (length < 0) {
        engine::log("Error,%s crypt_data_len return error\n", caller);
        return std::nullopt;
    }
    return transfer(url, Bytes(body).first(length), caller);
}

std::optional<std::string> get_from_url(const std::string& url, const char* caller) {
    return transfer(url, {}, caller);
}

std::string url_escape(const std::string& text) {
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free);
    return escaped ? escaped.get() : "";
}
