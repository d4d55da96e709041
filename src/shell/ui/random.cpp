/*
 * Draws integers from std::rand, unless a scripted source is set, which then answers each request
 * whose range is not reversed.
 */
#include "shell/ui/random.h"

#include <cstdint>
#include <cstdlib>

#include "engine/clock.h"
#include "engine/log.h"

namespace {

RandomSource scripted_source;

}  // namespace

int RANDOMX(int min, int max) {
    if (max < min) {
        engine::log("Error, RANDOMX div 0 or less than 0! min=%d,max=%d######\n", min, max);
        return min;
    }
    if (scripted_source) return scripted_source(min, max);
    // Counted in 64 bits, because INT_MIN..INT_MAX holds 2^32 values, more than an int can count.
    const std::int64_t count = std::int64_t{max} - min + 1;
    return static_cast<int>(std::rand() % count + min);
}

void seed_random() { std::srand(static_cast<unsigned>(engine::wall_clock())); }

void set_random_source(RandomSource source) { scripted_source = std::move(source); }
