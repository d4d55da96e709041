/*
 * Draws lightning between two cells and launches the projectile that carries its damage. The named
 * casts differ in the style and mark they pass to one shared routine, so those that fit
 * LightningCast can be swapped freely where a bolt is forked or dropped from the sky. Jumps
 * continue from landed projectiles: the number still to come travels in the ufoflag, and each
 * landing sends the next bolt with one fewer.
 */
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
#include "units/behaviours/heroes.h"

namespace {

constexpr float DEGREES_PER_RADIAN = 57.29578f;
// One row past the last row of the grid, so a falling bolt starts outside the field.
constexpr int SKY_ROW = GRID_ROWS;
// Repeated weakening cannot bring a bolt to nothing: a power of 2 * 7 / 10 gives 1 and is raised
// to 2 again at launch.
constexpr int LEAST_POWER = 2;
constexpr int THUNDER_JUMP_RANGE = 2;

// The defaults describe a full-size bolt that calls for a wind assist, and each style below names
// only what differs.
struct LightningStyle {
    MoveLabelType picture = MLABEL_TYPE_LIGHTNING;
    float x_offset = 0;
    UfoType kind = UFO_FAKE_LIGHTNING;
    float exp_rate = 1;
    MagicKind assist = MAGIC_KIND_WIND;
};

constexpr LightningStyle NORMAL_STYLE{.exp_rate = 0.8f};
constexpr LightningStyle SMALL_STYLE{.picture = MLABEL_TYPE_LIGHTNING_S, .assist = MAGIC_KIND_NONE};
constexpr LightningStyle EQUIPMENT_STYLE{.kind = UFO_FAKE_MAGIC2};
constexpr LightningStyle BOREAS_STYLE{.x_offset = 5.5f};

Ufo* light_attack_with_type(const Rock* r, const Lightning& lightning, const LightningStyle& style, int flag2 = 0) {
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
                   .flag2 = flag2});
}

}  // namespace

// A scale of 1 spans two blocks: from (1, 1) to (4, 5) the distance is 5 and the scale 2.5.
float count_len_scale(float x1, float y1, float x2, float y2) { return std::hypot(x2 - x1, y2 - y1) * 0.5f; }

float count_degree(float x1, float y1, float x2, float y2) {
    // Equal rows are handled first because the slope below would divide by zero. Two identical
    // points give 90.
    if (y1 == y2) return x2 > x1 ? -90.0f : 90.0f;
    const float degrees = std::atan((x2 - x1) / (y2 - y1)) * DEGREES_PER_RADIAN;
    // The arctangent cannot tell a direction from its opposite, so the half turn is added for a
    // higher row: (0, 0) to (1, 1) gives 45 + 180 = 225, while the way back gives 45.
    return y2 > y1 ? degrees + 180 : degrees;
}

float count_degree(Cell from, Cell to) { return count_degree(from.col, from.row, to.col, to.row); }

Ufo* light_attack(const Rock* r, const Lightning& lightning) {
    return light_attack_with_type(r, lightning, NORMAL_STYLE);
}

Ufo* light_hero2_A_B_first_attack(const Rock* r, const Lightning& lightning) {
    return light_attack_with_type(r, lightning, NORMAL_STYLE, HERO2_MAIN_HIT);
}

Ufo* light_s_attack(const Rock* r, const Lightning& lightning) {
    return light_attack_with_type(r, lightning, SMALL_STYLE);
}

Ufo* light_boreas_A_attack(const Rock* r, const Lightning& lightning) {
    return light_attack_with_type(r, lightning, BOREAS_STYLE);
}

Ufo* light_eq_attack(Rock* r, int src_col, int src_row, int dst_col, int dst_row, int power, int play_sound) {
    // The arguments come column first, but a Cell takes its row first, so they change places here.
    // No jumps are set, so the count starts at 0.
    const Lightning lightning{
        .from = {src_row, src_col}, .to = {dst_row, dst_col}, .power = power, .sound = play_sound != 0};
    return light_attack_with_type(r, lightning, EQUIPMENT_STYLE);
}

Lightning silent_lightning(const Rock* r, const Aim& aim) {
    return {.from = aim.from, .to = aim.to, .power = count_attack(r), .sound = false};
}

void thunder_strike(const Rock* r, Cell cell, LightningCast cast) {
    cast(r, silent_lightning(r, {.from = {SKY_ROW, cell.col}, .to = cell}));
    play_effect(SOUND_THUNDER);
}

void forked_lightning(const Rock* r, const Rock* target, Lightning lightning, int range, const char* routine,
                      LightningCast cast) {
    cast(r, lightning);
    // The orientation is the step from start to target: from row 2, column 1 to row 2, column 3 it
    // is {0, 2}.
    const Search search{
        .from = lightning.from, .range = range, .intel = count_intel(r), .orientation = lightning.to - lightning.from};
    for (const Standing& next : further_targets(r, target, search, routine)) {
        // `lightning` is this function's own copy, so each fork keeps the start, power, jumps and
        // sound setting of the first bolt and changes only its end.
        lightning.to = next.cell;
        cast(r, lightning);
    }
}

void magic_light_jump_attack_with_range(Rock* r, Ufo* landed, bool random_pick, int range) {
    if (!has_input(__func__, r, landed)) return;
    const int intel = random_pick ? RANDOMX(0, 100) : count_intel(r);
    const ScreenBlock* own = getblk(r);
    if (!own) return;

    const Cell from = landing_cell(landed);
    // Points from the unit to the landing cell, so the search is given the direction in which the
    // bolt was already travelling.
    const Cell onward = from - Cell{own->row, own->col};
    const auto to = find_jump(r, {.from = from, .range = range, .intel = intel, .orientation = onward}, __func__);
    if (!to) return;
    // Each jump keeps seven tenths, rounded down, so 100 falls to 70, 49 and then 34.
    // SUB_TYPE_THOR_B loses nothing.
    const int power = r->sub_type == SUB_TYPE_THOR_B ? landed->power : landed->power * 7 / 10;
    // A landed bolt with 3 jumps left sends the next with 2. The count is lowered without a test,
    // so call this only while jumps remain.
    light_attack(r, {.from = from, .to = *to, .power = power, .jumps = landed->get_ufoflag() - 1});
}

void magic_light_jump_attack(Rock* r, Ufo* landed, bool random_pick) {
    // Tested here because the call below already reads r->attack_range, before the other routine
    // can check its input.
    if (!r) {
        engine::log("Error, magic_light_jump_attack, r is null\n");
        return;
    }
    magic_light_jump_attack_with_range(r, landed, random_pick, r->attack_range);
}

void genie_subtype_B_thunder_jump_attack(Rock* r, Ufo* landed) {
    if (!has_input(__func__, r, landed)) return;
    const Search search{.from = landing_cell(landed), .range = THUNDER_JUMP_RANGE, .intel = RANDOMX(0, 100)};
    // The new bolt has the unit's full attack power, not a share of the landed one. It uses the
    // default cast, so it carries neither jumps nor the main-hit mark.
    if (const auto to = find_jump(r, search, __func__)) thunder_strike(r, *to);
}
