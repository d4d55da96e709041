/*
 * Declares the bosses' attacks, which take a target, and DoomLord's two follow-ups, which take the
 * projectile that landed.
 */
#pragma once

class Rock;
class Ufo;

void boss1_attack(Rock* r, Rock* target);
void boss2_attack(Rock* r, Rock* target);
void boss3_attack(Rock* r, Rock* target);
void boss4_attack(Rock* r, Rock* target);
void boss5_attack(Rock* r, Rock* target);
void boss6_attack(Rock* r, Rock* target);
void boss7_attack(Rock* r, Rock* target);

void boss7_explosion_attack(Rock* r, Ufo* landed);
void boss7_explode_body(Rock* r, Ufo* landed);
