/*
 * Declares attack routines called with an attacker and its target; the vampire also has a second
 * step that takes a landed Ufo.
 */
#pragma once

class Rock;
class Ufo;

void vampire_attack(Rock* r, Rock* target);
void vampire_explosion_attack(Rock* r, Ufo* landed);

void dullaron_attack(Rock* r, Rock* target);
void ghost_attack(Rock* r, Rock* target);
void pharaoh_attack(Rock* r, Rock* target);
void skeleton_attack(Rock* r, Rock* target);

// These three turn their own life into damage.
void zombie_attack(Rock* r, Rock* target);
void ghoul_attack(Rock* r, Rock* target);
void carrion_attack(Rock* r, Rock* target);
