// A battle shows many labels and lightnings a second, so they are made once and lent out. A pool that runs dry lends an
// extra object, which is destroyed when it comes back.
#pragma once

namespace engine {
class Label;
class Sprite;
}  // namespace engine

inline constexpr int FONT_NUM_POOL_SIZE = 210;
inline constexpr int FONT_POOL_SIZE = 32;
inline constexpr int SPRITE_POOL_SIZE = 300;  // of each kind

enum rsv_sprite_type : int {
    RSV_SPRITE_LIGHTNING1 = 0,
    RSV_SPRITE_LIGHTNING2,
    RSV_SPRITE_LIGHTNING3,
    RSV_SPRITE_LIGHTNING_S1,
    RSV_SPRITE_LIGHTNING_S2,
    RSV_SPRITE_LIGHTNING_S3,
    RSV_SPRITE_TYPE_NUM,
};

// Objects on loan, pooled or extra.
extern int exist_font_num;
extern int exist_font;
extern int exist_sprite;

// Labels in the digits font. An object must have left its parent before it is given back.
void create_font_num_pool();
engine::Label* alloc_font_num();
void free_font_num(engine::Label* label);
void dump_font_num_pool();

// Labels in the language's font.
void create_fontpool();
engine::Label* alloc_font();
void free_font(engine::Label* label);
void dump_fontpool();

const char* get_rsv_sprite_filename(int type);
void create_spritepool();
engine::Sprite* alloc_sprite(int type);
void free_sprite(engine::Sprite* sprite, int type);
void dump_spritepool();
