/*
 * Builds the random pool as a string of bytes: a four-byte mark, the shuffled values at one byte
 * each, and another mark. The generator starts from a fixed seed, so the result is the same each
 * time.
 */
#include "random_pool.h"

#include <cstdint>
#include <random>
#include <utility>

namespace baker {
namespace {

constexpr std::uint32_t HEAD_FLAG = 320;
constexpr std::uint32_t TAIL_FLAG = 789;
constexpr std::size_t VALUE_COUNT = 11;
constexpr std::size_t COPIES_OF_EACH_VALUE = 2048;

std::string little_endian(std::uint32_t value) {
    std::string bytes;
    // Lowest byte first on any machine: 320 becomes the bytes 64, 1, 0, 0.
    for (std::size_t i = 0; i < sizeof value; ++i) bytes += static_cast<char>(value >> 8 * i);
    return bytes;
}

}  // namespace

std::string write_rnd_pool_datafile() {
    std::string data(VALUE_COUNT * COPIES_OF_EACH_VALUE, '\0');
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(i % VALUE_COUNT);

    // The standard fixes this generator's numbers, but not what std::shuffle makes of them.
    std::mt19937 generator(std::mt19937::default_seed);
    // A Fisher-Yates shuffle; changing its order or the modulo changes the file.
    for (std::size_t i = data.size() - 1; i > 0; --i) std::swap(data[i], data[generator() % (i + 1)]);
    return little_endian(HEAD_FLAG) + data + little_endian(TAIL_FLAG);
}

}  // namespace baker
