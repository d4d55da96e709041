#pragma once

class Rock;

void priest_attack(Rock* r, Rock* target);
void mermaid_attack(Rock* r, Rock* target);
void fairy_attack(Rock* r, Rock* target);

// Every Fairy and Flamen heals its whole side at the start of a round.
void do_newturn_extra_life_recover();

// A Fairy of the player's shows a heart while an enemy that is worth recruiting stands on the field.
void fairy_detect_enemies_with_skill();
