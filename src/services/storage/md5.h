#pragma once

#include <string>
#include <string_view>

// The digest as 32 lowercase hexadecimal digits.
std::string count_md5(std::string_view text);
