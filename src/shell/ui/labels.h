// Making labels and pictures in one line:
//
//     add_label(panel, g_lang_txt[TXT_PRICE], {.at = {280, 15}, .anchor = ANCHOR_RIGHT, .scale = g_lang_num[1]});
#pragma once

#include <string>
#include <string_view>

#include "engine/label.h"

inline constexpr const char* DIGITS_FONT = "fonts/bolden.fnt";
inline constexpr const char* COUNT_FONT = "fonts/markerfelt24shadow.fnt";

inline constexpr engine::Color COLOR_HIGHLIGHT{243, 179, 7};
inline constexpr engine::Color COLOR_WARNING{231, 18, 29};

inline constexpr engine::Vec2 ANCHOR_CENTRE{0.5f, 0.5f};
inline constexpr engine::Vec2 ANCHOR_LEFT{0, 0.5f};
inline constexpr engine::Vec2 ANCHOR_RIGHT{1, 0.5f};
inline constexpr engine::Vec2 ANCHOR_TOP{0.5f, 1};
inline constexpr engine::Vec2 ANCHOR_BOTTOM{0.5f, 0};
inline constexpr engine::Vec2 ANCHOR_TOP_LEFT{0, 1};
inline constexpr engine::Vec2 ANCHOR_TOP_RIGHT{1, 1};
inline constexpr engine::Vec2 ANCHOR_BOTTOM_LEFT{0, 0};
inline constexpr engine::Vec2 ANCHOR_BOTTOM_RIGHT{1, 0};

struct Look {
    engine::Vec2 at{};
    engine::Vec2 anchor = ANCHOR_CENTRE;
    float scale = 1;
    engine::Color color = engine::WHITE;
    int opacity = 255;
    int z = 0;
    const char* font = nullptr;  // Labels only; the language's font unless given.
};

// A sprite of the frame. A frame that is missing, from a damaged sheet, is logged and gives a sprite that shows
// nothing, so that the layout around it goes on and the game runs without that picture.
engine::Sprite* create_sprite(std::string_view frame);

// With a null parent the node is only made. A damaged font gives a label, and a missing frame a sprite, that shows
// nothing.
engine::Label* add_label(engine::Node* parent, const char* text, const Look& look = {});
engine::Label* add_label(engine::Node* parent, const std::string& text, const Look& look = {});
engine::Sprite* add_sprite(engine::Node* parent, std::string_view frame, const Look& look = {});

// The middle of a node's own picture, in its coordinates.
inline engine::Vec2 middle_of(const engine::Node* node) { return {node->width() / 2, node->height() / 2}; }

// Placeholders for labels whose text is set later.
void init_g_longest_font_v2();
void init_g_longest_font();
void init_g_mid_font();
const char* get_longest_font_v2();
const char* get_longest_font();
const char* get_mid_font();
