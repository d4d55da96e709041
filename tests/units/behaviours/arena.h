// A battlefield on which a test places units by hand, dictates the dice, and reads what the units launch.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "battle/rules/rock.h"
#include "support/battle.h"
#include "support/expect.h"
#include "units/behaviours/blocks/area.h"
#include "units/equipment.h"

inline constexpr int HIT = harness::ALL_LUCK;
inline constexpr int MISS = harness::NO_LUCK;

// One attack on a Soldier, and what it has to launch, in the words of Arena::launched.
struct AttackCase {
    int type = R_TYPE_NONE;
    int sub_type = SUB_TYPE_NONE;
    int eq = EQ_NO;
    int owner = OWNER_PLAYER;
    Cell target{0, 1};
    std::vector<Cell> others{};  // more enemies
    bool crowd = false;          // an enemy on every free block
    std::vector<int> draws{};    // all that the attack may draw
    std::string launches{};
    // When `then` is given, the first projectile lands. The first draw of a hit is its critical roll.
    std::vector<int> landing_draws{};
    bool lethal = false;
    const char* then = nullptr;
};

class Arena : public testing::Test {
protected:
    // All cells of a test are offsets from this block.
    static constexpr Cell ORIGIN{2, 8};

    void TearDown() override;
    void clear();

    // Attack 100, life 1000, speed 50, intelligence 90, the type's own luck; no defence, criticals or ability.
    Rock* place(int owner, int type, Cell cell, int sub_type = SUB_TYPE_NONE);
    Rock* ally(int type, Cell cell, int sub_type = SUB_TYPE_NONE) { return place(OWNER_PLAYER, type, cell, sub_type); }
    Rock* enemy(Cell cell, int type = R_TYPE_SOLDIER, int sub_type = SUB_TYPE_NONE) {
        return place(OWNER_COMPUTER, type, cell, sub_type);
    }
    void fill_with_soldiers(int owner);
    static Rock* at(Cell cell) { return unit_at(ORIGIN + cell); }

    // Runs the action, which has to use exactly these draws, and gives what it launched.
    std::string with_draws(const std::vector<int>& draws, const std::function<void()>& action);
    std::string attack(Rock* r, Rock* target, const std::vector<int>& draws = {});
    // Lands the first of the projectiles that were last reported.
    std::string land(const std::vector<int>& draws);
    // Whether the roll succeeds on `chance` and fails just above.
    bool has_chance(int chance, const std::function<bool()>& roll);
    void check(std::span<const AttackCase> cases);

    std::vector<Ufo*> last_launched;

private:
    // The new projectiles in order of launch, runs of like ones folded: "PHY 100 death: 0,1 1,1 | ARROW 0 show: 0,6".
    std::string launched();

    harness::Battle battle_;
    std::uint64_t last_ufoid_ = 0;
};
