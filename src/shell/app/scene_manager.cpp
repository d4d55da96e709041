/*
 * Builds the scenes into one table indexed by scene id and switches between them. The title scene
 * is made and run on its own; create_all_other_sc fills the other slots, whose references keep
 * each scene alive for reuse. sc_manager records the previous and the current id, and get_cur_sc
 * turns the current one into its layer. A build that fails leaves a null slot, so the slots are
 * tested before use.
 */
#include "shell/app/scene_manager.h"

#include <array>

#include "battle/view/battle_layer.h"
#include "battle/view/button_blocker.h"
#include "engine/director.h"
#include "engine/log.h"
#include "engine/texture.h"
#include "menus/act_map_scene.h"
#include "menus/act_select_scene.h"
#include "menus/card_slot_scene.h"
#include "menus/choose_leader_scene.h"
#include "menus/shop_scene.h"
#include "menus/task_scene.h"
#include "shell/app/main_menu_scene.h"
#include "shell/app/title_scene.h"

SceneManager sc_manager;
int g_init_finish = 0;
int g_labelclear = 0;
bool g_mask_enabled = true;

namespace {

struct SceneRecipe {
    SceneId id;
    const char* log_line;
    engine::Scene* (*build)();
};

// The battle comes early: it fills the unit-type table, which the later scenes read.
constexpr SceneRecipe BUILD_ORDER[]{
    {SC_FIRST, "loading sc_first\n", FirstLayer::scene},
    {SC_BATTLE, "loading sc_battle\n", Gravelor::scene},
    {SC_ACT_SHOW, "loading act_show\n", ActShowLayer::scene},
    {SC_PURCHASE, "loading purchase\n", PurchaseLayer::scene},
    {SC_THECARDSLOT, "loading sc_cardslot\n", SC_CARDSLOT::scene},
    {SC_CHOOSEHERO, "loading choosehero\n", ChooseHeroLayer::scene},
    {SC_TASK, "loading sc_task\n", TaskLayer::scene},
    {SC_ACTSELECT, "loading sc_actselect\n", ActSelectLayer::scene},
};

// Indexed by SceneId, so the order must follow the enum; a new id needs its name at the same place
// here.
constexpr std::array<const char*, SC_COUNT> SCENE_NAMES{
    "SC_TITLE",      "SC_FIRST",       "SC_ACT_SHOW", "SC_BATTLE",    "SC_PURCHASE",
    "SC_CHOOSEHERO", "SC_THECARDSLOT", "SC_TASK",     "SC_ACTSELECT",
};

std::array<engine::Ref<engine::Scene>, SC_COUNT> sc;

bool is_scene_id(int id) { return id >= 0 && id < SC_COUNT; }

}  // namespace

void create_first_sc() { sc[SC_TITLE] = TitleLayer::scene(); }

bool run_first_sc() {
    if (!sc[SC_TITLE]) {
        engine::log("error ,sc[0] is null\n");
        return false;
    }
    // Set before the scene runs, so that get_cur_sc already answers for the title. There is no
    // earlier scene, so both ids are the same.
    sc_manager = {SC_TITLE, SC_TITLE};
    engine::director().run_scene(sc[SC_TITLE]);
    return true;
}

void create_all_other_sc() {
    for (const SceneRecipe& recipe : BUILD_ORDER) {
        engine::log("%s", recipe.log_line);
        // A failed build is logged and the loop goes on; the slot stays null, and goto_sc will not
        // switch to it.
        sc[recipe.id] = recipe.build();
        if (!sc[recipe.id]) engine::log("Warning,sc[%d] is null\n", recipe.id);
    }
    engine::log("#########dump texture info:");
    engine::log_textures();
}

void add_imgbutton_blocker_for_all_other_sc() {
    // Starts after SC_TITLE, so the title gets no blocker. The scenes must have been built by now,
    // as a null slot is only logged.
    for (int id = SC_FIRST; id < SC_COUNT; ++id) {
        if (sc[id]) {
            sc[id]->add_child(ButtonBlocker::buttonblocker_create());
        } else {
            engine::log("sc[%d] is null, do not add imgbutton_blocker\n", id);
        }
    }
}

SceneLayer* get_cur_sc() {
    if (is_scene_id(sc_manager.cur_sc)) return SceneLayer::of(static_cast<SceneId>(sc_manager.cur_sc));
    engine::log("Error, get_cur_sc, cur_sc out of range\n");
    return nullptr;
}

const char* sc_name(int id) { return is_scene_id(id) ? SCENE_NAMES[id] : "SC_unexpected"; }

void goto_sc(int from, int to, float seconds) {
    // Both ids are checked before anything changes: a bad one leaves sc_manager and g_labelclear
    // as they were.
    if (!is_scene_id(from) || !is_scene_id(to)) {
        engine::log("goto_sc, DST_SC or PR_ESC out of range\n");
        return;
    }
    engine::log("goto sc, from %s to %s\n", sc_name(from), sc_name(to));
    sc_manager = {from, to};
    g_labelclear = 1;
    if (!sc[to]) {
        engine::log("goto_sc fail, sc[%d] is null\n", to);
        return;
    }
    engine::director().switch_scene(sc[to], seconds);
}
