// kelvarion_pool_writer FOLDER [PASSES] writes the random pool into the folder. It is the same file on every machine,
// because a saved unit's next draws depend on it.
#include <cstdio>
#include <cstdlib>
#include <random>

#include "engine/files.h"
#include "engine/log.h"
#include "shell/ui/random.h"
#include "shell/ui/random_pool.h"

int main(int argc, char** argv) {
    const int passes = argc == 3 ? std::atoi(argv[2]) : RNDPOOL::SHUFFLE_PASSES;
    if (argc < 2 || argc > 3 || passes < 1) {
        std::fputs("usage: kelvarion_pool_writer FOLDER [PASSES]\n", stderr);
        return EXIT_FAILURE;
    }
    engine::files::set_writable_path(argv[1]);
    engine::set_log_sink(
        [](std::string_view line) { std::printf("%.*s\n", static_cast<int>(line.size()), line.data()); });

    // The standard fixes this generator's numbers, but neither rand's nor those of a distribution.
    set_random_source([generator = std::mt19937()](int min, int max) mutable {
        return min + static_cast<int>(generator() % static_cast<unsigned>(max - min + 1));
    });
    write_rnd_pool_datafile(passes);
}
