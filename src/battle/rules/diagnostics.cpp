/*
 * Starts an attack by hand and times the giving and removing of buffs, with both results going to
 * the log.
 */
#include "battle/rules/diagnostics.h"

#include <chrono>

#include "battle/rules/buffs.h"
#include "battle/rules/rock.h"
#include "battle/rules/targeting.h"
#include "engine/log.h"

void test_attack(Rock* rock) {
    if (Rock* target = choose_target_with_special_callback(rock)) {
        rock->rock_stat_go(ROCK_STAT_IDLE, ROCK_STAT_ATTACK, "test_attack", target);
    } else {
        engine::log("dst_rock=null\n");
    }
}

// Takes away the buffs that the unit already had. Clearing in each round makes the next one
// allocate a fresh sprite instead of renewing the old one.
void test_buff(Rock* rock) {
    constexpr int ROUNDS = 1999;
    const std::int64_t start = debug_getCurrentTime();
    for (int round = 0; round < ROUNDS; ++round) {
        add_buff_inclight(rock);
        rock_rm_all_buffs(rock);
    }
    engine::log("test_buff: %d rounds in %d ms\n", ROUNDS, static_cast<int>(debug_getCurrentTime() - start));
}

// A steady clock isn't set back by changes to the system time, but only differences between two
// readings mean anything.
std::int64_t debug_getCurrentTime() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}
