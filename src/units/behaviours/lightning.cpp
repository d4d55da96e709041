#include "units/behaviours/lightning.h"

#include <algorithm>
#include <cmath>

#include "battle/rules/grid.h"
#include "battle/rules/rock.h"
#include "battle/rules/stats.h"
#include "battle/view/effects.h"
#include "data/unit_ids.h"
#include "engine/log.h"
#include "shell/ui/random.h"
#include "shell/ui/sound.h"
#include "units/behaviours/blocks/aim.h"
#include "units/behaviours/blocks/shot.h"

namespace {

constexpr float DEGREES_PER_RADIAN = 57.29578f;
constexpr int SKY_ROW = GRID_ROWS;
constexpr int LEAST_POWER = 2;
constexpr int THUNDER_JUMP_RANGE = 2;

struct StyleInfo {
    MoveLabelType picture = MLABEL_TYPE_LIGHTNING;
    float x_offset = 0;
    UfoType kind = UFO_FAKE_LIGHTNING;
    float exp_rate = 1;
    MagicKind assist = MAGIC_KIND_WIND;
};

StyleInfo info_of(LightningStyle style) {
    switch (style) {
        case LightningStyle::NORMAL: break;
        case LightningStyle::SMALL: return {.picture = MLABEL_TYPE_LIGHTNING_S, .assist = MAGIC_KIND_NONE};
        case LightningStyle::EQUIPMENT: return {.kind = UFO_FAKE_MAGIC2};
        case LightningStyle::BOREAS: return {.x_offset = 5.5f};
    }
    return {.exp_rate = 0.8f};
}

}  // namespace

float count_len_scale(float x1, float y1, float x2, float y2) { return std::hypot(x2 - x1, y2 - y1) * 0.5f; }

float count_degree(float x1, float y1, float x2, float y2) {
    if (y1 == y2) return x2 > x1 ? -90.0f : 90.0f;
    const float degrees = std::atan((x2 - x1) / (y2 - y1)) * DEGREES_PER_RADIAN;
    return y2 > y1 ? degrees + 180 : degrees;
}

float count_degree(Cell from, Cell to) { return count_degree(from.col, from.row, to.col, to.row); }

Lightning small_lightning(const Rock* r, const Aim& aim) {
    return {.from = aim.from, .to = aim.to, .power = count_attack(r), .sound = false, .style = LightningStyle::SMALL};
}

Ufo* light_attack(const Rock* r, const Lightning& lightning) {
    const StyleInfo style = info_of(lightning.style);
    const Cell from = lightning.from;
    const Cell to = lightning.to;
    const Point start = centre_of(from);
    show_beam_effect(style.picture, start.x + style.x_offset, start.y,
                     count_len_scale(from.col, from.row, to.col, to.row), count_degree(from, to));
    return launch(r, to,
                  {.kind = style.kind,
                   .power = std::max(lightning.power, LEAST_POWER),
                   .sound = lightning.sound,
                   .assist = style.assist,
                   .exp_rate = style.exp_rate,
                   .flag = lightning.jumps,
                   .flag2 = lightning.flag2});
}

Ufo* light_eq_attack(Rock* r, int src_col, int src_row, int dst_col, int dst_row, int power, int play_sound) {
    return light_attack(r, {.from = {src_row, src_col},
                            .to = {dst_row, dst_col},
                            .power = power,
                            .sound = play_sound != 0,
                            .style = LightningStyle::EQUIPMENT});
}

void thunder_strike(const Rock* r, Cell cell, LightningStyle style, int flag2) {
    const Cell sky{SKY_ROW, cell.col};
    light_attack(r,
                 {.from = sky, .to = cell, .power = count_attack(r), .sound = false, .style = style, .flag2 = flag2});
    play_effect(SOUND_THUNDER);
}

void forked_lightning(const Rock* r, const Rock* target, Lightning lightning, int range, const char* routine) {
    light_attack(r, lightning);
    const Search search{
        .from = lightning.from, .range = range, .intel = count_intel(r), .orientation = lightning.to - lightning.from};
    for (const Standing& next : further_targets(r, target, search, routine)) {
        lightning.to = next.cell;
        light_attack(r, lightning);
    }
}

void magic_light_jump_attack_with_range(Rock* r, Ufo* landed, bool random_pick, int range) {
    if (!has_input(__func__, r, landed)) return;
    const int intel = random_pick ? RANDOMX(0, 100) : count_intel(r);
    const ScreenBlock* own = getblk(r);
    if (!own) return;

    const Cell from = landing_cell(landed);
    const Cell onward = from - Cell{own->row, own->col};
    const auto to = find_jump(r, {.from = from, .range = range, .intel = intel, .orientation = onward}, __func__);
    if (!to) return;
    const int power = r->sub_type == SUB_TYPE_THOR_B ? landed->power : landed->power * 7 / 10;
    light_attack(r, {.from = from, .to = *to, .power = power, .jumps = landed->get_ufoflag() - 1});
}

void magic_light_jump_attack(Rock* r, Ufo* landed, bool random_pick) {
    if (!r) {
        engine::log("Error, magic_light_jump_attack, r is null\n");
        return;
    }
    magic_light_jump_attack_with_range(r, landed, random_pick, r->attack_range);
}

void genie_subtype_B_thunder_jump_attack(Rock* r, Ufo* landed) {
    if (!has_input(__func__, r, landed)) return;
    const Search search{.from = landing_cell(landed), .range = THUNDER_JUMP_RANGE, .intel = RANDOMX(0, 100)};
    if (const auto to = find_jump(r, search, __func__)) thunder_strike(r, *to);
}
