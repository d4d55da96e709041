#include "engine/clock.h"

#include <atomic>

namespace engine {
namespace {

constexpr std::time_t NOT_HELD = -1;

// Atomic, because the desktop's local services read it from their own threads.
std::atomic<std::time_t> g_held_time = NOT_HELD;

}  // namespace

std::time_t wall_clock() {
    const std::time_t held = g_held_time;
    return held == NOT_HELD ? std::time(nullptr) : held;
}

void set_wall_clock(std::optional<std::time_t> time) { g_held_time = time.value_or(NOT_HELD); }

}  // namespace engine
