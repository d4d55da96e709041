/*
 * Makes labels and sprites and gives them their place, look and parent in one step. Each add
 * function creates its node and hands it to one shared template, which applies the Look and
 * attaches the node. The placeholder strings are file-wide state and stay empty until their init
 * functions have run.
 */
#include "shell/ui/labels.h"

#include "engine/log.h"
#include "shell/ui/lang.h"

namespace {

std::string g_longest_font_v2;
std::string g_longest_font;
std::string g_mid_font;

template <class T>
T* dress_and_add(engine::Node* parent, T* node, const Look& look) {
    if (!node) return nullptr;
    node->set_position(look.at);
    node->set_anchor(look.anchor);
    node->set_scale(look.scale);
    node->set_color(look.color);
    node->set_opacity(look.opacity);
    if (parent) parent->add_child(node, look.z);
    return node;
}

}  // namespace

engine::Label* add_label(engine::Node* parent, const char* text, const Look& look) {
    // Without a font in the Look, the name comes from the language table, which holds null until
    // lang_init has filled it.
    return dress_and_add(parent, engine::Label::create(text, look.font ? look.font : g_lang_txt[TXT_FONT_FILE]), look);
}

engine::Label* add_label(engine::Node* parent, const std::string& text, const Look& look) {
    return add_label(parent, text.c_str(), look);
}

engine::Sprite* create_sprite(std::string_view frame) {
    engine::Sprite* sprite = engine::Sprite::create(frame);
    return sprite ? sprite : engine::make<engine::Sprite>();
}

engine::Sprite* add_sprite(engine::Node* parent, std::string_view frame, const Look& look) {
    return dress_and_add(parent, create_sprite(frame), look);
}

void init_g_longest_font_v2() {
    g_longest_font_v2.assign(511, 'A');
    engine::log("the g_longest_font_v2 is:%s\n", get_longest_font_v2());
}

void init_g_longest_font() {
    g_longest_font.assign(255, 'A');
    engine::log("the g_longest_font is:%s\n", get_longest_font());
}

void init_g_mid_font() {
    g_mid_font.assign(63, 'B');
    engine::log("the g_mid_font is:%s\n", get_mid_font());
}

// The pointer leads into the string itself, so fetch it again after the matching init function has
// run.
const char* get_longest_font_v2() { return g_longest_font_v2.c_str(); }
const char* get_longest_font() { return g_longest_font.c_str(); }
const char* get_mid_font() { return g_mid_font.c_str(); }
