/*
 * Reads the command line and runs either the full bake or a preview sheet of chosen drawings. The
 * job count is taken out first, because the commands are told apart by their first word and the
 * number of words left. Words that fit no command print the usage, exceptions print their message,
 * and both end in a failure status.
 */
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <span>
#include <string_view>

#include "bakery.h"
#include "error.h"
#include "jobs.h"
#include "render.h"

namespace baker {
namespace {

constexpr const char* USAGE =
    "usage: kelvarion_baker bake SOURCES CACHE OUTPUT [--jobs=N]\n"
    "       kelvarion_baker preview SOURCES OUTPUT.png ZOOM DRAWING.svg... [--jobs=N]\n"
    "--jobs=N works on N files at a time; 0, the default, on one a core\n";
constexpr std::string_view JOBS_FLAG = "--jobs=";

// Takes the job count out of the words, wherever it stands.
void take_job_count(std::vector<std::string>& words) {
    // Finds the first such flag; a second one would stay among the words and be counted as an
    // argument.
    const auto flag = std::ranges::find_if(words, [](const std::string& word) { return word.starts_with(JOBS_FLAG); });
    if (flag == words.end()) return;
    const std::string_view count = std::string_view(*flag).substr(JOBS_FLAG.size());
    unsigned jobs = 0;
    const auto [end, fault] = std::from_chars(count.data(), count.data() + count.size(), jobs);
    // from_chars stops at the first character that is no digit, so the end has to be compared too:
    // "4x" parses as 4 but leaves the x.
    if (count.empty() || fault != std::errc() || end != count.data() + count.size())
        throw Error("the job count must be a whole number from 0 up, not " + *flag);
    set_build_jobs(jobs);
    words.erase(flag);
}

void preview(const fs::path& sources, const fs::path& output, int zoom, std::span<const std::string> drawings) {
    if (zoom < 1) throw Error("the zoom must be a whole number from 1 up");
    Kits kits(sources);
    std::vector<Frame> frames;
    // Frames of all drawings go into one list, in command line order, which is also their order on
    // the sheet.
    for (const std::string& drawing : drawings)
        std::ranges::move(read_frames(drawing, kits), std::back_inserter(frames));
    write_file(output, encode_png(render_preview(frames, zoom)));
}

bool run_command(std::span<const std::string> words) {
    if (words.size() == 4 && words[0] == "bake") {
        bake_assets(words[1], words[2], words[3]);
    } else if (words.size() > 4 && words[0] == "preview") {
        // atoi gives 0 for a word that is no number, which preview() then rejects.
        preview(words[1], words[2], std::atoi(words[3].c_str()), words.subspan(4));
    } else {
        return false;
    }
    return true;
}

}  // namespace
}  // namespace baker

int main(int argc, char** argv) {
    try {
        std::vector<std::string> words(argv + 1, argv + argc);
        // Has to come before build_jobs() is read for the thread pool below. The 0 given to setenv
        // leaves a value that the environment already holds.
        baker::take_job_count(words);
        // librsvg draws filters on a thread pool of its own, a thread a core unless told otherwise.
        setenv("RAYON_NUM_THREADS", std::to_string(baker::build_jobs()).c_str(), 0);
        if (baker::run_command(words)) return EXIT_SUCCESS;
        std::cerr << baker::USAGE;
    } catch (const std::exception& error) {
        std::cerr << "The bake failed:\n" << error.what() << "\n";
    }
    return EXIT_FAILURE;
}
