// The battle's buttons. Group 1 is everything that may be used only between rounds; group 2 is the menu button.
#pragma once

class Gravelor;
class IMGButton;
namespace engine {
class Node;
}

extern IMGButton* button_go;
extern IMGButton* button_stay;
extern IMGButton* button_slot;
extern IMGButton* button_goldbox;
extern IMGButton* button_callmenu;

// Also builds the in-battle menu, the message box and the dimming cover.
void create_ctrls(Gravelor* layer);
// The strip that scrolls the battlefield; only a narrow screen gets it.
void battle_mv_init(engine::Node* parent);

void set_button_go(bool enable);
void set_button_stay(bool enable);
void set_button_group1(bool enable);
void set_button_group1_enable_with_except_button_go();
void set_button_group2(bool enable);
