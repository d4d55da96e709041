#pragma once

#include "engine/sprite.h"

class Rock;

// One buff on a unit: its value, its turns left, and the icon that shows it.
class Buff_Sprite final : public engine::Node {
public:
    // Null, with a log line, for an unknown kind.
    static Buff_Sprite* buffsprite_create(int kind);
    explicit Buff_Sprite(int kind);

    void set_value(int new_value) { value = new_value; }
    void set_keep_turns(int turns) { keep_turns = turns; }

    // The icon grows into view.
    void buffsprite_run_action();
    void stop_icon();
    // Takes the place that belongs to one of the unit's buff slots.
    void show_on(Rock& rock, int slot);

    int buff_type;
    int buff_side;
    int value = 0;
    int keep_turns = 1;

private:
    void set_sprite_boss_action();

    engine::Sprite* b_sprite = nullptr;
};

// Sprites in use, pooled or not.
extern int exist_buff_sprite;

void create_bufs_pool();
// When the kind's pooled sprites are all in use, gives an extra one that lasts only as long as it is on a unit.
Buff_Sprite* alloc_bufs(int kind);
// `has_parent` is the caller's belief, and is checked.
void free_bufs(Buff_Sprite* sprite, bool has_parent);
void dump_bufs_pool();
