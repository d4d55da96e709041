#pragma once

// The cloud server sends the two keys to the storage as one scrambled text. This hides them from a casual look only.
//
// Plain: two filler characters, the first key's length as three digits, both keys, two filler characters.
// Scrambled: three pairs of characters change places; then the letters and digits of the front half are rotated by 7
// and those of the back half by 11.

#include <string>

#include "services/online/cloud_server.h"

// The server's side.
std::string scramble_access_text(const std::string& first, const std::string& second);

// Not valid when the text holds no two keys.
req7_accessinfo unscramble_access_text(std::string text);
