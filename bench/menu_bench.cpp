#include <cmath>

#include "battle/rules/focus.h"
#include "battle/rules/rock.h"
#include "battle/rules/roster.h"
#include "battle/rules/unit_kinds.h"
#include "engine/director.h"
#include "engine/log.h"
#include "measure.h"
#include "menus/card_slot_scene.h"
#include "menus/shop_scene.h"
#include "support/road.h"
#include "units/equipment.h"

using namespace harness;

namespace {

constexpr int SWEEPS = 6;
constexpr int FRAMES_PER_SWEEP = 90;
constexpr float SWEEP_LENGTH = 600;

void must(bool done, const char* what) {
    if (!done) engine::log("Error, could not %s", what);
}

// Sixty cards of many types, each with an item, so that every card draws all of its parts.
void fill_roster() {
    for (int type = R_TYPE_KNIGHT; !slot_is_full(); type = type % R_TYPE_GOBLIN + 1) {
        if (get_is_hero(type)) continue;
        if (Rock* card = Rock::spawn(-type, 1 + type, MOV_POLICY_NONE, 3, 3, CARD_STAT_SLOT)) {
            card->eq_type = 1 + type % (EQ_COUNT - 1);
        }
    }
}

// From the list's middle, the finger sweeps one way and lets go, then the other; the list coasts between the sweeps.
Figures sweep(engine::TableView* list, engine::Vec2 direction) {
    const engine::Vec2 middle = list->to_world({list->width() / 2, list->height() / 2});

    FrameMeter meter;
    float travel = 0;
    engine::Vec2 last = list->content_offset();
    const auto run_frame = [&] {
        meter.run_frame();
        const engine::Vec2 now = list->content_offset();
        travel += std::abs(now.x - last.x) + std::abs(now.y - last.y);
        last = now;
    };
    for (int sweep = 0; sweep < SWEEPS; ++sweep) {
        const engine::Vec2 way = direction * (sweep % 2 == 0 ? -SWEEP_LENGTH : SWEEP_LENGTH);
        const engine::Vec2 from = middle;
        engine::director().touch_began(from);
        run_frame();
        for (int frame = 1; frame <= FRAMES_PER_SWEEP / 3; ++frame) {
            engine::director().touch_moved(from + way * (static_cast<float>(frame) * 3 / FRAMES_PER_SWEEP));
            run_frame();
        }
        engine::director().touch_ended(from + way);
        for (int frame = 0; frame < FRAMES_PER_SWEEP * 2 / 3; ++frame) run_frame();
    }
    Figures figures = meter.figures();
    figures["travel_px"] = travel;
    return figures;
}

// The three rows of a full roster, which move together. The budgets are those of a battle frame.
Figures card_rows_of_a_full_roster() {
    Game game;
    must(game.boot() && start_new_game(), "start a game");
    fill_roster();
    goto_sc(sc_manager.cur_sc, SC_THECARDSLOT);
    settle();
    run_for(0.3f);  // the buttons slide in
    return sweep(g_tableView_card[1], {1, 0});
}

// The longest of the shop's lists.
Figures shop_equipment_list() {
    Game game;
    must(game.boot() && start_new_game(), "start a game");
    set_focus(get_cur_hero_from_slot());
    g_shop_style = SHOP_STYLE_EQ;
    goto_sc(sc_manager.cur_sc, SC_PURCHASE);
    settle();
    run_for(0.3f);  // the buttons slide in
    return sweep(g_tableView_eq, {0, 1});
}

}  // namespace

SCENARIO(card_rows_of_a_full_roster);
SCENARIO(shop_equipment_list);
