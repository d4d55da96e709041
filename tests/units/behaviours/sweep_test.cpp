// Every type and variant fights real rounds with seeded dice. What is checked is that nothing goes wrong: an error
// line fails the test by itself, and so does a crash.

#include <random>

#include "battle/rules/battle_state.h"
#include "battle/rules/grid.h"
#include "battle/rules/stats.h"
#include "battle/rules/ufo.h"
#include "battle/rules/unit_kinds.h"
#include "menus/daily_tasks.h"
#include "shell/ui/random.h"
#include "shell/ui/text_format.h"
#include "units/behaviours/arena.h"
#include "units/unit_types.h"

namespace {

constexpr int ROUNDS = 2;
// With MOST_FRAMES_A_ROUND this allows a round 300 seconds of game time before it counts as stuck.
constexpr float FRAME = 0.1f;
constexpr int MOST_FRAMES_A_ROUND = 3000;

// In blocks of the grid. A boss takes its block as root, and nobody else stands where it reaches.
struct Scene {
    const char* name;
    Cell fighter;
    Cell friendly;
    std::vector<Cell> foes;
    // Only the first foe cell is used then, as the boss's root.
    bool against_boss = false;
    // Has to equal get_is_boss of the fighter's type, or the scene is skipped: a boss needs three
    // by three free blocks.
    bool suits_boss = false;
    // The column must be far from the fighting, hence 17 where the fight is near column 0, and 0
    // where it is near 17.
    int spectators_col = 0;
};

const Scene SCENES[] = {
    {.name = "bottom left",
     .fighter = {0, 0},
     .friendly = {1, 0},
     .foes = {{0, 1}, {1, 1}, {0, 2}},
     .spectators_col = 17},
    {.name = "top right", .fighter = {5, 17}, .friendly = {5, 16}, .foes = {{4, 17}, {4, 16}, {3, 17}}},
    {.name = "against a boss", .fighter = {1, 14}, .friendly = {2, 14}, .foes = {{0, 15}}, .against_boss = true},
    {.name = "boss at the bottom left",
     .fighter = {0, 0},
     .friendly = {3, 0},
     .foes = {{0, 3}, {3, 3}, {0, 4}},
     .suits_boss = true,
     .spectators_col = 17},
    {.name = "boss at the top right",
     .fighter = {3, 15},
     .friendly = {2, 17},
     .foes = {{5, 14}, {2, 15}, {1, 15}},
     .suits_boss = true},
};

// The item that a type has rules of its own for.
int signature_equipment(int type) {
    switch (type) {
        case R_TYPE_HERO1: return EQ_HERO1_SWORD;
        case R_TYPE_HERO2: return EQ_HERO2_RING;
        case R_TYPE_HERO3: return EQ_HERO3_CUP;
        case R_TYPE_HERO4: return EQ_HERO4_BOW;
        case R_TYPE_HERO5: return EQ_HERO5_DARKCUP;
        case R_TYPE_NINJA: return EQ_NINJA_BLADE;
        case R_TYPE_ATHENA: return EQ_ATHENA_STAFF;
        default: return EQ_NO;
    }
}

struct Fighter {
    int type;
    int sub_type;
    int owner;
    bool equipped;
};

// Runs staged fights with dice seeded by the first type of the batch. The dice run on from one
// fight to the next, so a fight's rolls depend on the ones before it in the same test.
class Sweep : public Arena, public testing::WithParamInterface<int> {
protected:
    void fight(const Fighter& fighter, const Scene& scene) {
        SCOPED_TRACE(format_text("type %d, variant %d, side %d, equipped %d, %s", fighter.type, fighter.sub_type,
                                 fighter.owner, fighter.equipped, scene.name));
        clear();
        // Both ends are included: for 1 to 100 the remainder is 0 to 99 and the result 1 to 100.
        // max must not be below min, as max = min - 1 would divide by zero.
        set_random_source([this](int min, int max) { return min + static_cast<int>(dice_() % (max - min + 1)); });
        update_task_info(TASK_GOBLIN, 1);
        line_up(fighter, scene);

        // A probe launch, wanted just for its id. The second probe takes an id itself, so with ids
        // 10 and 11 nothing was launched between them and the check fails.
        const std::uint64_t before = Ufo::launch(UFO_FAKE_PHY, 0, 0, 0, 0, 0, 0, OWNER_PLAYER, false)->ufoid;
        for (int round = 0; round < ROUNDS; ++round) ASSERT_TRUE(play_round());
        const std::uint64_t after = Ufo::launch(UFO_FAKE_PHY, 0, 0, 0, 0, 0, 0, OWNER_PLAYER, false)->ufoid;
        EXPECT_GT(after, before + 1) << "nobody fought";

        for (const auto& [unit, cell] : units_on_grid()) {
            EXPECT_GT(unit->life, 0);
            EXPECT_LE(unit->life, count_str(unit));
            // A boss covers three columns, so the position check for a single block is left to the
            // others.
            if (!unit->is_boss) {
                EXPECT_EQ(unit->pos_x, block2pos_x(cell.col));
            }
        }
        harness::expect_no_errors();
    }

private:
    // Scenes count blocks from the grid's corner, place counts from ORIGIN.
    Rock* put(int owner, int type, Cell block, int sub_type = SUB_TYPE_NONE) {
        return place(owner, type, block - ORIGIN, sub_type);
    }

    void line_up(const Fighter& fighter, const Scene& scene) {
        // Out of everybody's reach, these keep the act from being lost or won.
        put(OWNER_PLAYER, R_TYPE_HERO3, {0, scene.spectators_col});
        for (int row : {4, 5}) put(OWNER_COMPUTER, R_TYPE_WALL, {row, scene.spectators_col})->iskey = true;
        set_current_hero_type(get_is_hero(fighter.type) ? fighter.type : R_TYPE_HERO3);

        Rock* unit = put(fighter.owner, fighter.type, scene.fighter, fighter.sub_type);
        unit->speed = 100;
        unit->crit = 30;
        if (fighter.equipped) {
            unit->eq_type = signature_equipment(fighter.type);
            // Types without an item of their own get a random one, so that equipped means holding
            // something.
            if (unit->eq_type == EQ_NO) unit->eq_type = RANDOMX(1, EQ_PRAY_BOOK);
            unit->eq_lv = RANDOMX(0, EQ_MAX_LEVEL);
        }
        // The friend is wounded for the healers, and an element for the mages.
        put(fighter.owner, RANDOMX(R_TYPE_VAPOREON, R_TYPE_WIND), scene.friendly)->life = 300;

        const int other_side = opponent_of(fighter.owner);
        if (scene.against_boss) {
            put(other_side, RANDOMX(R_TYPE_BOSS1, R_TYPE_BOSS7), scene.foes.front());
            return;
        }
        // Weak enough to die, so that kill hooks and explosions run.
        for (Cell block : scene.foes) put(other_side, R_TYPE_SOLDIER, block)->life = RANDOMX(50, 300);
    }

    static bool play_round() {
        // Enters at the AI's choice and steps until the game queues again. If the state never left
        // queueing, the loop would end at once with true; the id check in fight covers that.
        g_stat_go(G_STAT_QUEUEING, G_STAT_AI_SELECT_ROCK, "sweep");
        for (int frame = 0; frame < MOST_FRAMES_A_ROUND && get_stat() != G_STAT_QUEUEING; ++frame) {
            engine::director().step(FRAME);
        }
        return get_stat() == G_STAT_QUEUEING;
    }

    std::minstd_rand dice_{static_cast<unsigned>(GetParam())};
};

constexpr int TYPES_A_TEST = 10;

TEST_P(Sweep, EveryVariantFightsOnEitherSide) {
    for (int type = GetParam(); type < GetParam() + TYPES_A_TEST; ++type) {
        std::vector<int> variants{SUB_TYPE_NONE};
        for (int id : {r_info[type].sub_type_A.sub_type, r_info[type].sub_type_B.sub_type}) {
            if (id != SUB_TYPE_NONE) variants.push_back(id);
        }
        for (const Scene& scene : SCENES) {
            if (scene.suits_boss != get_is_boss(type)) continue;
            for (int variant : variants) {
                for (int owner : {OWNER_PLAYER, OWNER_COMPUTER}) {
                    for (bool equipped : {false, true}) fight({type, variant, owner, equipped}, scene);
                    // ASSERT_TRUE returns from fight only, so the failure has to be looked up here
                    // to stop the test.
                    if (HasFailure()) return;
                }
            }
        }
    }
}

// Batches start at 1, 11, 21 and so on; the step has to match TYPES_A_TEST, or types would be
// skipped or run twice.
INSTANTIATE_TEST_SUITE_P(FromType, Sweep, testing::Range(1, R_TYPE_MAX, TYPES_A_TEST),
                         testing::PrintToStringParamName());

}  // namespace
