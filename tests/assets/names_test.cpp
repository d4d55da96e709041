/*
 * Boots the game in each of five languages and checks that the asset names it uses lead to
 * something loadable. Names come from quoted strings in the sources, from the language's texts and
 * from the units' voice paths. They are gathered in one map, and each is then tried with the
 * loader that suits its ending or folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>

#include "engine/bitmap_font.h"
#include "engine/files.h"
#include "engine/particles.h"
#include "engine/texture.h"
#include "support/game.h"
#include "units/unit_types.h"

namespace {

// Each asset's name, and a place that names it.
using Names = std::map<std::string, std::string>;

const std::regex& asset_name() {
    // Group 1 is the name without its quotes. A format string such as "sound/%s/%s/%s.%s" doesn't
    // match, because % is not among the allowed characters.
    static const std::regex pattern(R"re("([\w/]+\.(png|plist|fnt|ogg)|fonts/[\w.]+)")re");
    return pattern;
}

void collect(const std::string& text, const std::string& place, Names& names) {
    for (std::sregex_iterator match(text.begin(), text.end(), asset_name()), end; match != end; ++match) {
        // emplace keeps the first entry, so a name used in several places is tested once and
        // reported with the place found first.
        names.emplace((*match)[1], place);
    }
}

Names names_in_the_sources() {
    Names names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(KELVARION_SOURCE_DIR "/src")) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);) {
            if (line.find('"') != std::string::npos) collect(line, entry.path().filename(), names);
        }
    }
    return names;
}

// The text table names a font and some frames, and the voices' paths are put together at run time.
void add_names_of_the_language(Names& names) {
    for (int index = 0; index < LANG_TXT_MAX; ++index) {
        if (!g_lang_txt[index]) continue;
        // The pattern demands quotes, so they are added here. A text that is an asset name as a
        // whole then matches, while an ordinary sentence does not.
        collect('"' + std::string(g_lang_txt[index]) + '"', "text " + std::to_string(index), names);
    }
    for (const ROLE_INFO& unit : r_info) {
        if (unit.speak_android) names.emplace(unit.speak_android, "unit type " + std::to_string(unit.type));
    }
}

// The order of the tests matters: pictures under p/ have to be caught by their .png ending before
// the p/ test takes the remaining names there for particle recipes.
bool resolves(const std::string& name) {
    if (name.ends_with(".png"))
        return engine::has_frame(name) || (name.starts_with("p/") && engine::load_picture(name));
    if (name.ends_with(".fnt")) return engine::BitmapFont::load(name) != nullptr;
    if (name.starts_with("p/")) return engine::ParticleRecipe::load(name) != nullptr;
    return engine::files::exists(name);
}

class AssetNames : public testing::TestWithParam<int> {};

TEST_P(AssetNames, AllResolveOnceTheLoaderHasRun) {
    harness::Game game({.lang = GetParam(), .data_dir = {}, .local_services = false});
    // Booting comes first because g_lang_txt and r_info, which are read below, depend on the
    // language.
    ASSERT_TRUE(game.boot());

    Names names = names_in_the_sources();
    // With no names collected the loop would pass without testing anything, so one known name has
    // to be present.
    ASSERT_TRUE(names.contains("knight.png")) << "the sources were not found";
    add_names_of_the_language(names);
    for (const auto& [name, place] : names) EXPECT_TRUE(resolves(name)) << name << ", named in " << place;
}

INSTANTIATE_TEST_SUITE_P(Languages, AssetNames, testing::Values(LANG_EN, LANG_CH, LANG_JP, LANG_CHT, LANG_KO));

}  // namespace
