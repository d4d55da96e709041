// The automatic player's way through the campaign: a sitting a day, the daily tasks, and replays when an act holds out.
//
//     ASSERT_TRUE(game.boot() && harness::start_new_game(leader));
//     harness::Career career;
//     ASSERT_TRUE(career.advance_through(29));
#pragma once

#include <map>

#include "support/player_tactics.h"

namespace harness {

// What it took to pass one act.
struct ActRecord {
    int attempts = 0;
    int replays = 0;  // of other acts, for experience and for the daily tasks
    int days = 0;     // that began in the meantime
    int army_level = 0;
    ActReport last_attempt;
};

class Career {
public:
    // Plays the act's region until the act is won. False when an act proved a wall, or the game got stuck.
    // Needs the local services, which tell the game the date.
    bool advance_through(int last_act);

    const std::map<int, ActRecord>& records() const { return records_; }

private:
    bool pass(int act);
    ActReport play(int act);
    bool replay(int act, ActRecord& record);
    bool begin_next_day(ActRecord& record);

    std::map<int, ActRecord> records_;
    int attempts_today_ = 0;
    int top_level_ = 1;
};

}  // namespace harness
