/*
 * Reads sound recipes and turns them into Ogg files with the help of sox, abc2midi and fluidsynth.
 * Each layer of a recipe is either synthesised by sox or performed from a score, then gets its own
 * effects. The layers are mixed, the master effects are applied to the mix, and a looped sound has
 * its tail folded onto its start. Steps hand over files in one scratch folder, and compression
 * comes last.
 */
#include "sound.h"

#include <algorithm>
#include <sstream>

#include "error.h"

namespace baker {
namespace {

constexpr const char* SAMPLE_RATE = "44100";
constexpr const char* VORBIS_QUALITY = "4";
constexpr const char* SYNTHESISER_GAIN = "0.4";

Command operator+(Command first, const Command& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The tune whose title is `title`, from its "X:" line up to the next tune.
std::string find_tune(const std::string& book, const std::string& title) {
    // The line breaks on both sides make the whole title match: "Reel" does not find "T:Reel in
    // D".
    const std::size_t title_line = book.find("\nT:" + title + "\n");
    if (title_line == book.npos) throw Error("there is no tune with the line T:" + title);
    const std::size_t before = book.rfind("\nX:", title_line);
    const std::size_t begin = before == book.npos ? 0 : before + 1;
    const std::size_t end = book.find("\nX:", title_line);
    // The length includes the line break before the next "X:", so the tune keeps its last line
    // whole. With begin 10 and end 49 it is 40 characters; without a next tune, npos takes the
    // rest of the book.
    return book.substr(begin, end == book.npos ? end : end + 1 - begin);
}

// `reference` is "file.abc" or "file.abc:title".
std::string read_score(const fs::path& folder, const std::string& reference) {
    const std::size_t colon = reference.find(':');
    const std::string book = read_file(folder / reference.substr(0, colon));
    return colon == reference.npos ? book : find_tune(book, reference.substr(colon + 1));
}

// A "sound" line opens a new recipe, and each other verb changes the latest one, so order matters
// in the source. "master" lines add up, while a later "loop" replaces an earlier one.
void read_line(std::vector<Recipe>& recipes, const Command& words, const fs::path& folder) {
    const std::string& verb = words.front();
    const Command rest(words.begin() + 1, words.end());
    if (verb == "sound" && !rest.empty()) {
        recipes.emplace_back().names = rest;
        return;
    }
    if (recipes.empty()) throw Error("a recipe begins with \"sound NAME\"");
    Recipe& recipe = recipes.back();
    if (verb == "synth") {
        // Keeps the verb, since synth is itself the name of the sox effect. A score line drops
        // both its verb and its reference, leaving the effects.
        recipe.layers.push_back({"", words});
    } else if (verb == "score" && !rest.empty()) {
        recipe.layers.push_back({read_score(folder, rest.front()), {rest.begin() + 1, rest.end()}});
    } else if (verb == "master") {
        recipe.master = recipe.master + rest;
    } else if (verb == "loop" && rest.size() == 1) {
        recipe.loop_length = rest.front();
    } else if (verb == "stereo" && rest.empty()) {
        recipe.stereo = true;
    } else {
        throw Error("cannot make sense of this \"" + verb + "\" line");
    }
}

// -R seeds the noise and the Ogg stream number, -D leaves out dither: the same recipe gives the same bytes.
void sox(const Command& arguments) {
    const std::string printed = run_program(Command{"sox", "-R", "-D"} + arguments);
    // Sox merely warns about clipping; here it counts as a failure, so a recipe that is too loud
    // has to be turned down.
    if (printed.find("clipped") != printed.npos) throw Error(printed);
}

std::string perform_score(const std::string& score, const fs::path& soundfont, const TemporaryFolder& scratch) {
    const std::string abc = scratch.file("score.abc");
    const std::string midi = scratch.file("score.mid");
    std::string performance = scratch.file("score.wav");
    write_file(abc, score);
    // Neither program reports trouble in its status.
    if (const std::string printed = run_program({"abc2midi", abc, "-o", midi}); printed.find("Error") != printed.npos) {
        throw Error(printed);
    }
    if (!fs::exists(soundfont)) throw Error("the soundfont " + soundfont.string() + " is not installed");
    run_program({"fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-g", SYNTHESISER_GAIN, "-r",
                 SAMPLE_RATE, "-O", "s32", "-F", performance, soundfont, midi});
    return performance;
}

}  // namespace

// The words "layer" and "master" mark where each list starts, so moving an effect from a layer to
// the master changes the sequence. The names are left out: renaming a sound does not alter its
// key.
Key Recipe::key() const {
    Key key;
    for (const Layer& layer : layers) {
        key.add("layer").add(layer.score);
        for (const std::string& word : layer.effects) key.add(word);
    }
    key.add("master");
    for (const std::string& word : master) key.add(word);
    return key.add(loop_length).add(stereo ? "stereo" : "mono");
}

std::vector<Recipe> read_recipes(const fs::path& source) {
    std::vector<Recipe> recipes;
    std::istringstream lines(read_file(source));
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Counts blank and comment lines too, so that errors point at the right line of the
        // source.
        ++number;
        // Only a word can begin a comment: a note such as F#4 holds the same sign.
        Command words = split_words(line);
        // Cuts from the first word that starts with the sign: "synth 1 #soft" keeps "synth 1".
        words.erase(std::ranges::find_if(words, [](const std::string& word) { return word.front() == '#'; }),
                    words.end());
        if (words.empty()) continue;
        blaming(source.string() + ":" + std::to_string(number),
                [&] { read_line(recipes, words, source.parent_path()); });
    }
    return recipes;
}

std::string bake_sound(const Recipe& recipe, const fs::path& soundfont) {
    if (recipe.layers.empty()) throw Error("the sound has no layer");
    const TemporaryFolder scratch;
    const Command format{"-r", SAMPLE_RATE, "-c", recipe.stereo ? "2" : "1"};

    Command layers;
    for (const Recipe::Layer& layer : recipe.layers) {
        // "-n" is sox's null input, which has no format of its own and so needs one stated. A
        // performed score brings its format in the WAV header.
        const Command input =
            layer.score.empty() ? format + Command{"-n"} : Command{perform_score(layer.score, soundfont, scratch)};
        // The count before the push names the file: 0.sox, 1.sox and so on.
        layers.push_back(scratch.file(std::to_string(layers.size()) + ".sox"));
        sox(input + format + Command{layers.back()} + layer.effects);
    }
    // Sox refuses to mix a single input. Without volumes given, it scales each of n layers to 1/n,
    // so adding a layer makes the others quieter.
    if (layers.size() > 1) layers.insert(layers.begin(), "-m");

    const std::string mix = scratch.file("mix.sox");
    sox(layers + format + Command{mix} + recipe.master);

    Command input{mix};
    if (!recipe.loop_length.empty()) {
        // What still rings at the end of the loop is heard over its beginning.
        const std::string body = scratch.file("body.sox");
        const std::string tail = scratch.file("tail.sox");
        // With a mix of 10 seconds and a loop length of 8, the body is seconds 0 to 8 and the tail
        // the last 2, which then sound over the first 2 of the body.
        sox({mix, body, "trim", "0", recipe.loop_length});
        sox({mix, tail, "trim", recipe.loop_length});
        // The explicit volumes keep sox from halving both inputs, as it would by default when
        // mixing two.
        input = {"-m", "-v", "1", body, "-v", "1", tail};
    }
    const std::string ogg = scratch.file("sound.ogg");
    sox(input + Command{"-C", VORBIS_QUALITY, ogg});
    return read_file(ogg);
}

}  // namespace baker
