#pragma once

class Rock;
class Ufo;

void vaporeon_attack(Rock* r, Rock* target);

// The elements near a landed spell of their side may add a cast of their own.
void assist_fire(Ufo* landed);
void assist_water(Ufo* landed);
void assist_wind(Ufo* landed);
void assist_any(Ufo* landed);
