/*
 * Hands out buff icons from a pool made in advance. alloc_bufs() takes a free sprite of the wanted
 * kind, or makes an extra one, and starts its growth; show_on() hangs it on a unit, and
 * free_bufs() takes it off and gives it back. exist_buff_sprite counts the sprites handed out, so
 * each allocation needs its matching call to free_bufs().
 */
#include "battle/view/buff_sprite.h"

#include <algorithm>
#include <array>
#include <string>

#include "battle/rules/rock.h"
#include "data/buff_kinds.h"
#include "engine/log.h"

namespace act = engine::act;

int exist_buff_sprite = 0;

namespace {

constexpr int POOLED_PER_KIND = 9;

// The Ref stays with the pool while the sprite is in use, so leaving a unit does not destroy it.
// is_free alone tells whether it may be handed out.
struct PooledBuff {
    engine::Ref<Buff_Sprite> sprite;
    bool is_free = false;
};

std::array<std::array<PooledBuff, POOLED_PER_KIND>, BUFF_TYPE_COUNT> bufs_pool;

// Made once: buffs are given in the middle of a hit.
const engine::Action rsv_scale = act::scale_to(0.5f, 0.57f);
const engine::Action rsv_scale_boss = act::scale_to(0.5f, 1);
const engine::Action rsv_scale_godarea = act::scale_to(0.8f, 1);
const engine::Action rsv_rotate_forever = act::forever(act::rotate_by(10, 360));

// Stops everything that runs on the icon, since a reused one may still be moving. An action meant
// to run beside the growth must therefore be started after this call.
void grow(engine::Node& icon, float from_scale, const engine::Action& growth) {
    icon.stop_all_actions();
    icon.set_scale(from_scale);
    icon.run_action(growth);
}

// Gives the reason for a refusal, or null if the sprite may be freed. The null test comes first
// because the later ones read the sprite.
const char* fault_in_freeing(const Buff_Sprite* sprite, bool has_parent) {
    if (!sprite) return "_bf is NULL";
    if (has_parent && !sprite->parent()) return "has_parent_node is true but _bf->getParent() is null";
    if (!has_parent && sprite->parent()) return "has_parent_node is false but _bf->getParent() is NOT null";
    return is_buff_type(sprite->buff_type) ? nullptr : "type is wrong";
}

}  // namespace

Buff_Sprite* Buff_Sprite::buffsprite_create(int kind) {
    // The constructor uses the kind as an index into BUFF_KINDS, so a bad one has to be stopped
    // here.
    if (!is_buff_type(kind)) {
        engine::log("Error, buffsprite_create, type is wrong\n");
        return nullptr;
    }
    return engine::make<Buff_Sprite>(kind);
}

Buff_Sprite::Buff_Sprite(int kind)
    : buff_type(kind), buff_side(BUFF_KINDS[kind].side), b_sprite(add_child(engine::make<engine::Sprite>())) {
    b_sprite->set_frame(BUFF_KINDS[kind].icon);
    if (kind == BUFF_TYPE_GODAREA) {
        b_sprite->set_additive(true);
        b_sprite->set_opacity(200);
    } else {
        b_sprite->set_position(18, 20);
    }
}

void Buff_Sprite::buffsprite_run_action() {
    if (buff_type == BUFF_TYPE_GODAREA) {
        grow(*b_sprite, 0.2f, rsv_scale_godarea);
        b_sprite->run_action(rsv_rotate_forever);
    } else {
        grow(*b_sprite, 0.1f, rsv_scale);
    }
}

void Buff_Sprite::set_sprite_boss_action() { grow(*b_sprite, 0.2f, rsv_scale_boss); }

void Buff_Sprite::stop_icon() { b_sprite->stop_all_actions(); }

void Buff_Sprite::show_on(Rock& rock, int slot) {
    if (buff_type == BUFF_TYPE_GODAREA) {
        set_position(0, 0);
    } else if (rock.is_boss) {
        // Slots run leftwards: slot 0 is at x 95 and slot 2 at 55. On an ordinary unit slot 2 is
        // at -24.
        set_position({95 - 20 * slot, 95});
        // Replaces the growth begun by alloc_bufs(), so a boss's icon ends at scale 1 and not
        // 0.57.
        set_sprite_boss_action();
    } else {
        set_position({-12 * slot, 0});
    }
    rock.add_child(this, 1);
}

void create_bufs_pool() {
    for (int kind = BUFF_TYPE_GODAREA; kind < BUFF_TYPE_COUNT; ++kind) {
        for (PooledBuff& entry : bufs_pool[kind]) entry = {Buff_Sprite::buffsprite_create(kind), true};
    }
    exist_buff_sprite = 0;
}

Buff_Sprite* alloc_bufs(int kind) {
    if (!is_buff_type(kind)) {
        engine::log("Error, alloc_bufs, type is wrong\n");
        return nullptr;
    }
    Buff_Sprite* sprite = nullptr;
    if (const auto entry = std::ranges::find(bufs_pool[kind], true, &PooledBuff::is_free);
        entry != bufs_pool[kind].end()) {
        entry->is_free = false;
        sprite = entry->sprite;
    } else {
        // The pool does not record this sprite, so only the unit it is put on will keep it alive.
        sprite = Buff_Sprite::buffsprite_create(kind);
    }
    ++exist_buff_sprite;
    // A pooled sprite still carries the value and turns of its last use.
    sprite->set_value(0);
    sprite->set_keep_turns(1);
    sprite->buffsprite_run_action();
    return sprite;
}

void free_bufs(Buff_Sprite* sprite, bool has_parent) {
    if (const char* fault = fault_in_freeing(sprite, has_parent)) {
        engine::log("Error, free_bufs, %s\n", fault);
        return;
    }
    --exist_buff_sprite;
    // An extra sprite matches no entry, and nothing is marked free for it.
    for (PooledBuff& entry : bufs_pool[sprite->buff_type]) {
        if (entry.sprite == sprite) entry.is_free = true;
    }
    sprite->stop_icon();
    // Has to be the last step: an extra sprite may be destroyed when its unit lets go of it.
    sprite->remove_from_parent();
}

void dump_bufs_pool() {
    engine::log("the number of exist_buff_sprite:%d\n", exist_buff_sprite);
    for (int kind = BUFF_TYPE_GODAREA; kind < BUFF_TYPE_COUNT; ++kind) {
        std::string flags;
        // 1 stands for a free entry, 0 for one in use.
        for (const PooledBuff& entry : bufs_pool[kind]) flags += entry.is_free ? "1 " : "0 ";
        engine::log("buf_type=%d: %s\n", kind, flags.c_str());
    }
}
