/*
 * Turns a Shot into a flying projectile. The launches differ only in their start point and meet in
 * launch_from, which creates the Ufo and then copies the rest of the Shot onto it. hit_area walks
 * an area in its order and launches one shot for each block that enemy_to_hit admits.
 */
#include "units/behaviours/blocks/shot.h"

#include "battle/rules/grid.h"
#include "battle/rules/rock.h"
#include "data/unit_ids.h"

Point centre_of(Cell cell) { return {block2pos_x(cell.col), block2pos_y(cell.row)}; }

Point position_of(const Rock* r) { return {r->pos_x, r->pos_y}; }

Cell landing_cell(const Ufo* ufo) { return {ufo->dst_row, ufo->dst_col}; }

Ufo* launch_from(Point start, const Rock* r, Cell to, const Shot& shot) {
    Ufo* ufo = Ufo::launch(shot.kind, start.x, start.y, r->id, to.col, to.row, shot.power, r->owner, shot.sound,
                           shot.flight_time);
    ufo->set_ufo_magickind(shot.assist);
    ufo->set_exp_rate(shot.exp_rate);
    ufo->set_ufoflag(shot.flag);
    ufo->set_ufoflag2(shot.flag2);
    ufo->set_repeat_time(shot.repeats);
    ufo->set_if_just_show(shot.show_only);
    if (shot.fast_repeats) ufo->set_ufo_owner_type_flg(R_TYPE_NINJA);
    return ufo;
}

Ufo* launch(const Rock* r, Cell to, const Shot& shot) { return launch_from(position_of(r), r, to, shot); }

Ufo* launch_in_place(const Rock* r, Cell cell, const Shot& shot) {
    // The start lies one unit off the centre on both axes, so it never coincides with the centre
    // of the block it is aimed at.
    return launch_from(centre_of(cell) + Point{-1, -1}, r, cell, shot);
}

void hit_area(const Rock* r, const Area& area, const Shot& shot) {
    // A fresh flag covers this one call; an attack made of several calls must hand its own flag to
    // the other overload.
    BossHitFlag boss_hit;
    hit_area(r, area, shot, boss_hit);
}

void hit_area(const Rock* r, const Area& area, const Shot& shot, BossHitFlag& boss_hit) {
    for (Cell cell : area) {
        if (enemy_to_hit(r, cell, boss_hit)) launch(r, cell, shot);
    }
}
