#include "shell/ui/lang.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "data/english_texts.h"
#include "engine/files.h"
#include "engine/log.h"
#include "shell/ui/labels.h"

std::array<const char*, LANG_TXT_MAX> g_lang_txt{};
int g_cur_lang = LANG_EN;
std::array<float, 2> g_lang_num{};

namespace {

struct LanguageAssets {
    const char* texts;  // Null for the built-in table.
    const char* label_font;
    const char* main_font;
};

constexpr std::array<LanguageAssets, LANG_COUNT> LANGUAGES{{
    {nullptr, "fonts/sans.fnt", "fonts/gravelorx_latin.fnt"},
    {"fonts/ch.txt", "fonts/gravelorx.fnt", "fonts/gravelorx.fnt"},
    {"fonts/jp.txt", "fonts/jp.fnt", "fonts/jp.fnt"},
    {"fonts/cht.txt", "fonts/cht.fnt", "fonts/cht.fnt"},
    {"fonts/ko.txt", "fonts/ko.fnt", "fonts/ko.fnt"},
}};

int lang_setting = LANG_CH;
std::vector<std::string> file_texts;  // g_lang_txt points into these.

// Every line but the first, which is a header. Any run of CR, LF and NUL is one break.
std::vector<std::string_view> text_lines(std::string_view file) {
    constexpr std::string_view BREAKS{"\r\n\0", 3};
    std::vector<std::string_view> lines;
    std::size_t begin = file.find_first_not_of(BREAKS, file.find_first_of(BREAKS));
    while (begin != std::string_view::npos) {
        const std::size_t end = file.find_first_of(BREAKS, begin);
        lines.push_back(file.substr(begin, end - begin));
        begin = file.find_first_not_of(BREAKS, end);
    }
    return lines;
}

// Trailing blanks are kept on a line without a comment: some texts are joined to what follows them.
std::string_view del_comment_part(std::string_view line) {
    const std::size_t comment = line.find('#');
    if (comment == std::string_view::npos) return line;
    line = line.substr(0, comment);
    while (line.ends_with(' ') || line.ends_with('\t')) line.remove_suffix(1);
    return line;
}

}  // namespace

void set_lang_setting(int lang) { lang_setting = lang >= 0 && lang < LANG_COUNT ? lang : LANG_EN; }

int get_cur_lang() { return lang_setting; }

const char* get_main_font() { return LANGUAGES[g_cur_lang].main_font; }

void exit_while_error() {
    // Static destructors must not run: this is called from inside a frame, and other threads may be alive.
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}

std::vector<std::string> texts_of_lang_file(std::string_view file) {
    std::vector<std::string> texts;
    for (const std::string_view line : text_lines(file)) texts.emplace_back(del_comment_part(line));
    return texts;
}

int load_lang_from_file(const char* path) {
    engine::log("begin load_lang_from_file, lang_file=%s\n", path);
    const std::string file = engine::files::read(path).value_or("");
    // Their own lines name no file, or the wrong one, so the file is named on a line of its own.
    const auto give_up = [path] {
        engine::log("Error, the language file %s is missing or damaged", path);
        exit_while_error();
    };
    if (file.empty()) {
        engine::log("Error, load_lang_from_file fail!\n");
        give_up();
    }
    engine::log("load file success, nSize=%lu,will deal with it\n", static_cast<unsigned long>(file.size()));

    file_texts = texts_of_lang_file(file);
    const int count = static_cast<int>(file_texts.size());
    engine::log("check_loaded_text_num, new_line_num=%d, LANG_TXT_MAX=%d\n", count, LANG_TXT_MAX);
    if (count != LANG_TXT_MAX) {
        engine::log("Error!! new_line_num in jp.txt or ch.txt != LANG_TXT_MAX\n");
        give_up();
    }

    std::ranges::transform(file_texts, g_lang_txt.begin(), [](const std::string& text) { return text.c_str(); });
    engine::log("load_lang_from_file finish\n");
    return 1;
}

void lang_init() {
    g_cur_lang = get_cur_lang();
    const LanguageAssets& language = LANGUAGES[g_cur_lang];
    if (language.texts) {
        g_lang_num = {0.9f, 1.0f};
        load_lang_from_file(engine::files::full_path(language.texts).c_str());
    } else {
        g_lang_num = {1.0f, 1.2f};
        for (int index = 0; index < LANG_TXT_MAX; ++index) g_lang_txt[index] = english_text(index);
    }
    g_lang_txt[TXT_GAME_NAME_FRAME] = "gamename.png";
    g_lang_txt[TXT_FONT_FILE] = language.label_font;
    g_lang_txt[TXT_START_BUTTON_FRAME] = "startgame.png";
}

void test_lang() {
    engine::set_default_pixel_format(engine::PixelFormat::RGBA4444);
    for (const char* font : {get_main_font(), COUNT_FONT, DIGITS_FONT, g_lang_txt[TXT_FONT_FILE]}) {
        engine::Label::create("1", font);
    }

    engine::log("test lang begin, main_fnt_file is:%s\n", get_main_font());
    if (engine::Label* label = engine::Label::create("", get_main_font())) {
        for (const char* text : g_lang_txt) label->set_text(text);
    }
    engine::log("test lang end\n");
}
