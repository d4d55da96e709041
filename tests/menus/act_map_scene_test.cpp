/*
 * Taps places on the chapter map and checks the act, map, region and scene that the globals hold
 * afterwards. Each test starts a new game, sets its progress by hand and then taps, or leaves the
 * map and returns to it so that the code run on entry takes effect.
 */
#include "menus/act_map_scene.h"

#include "battle/rules/rock.h"
#include "battle/rules/roster.h"
#include "campaign/act_infobox.h"
#include "menus/region_map.h"
#include "services/storage/save_files.h"
#include "services/storage/stored_values.h"
#include "shell/ui/img_button.h"
#include "support/expect.h"
#include "support/road.h"

namespace {

using namespace harness;

// Places in the map item's own coordinates, which tap_map turns into those of the screen.
constexpr engine::Vec2 SECOND_CHAPTER{187, 122};
constexpr engine::Vec2 FOURTH_CHAPTER{491, 154};
constexpr engine::Vec2 TOWER{491, 46};

struct ActMap : testing::Test {
    void SetUp() override { ASSERT_TRUE(game.boot() && start_new_game()); }

    // One step on to the act selection and back, which enters the map anew.
    static void come_back() {
        press(BUTTON_SCMAP_NEXT);
        press(BUTTON_SCACTSELECT_BACK);
    }

    static void tap_map(engine::Vec2 place) {
        tap(find_all<MapItem>().at(0)->to_world(place));
        settle();
    }

    Game game;
};

TEST_F(ActMap, AReachedChapterIsPickedByOneTapAndEnteredByTheNext) {
    set_act(100, 100);
    come_back();
    tap_map(FOURTH_CHAPTER);
    EXPECT_EQ(g_cur_act, 100);

    tap_map(SECOND_CHAPTER);
    // The first tap picks act 30, the first of map 1 (maps count from 0), and stays on the map.
    EXPECT_EQ(std::tuple(g_cur_act, g_cur_map, sc_manager.cur_sc), std::tuple(30, 1, +SC_ACT_SHOW));
    // A second action would mean that picks pile up animations on the arrow.
    EXPECT_EQ(find_sprite("act_arrow.png")->running_action_count(), 1);
    tap_map(SECOND_CHAPTER);
    EXPECT_EQ(sc_manager.cur_sc, SC_ACTSELECT);
    EXPECT_TRUE(shows_text("2-1"));
}

TEST_F(ActMap, TheTowerOpensAfterTheFifteenthAct) {
    set_act(15, 15);
    // Acts count from 0, so 13 is the fourteenth and the tower stays shut; 14 below is the
    // fifteenth.
    update_pass_act_info(13);
    tap_map(TOWER);
    EXPECT_TRUE(shows_text(g_lang_txt[TXT_TOWER_LOCKED]));
    press(BUTTON_BOX_EXIT);

    update_pass_act_info(14);
    tap_map(TOWER);
    EXPECT_EQ(std::tuple(g_cur_act, sc_manager.cur_sc), std::tuple(FIRST_TOWER_ACT, +SC_ACTSELECT));
    press(BUTTON_SCACTSELECT_BACK);
    EXPECT_EQ(std::tuple(g_cur_region, g_cur_act, g_cur_map), std::tuple(+ACT_REGION_NORMAL, 15, 0));
}

TEST_F(ActMap, AWoundedLeaderIsCuredForFreeAndSaved) {
    get_cur_hero_from_slot()->card_stat = CARD_STAT_WOUD;
    get_cur_hero_from_slot()->remove_from_battle();
    // Puts the wound on the disk, so that the load below finds a healthy leader only if the cure
    // was saved too.
    ASSERT_TRUE(save_game());
    const int gold = g_gold_num;

    come_back();
    ASSERT_TRUE(load_game());
    EXPECT_EQ(get_cur_hero_from_slot()->card_stat, CARD_STAT_INBATTLE);
    EXPECT_EQ(g_gold_num, gold);
}

TEST_F(ActMap, TheTaskButtonHangsByItsTopEdgeAndTheActBoxBackdropIsScaledByTwenty) {
    const IMGButton* task = find_button(BUTTON_SCMAP_TASK);
    ASSERT_NE(task, nullptr);
    const engine::Ref<ActInfobox> box = ActInfobox::actinfobox_create(ACTINFOBOX_CONDITION);
    const IMGButton* backdrop = nullptr;
    for (engine::Node* child : box->children()) {
        if (const auto* button = dynamic_cast<const IMGButton*>(child); button && button->button_type == BLACKBLOCK)
            backdrop = button;
    }
    ASSERT_NE(backdrop, nullptr);

    struct Number {
        const char* what;
        float found;
        float wanted;
    };
    // Exact comparison works here, as 0.5, 0 and 20 have exact float values.
    for (const auto& [what, found, wanted] : {Number{"task button's anchor x", task->anchor().x, 0.5f},
                                              Number{"task button's anchor y", task->anchor().y, 0},
                                              Number{"act box backdrop's scale", backdrop->get_scale_value(), 20}}) {
        EXPECT_EQ(found, wanted) << what;
    }
}

}  // namespace
