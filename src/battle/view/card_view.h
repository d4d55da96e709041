#pragma once

#include "engine/sprite.h"

namespace engine {
class Label;
}

class Rock;

// The picture of one entry of g_cardslot, with its lower-left corner on the node's origin.
class CardSlot final : public engine::Node {
public:
    // Null, with a log line, outside the three pages.
    static CardSlot* card_create(int page, int position);
    // As the shop shows a unit: centred on the node's origin, and without the card's state.
    static CardSlot* showcase_create(Rock* rock);
    explicit CardSlot(Rock* rock);

    void fade_in(float seconds);

    // All null for an empty entry.
    Rock* card_rock;
    engine::Sprite* rock_shadow = nullptr;
    engine::Sprite* rock_picture = nullptr;
    engine::Sprite* card_mask = nullptr;

private:
    void add_unit();
    void add_state_icon();

    engine::Sprite* background_ = nullptr;  // the parent of everything else
};

// Places the two labels of a card's level, either of which may be null, and leaves the level label's text in tmp_buf.
void set_lv_tmp_buf_for_card(int level, engine::Label* level_label, engine::Label* word_label);
