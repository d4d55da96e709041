/*
 * Drives units by touch in a running battle: tapping, dragging, holding and pausing the app in the
 * middle of a gesture. A gesture is checked by its outcome, which is the unit's block and drawn
 * position, the info pad, the battle state or a hint. What a touch may do depends on whether units
 * are waiting or acting, so some tests first start a round. The last ones cover how a unit is
 * turned and drawn, and a screen too narrow for the battlefield.
 */
#include "battle/view/unit_touch.h"

#include "battle/rules/battle_state.h"
#include "battle/rules/focus.h"
#include "battle/rules/grid.h"
#include "battle/rules/rock.h"
#include "battle/view/battle_menu.h"
#include "battle/view/stage.h"
#include "battle/view/unit_look.h"
#include "campaign/regions.h"
#include "menus/info_pad.h"
#include "shell/ui/img_button.h"
#include "support/expect.h"
#include "support/road.h"
#include "units/unit_types.h"

namespace {

using namespace harness;

struct UnitTouch : testing::Test {
    // The options come in through the constructor because the game is built before SetUp boots it.
    explicit UnitTouch(const GameOptions& options = {}) : game(options) {}

    void SetUp() override {
        ASSERT_TRUE(game.boot() && start_new_game() && enter_act(1));
        hero = get_hero();
    }

    // The grid and the picture are changed separately, so both must agree.
    static bool stands_at(const Rock* rock, int row, int col) {
        return getrock(row, col) == rock && rock->position() == engine::Vec2{block2pos_x(col), block2pos_y(row)};
    }
    static bool pad_is_open() { return g_card_infopad->parent() != nullptr; }
    static Rock* add_enemy(int row, int col) {
        return Rock::spawn(R_TYPE_WALL, 50, MOV_POLICY_NONE, row, col, CARD_STAT_INBATTLE);
    }

    Game game;
    Rock* hero = nullptr;  // at row 2, column 5
};

TEST_F(UnitTouch, TheBackKeyDoesNotHideABoxOfThePadUnderTheMenu) {
    tap(block_on_screen(2, 5));
    run_for(0.5f);
    tap(find_button(BUTTON_INFOPAD_BUYLEVEL));
    press_back();
    settle();
    // This closes only the menu. The box opened from the pad lies under it and must still be there
    // to be closed by its own button.
    press_back();
    EXPECT_EQ(bigmenu_node->parent(), nullptr);

    press(BUTTON_BOX_EXIT);
    press_back();
    EXPECT_NE(bigmenu_node->parent(), nullptr);
}

TEST_F(UnitTouch, ATouchMadeWhileUnitsActIsForgottenInTheBackground) {
    // An enemy nearby gives the units something to do, so the touch falls into the acting phase.
    add_enemy(2, 7);
    press(BUTTON_GO);
    ASSERT_TRUE(run_until(in_battle_stat));
    engine::director().touch_began(block_on_screen(rock_blk_y(hero), rock_blk_x(hero)));
    ASSERT_TRUE(g_touch_while_inbattle_stat);
    game.app.on_enter_background();
    game.app.on_enter_foreground();
    EXPECT_FALSE(g_touch_while_inbattle_stat);
}

TEST_F(UnitTouch, ADragMovesSwapsOrGoesBack) {
    // Column 11 is beyond the formation, so the unit lands in its last column, 7, from where the
    // next drag starts.
    drag(block_on_screen(2, 5), block_on_screen(0, 11));
    EXPECT_TRUE(stands_at(hero, 0, FORMATION_LAST_COL));

    const Rock* guard = getrock(3, 4);
    drag(block_on_screen(0, 7), block_on_screen(3, 4));
    EXPECT_TRUE(stands_at(hero, 3, 4) && stands_at(guard, 0, 7));
    EXPECT_FALSE(pad_is_open());

    add_enemy(5, 6);
    // A block held by an enemy sends the unit back, and this drag does not count as a move: the
    // total stays at 2.
    drag(block_on_screen(3, 4), block_on_screen(5, 6), 45);
    EXPECT_TRUE(stands_at(hero, 3, 4));
    EXPECT_EQ(e_a_data.player_moves, 2);
    EXPECT_EQ(get_stat(), G_STAT_QUEUEING);
}

TEST_F(UnitTouch, OnlyAShortPressOpensThePadOfAnOwnUnit) {
    // Starts and ends on the same block but is held long, so it counts as a drag that leads
    // nowhere.
    drag(block_on_screen(2, 5), block_on_screen(2, 5), 45);
    EXPECT_FALSE(pad_is_open());
    tap(block_on_screen(2, 5));
    EXPECT_TRUE(pad_is_open());
    r_infopad_hide();

    const Rock* enemy = add_enemy(0, 9);
    // For an enemy the pad opens on touching already, with no release, since there is nothing to
    // drag.
    engine::director().touch_began(block_on_screen(0, 9));
    EXPECT_TRUE(pad_is_open());
    EXPECT_EQ(focus_rock, enemy);
    EXPECT_EQ(get_stat(), G_STAT_QUEUEING);
}

TEST_F(UnitTouch, WhileUnitsActASlideOnlyBringsAHint) {
    add_enemy(2, 6);
    run_for(2);
    press(BUTTON_STAY);
    ASSERT_TRUE(run_until(in_battle_stat));
    // The slide changes nothing on the grid; the hint tells the player to wait for the end of the
    // turn.
    drag(block_on_screen(4, 3), block_on_screen(5, 3), 2);
    EXPECT_TRUE(shows_text(g_lang_txt[TXT_DRAG_AFTER_TURN]));
    EXPECT_EQ(getrock(5, 3), nullptr);
    EXPECT_FALSE(pad_is_open());
}

TEST_F(UnitTouch, PausingTheAppDropsADraggedUnitWhereItIs) {
    engine::director().touch_began(block_on_screen(2, 5));
    engine::director().touch_moved(block_on_screen(0, 6));
    // The finger is never lifted. Going to the background must end the drag, or the battle would
    // remain in the dragging state.
    game.app.on_enter_background();
    EXPECT_TRUE(stands_at(hero, 0, 6));
    EXPECT_EQ(get_stat(), G_STAT_QUEUEING);
}

TEST_F(UnitTouch, AUnitFacesAndTiltsTowardItsTarget) {
    // A positive rotation is clockwise. Facing left mirrors the unit, so a target down and to the
    // left needs -45, while one down and to the right needs 45. Straight up and straight down
    // count as facing right.
    const struct {
        engine::Vec2 target;
        bool faces_right;
        float rotation;
    } cases[] = {{{50, 0}, true, 0},    {{-50, 0}, false, 0}, {{-50, -50}, false, -45},
                 {{50, -50}, true, 45}, {{0, 50}, true, -90}, {{0, -50}, true, 90}};
    for (const auto& c : cases) {
        rotate_rock(hero, 0, 0, c.target.x, c.target.y);
        EXPECT_EQ(get_unit_pose(*hero).faces_right, c.faces_right) << hero->turn_degree;
        EXPECT_NEAR(get_unit_pose(*hero).rotation, c.rotation, 0.01) << hero->turn_degree;
    }
}

TEST_F(UnitTouch, APlainUnitNeverLooksLikeAVariantThatItsTypeLacks) {
    for (int type = 1; type <= R_TYPE_MAX; ++type) {
        // Only the type changes and the leader's own sub type stays, so each type must fall back
        // to its basic animation.
        hero->type = type;
        EXPECT_STREQ(get_rock_animation_file_consider_sub_type(hero), r_info[type].animation_file) << type;
    }
}

struct NarrowScreen : UnitTouch {
    NarrowScreen() : UnitTouch({.screen = {960, 640}, .data_dir = {}}) {}
};

TEST_F(NarrowScreen, EmptyGroundScrollsTheBattlefieldAndUnitsStayUnderTheFinger) {
    drag(block_on_screen(0, 8), block_on_screen(0, 6));
    // Dragging to the left gives a negative offset.
    EXPECT_NEAR(g_cur_battle_mov_x, -100, 0.01);
    // The field is still scrolled here. A drop that ignored the offset would land on another
    // column.
    drag(block_on_screen(2, 5), block_on_screen(1, 6));
    EXPECT_TRUE(stands_at(hero, 1, 6));
}

}  // namespace
