/*
 * Formats in two passes, one to measure and one to write into a string of that size; format_tmp
 * then copies the result into the shared buffer.
 */
#include "shell/ui/text_format.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

char tmp_buf[4096];

namespace {

[[gnu::format(printf, 1, 0)]] std::string format_arguments(const char* format, va_list arguments) {
    va_list measured;
    // Measuring uses up its argument list, so the second pass needs the original untouched.
    va_copy(measured, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measured);
    va_end(measured);

    // A formatting error reports a negative length, which becomes an empty text.
    std::string text(static_cast<std::size_t>(std::max(length, 0)), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

}  // namespace

std::string format_text(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text = format_arguments(format, arguments);
    va_end(arguments);
    return text;
}

const char* format_tmp(const char* format, ...) {
    // Formatted aside first, because an argument may be tmp_buf itself.
    va_list arguments;
    va_start(arguments, format);
    const std::string text = format_arguments(format, arguments);
    va_end(arguments);

    // Copies at most 1023 characters, which leaves room for the terminator.
    tmp_buf[text.copy(tmp_buf, TMP_BUF_LIMIT - 1)] = '\0';
    return tmp_buf;
}
