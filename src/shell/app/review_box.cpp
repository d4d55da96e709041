/*
 * Keeps one question box for the main menu and attaches it to a parent when needed.
 * create_sc_first_msgbox_node must run first, as the other functions use the box and its labels
 * without a null check. The type chosen when the box is shown decides what the yes button does.
 * Both answers take the box off its parent but keep it for the next time.
 */
#include "shell/app/review_box.h"

#include "battle/rules/rewards.h"
#include "engine/log.h"
#include "services/storage/economy.h"
#include "services/storage/stored_values.h"
#include "shell/app/main_menu_scene.h"
#include "shell/ui/input_gate.h"
#include "shell/ui/labels.h"
#include "shell/ui/lang.h"
#include "shell/ui/menu_button.h"
#include "shell/ui/screen.h"
#include "shell/ui/sound.h"

namespace {

constexpr int LAST_BOX_TYPE = 4;
constexpr int BOX_Z = 3;

// Holds the box while it has no parent; the two label pointers below are to its children.
engine::Ref<engine::Node> sc_first_msgbox_node;
engine::Label* sc_first_ask_txt = nullptr;
engine::Label* sc_first_ask_txt2 = nullptr;
int cur_sc_first_msgbox_type = 0;

engine::MenuItem* create_answer(const char* frame, float from_centre, std::function<void()> callback) {
    engine::MenuItem* answer = create_button(frame, std::move(callback));
    answer->set_position(screen_centre().x + from_centre, 100);
    answer->set_anchor(ANCHOR_BOTTOM);
    return answer;
}

// Once for each installation.
void reward_review() {
    engine::log("open the review page %s\n", g_lang_txt[TXT_REVIEW_PAGE_ADDRESS]);
    if (g_review > 0) return;
    // Recorded before the gems are given, so that a later yes stops at the check above.
    update_review_info(1);
    set_gem(g_gem_num + g_reward[REWARD_REVIEW]);
    update_gem_info(g_gem_num);
    engine::log("receive gem for review\n");
}

}  // namespace

void create_sc_first_msgbox_node(FirstLayer* layer) {
    // Each new menu replaces the box, because the answers hold a plain pointer to their layer.
    engine::Node* box = sc_first_msgbox_node = engine::Node::create();
    box->add_child(create_dimming_menu(FirstLayer::sc_first_menu_bg_callback));
    add_sprite(box, "ingame_menu.png", {.at = screen_centre()});
    // The words of this label are put in by set_sc_first_box.
    sc_first_ask_txt = add_label(box, get_longest_font(), {.at = {screen_centre().x, 190}});
    sc_first_ask_txt2 = add_label(box, g_lang_txt[TXT_REVIEW_REQUEST_2], {.at = {screen_centre().x, 170}});
    engine::MenuItem* sc_first_yes = create_answer("yes_normal.png", -77, [layer] { layer->sc_first_yes_callback(); });
    engine::MenuItem* sc_first_no = create_answer("no_normal.png", 77, [layer] { layer->sc_first_no_callback(); });
    box->add_child(engine::Menu::create({sc_first_yes, sc_first_no}));
}

void set_sc_first_box(int type) {
    // Types 0 to 4 are accepted; one outside that range leaves the box as it was.
    if (type < 0 || type > LAST_BOX_TYPE) {
        engine::log("Error, set_sc_first_box box_type out of range\n");
        return;
    }
    cur_sc_first_msgbox_type = type;
    sc_first_ask_txt2->set_visible(type == SC_FIRST_BOX_REVIEW);
    if (type != SC_FIRST_BOX_REVIEW) return;

    // Japanese has a fixed scale; the product applies to the other languages only.
    const float scale = g_cur_lang == LANG_JP ? 0.75f : 0.56f * g_lang_num[1] * static_cast<float>(txt_scale_value);
    sc_first_ask_txt->set_text(g_lang_txt[TXT_REVIEW_REQUEST_1]);
    sc_first_ask_txt->set_scale(scale);
    sc_first_ask_txt2->set_scale(scale);
}

void sc_firstbox_show(engine::Node* parent, int type) {
    set_sc_first_box(type);
    // A node can have one parent, so the box leaves its old one first. It is about to be used
    // again, hence no cleanup.
    sc_first_msgbox_node->remove_from_parent(false);
    parent->add_child(sc_first_msgbox_node, BOX_Z);
}

void FirstLayer::sc_first_yes_callback() {
    if (!gate_is_open(__func__)) return;
    play_button_effect();
    engine::log("sc_first_yes_callback is called\n");
    remove_child(sc_first_msgbox_node, false);
    if (cur_sc_first_msgbox_type == SC_FIRST_BOX_REVIEW) reward_review();
}

void FirstLayer::sc_first_no_callback() {
    if (!gate_is_open(__func__)) return;
    play_button_effect();
    engine::log("sc_first_no_callback is called\n");
    remove_child(sc_first_msgbox_node, false);
}

void FirstLayer::sc_first_menu_bg_callback() { engine::log("sc_first_menu_bg_callback is called,nothing to do\n"); }
