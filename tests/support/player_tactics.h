// The automatic player in battle. It sees what the screen shows and acts by touch alone. It never pays for a revival.
#pragma once

#include <functional>

class Rock;

namespace harness {

struct Tactics {
    // Whether to buy an enemy that is for sale and affordable.
    std::function<bool(const Rock&)> recruits = [](const Rock&) { return false; };
    // Without them it presses GO and leaves everybody standing, until that has plainly stopped working.
    bool manoeuvres = true;
};

// For a free place in the army, or one held by a much weaker unit.
bool is_worth_recruiting(const Rock& enemy);

enum class Outcome {
    Won,
    Lost,
    Stalemate,  // neither side could finish the other, and the act was given up
    Stuck,      // the game stopped answering
};

struct ActReport {
    Outcome outcome = Outcome::Stuck;
    int rounds = 0;
    int wounded = 0;
};

// From a battle that waits for its first order, through the closing box, back to the act map.
ActReport fight_act(const Tactics& tactics = {});

}  // namespace harness
