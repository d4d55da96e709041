/*
 * Runs the battle's question box, the cover shown on leaving, and a stack of gem refill boxes. The
 * question box and the cover are single nodes moved to the front on each use, while every refill
 * box is built anew and dropped when popped. create_sc_battle_msgbox_node must come before
 * set_cur_msgbox and msgbox_show, which write through the pointers it fills. Revive gets a plain,
 * centred box; the other types get a random look, whose first draw is kept in g_guard_script_data.
 */
#include "shell/ui/battle_msgbox.h"

#include <array>
#include <vector>

#include "battle/rules/battle_state.h"
#include "battle/view/battle_menu.h"
#include "engine/log.h"
#include "menus/card_actions.h"
#include "shell/ui/guard_script_data.h"
#include "shell/ui/img_button.h"
#include "shell/ui/label_layout.h"
#include "shell/ui/labels.h"
#include "shell/ui/lang.h"
#include "shell/ui/menu_button.h"
#include "shell/ui/random.h"
#include "shell/ui/screen.h"
#include "shell/ui/text_format.h"

using engine::Vec2;

engine::Ref<engine::Node> sc_battle_msgbox_node;
engine::Ref<engine::Node> black_block_node;

namespace {

constexpr float ANSWER_OFFSET = 77;

// An unseen button on each side of the panel, so that a tap well beside it closes it.
struct HideExit {
    Vec2 offset;
    float scale;
};
// Offsets from the panel's centre, which place_box adds to wherever the panel has been put.
constexpr std::array<HideExit, 4> HIDE_EXITS{{{{-435, 0}, 10}, {{435, 0}, 10}, {{0, -276}, 8}, {{0, 276}, 8}}};

struct RefillBox {
    engine::Ref<engine::Node> node;
    int type;
};

// This pointer and the label and button pointers below own nothing: they lead to children of
// sc_battle_msgbox_node and are null until it is created.
engine::Sprite* sc_battle_msgbox_menu = nullptr;  // The panel.
engine::Label* sc_battle_ask_title_txt = nullptr;
engine::Label* sc_battle_ask_txt = nullptr;
// In the order of HIDE_EXITS, so one index serves both arrays.
std::array<IMGButton*, HIDE_EXITS.size()> imgbutton_sc_battle_hide_exit{};
IMGButton* imgbutton_sc_battle_yes = nullptr;
IMGButton* imgbutton_sc_battle_no = nullptr;
// Stays 0, which is no MsgboxType, until set_cur_msgbox accepts a type.
int cur_msgbox_type = 0;
std::vector<RefillBox> msgbox_d_root;  // The newest is last.

// The question's size in an unscaled box; dress_box multiplies it by the scale of the box.
float question_scale() { return 0.8f * g_lang_num[1] * static_cast<float>(txt_scale_value); }

// Measured from the panel's bottom edge. A panel 240 high centred at y 320 has its edge at 200, so
// the question stands at 290 and the answers, 40 above the edge, at 240.
Vec2 question_position(const engine::Node* panel) { return panel->position() + Vec2{0, 90 - panel->height() / 2}; }

Vec2 answer_position(const engine::Node* panel, float from_centre) {
    return panel->position() + Vec2{from_centre, 40 - panel->height() / 2};
}

// The draw is made every time, but only the first one of a battle counts.
template <class T>
T first_drawn(std::optional<T>& kept, T drawn) {
    if (!kept) kept = drawn;
    return *kept;
}

float draw_between(float lowest, float highest, float fallback) {
    // The bounds lose their fractions before they are compared. From 200.1 to 200.9 both become
    // 200, no range is left, and the fallback is returned.
    const int low = static_cast<int>(lowest);
    const int high = static_cast<int>(highest);
    return low < high ? static_cast<float>(RANDOMX(low, high)) : fallback;
}

Vec2 draw_panel_centre() {
    constexpr float LEAST_ROOM = 10;
    const engine::Rect screen = visible_rect();
    const engine::Size panel = sc_battle_msgbox_menu->content_size();

    // An axis without enough room keeps the screen's centre.
    Vec2 centre = screen.centre();
    if (screen.size.height > panel.height + LEAST_ROOM) {
        // Leaves more space below the panel than above it. On a screen from 0 to 640 with a panel
        // 240 high, y is drawn between 168 and 514.
        centre.y = draw_between(screen.bottom() + panel.height / 2 + 48, screen.top() - panel.height / 2 - 6, centre.y);
    }
    if (screen.size.width > panel.width + LEAST_ROOM) {
        // Half the panel plus a tenth of the free width, in whole units. With a screen of 960 and
        // a panel of 400 that is 200 + 56, so x is drawn between 256 and 704.
        const float inset =
            panel.width / 2 + static_cast<float>(static_cast<int>((screen.size.width - panel.width) / 10));
        centre.x = draw_between(screen.left() + inset, screen.right() - inset, centre.x);
    }
    // Kept as a pair, so that an x from one draw never meets a y from another.
    const auto kept = first_drawn(g_guard_script_data.look.position, {centre.x, centre.y});
    return {kept.x, kept.y};
}

void place_box(Vec2 centre, float answer_offset) {
    // The order matters: the question and the answers are placed from the panel's position, and
    // the title from the question's.
    sc_battle_msgbox_menu->set_position(centre);
    sc_battle_ask_txt->set_position(question_position(sc_battle_msgbox_menu));
    sc_battle_ask_title_txt->set_position(sc_battle_ask_txt->position() + Vec2{0, 36});
    imgbutton_sc_battle_yes->set_position(answer_position(sc_battle_msgbox_menu, -answer_offset));
    imgbutton_sc_battle_no->set_position(answer_position(sc_battle_msgbox_menu, answer_offset));
    for (std::size_t side = 0; side < HIDE_EXITS.size(); ++side) {
        imgbutton_sc_battle_hide_exit[side]->set_position(centre + HIDE_EXITS[side].offset);
    }
}

void dress_box(int opacity, float scale, float tilt) {
    sc_battle_msgbox_menu->set_opacity(opacity);
    sc_battle_msgbox_menu->set_scale(scale);
    sc_battle_ask_txt->set_opacity(opacity);
    sc_battle_ask_txt->set_scale(scale * question_scale());
    for (IMGButton* answer : {imgbutton_sc_battle_yes, imgbutton_sc_battle_no}) {
        answer->set_opacity(opacity);
        answer->set_scale_value(scale);
    }
    // Only the yes button is tilted. The value is set on every call, so a tilt of 0 straightens it
    // again.
    imgbutton_sc_battle_yes->set_rotation(tilt);
}

void set_revive_box() {
    place_box(screen_centre(), ANSWER_OFFSET);
    // The revive box shares its nodes with the exit box, so the random look of an earlier exit box
    // has to be reset here.
    dress_box(255, 1, 0);
    sc_battle_ask_txt->set_text(format_text("%sx%d", g_lang_txt[TXT_ASK_REVIVE], get_revive_price()));
    // Comes after dress_box, which sets the question's scale and would overwrite a change made for
    // the language.
    for (engine::Label* label : {sc_battle_ask_title_txt, sc_battle_ask_txt}) {
        reset_label_scale_with_lang(label, LANG_JP, 1.3f);
        reset_label_scale_with_lang(label, LANG_KO, 1.2f);
    }
}

// Placed and dressed at random, so that its buttons never sit at fixed points of the screen.
void set_exit_box() {
    // On a 4:3 screen the two answers stand further apart.
    place_box(draw_panel_centre(), g_sys_type == SYS_TYPE_4_3 ? 88 : ANSWER_OFFSET);
    sc_battle_ask_txt->set_text(g_lang_txt[TXT_ASK_EXIT_GAME]);

    GuardScriptData::Look& look = g_guard_script_data.look;
    const int opacity = first_drawn(look.opacity, RANDOMX(220, 255));
    // A draw of 1 gives 0.96 and a draw of 10 gives 1.05.
    const float scale = first_drawn(look.scale, 0.95f + 0.01f * static_cast<float>(RANDOMX(1, 10)));
    // The range is not even around zero: a draw of 1 gives -2 and a draw of 8 gives 5.
    const float tilt = first_drawn(look.rotation, static_cast<float>(RANDOMX(1, 8) - 3));
    dress_box(opacity, scale, tilt);
}

void bring_to_front(engine::Node* node, engine::Node* parent) {
    // Removed without cleanup because the node is used again; its global reference keeps it alive
    // while it has no parent. Adding it anew also puts it after siblings of the same z.
    node->remove_from_parent(false);
    parent->add_child(node, MSGBOX_Z);
}

void black_block_menu_bg_callback() { engine::log("black_block_menu_bg_callback is called,nothing to do\n"); }

void warn_of_empty_stack() { engine::log("Warning, pop_msgbox_d, msgbox_d_root.next is null\n"); }

}  // namespace

void create_black_block_node() {
    black_block_node = engine::Node::create();
    black_block_node->add_child(create_dimming_menu(black_block_menu_bg_callback));
    add_label(black_block_node, g_lang_txt[TXT_TIP_REBOOT_DEVICE],
              {.at = {screen_centre().x, g_origin.y + 20},
               .scale = by_lang<float>({.en = 0.85f, .ch = 0.82f, .jp = 0.7f, .ko = 0.7f})});
}

void create_sc_battle_msgbox_node() {
    engine::Node* node = sc_battle_msgbox_node = engine::Node::create();
    node->add_child(create_dimming_button(BLACKBLOCK, screen_centre(), PRIORITY_MSGBOX));
    sc_battle_msgbox_menu = add_sprite(node, "ingame_menu.png");
    sc_battle_ask_title_txt = add_label(node, g_lang_txt[TXT_MISSION_FAILED], {.scale = question_scale()});
    // The text given here is only a start: set_revive_box or set_exit_box writes the real
    // question.
    sc_battle_ask_txt = add_label(node, get_longest_font());

    for (std::size_t side = 0; side < HIDE_EXITS.size(); ++side) {
        // Created without a position, as place_box sets one each time the box is prepared.
        IMGButton* button = add_imgbutton(node, BUTTON_MSGBOX_HIDE_EXIT, "rangebg.png", {}, PRIORITY_MSGBOX);
        button->set_play_effect_sound(false);
        button->set_opacity(0);
        button->set_scale_value(HIDE_EXITS[side].scale);
        imgbutton_sc_battle_hide_exit[side] = button;
    }
    imgbutton_sc_battle_yes = add_imgbutton(node, BUTTON_MSGBOX_YES, "yes_normal.png", {}, PRIORITY_MSGBOX);
    imgbutton_sc_battle_no = add_imgbutton(node, BUTTON_MSGBOX_NO, "no_normal.png", {}, PRIORITY_MSGBOX);
    imgbutton_sc_battle_yes->set_delay_effect(false);
    imgbutton_sc_battle_no->set_delay_effect(false);
}

void set_cur_msgbox(int type) {
    if (type < MSGBOX_MAINMENU || type > MSGBOX_REVIVE) {
        engine::log("Error, set_cur_msgbox param out of range\n");
        return;
    }
    cur_msgbox_type = type;

    const bool revive = type == MSGBOX_REVIVE;
    sc_battle_ask_title_txt->set_visible(revive);
    // The revive question has to be answered with yes or no, so the unseen buttons beside the
    // panel are switched off for it.
    for (IMGButton* button : imgbutton_sc_battle_hide_exit) button->set_visible(!revive);
    if (revive) {
        set_revive_box();
    } else {
        // Main menu and restart share this box and its text; only the type kept above tells them
        // apart, through get_cur_msgbox.
        set_exit_box();
    }
}

int get_cur_msgbox() { return cur_msgbox_type; }

void msgbox_show(engine::Node* parent, int type) {
    if (!parent) return;
    // The box is filled and placed before it joins the parent, so it does not appear with its
    // former contents.
    set_cur_msgbox(type);
    bring_to_front(sc_battle_msgbox_node, parent);
}

void deal_with_msgbox_exit(engine::Node* battle_layer, int signal) {
    battle_layer->remove_child(bigmenu_node, false);
    // The cover goes up before the signal is given, so it already lies over the battle when the
    // signal takes effect.
    bring_to_front(black_block_node, battle_layer);
    // While queueing, the state is moved to gamestop first and the signal goes to do_signalx; in
    // any other state send_signalx takes it.
    if (get_stat() == G_STAT_QUEUEING) {
        g_stat_go(G_STAT_QUEUEING, G_STAT_GAMESTOP, "g_stat_go queueing->gamestop");
        do_signalx(signal);
    } else {
        send_signalx(signal);
    }
}

void show_msgbox_d(int type, engine::Node* parent) {
    engine::Node* node = engine::Node::create();
    node->add_child(create_dimming_button(BLACKBLOCK, screen_centre(), PRIORITY_MSGBOX));
    engine::Sprite* panel = add_sprite(node, "ingame_menu.png");
    // Ten units below the top of the screen: with the top at 640 and a panel 240 high, the centre
    // is at 510 and the upper edge at 630.
    panel->set_position(screen_centre().x, visible_rect().top() - panel->height() / 2 - 10);

    const float scale = (g_cur_lang == LANG_KO ? 0.7f : 0.8f) * g_lang_num[1] * static_cast<float>(txt_scale_value);
    add_label(node, g_lang_txt[TXT_ASK_REFILL_GEMS], {.at = question_position(panel), .scale = scale});
    add_imgbutton(node, BUTTON_TOBUYGEM_YES, "yes_normal.png", answer_position(panel, -ANSWER_OFFSET), PRIORITY_MSGBOX);
    add_imgbutton(node, BUTTON_TOBUYGEM_NO, "no_normal.png", answer_position(panel, ANSWER_OFFSET), PRIORITY_MSGBOX);

    // The type is only stored for get_top_msgbox_d_type; it does not change the text or the
    // buttons.
    msgbox_d_root.push_back({node, type});
    parent->add_child(node, MSGBOX_Z);
}

int get_top_msgbox_d_type() {
    if (!msgbox_d_root.empty()) return msgbox_d_root.back().type;
    engine::log("Error, get_top_msgbox_d_type, top msgbox is null\n");
    // No refill box has type 0, so a caller can tell an empty stack from MSGBOX_D_REFILL_GEMS.
    return 0;
}

void del_msgbox_d() {
    if (msgbox_d_root.empty()) {
        warn_of_empty_stack();
        return;
    }
    // A copy of the reference, not a reference into the vector: pop_back destroys the entry, and
    // the node must outlive it for the two calls below.
    const engine::Ref<engine::Node> node = msgbox_d_root.back().node;
    msgbox_d_root.pop_back();
    node->remove_all_children();
    node->remove_from_parent();
}

void del_all_msgbox_d() {
    while (!msgbox_d_root.empty()) del_msgbox_d();
    // The stack is empty whenever this is reached, so the message ends every call, also one that
    // has removed boxes.
    warn_of_empty_stack();
}
