/*
 * Keeps one shuffled table in memory and answers the units' rerolls from it. A draw raises a
 * counter in the unit, loads the table if no load has succeeded yet, turns the counter and the
 * unit's fields into an index and returns the value found there. A load succeeds only after the
 * size, both markers, the range and the number of copies have been checked. The same table can
 * also be built and written out here.
 */
#include "shell/ui/random_pool.h"

#include <algorithm>
#include <string>

#include "battle/rules/rock.h"
#include "battle/rules/unit_kinds.h"
#include "engine/files.h"
#include "engine/log.h"
#include "services/storage/device_identity.h"
#include "services/storage/files.h"
#include "shell/ui/lang.h"
#include "shell/ui/random.h"

RNDPOOL g_rnd_pool;
bool g_rnd_pool_has_read_finish = false;

namespace {

// Lies outside 0..10, so that a draw after a failed file read is recognised and falls back to
// RANDOMX.
constexpr std::int8_t UNREAD = -1;
// Moves the index of one kind of draw by 10000 entries, so that both kinds do not read the same
// entry when their counters are equal.
constexpr int EXTRA_ATTR_OFFSET = 10000;

bool is_pool_value(int value) { return value >= 0 && value < RNDPOOL::VALUE_COUNT; }

// The log line of the first check that fails, or null.
const char* find_fault(const RNDPOOL& pool) {
    if (pool.head_flg != RNDPOOL::HEAD || pool.tail_flg != RNDPOOL::TAIL) {
        return "Error, read_rnd_pool_datafile, head_flg or tail_flg error\n";
    }
    if (!std::ranges::all_of(pool.data, is_pool_value)) {
        return "Error, read_rnd_pool_datafile, rnd_pool data out of range\n";
    }
    // Equal counts make the values equally frequent: 11 values with 2048 copies each fill all
    // 22528 entries.
    for (int value = 0; value < RNDPOOL::VALUE_COUNT; ++value) {
        if (std::ranges::count(pool.data, value) != RNDPOOL::COPIES_OF_EACH_VALUE) {
            return "Error, read_rnd_pool_datafile, rnd_pool data number error\n";
        }
    }
    return nullptr;
}

// The sum wraps around in 32 bits and is then sign-extended. Saved units depend on exactly this index.
std::size_t pool_index(const Rock& rock, int counter, int offset) {
    const std::int64_t sum = std::int64_t{counter} + magic_number_for_read() + 2000 * get_current_hero_type() +
                             std::int64_t{83} * rock.id + 7 * rock.type + rock.str_ev + rock.att_ev + rock.def_ev +
                             rock.int_ev + rock.speed_ev + rock.crit_ev + offset;
    // A sum of 30000 gives 30000 - 22528 = 7472. The unsigned cast keeps the remainder inside the
    // table for a negative sum too: -1 becomes 2^64 - 1, which gives 16383.
    return static_cast<std::uint64_t>(static_cast<std::int32_t>(sum)) % RNDPOOL::SIZE;
}

int draw_from_pool(const Rock& rock, int& counter, int offset) {
    // Raised before the index is made, so a counter of 0 draws with 1. The wider sum lets INT_MAX
    // wrap to INT_MIN instead of overflowing.
    counter = static_cast<int>(std::int64_t{counter} + 1);
    // A failed load leaves the flag unset, so the next draw tries the file again.
    if (!g_rnd_pool_has_read_finish) {
        engine::log("Warning, RANDOM_FROM_POOL_0_10, datafile not read yet, just read it first\n");
        read_rnd_pool_datafile();
    }
    const int value = g_rnd_pool.data[pool_index(rock, counter, offset)];
    if (is_pool_value(value)) return value;
    engine::log("##Error,RANDOM_FROM_POOL_0_10, value out of rang\n");
    // Still within 0..10, but no longer tied to the unit's fields, so it does not repeat after a
    // reload.
    return RANDOMX(0, RNDPOOL::VALUE_COUNT - 1);
}

}  // namespace

int read_rnd_pool_datafile() {
    engine::log("read rnd_pool datafile...\n");
    if (g_rnd_pool_has_read_finish) {
        engine::log("read rnd_pool datafile... has read before\n");
        return 1;
    }
    // Drops what an earlier failed load may have left behind.
    g_rnd_pool = {};
    g_rnd_pool.data.fill(UNREAD);

    const std::string file = engine::files::read(RND_POOL_FILE).value_or("");
    if (file.empty()) {
        engine::log("Error, read_rnd_pool_datafile load file fail!\n");
        return 0;
    }
    engine::log("##read_rnd_pool_datafile load file success, nSize=%lu, sizeof(RNDPOOL)=%d\n",
                static_cast<unsigned long>(file.size()), static_cast<int>(sizeof(RNDPOOL)));
    // The bytes are taken as the record itself, so the size must match exactly: 4 + 22528 + 4 =
    // 22536.
    if (file.size() != sizeof(RNDPOOL)) {
        engine::log("##Error, read_rnd_pool_datafile nSize != sizeof(RNDPOOL)\n");
        return 0;
    }

    // The view points into `file`, which must outlive it.
    std::string_view bytes = file;
    take_record(bytes, g_rnd_pool);
    if (const char* fault = find_fault(g_rnd_pool)) {
        engine::log("%s", fault);
        return 0;
    }
    g_rnd_pool_has_read_finish = true;
    return 1;
}

void dump_rnd_pool() {
    engine::log("data pool dump begin:\n");
    for (int line = 0; line < RNDPOOL::COPIES_OF_EACH_VALUE; ++line) {
        const std::int8_t* v = &g_rnd_pool.data[static_cast<std::size_t>(line) * RNDPOOL::VALUE_COUNT];
        engine::log("data(%d)=%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d", line, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7],
                    v[8], v[9], v[10]);
    }
    engine::log("data pool dump finish\n");
}

// Works in g_rnd_pool itself, so the pool in memory is replaced as well. Swapping never changes
// how many copies of a value there are, so the result still meets the count that find_fault
// demands.
void write_rnd_pool_datafile(int passes) {
    g_rnd_pool.head_flg = RNDPOOL::HEAD;
    g_rnd_pool.tail_flg = RNDPOOL::TAIL;
    for (int index = 0; index < RNDPOOL::SIZE; ++index) {
        g_rnd_pool.data[index] = static_cast<std::int8_t>(index % RNDPOOL::VALUE_COUNT);
    }
    dump_rnd_pool();

    for (int pass = 0; pass < passes; ++pass) {
        for (std::int8_t& value : g_rnd_pool.data) std::swap(value, g_rnd_pool.data[RANDOMX(0, RNDPOOL::SIZE - 1)]);
        engine::log("swaptimes=%d", pass);
    }
    dump_rnd_pool();

    const std::string path = writable_file("qzrrddata");
    switch (write_whole_file(path, bytes_of(g_rnd_pool))) {
        case WriteResult::Written:
            engine::log("write_rnd_pool_datafile finish, we should see a file at win dir, size is %lu\n",
                        static_cast<unsigned long>(sizeof(RNDPOOL)));
            return;
        case WriteResult::CannotCreate: engine::log("fail to open(create) file: %s\n", path.c_str()); break;
        case WriteResult::CannotWrite:
            engine::log("write_rnd_pool_datafile error, write_n != 1, write_n=%lu\n", 0UL);
            break;
    }
    exit_while_error();
}

int RANDOM_SP_0_10_FROM_POOL(Rock* rock) {
    if (!rock) {
        engine::log("Error, RANDOM_SP_FROM_POOL r is null\n");
        return -1;
    }
    return draw_from_pool(*rock, rock->sp_rnd_times, 0);
}

int RANDOM_EXTRA_ATTR_FROM_POOL(Rock* rock, int min, int max) {
    if (!rock) {
        engine::log("Error, RANDOM_EXTRA_ATTR_FROM_POOL r is null\n");
        return -1;
    }
    // Rejected values advance the counter too, so the number of tries repeats along with the
    // result. For 3..5 and entries 9, 0, 4 the counter rises by 3 and 4 is returned. A range
    // without any pool value would loop for ever.
    while (true) {
        const int value = draw_from_pool(*rock, rock->extra_attr_rnd_times, EXTRA_ATTR_OFFSET);
        if (value >= min && value <= max) return value;
    }
}
