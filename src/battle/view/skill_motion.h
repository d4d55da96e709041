#pragma once

// The motions of unit pictures that only one skill uses.

class Rock;

// That far from where the boss stands, and back.
void play_boss_lunge(Rock& boss, float dx, float dy);
// Slides the picture to where the unit now stands.
void play_knockback(Rock& rock);
