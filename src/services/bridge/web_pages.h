#pragma once

#include <string>
#include <string_view>

// The pages whose addresses are settings.
enum class WebPage { PrivacyPolicy, UserAgreement, AgeRating, Filing, StrategyForum };

// Opens the page for the current language through the bridge. When its address is not set, logs why and opens nothing.
void open_web_page(WebPage page);

// The maker's site; empty when it is not set.
const std::string& maker_web_site(bool chinese);

// True when the text begins with "http://" or "https://".
bool is_web_address(std::string_view text);

void goto_web_all_platform(const char* web_url);
