/*
 * Lends labels and sprites from pools filled ahead of time and counts those on loan. Taking an
 * object yields the first free entry of its pool, or a newly made extra when there is none; giving
 * it back frees the entry and resets its look for the next borrower. Labels go through LabelPool
 * and sprites through the functions at the end, with one Pool per sprite type, so a sprite has to
 * come back under the type it was taken with.
 */
#include "battle/view/label_pools.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/label.h"
#include "engine/log.h"
#include "engine/sprite.h"
#include "shell/ui/labels.h"
#include "shell/ui/lang.h"
#include "shell/ui/text_format.h"

int exist_font_num = 0;
int exist_font = 0;
int exist_sprite = 0;

namespace {

template <class T>
class Pool {
public:
    // False when an object could not be made; those made before it stay usable.
    template <class Make>
    bool fill(int size, Make make) {
        // This drops the references to the former entries, so refill a pool while none of its
        // objects are on loan. Extras are left as they are.
        entries_.clear();
        for (int i = 0; i < size; ++i) {
            T* object = make();
            if (!object) return false;
            entries_.push_back({.object = object});
        }
        return true;
    }

    // Null when the pool has run dry.
    T* take() {
        const auto entry = std::ranges::find_if(entries_, &Entry::is_free);
        if (entry == entries_.end()) return nullptr;
        entry->is_free = false;
        return entry->object;
    }

    // The reference in extras_ keeps the object alive while it is on loan, even when it has no
    // parent. A null from a failed make is passed through and not stored.
    T* lend_extra(T* object) {
        if (object) extras_.emplace_back(object);
        return object;
    }

    // False for an extra object, which is destroyed.
    bool give_back(T* object) {
        const auto entry =
            std::ranges::find_if(entries_, [object](const Entry& e) { return e.object.get() == object; });
        // The single = is meant: it marks the entry free and returns true.
        if (entry != entries_.end()) return entry->is_free = true;
        // This may destroy the object, so the caller must not touch it after a false result.
        std::erase_if(extras_, [object](const engine::Ref<T>& extra) { return extra.get() == object; });
        return false;
    }

    int size() const { return static_cast<int>(entries_.size()); }
    bool is_free(int index) const { return entries_[index].is_free; }

private:
    struct Entry {
        engine::Ref<T> object;
        bool is_free = true;
    };

    std::vector<Entry> entries_;
    std::vector<engine::Ref<T>> extras_;
};

// Undoes what a borrower may have done, such as the stretch and turn that MoveLabels::set_flags
// gives a lightning. Properties not listed here, a label's text for one, stay as they were, and
// the next borrower has to set them.
void reset_look(engine::Node& node) {
    node.stop_all_actions();
    node.set_anchor(ANCHOR_CENTRE);
    node.set_position(0, 0);
    node.set_scale(1);
    node.set_rotation(0);
    node.set_opacity(255);
    node.set_color(engine::WHITE);
}

struct LabelPool {
    void create(int size) {
        on_loan = 0;
        if (!pool.fill(size, make)) engine::log("create_fontpool error,fail to create font\n");
    }

    engine::Label* alloc() {
        engine::Label* label = pool.take();
        if (!label) {
            engine::log("alloc new %s\n", name);
            label = pool.lend_extra(make());
        }
        // Extras count too: with all 210 digit labels lent and one extra made, on_loan is 211.
        if (label)
            ++on_loan;
        else
            engine::log("alloc_%s error,fail to create\n", name);
        return label;
    }

    void free(engine::Label* label) {
        if (!label) return engine::log("free_%s error, _f==null\n", name);
        // A refused label stays on loan and counted; the caller has to detach it and call again.
        if (label->parent()) return engine::log("free_%s error, _f->getParent()!=null\n", name);
        --on_loan;
        // Just a pooled label is reset, because an extra may be gone by now.
        if (pool.give_back(label))
            reset_look(*label);
        else
            engine::log("free %s not in pool\n", name);
    }

    void dump() const {
        std::string flags;
        // 1 stands for free and 0 for lent. Extras have no flag here, so on_loan can exceed the
        // number of zeros.
        for (int i = 0; i < pool.size(); ++i) flags += format_text("%d ", pool.is_free(i));
        engine::log("exist %s:%d\n", name, on_loan);
        engine::log("%s\n", flags.c_str());
    }

    const char* name;
    // Bound to the public counter, exist_font_num or exist_font, so the two are one variable.
    int& on_loan;
    engine::Label* (*make)();
    Pool<engine::Label> pool{};
};

LabelPool font_num_pool{"font_num", exist_font_num, [] { return engine::Label::create(get_mid_font(), COUNT_FONT); }};
// The font is looked up at each make, not when this object is built, so an extra made later uses
// the entry that g_lang_txt holds then.
LabelPool font_pool{"font", exist_font,
                    [] { return engine::Label::create(get_longest_font(), g_lang_txt[TXT_FONT_FILE]); }};
std::array<Pool<engine::Sprite>, RSV_SPRITE_TYPE_NUM> sprite_pool;

bool is_sprite_type(int type) { return type >= 0 && type < RSV_SPRITE_TYPE_NUM; }
engine::Sprite* make_sprite(int type) { return engine::Sprite::create(get_rsv_sprite_filename(type)); }

}  // namespace

void create_font_num_pool() { font_num_pool.create(FONT_NUM_POOL_SIZE); }
engine::Label* alloc_font_num() { return font_num_pool.alloc(); }
void free_font_num(engine::Label* label) { font_num_pool.free(label); }
void dump_font_num_pool() { font_num_pool.dump(); }

void create_fontpool() { font_pool.create(FONT_POOL_SIZE); }
engine::Label* alloc_font() { return font_pool.alloc(); }
void free_font(engine::Label* label) { font_pool.free(label); }
void dump_fontpool() { font_pool.dump(); }

const char* get_rsv_sprite_filename(int type) {
    // In the order of rsv_sprite_type, whose values index this array.
    static constexpr std::array<const char*, RSV_SPRITE_TYPE_NUM> FILES{"lightning1.png",   "lightning2.png",
                                                                        "lightning3.png",   "lightning_s1.png",
                                                                        "lightning_s2.png", "lightning_s3.png"};
    return is_sprite_type(type) ? FILES[type] : nullptr;
}

void create_spritepool() {
    exist_sprite = 0;
    for (int type = 0; type < RSV_SPRITE_TYPE_NUM; ++type) {
        // The first failure ends the whole creation and leaves the later types unfilled;
        // alloc_sprite then tries to make extras for them.
        if (!sprite_pool[type].fill(SPRITE_POOL_SIZE, [type] { return make_sprite(type); }))
            return engine::log("Error create_spritepool,fail to create sprite\n");
    }
}

engine::Sprite* alloc_sprite(int type) {
    if (!is_sprite_type(type)) {
        engine::log("Error alloc_sprite, rsv_sprite_type out of range\n");
        return nullptr;
    }
    engine::Sprite* sprite = sprite_pool[type].take();
    if (!sprite) sprite = sprite_pool[type].lend_extra(make_sprite(type));
    if (sprite)
        ++exist_sprite;
    else
        engine::log("Error, alloc_sprite,fail to create sprite\n");
    return sprite;
}

void free_sprite(engine::Sprite* sprite, int type) {
    if (!sprite) return engine::log("Error, free_sprite error, _sprite==null\n");
    if (!is_sprite_type(type)) return engine::log("Error free_sprite, rsv_sprite_type out of range\n");
    if (sprite->parent()) return engine::log("Error free_sprite, _sprite->getParent()!=null\n");
    --exist_sprite;
    // Under a wrong type the sprite is not found here, and its entry in the right pool stays
    // marked as lent.
    if (sprite_pool[type].give_back(sprite))
        reset_look(*sprite);
    else
        engine::log("free_sprite:free sprite not in pool\n");
}

void dump_spritepool() {
    engine::log("------dump_spritepool-------\n");
    engine::log("exist sprite:%d\n", exist_sprite);
    for (int type = 0; type < RSV_SPRITE_TYPE_NUM; ++type) {
        std::string flags;
        for (int i = 0; i < sprite_pool[type].size(); ++i)
            flags += format_text("[%d][%d]=%d ", type, i, sprite_pool[type].is_free(i));
        engine::log("%s\n", flags.c_str());
    }
    engine::log("----------------------------\n");
}
