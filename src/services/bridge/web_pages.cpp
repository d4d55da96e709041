/*
 * Opens web pages through the bridge's JFUNC_OPEN_URL. open_web_page picks a settings address, and
 * for the maker's own pages a file name by language. goto_web_all_platform takes a finished
 * address from the caller and checks its form first.
 */
#include "services/bridge/web_pages.h"

#include "engine/log.h"
#include "services/bridge/bridge.h"
#include "services/settings.h"
#include "shell/ui/lang.h"

namespace {

constexpr std::size_t MIN_ADDRESS_LENGTH = 8;

// A null page_name means the address is already the whole page. `variable` only names the setting
// in the log.
void open_setting(const char* variable, std::string address, const char* page_name = nullptr) {
    if (address.empty()) {
        engine::log("Warning, no page is opened: %s is not set\n", variable);
        return;
    }
    // A site address may be set with or without a final slash; one is added only where it is
    // missing.
    if (page_name) address += (address.ends_with('/') ? "" : "/") + std::string(page_name);
    C_J_func(JFUNC_OPEN_URL, 0, address.c_str());
}

void open_on_maker_site(const char* page_name) {
    open_setting("KELVARION_WEB_URL", maker_web_site(lang_is_chinese()), page_name);
}

}  // namespace

const std::string& maker_web_site(bool chinese) {
    // Chinese falls back to the general site when it has none of its own. The result refers into
    // g_settings and changes with it.
    return chinese && !g_settings.web_site_chinese.empty() ? g_settings.web_site_chinese : g_settings.web_site;
}

void open_web_page(WebPage page) {
    const bool chinese = lang_is_chinese();
    switch (page) {
        case WebPage::PrivacyPolicy:
            open_on_maker_site(chinese ? "privacypolicy_cn.html" : "privacypolicy.html");
            break;
        case WebPage::UserAgreement: open_on_maker_site(chinese ? "userpolicy_cn.html" : "userpolicy.html"); break;
        case WebPage::AgeRating: open_on_maker_site("slts.html"); break;
        case WebPage::Filing: open_setting("KELVARION_FILING_URL", g_settings.filing_page); break;
        case WebPage::StrategyForum: open_setting("KELVARION_FORUM_URL", g_settings.strategy_forum); break;
    }
}

bool is_web_address(std::string_view text) { return text.starts_with("http://") || text.starts_with("https://"); }

void goto_web_all_platform(const char* web_url) {
    engine::log("goto_web_all_platform\n");
    // Null or short text is dropped without the log line that a wrong scheme gets.
    if (!web_url || std::string_view(web_url).size() < MIN_ADDRESS_LENGTH) return;
    if (!is_web_address(web_url)) {
        engine::log("goto_web_all_platform, web_url format error\n");
        return;
    }
    C_J_func(JFUNC_OPEN_URL, 0, web_url);
}
