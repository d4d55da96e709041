#pragma once

#include <random>
#include <string>

namespace desktop {

// 32 hexadecimal digits from the system's entropy, not from the game's generator.
inline std::string random_text() {
    std::random_device entropy;
    std::string text(32, '0');
    for (char& digit : text) digit = "0123456789abcdef"[entropy() % 16];
    return text;
}

}  // namespace desktop
