#pragma once

#include <cstddef>
#include <string>

// printf into a string. Texts of g_lang_txt hold plain percent signs: pass them as arguments, never as the format.
[[gnu::format(printf, 1, 2)]] std::string format_text(const char* format, ...);

// A shared buffer for results that are used at once; the next call that formats into it overwrites it.
extern char tmp_buf[4096];
constexpr std::size_t TMP_BUF_LIMIT = 1024;

// printf into tmp_buf, cut to TMP_BUF_LIMIT. Returns tmp_buf.
[[gnu::format(printf, 1, 2)]] const char* format_tmp(const char* format, ...);
