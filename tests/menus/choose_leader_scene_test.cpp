/*
 * Checks how a game begins from the leader screen: with a chosen leader, from a good save, from
 * damaged saves, or not at all when an update is forced. The fixture boots a fresh Game for each
 * test. The save tests first write both slots through real play, then overwrite the files with
 * junk, start again and compare the act reached, the notice on top and the files kept aside.
 */
#include "menus/choose_leader_scene.h"

#include <filesystem>

#include "battle/rules/grid.h"
#include "battle/rules/rock.h"
#include "battle/rules/stats.h"
#include "battle/rules/unit_kinds.h"
#include "campaign/regions.h"
#include "services/storage/files.h"
#include "services/storage/save_files.h"
#include "services/storage/stored_values.h"
#include "shell/ui/infobox.h"
#include "support/expect.h"
#include "support/road.h"

namespace {

using namespace harness;

struct ChooseLeader : testing::Test {
    void SetUp() override { ASSERT_TRUE(game.boot()); }

    // The older slot stands at act 4 and the current one at act 5.
    static void save_twice_and_leave() {
        ASSERT_TRUE(start_new_game());
        // Two saves are needed to fill both slots. The last one written, act 5, becomes the
        // current file.
        for (const int act : {4, 5}) {
            set_act(act, act);
            ASSERT_TRUE(save_game());
        }
        press(BUTTON_SCMAP_BACK);
    }

    // The text of the box on top, if any.
    static std::string notice_shown() {
        const InfoBox* box = get_top_infobox();
        return box && box->index_txt ? box->index_txt->text() : "";
    }

    Game game;
};

TEST_F(ChooseLeader, ASecondTapOnALeaderStartsThatLeadersArmy) {
    ASSERT_TRUE(open_leader_screen());
    // The point is taken once, so both taps land on the same spot: the first only shows the skill,
    // the second starts the game.
    const engine::Vec2 card = centre_of(find_sprite("Guineverebw.png")->parent());
    tap(card);
    EXPECT_TRUE(shows_text(g_lang_txt[TXT_HERO3_SKILL]));
    EXPECT_EQ(sc_manager.cur_sc, SC_CHOOSEHERO);
    tap(card);
    settle();

    ASSERT_EQ(sc_manager.cur_sc, SC_ACT_SHOW);
    EXPECT_EQ(getrock(2, 5)->type, R_TYPE_HERO3);
    EXPECT_EQ(getrock(2, 5)->sp_type, SP_RECOVER);
    EXPECT_EQ(getrock(4, 3)->type, R_TYPE_GUARD);
    EXPECT_EQ(getrock(3, 4)->type, R_TYPE_SAMURAI);

    press(BUTTON_SCMAP_BACK);
    // Going back resets the choice to the first leader instead of keeping the one just played.
    EXPECT_EQ(g_sc_choosehero->chosen_type(), R_TYPE_HERO1);
}

TEST_F(ChooseLeader, ANewHeroHasFullLifeWhateverAbilityWasRolledFirst) {
    // The ability is rolled anew for each hero, so one pass could miss a bad roll. attempt % 5
    // gives each of the five leaders 100 tries; attempt 7, for instance, takes R_TYPE_HERO1 + 2.
    for (int attempt = 0; attempt < 500; ++attempt) {
        del_all_rocks();
        set_current_hero_type(R_TYPE_HERO1 + attempt % 5);
        create_init_rocks();
        ASSERT_EQ(get_hero()->life, count_str(get_hero()));
    }
}

// The player is told once, on the map, what was played in place of the newest save and where that one is kept.
TEST_F(ChooseLeader, ADamagedSaveFallsBackOnTheOlderSlot) {
    save_twice_and_leave();
    const std::string damaged = get_cur_save_file();
    write_file(damaged, "damaged");

    ASSERT_TRUE(start_new_game());
    EXPECT_EQ(g_reachable_act, 4);
    EXPECT_EQ(notice_shown(),
              "The newest save could not be read, so the save before it is played. The damaged save "
              "is kept in the data folder as " +
                  std::filesystem::path(damaged).filename().string() + ".damaged1");
    press(BUTTON_BOX_EXIT);
    ASSERT_TRUE(save_game());
    // Saving again must leave the copy kept aside untouched.
    EXPECT_EQ(read_whole_file(damaged + ".damaged1"), "damaged");

    press(BUTTON_SCMAP_BACK);
    ASSERT_TRUE(start_new_game());
    EXPECT_EQ(notice_shown(), "");
}

TEST_F(ChooseLeader, TwoDamagedSavesAreKeptAsideForANewGame) {
    save_twice_and_leave();
    const std::string newer = get_cur_save_file();
    const std::string older = get_another_save_file();
    // With .damaged1 already taken for this slot, its next copy has to become .damaged2. The other
    // slot counts on its own and starts at .damaged1.
    write_file(newer + ".damaged1", "from before");
    write_file(newer, "newer");
    write_file(older, "older");

    ASSERT_TRUE(start_new_game());
    EXPECT_ERROR("start a new game instead");
    EXPECT_EQ(g_reachable_act, 0);
    const auto name = [](const std::string& path) { return std::filesystem::path(path).filename().string(); };
    EXPECT_EQ(notice_shown(),
              "The newest save could not be read, and no other save was left, so a new game begins. "
              "The damaged save is kept in the data folder as " +
                  name(newer) + ".damaged2, " + name(older) + ".damaged1");
    EXPECT_EQ(read_whole_file(newer + ".damaged1"), "from before");
    EXPECT_EQ(read_whole_file(newer + ".damaged2"), "newer");
    EXPECT_EQ(read_whole_file(older + ".damaged1"), "older");
}

TEST_F(ChooseLeader, AForcedUpdateBarsTheWay) {
    // This first start succeeds, which ties the refusal of the second to the update values set in
    // between.
    ASSERT_TRUE(start_new_game());
    g_min_version = 3;
    g_is_force_update = 1;
    g_update_web = "https://example.org/update";
    press(BUTTON_SCMAP_BACK);
    EXPECT_FALSE(start_new_game());
}

}  // namespace
