#pragma once

#include <array>
#include <cstdint>

class Rock;

// A fixed, shuffled table of the values 0..10. A reroll reads it at an index made from the unit's own fields, so
// reloading a save and rolling again gives the same result.
struct RNDPOOL {
    static constexpr int VALUE_COUNT = 11;
    static constexpr int COPIES_OF_EACH_VALUE = 2048;
    static constexpr int SIZE = VALUE_COUNT * COPIES_OF_EACH_VALUE;
    static constexpr int SHUFFLE_PASSES = 20000;
    static constexpr std::int32_t HEAD = 320;
    static constexpr std::int32_t TAIL = 789;

    std::int32_t head_flg;
    std::array<std::int8_t, SIZE> data;
    std::int32_t tail_flg;
};
static_assert(sizeof(RNDPOOL) == 22536, "the record is the file, byte for byte");

// The asset that holds the pool.
inline constexpr const char* RND_POOL_FILE = "fonts/qzrrddata";

extern RNDPOOL g_rnd_pool;
extern bool g_rnd_pool_has_read_finish;

// Returns 1 when the pool is usable. After a success the file is not read again.
int read_rnd_pool_datafile();
void dump_rnd_pool();
// Shuffles a new pool into "qzrrddata" in the writable directory. A failed write ends the process.
void write_rnd_pool_datafile(int passes);

// Both advance the unit's own draw counter, and return -1 for a null unit.
int RANDOM_SP_0_10_FROM_POOL(Rock* rock);
// min..max must hold at least one of 0..10.
int RANDOM_EXTRA_ATTR_FROM_POOL(Rock* rock, int min, int max);
