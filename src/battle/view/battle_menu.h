// The in-battle menu. It is open while bigmenu_node is a child of the battle layer.
#pragma once

#include "engine/node.h"

class Gravelor;

extern engine::Ref<engine::Node> bigmenu_node;

void create_bigmenu_node(Gravelor* layer);
// Refreshes the sound items, puts the menu on top of the battle and slides the score in.
void open_bigmenu();
void close_bigmenu();

void update_sound_button_stat();
void reset_bigmenu_score();
