#pragma once

// Every hit and heal of a behaviour is a projectile; a Shot describes one.

#include "battle/rules/ufo.h"
#include "units/behaviours/blocks/area.h"

class Rock;

struct Point {
    float x = 0;
    float y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
};

Point centre_of(Cell cell);
Point position_of(const Rock* r);
Cell landing_cell(const Ufo* ufo);

struct Shot {
    UfoType kind = UFO_FAKE_PHY;
    int power = 0;
    bool sound = false;
    MagicKind assist = MAGIC_KIND_NONE;
    float exp_rate = 1;
    float flight_time = 0;  // 0: the kind's own
    int flag = 0;
    int flag2 = 0;
    int repeats = 0;  // further hits, as long as somebody stands in the block
    bool fast_repeats = false;
    bool show_only = false;
};

Ufo* launch(const Rock* r, Cell to, const Shot& shot);
Ufo* launch_from(Point start, const Rock* r, Cell to, const Shot& shot);
// For an effect that goes off in its block instead of flying there.
Ufo* launch_in_place(const Rock* r, Cell cell, const Shot& shot);

// One shot at every enemy in the area, and at most one at a boss.
void hit_area(const Rock* r, const Area& area, const Shot& shot);
// The same for a splash that must remember whom its main projectile struck.
void hit_area(const Rock* r, const Area& area, const Shot& shot, BossHitFlag& boss_hit);
