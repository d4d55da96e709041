#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <span>

#include "bakery.h"
#include "error.h"
#include "jobs.h"
#include "render.h"

namespace baker {
namespace {

constexpr const char* USAGE =
    "usage: kelvarion_baker bake SOURCES CACHE OUTPUT\n"
    "       kelvarion_baker preview SOURCES OUTPUT.png ZOOM DRAWING.svg...\n";

void preview(const fs::path& sources, const fs::path& output, int zoom, std::span<const std::string> drawings) {
    if (zoom < 1) throw Error("the zoom must be a whole number from 1 up");
    Kits kits(sources);
    std::vector<Frame> frames;
    for (const std::string& drawing : drawings)
        std::ranges::move(read_frames(drawing, kits), std::back_inserter(frames));
    write_file(output, encode_png(render_preview(frames, zoom)));
}

bool run_command(std::span<const std::string> words) {
    if (words.size() == 4 && words[0] == "bake") {
        bake_assets(words[1], words[2], words[3]);
    } else if (words.size() > 4 && words[0] == "preview") {
        preview(words[1], words[2], std::atoi(words[3].c_str()), words.subspan(4));
    } else {
        return false;
    }
    return true;
}

}  // namespace
}  // namespace baker

int main(int argc, char** argv) {
    // librsvg draws filters on a thread pool of its own, a thread a core unless told otherwise.
    setenv("RAYON_NUM_THREADS", std::to_string(baker::build_jobs()).c_str(), 0);
    try {
        if (baker::run_command(std::vector<std::string>(argv + 1, argv + argc))) return EXIT_SUCCESS;
        std::cerr << baker::USAGE;
    } catch (const std::exception& error) {
        std::cerr << "The bake failed:\n" << error.what() << "\n";
    }
    return EXIT_FAILURE;
}
