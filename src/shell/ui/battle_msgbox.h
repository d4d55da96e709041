// The battle's own modal boxes. The battle layer handles their buttons.
#pragma once

#include "engine/node.h"

enum MsgboxType : int { MSGBOX_MAINMENU = 1, MSGBOX_RESTART = 2, MSGBOX_REVIVE = 3 };
inline constexpr int MSGBOX_Z = 3;

// Both are built once and kept. Remove them without cleanup.
extern engine::Ref<engine::Node> sc_battle_msgbox_node;
extern engine::Ref<engine::Node> black_block_node;  // Covers the battle while it is being left.

void create_sc_battle_msgbox_node();
void create_black_block_node();

void msgbox_show(engine::Node* parent, int type);
void set_cur_msgbox(int type);
int get_cur_msgbox();

// Leaves the battle after a confirmed exit or restart; `signal` is a ControlSignal.
void deal_with_msgbox_exit(engine::Node* battle_layer, int signal);

// The gem refill question. These boxes form a stack.
inline constexpr int MSGBOX_D_REFILL_GEMS = 1;
void show_msgbox_d(int type, engine::Node* parent);
int get_top_msgbox_d_type();
void del_msgbox_d();
void del_all_msgbox_d();
