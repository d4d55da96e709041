// The four shipped language files, held against the English table and their fonts.
#include <algorithm>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/english_texts.h"
#include "engine/bitmap_font.h"
#include "engine/files.h"
#include "engine/utf8.h"
#include "shell/ui/lang.h"
#include "support/expect.h"

namespace {

struct LanguageFile {
    int lang;
    const char* name;
};

// Asset names and proper names.
const std::set<int> MAY_STAY_LATIN{
    TXT_GAME_NAME_FRAME, TXT_FONT_FILE, TXT_START_BUTTON_FRAME, TXT_STUDIO_NAME, TXT_PUBLIC_ACCOUNT_NAME,
};

// Empty in English, but shown in the current language.
std::vector<int> texts_of_its_own() {
    if (!lang_is_chinese()) return {};
    std::vector<int> texts{TXT_FORUM_LINE, TXT_CLOUD_READY_2, TXT_SUMMON_LINE_SUFFIX, TXT_SUMMON_GUARANTEE_PREFIX,
                           TXT_SUMMON_GUARANTEE_SUFFIX};
    if (g_cur_lang == LANG_CHT) {
        texts.push_back(TXT_RIGHTS_SUFFIX);
        return texts;
    }
    texts.insert(texts.end(), {TXT_LEGAL_LINE_1,         TXT_LEGAL_LINE_2,
                               TXT_TITLE_TOP_LINE,       TXT_FCM_TITLE,
                               TXT_FCM_REGISTER,         TXT_FCM_EXIT,
                               TXT_FCM_REQUEST,          TXT_FCM_SUBMIT,
                               TXT_FCM_NAME_PLACEHOLDER, TXT_FCM_ID_PLACEHOLDER,
                               TXT_FCM_MINOR_LINK,       TXT_FCM_MINOR_TITLE,
                               TXT_FCM_REGISTERED_1,     TXT_FCM_REGISTERED_2,
                               TXT_FCM_SWITCH_USER,      TXT_FCM_ID_BAD_LENGTH,
                               TXT_FCM_ID_BAD_CHARACTER, TXT_FCM_ID_BAD_BIRTH_DATE,
                               TXT_FCM_FIELD_EMPTY,      TXT_FCM_MINORS_NOT_SERVED,
                               TXT_FCM_PLATFORM_REQUEST, TXT_FCM_VERIFY_BY_PLATFORM,
                               TXT_FCM_VERIFY_DIRECTLY,  TXT_FCM_OPENING});
    return texts;
}

bool has_words(std::string_view text) { return text.find_first_not_of(' ') != std::string_view::npos; }

// Signs and short forms such as "Lv" or "HP" are at home in every language.
bool is_english(const std::string& text) {
    static const std::regex ASCII_WITH_A_WORD("[ -~]*[A-Za-z]{3}[ -~]*");
    return std::regex_match(text, ASCII_WITH_A_WORD);
}

// An ordinal in a name ("7thAncestor") is a word.
std::multiset<std::string> numbers_in(const std::string& text) {
    static const std::regex NUMBER(R"(\d+(th|rd)?)");
    std::multiset<std::string> numbers;
    for (std::sregex_iterator match(text.begin(), text.end(), NUMBER), end; match != end; ++match) {
        if (match->length(1) == 0) numbers.insert(match->str());
    }
    return numbers;
}

class ShippedLanguage : public testing::TestWithParam<LanguageFile> {
protected:
    void SetUp() override {
        engine::files::set_search_path("iphonehd");
        set_lang_setting(GetParam().lang);
        lang_init();
    }
};

// A line lost in one place and a line added in another would still load, with every text between them misplaced.
TEST_P(ShippedLanguage, EachLineEndsInItsIndex) {
    const std::string path = engine::files::full_path(std::string("fonts/") + GetParam().name + ".txt");
    std::istringstream file(engine::files::read(path).value_or(""));
    const std::regex remarked(R"([^#]*# ?(\d+))");
    std::string line;
    std::getline(file, line);
    for (int index = 0; index < LANG_TXT_MAX; ++index) {
        std::smatch parts;
        ASSERT_TRUE(std::getline(file, line) && std::regex_match(line, parts, remarked)) << index << ": " << line;
        ASSERT_EQ(std::stoi(parts[1]), index);
    }
}

TEST_P(ShippedLanguage, NoTextIsMissingOrLeftInEnglish) {
    std::vector<int> shown = texts_of_its_own();
    for (int index = 0; index < LANG_TXT_MAX; ++index) {
        if (has_words(english_text(index))) shown.push_back(index);
    }
    for (const int index : shown) {
        const char* text = g_lang_txt[index];
        EXPECT_TRUE(has_words(text)) << index << " is missing";
        EXPECT_TRUE(MAY_STAY_LATIN.contains(index) || !is_english(text)) << index << ": " << text;
    }
}

TEST_P(ShippedLanguage, EveryNumberIsKept) {
    for (int index = 0; index < LANG_TXT_MAX; ++index) {
        std::string english = english_text(index);
        std::string translated = g_lang_txt[index];
        // These three lines are one sentence, and each language has its own word order.
        while (index >= TXT_ALL_ACTS_TASK_1 && index < TXT_ALL_ACTS_TASK_3) {
            ++index;
            english.append(" ").append(english_text(index));
            translated.append(" ").append(g_lang_txt[index]);
        }
        EXPECT_TRUE(std::ranges::includes(numbers_in(translated), numbers_in(english)))
            << index << ": " << english << " / " << translated;
    }
}

// Half-width katakana sets its voicing marks apart from their kana, and no printed text uses it.
TEST_P(ShippedLanguage, HasNoHalfWidthKatakana) {
    constexpr char32_t FIRST = U'\uFF61';
    constexpr char32_t LAST = U'\uFF9F';
    for (int index = 0; index < LANG_TXT_MAX; ++index) {
        for (const char32_t character : engine::utf8::decode(g_lang_txt[index])) {
            EXPECT_FALSE(character >= FIRST && character <= LAST) << index << ": " << g_lang_txt[index];
        }
    }
}

// The act tiles and the task cards name an act by the word that the messages call it by.
TEST_P(ShippedLanguage, CallsAStageByOneWord) {
    const std::string word = g_lang_txt[TXT_STAGE];
    for (const int message : {TXT_CLICK_TO_CHOOSE_STAGE, TXT_TIP_HARD_STAGE}) {
        EXPECT_NE(std::string(g_lang_txt[message]).find(word), std::string::npos)
            << word << " / " << message << ": " << g_lang_txt[message];
    }
}

// The label font, the main font and, in simplified Chinese, the dark-on-light font of the real-name boxes draw the
// current language's texts.
void expect_every_glyph() {
    std::vector<std::string> fonts{g_lang_txt[TXT_FONT_FILE], get_main_font()};
    if (g_cur_lang == LANG_CH) fonts.emplace_back("fonts/paper.fnt");
    for (const std::string& file : fonts) {
        SCOPED_TRACE(file);
        const engine::BitmapFont* font = engine::BitmapFont::load(file);
        ASSERT_NE(font, nullptr);
        for (int index = 0; index < LANG_TXT_MAX; ++index) {
            for (const char32_t character : engine::utf8::decode(g_lang_txt[index])) {
                EXPECT_NE(font->find(character), nullptr) << index << ": " << g_lang_txt[index];
            }
        }
    }
}

TEST_P(ShippedLanguage, ItsFontsHaveEveryGlyph) { expect_every_glyph(); }

TEST(BuiltInEnglish, ItsFontsHaveEveryGlyph) {
    engine::files::set_search_path("iphonehd");
    set_lang_setting(LANG_EN);
    lang_init();
    expect_every_glyph();
}

INSTANTIATE_TEST_SUITE_P(Files, ShippedLanguage,
                         testing::Values(LanguageFile{LANG_CH, "ch"}, LanguageFile{LANG_CHT, "cht"},
                                         LanguageFile{LANG_JP, "jp"}, LanguageFile{LANG_KO, "ko"}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
