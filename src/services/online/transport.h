#pragma once

// Blocking HTTP. A completed transfer counts as delivered whatever its status code: the caller judges the text.
// `caller` heads the log line of a failure. The reply is not logged here, since some replies hold secrets.

#include <cstddef>
#include <optional>
#include <string>

inline constexpr long TRANSFER_TIMEOUT_SECONDS = 5;
inline constexpr std::size_t MAX_REPLY_SIZE = std::size_t{1} << 20;

// Enciphers the JSON text and posts it. An empty text stands for one that could not be built, and sends nothing.
std::optional<std::string> post_to_server(const std::string& url, const std::string& json, const char* caller);
std::optional<std::string> get_from_url(const std::string& url, const char* caller);

// For a value in the query of an address.
std::string url_escape(const std::string& text);
