// Screenshots of the heroes and bosses in the middle of their attacks, for looking at by eye:
//     kelvarion_tests --gtest_also_run_disabled_tests --gtest_filter='AttackGallery.*'
// They land in build/screenshots/attacks/, several frames of each attack.

#include <algorithm>

#include "battle/rules/grid.h"
#include "battle/rules/rock.h"
#include "shell/ui/random.h"
#include "shell/ui/text_format.h"
#include "support/driver.h"
#include "units/behaviours/arena.h"

namespace {

// One attack to picture. Cells are offsets from ORIGIN, and a scene names just the fields that
// differ from these defaults.
struct Scene {
    // Used both in the test name and in the file name, so it has to be unique and made of letters,
    // digits and underscores.
    const char* name;
    int type;
    int sub_type = SUB_TYPE_NONE;
    int eq = EQ_NO;
    int owner = OWNER_PLAYER;
    Cell target{0, 1};
    std::vector<Cell> foes{};
    std::vector<Cell> friends{};  // wounded soldiers of the attacker's side
    std::vector<int> elements{};  // of the attacker's side, out of the way
    // Answers every draw, clamped to the range asked for, so a scene need not know how many draws
    // its attack makes.
    int luck = HIT;
};

// The boss's root block is the origin; it covers rows 0 to 2 and columns 0 to 2.
const Scene SCENES[] = {
    {.name = "arthur_sweep", .type = R_TYPE_HERO1, .eq = EQ_HERO1_SWORD, .foes = {{1, 0}, {1, 1}, {-1, 1}, {0, 2}}},
    {.name = "merlin_big_fire", .type = R_TYPE_HERO2, .target = {0, 2}, .foes = {{1, 2}, {-1, 3}, {0, 3}}},
    {.name = "merlin_lightning",
     .type = R_TYPE_HERO2,
     .sub_type = SUB_TYPE_HERO2_A,
     .target = {0, 2},
     .foes = {{1, 3}, {-1, 2}},
     .elements = {R_TYPE_WIND}},
    {.name = "merlin_ice_ray",
     .type = R_TYPE_HERO2,
     .sub_type = SUB_TYPE_HERO2_B,
     .target = {1, 2},
     .foes = {{0, 1}, {1, 1}, {2, 3}},
     .elements = {R_TYPE_VAPOREON}},
    {.name = "guinevere_reiki",
     .type = R_TYPE_HERO3,
     .sub_type = SUB_TYPE_HERO3_B,
     .target = {1, 2},
     .friends = {{0, 1}, {1, 2}, {2, 3}}},
    {.name = "lancelot_arrows", .type = R_TYPE_HERO4, .eq = EQ_HERO4_BOW, .target = {0, 3}, .foes = {{1, 2}}},
    {.name = "dracula_plague", .type = R_TYPE_HERO5, .target = {0, 2}, .foes = {{1, 1}, {-1, 2}, {1, 3}}},

    {.name = "bearking", .type = R_TYPE_BOSS1, .owner = OWNER_COMPUTER, .target = {1, -1}},
    {.name = "elfking", .type = R_TYPE_BOSS2, .owner = OWNER_COMPUTER, .target = {-1, 1}},
    {.name = "sk_king", .type = R_TYPE_BOSS3, .owner = OWNER_COMPUTER, .target = {1, -1}, .foes = {{-1, 3}}},
    {.name = "scorpionking",
     .type = R_TYPE_BOSS4,
     .owner = OWNER_COMPUTER,
     .target = {1, -1},
     .foes = {{0, -1}, {2, -1}}},
    {.name = "dragonking", .type = R_TYPE_BOSS5, .owner = OWNER_COMPUTER, .target = {1, -1}, .foes = {{1, -2}}},
    {.name = "godking",
     .type = R_TYPE_BOSS6,
     .owner = OWNER_COMPUTER,
     .target = {1, -1},
     .foes = {{0, -2}, {2, -1}, {-1, 0}}},
    {.name = "doomlord",
     .type = R_TYPE_BOSS7,
     .owner = OWNER_COMPUTER,
     .target = {1, -2},
     .foes = {{0, -2}, {0, -3}, {2, -2}}},
};

// Steps between pictures, not totals: the shots come 2, 8, 16 and 28 frames after the attack
// starts.
constexpr std::array FRAMES_BETWEEN_SHOTS{2, 6, 8, 12};

class AttackGallery : public Arena, public testing::WithParamInterface<Scene> {};

TEST_P(AttackGallery, DISABLED_MidAttack) {
    const Scene& scene = GetParam();
    const int foe_side = opponent_of(scene.owner);
    Rock* attacker = place(scene.owner, scene.type, {0, 0}, scene.sub_type);
    if (scene.eq != EQ_NO) harness::equip(attacker, scene.eq, 5);
    // Friends go down before the target is looked up, because guinevere_reiki aims at {1, 2},
    // which one of them holds. Life 100 replaces the 1000 from place().
    for (Cell cell : scene.friends) place(scene.owner, R_TYPE_SOLDIER, cell)->life = 100;
    // A healer's target is one of the wounded friends.
    Rock* target = at(scene.target) ? at(scene.target) : place(foe_side, R_TYPE_SOLDIER, scene.target);
    for (Cell cell : scene.foes) place(foe_side, R_TYPE_SOLDIER, cell);
    // With ORIGIN at row 2, column 8, the elements line up in row 5 from column 2 on.
    int col = -6;
    for (int element : scene.elements) place(scene.owner, element, {3, col++});

    // Stays in force while the frames below are stepped; TearDown removes it.
    set_random_source([&](int min, int max) { return std::clamp(scene.luck, min, max); });
    // Goes through the unit's state change instead of calling do_attack, so that the attack plays
    // out over the frames below. If it is refused there is nothing to picture, and the test stops.
    ASSERT_TRUE(attacker->rock_stat_go(ROCK_STAT_IDLE, ROCK_STAT_ATTACK, "gallery", target));
    int shot = 0;
    for (int frames : FRAMES_BETWEEN_SHOTS) {
        harness::step(frames);
        // One scene gives attacks/bearking_1 to attacks/bearking_4.
        EXPECT_TRUE(harness::screenshot(format_text("attacks/%s_%d", scene.name, ++shot)));
    }
    // Lets the attack finish first, so that errors raised after the last picture count too.
    EXPECT_TRUE(harness::run_until_quiet());
    harness::expect_no_errors();
}

// Instances are named after their scenes instead of numbered, so a filter can pick one out.
INSTANTIATE_TEST_SUITE_P(HeroesAndBosses, AttackGallery, testing::ValuesIn(SCENES),
                         [](const testing::TestParamInfo<Scene>& shown) { return std::string(shown.param.name); });

}  // namespace
