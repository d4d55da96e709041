/*
 * Gives the scenes a common base: it registers one layer for each scene id, runs its frame update
 * and handles the back key and toasts. make_scene registers and initialises the layer; from then
 * on update serves waiting messages and delayed calls before the scene's own step, and only for
 * the current scene.
 */
#include "shell/app/scene_layer.h"

#include <algorithm>
#include <array>

#include "engine/director.h"
#include "engine/log.h"
#include "services/bridge/bridge.h"
#include "shell/app/all_sc_msg.h"
#include "shell/ui/screen.h"
#include "shell/ui/toast.h"

namespace {

constexpr int TOAST_Z = 7;

// Indexed by scene id. The Ref keeps a layer until the next one with its id takes the slot.
std::array<engine::Ref<SceneLayer>, SC_COUNT> layers;

bool is_blank(const char* text) { return !text || !*text; }

Toast* current_toast() {
    const SceneLayer* layer = get_cur_sc();
    return layer ? layer->toast() : nullptr;
}

}  // namespace

SceneLayer::SceneLayer(SceneId id, const char* name) : id_(id), name_(name) {}

SceneLayer* SceneLayer::of(SceneId id) { return layers[id]; }

engine::Scene* SceneLayer::make_scene(SceneLayer* layer) {
    layers[layer->id_] = layer;
    // The layer is registered already, so init can find it through of().
    if (!layer->init()) return nullptr;
    layer->schedule_update();
    layer->set_back_key_enabled(true);

    engine::Scene* scene = engine::Scene::create();
    scene->add_child(layer);
    return scene;
}

void SceneLayer::update(float dt) {
    // A scene that has been left ticks once more before the switch takes effect.
    if (sc_manager.cur_sc != id_) return;
    // A negative step would run the delays backwards.
    dt = std::max(dt, 0.0f);
    ++g_n_fps;

    // What the handlers need is not loaded until the title is left.
    if (id_ != SC_TITLE) {
        if (g_all_sc_msg.pending) do_all_sc_msg();
        if (g_all_sc_delay_func.pending) do_all_sc_delay(dt);
    }
    update_scene(dt);
}

void SceneLayer::keyBackClicked() {
    engine::log("%s,keyBackClicked\n", name_);
    quit_on_back_key();
}

void SceneLayer::quit_on_back_key() {
    C_J_func(JFUNC_BACK_KEY, 0, nullptr);
    engine::director().end();
}

void SceneLayer::create_toast_block() { toast_ = add_child(engine::make<Toast>(), TOAST_Z); }

void sc_show_toast_single_txt(const char* text) {
    if (is_blank(text)) return;
    // A single line may be shown in the menu and in battle; the double one below is for the menu
    // alone.
    if (sc_manager.cur_sc != SC_FIRST && sc_manager.cur_sc != SC_BATTLE) {
        engine::log("Error, sc_show_toast_single_txt unexpected sc\n");
        return;
    }
    if (Toast* toast = current_toast()) toast->show(text);
}

void sc_show_toast_double_txt(const char* first, const char* second) {
    if (is_blank(first) || is_blank(second)) return;
    if (sc_manager.cur_sc != SC_FIRST) {
        engine::log("Error, sc_show_toast_double_txt unexpected sc\n");
        return;
    }
    // Null when there is no current layer, or when it has not made its toast block.
    if (Toast* toast = current_toast()) toast->show(first, second);
}
