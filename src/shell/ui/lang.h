#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/text_ids.h"

enum Language : int { LANG_EN, LANG_CH, LANG_JP, LANG_CHT, LANG_KO, LANG_COUNT };

// The texts of the current language by TextId. None is null, and none is a format string.
extern std::array<const char*, LANG_TXT_MAX> g_lang_txt;
extern int g_cur_lang;
// The language's two label scale factors; nearly every layout uses [1].
extern std::array<float, 2> g_lang_num;

// Chooses the language that lang_init loads; simplified Chinese unless this is called.
void set_lang_setting(int lang);
int get_cur_lang();

void lang_init();
// The lines after the header, without their comments.
std::vector<std::string> texts_of_lang_file(std::string_view file);
// Fills g_lang_txt and returns 1. An unusable file ends the process: the game never runs on a partial table.
int load_lang_from_file(const char* path);
// Lays every text out once, so that a glyph missing from a font is logged at launch and not in play.
void test_lang();
[[noreturn]] void exit_while_error();

// The font of the title's status lines and the credits. Other labels use g_lang_txt[TXT_FONT_FILE].
const char* get_main_font();

inline bool lang_is_chinese() { return g_cur_lang == LANG_CH || g_cur_lang == LANG_CHT; }
inline bool lang_is_jp_or_ko() { return g_cur_lang == LANG_JP || g_cur_lang == LANG_KO; }

// A layout value that depends on the language: by_lang<float>({.en = 7, .ch = 11, .jp = 6.8f, .ko = 6.8f}).
template <typename T>
struct LangChoice {
    T en;
    T ch;  // Simplified and traditional.
    T jp;
    T ko;
};

template <typename T>
T by_lang(const LangChoice<T>& choice) {
    if (lang_is_chinese()) return choice.ch;
    if (g_cur_lang == LANG_JP) return choice.jp;
    return g_cur_lang == LANG_KO ? choice.ko : choice.en;
}
