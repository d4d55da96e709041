#pragma once

class Rock;
class Ufo;

void flareon_attack(Rock* r, Rock* target);
void wind_attack(Rock* r, Rock* target);
void vaporeon_attack(Rock* r, Rock* target);

// The elements near a landed spell of their side may add a cast of their own.
void assist_fire(Ufo* landed);
void assist_water(Ufo* landed);
void assist_wind(Ufo* landed);
void assist_any(Ufo* landed);
