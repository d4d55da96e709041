// The main menu's own question box, which asks for a review.
#pragma once

namespace engine {
class Node;
}
class FirstLayer;

inline constexpr int SC_FIRST_BOX_REVIEW = 2;

void create_sc_first_msgbox_node(FirstLayer* layer);
void set_sc_first_box(int type);
void sc_firstbox_show(engine::Node* parent, int type);
