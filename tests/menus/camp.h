// A new game of Arthur's, standing in the camp, and the gestures that the menu tests share.
#pragma once

#include "battle/rules/focus.h"
#include "battle/rules/grid.h"
#include "battle/rules/rock.h"
#include "battle/rules/unit_kinds.h"
#include "engine/menu.h"
#include "menus/card_slot_scene.h"
#include "menus/info_pad.h"
#include "menus/shop_scene.h"
#include "services/storage/save_files.h"
#include "services/storage/stored_values.h"
#include "shell/ui/img_button.h"
#include "shell/ui/infobox.h"
#include "support/expect.h"
#include "support/road.h"

namespace camp {

inline constexpr int RICH = 1000000;

// Rows of the shop's lists.
inline constexpr int SUMMON_B_ROW = 0;
inline constexpr int GENIE_ROW = 1;
inline constexpr int SUMMON_A_ROW = 5;
inline constexpr int SUMMON_S_ROW = 12;
inline constexpr int ACHILLES_ROW = 13;
inline constexpr int COAT_ARMOR_ROW = 1;  // of the equipment

inline void set_purse(int gold, int gems) {
    update_gold_info(gold);
    update_gem_info(gems);
}

inline void go_to(SceneId scene) {
    goto_sc(sc_manager.cur_sc, scene);
    harness::settle();
    harness::run_for(0.3f);  // the buttons slide in
}

struct Camp {
    explicit Camp(int lang = LANG_EN) : game({.lang = lang, .data_dir = {}, .local_services = false}) {
        EXPECT_TRUE(game.boot() && harness::start_new_game());
        set_purse(RICH, RICH);
        go_to(SC_THECARDSLOT);
    }

    harness::Game game;
};

// What a later start of the program finds on the disk.
struct Restarted {
    Restarted() : game({.data_dir = {}, .local_services = false}) {
        EXPECT_TRUE(game.boot());
        set_current_hero_type(R_TYPE_HERO1);
        EXPECT_TRUE(check_saved_attributes());
        EXPECT_TRUE(load_game());
    }

    harness::Game game;
};

// A unit of the player, in the camp.
inline Rock* enlist(int type, int level = 1) {
    return Rock::spawn(-type, level, MOV_POLICY_NONE, 3, 3, CARD_STAT_SLOT);
}

inline void fill_roster() {
    while (!slot_is_full()) enlist(R_TYPE_SOLDIER);
}

inline void fill_battlefield() {
    while (get_player_battle_rock_num() < MAX_UNITS_IN_BATTLE)
        ASSERT_EQ(turn_card_stat_to_inbattle(enlist(R_TYPE_SOLDIER)), DEPLOY_DONE);
}

inline void open_pad(Rock* unit) {
    set_focus(unit);
    r_infopad_show(get_cur_sc());
    harness::run_for(0.1f);
}

// Presses a button that opens a box, and then one of that box.
inline void press_and_confirm(int button, int confirm) {
    harness::press(button);
    harness::run_for(0.1f);
    harness::press(confirm);
}

// Whether the newest box shows the text; it is closed either way.
inline testing::AssertionResult dismiss_message(TextId text) {
    InfoBox* box = get_top_infobox();
    if (!box) return testing::AssertionFailure() << "no box is shown";
    const std::string shown = box->index_txt ? box->index_txt->text() : "";
    harness::run_for(0.1f);
    harness::press(BUTTON_BOX_EXIT);
    if (shown.find(g_lang_txt[text]) != std::string::npos) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the box says: " << shown;
}

inline void enter_shop(ShopStyle style) {
    g_shop_style = style;
    go_to(SC_PURCHASE);
}

// Scrolls the row's buy button into the middle of the list, and taps it.
inline void buy(engine::TableView* list, int row) {
    float below = 0;
    for (int i = row; i < g_sc_purchase->numberOfCellsInTableView(list); ++i) {
        below += g_sc_purchase->tableCellSizeForIndex(list, i).height;
    }
    list->set_content_offset({0, list->height() / 2 + 25 - below});
    const engine::Vec2 at = harness::centre_of(harness::find_all<engine::MenuItem>(list->cell_at(row)).at(0));
    engine::director().touch_began(at);
    engine::director().touch_ended(at);
    harness::run_for(0.1f);
}

}  // namespace camp
