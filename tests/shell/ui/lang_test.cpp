/*
 * Writes small language files to a temporary folder and loads them into the global table
 * g_lang_txt. Cases cover how lines are cut into texts, which entries a file cannot set, and which
 * files end the program.
 */
#include "shell/ui/lang.h"

#include <filesystem>

#include "engine/files.h"
#include "engine/log.h"
#include "support/expect.h"

using namespace std::string_literals;

namespace {

std::string filler(int lines) {
    std::string text;
    for (int line = 0; line < lines; ++line) text += "filler\n";
    return text;
}

void load(const std::string& content) {
    const std::string path = harness::temp_dir() + "texts.txt";
    harness::write_file(path, content);
    load_lang_from_file(path.c_str());
}

}  // namespace

TEST(LanguageFile, SkipsTheHeaderAndCutsComments) {
    // The s suffix keeps the text after the embedded NUL, which ends a line just as a lone
    // carriage return does. The blank line takes no index, while a line holding only a remark
    // gives an empty text. Blanks go only before a remark, so "kept" keeps its two. Four texts and
    // LANG_TXT_MAX - 5 fillers put "last" at LANG_TXT_MAX - 1, without a closing break.
    load("header\r\nword \t# remark\r\n\r\na#b #c\0# only a remark\nkept  \r"s + filler(LANG_TXT_MAX - 5) + "last");
    EXPECT_STREQ(g_lang_txt[0], "word");
    EXPECT_STREQ(g_lang_txt[1], "a");
    EXPECT_STREQ(g_lang_txt[2], "");
    EXPECT_STREQ(g_lang_txt[3], "kept  ");
    EXPECT_STREQ(g_lang_txt[LANG_TXT_MAX - 1], "last");
}

TEST(LanguageFile, CannotChooseTheAssetNames) {
    std::filesystem::create_directories(harness::temp_dir() + "assets/fonts");
    // The leading break is an empty header. Every text in the file is "filler", so any other value
    // below was not taken from it.
    harness::write_file(harness::temp_dir() + "assets/fonts/ko.txt", "\n" + filler(LANG_TXT_MAX));
    engine::files::set_asset_root(harness::temp_dir());
    engine::files::set_search_path("assets");
    set_lang_setting(LANG_KO);
    lang_init();
    EXPECT_STREQ(g_lang_txt[TXT_MESSAGE], "filler");
    EXPECT_STREQ(g_lang_txt[TXT_FONT_FILE], "fonts/ko.fnt");
    EXPECT_STREQ(g_lang_txt[TXT_START_BUTTON_FRAME], "startgame.png");
    EXPECT_FLOAT_EQ(g_lang_num[1], 1);
}

TEST(LanguageFile, AnUnusableOneEndsTheProgramAsAFailure) {
    const auto fails = testing::ExitedWithCode(EXIT_FAILURE);
    // EXPECT_EXIT matches its pattern against the child's standard error, so the log has to be
    // sent there.
    engine::set_log_sink([](std::string_view line) { std::cerr << line << std::endl; });
    EXPECT_EXIT(load_lang_from_file("/no/such/file"), fails, "load_lang_from_file fail");
    EXPECT_EXIT(load(""), fails, "load_lang_from_file fail");
    EXPECT_EXIT(load("no break at all"), fails, "new_line_num=0,");
    EXPECT_EXIT(load("\n" + filler(LANG_TXT_MAX - 1)), fails, "!= LANG_TXT_MAX");
    EXPECT_EXIT(load("\n" + filler(LANG_TXT_MAX + 1)), fails, "!= LANG_TXT_MAX");
}
