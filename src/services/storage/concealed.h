#pragma once

#include <string>
#include <string_view>

// What the log may say of an id or a key: its length.
inline std::string concealed(std::string_view secret) { return "(" + std::to_string(secret.size()) + " characters)"; }
