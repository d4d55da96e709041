#pragma once

// The attacks that several unit types share. `routine` names the caller in the error lines.

#include <optional>

#include "battle/view/effects.h"
#include "units/behaviours/blocks/aim.h"
#include "units/behaviours/blocks/shot.h"

class Rock;

bool is_wounded(const Rock* r);
bool can_be_stunned(const Rock* r);

// Tilts r's picture. A boss is too big to be pointed at, so r does not turn to one.
void turn_to(Rock* r, const Rock* target);
void turn_by(Rock* r, Cell direction);

// Close combat

// Turn, lunge, one hit.
void plain_strike(Rock* r, Rock* target);
// A plain strike that calls for Dracula's assist.
void plain_death_strike(Rock* r, Rock* target);
void lunge_at(Rock* r, Cell cell);
// A plain strike with a blow of the type's own.
void strike_with(Rock* r, Rock* target, const Shot& blow, const char* routine);

// The variants of the sword and fork effects.
enum SwingVariant : int {
    SWING_ARC = 0,
    SWING_WHIRL = 1,
    SWING_SIDEWAYS = 2,
    SWING_UPRIGHT = 3,
    SWING_RED_WHIRL = 4,
};

// A half-circle swing to the left or the right.
void show_arc_swing(const Rock* r, MoveLabelType weapon, Facing facing);
// Swings the weapon in the target's direction, any of the four, and hits the pattern laid that way.
void sweep(const Rock* r, const Aim& aim, MoveLabelType weapon, Pattern pattern, const Shot& shot);

// Ranged combat

// One shot from r to the target; gives the block that it flies to.
std::optional<Cell> shoot(const Rock* r, const Rock* target, const Shot& shot, const char* routine);
// An arrow with r's attack as power.
Shot arrow_of(const Rock* r, int flag = 0);
void turn_and_shoot(Rock* r, const Rock* target, const Shot& shot, const char* routine);
// The weapon's picture spins to the block, along with the shot that does the damage.
void throw_weapon(const Rock* r, Cell to, MoveLabelType weapon, int variant, const Shot& shot);
// One arrow through the six blocks of r's row on the target's side.
void line_shot(const Rock* r, const Aim& aim, int power, const char* routine);

// What a chained shot's ufoflag says is still to come.
enum ShotsOwed : int { SHOTS_NONE = 0, SHOTS_ONE_IF_LUCKY = 1, SHOTS_ONE_THEN_ONE_IF_LUCKY = 2 };

struct NextShot {
    Rock* target = nullptr;
    int owed = SHOTS_NONE;
};

// Rolls for and aims the shot that follows `landed`. `most_owed` is the highest flag that the type ever stores.
std::optional<NextShot> next_chained_shot(const Rock* r, const Ufo* landed, ShotsOwed most_owed, const char* routine);

// Magic

// An audible projectile with r's attack as power.
Shot spell_of(const Rock* r, UfoType kind, MagicKind assist = MAGIC_KIND_NONE);
// The units of the projectile's side that stand near enough to assist; none when it struck nobody.
std::vector<const Rock*> possible_assistants(const Ufo* landed);
// A plague ball at the target and at up to two more enemies in range; only the first one is heard.
void plague_volley(const Rock* r, const Rock* target, Shot shot, BossHitFlag& boss_hit, const char* routine);
// How long something that runs along a ray takes to reach `cell`.
float ray_time(Cell from, Cell cell);
// The fire flies through the target to an enemy behind it, and the target then takes a hit of its own.
void breathe_fire(const Rock* r, Point mouth, Cell target, std::optional<Cell> behind);

// A plague ball's splash on the one block below its landing.
void drip_plague(const Rock* r, const Ufo* landed, MagicKind assist, BossHitFlag& boss_hit);

void show_explosion(const Rock* r, Cell cell, UfoType kind);

enum class Blast { NARROW, WIDE };

// The corpse of the unit that `landed` killed; the bigger the unit, the harder the blast.
void explode_body(const Rock* r, const Ufo* landed, Blast blast, float exp_rate);

// Kills

// Logs "Error,<routine> r is null" unless the unit is given.
bool has_killer(const char* routine, const Rock* r);
// An attack buff that grows with every kill and lasts the whole battle.
void stack_attack_buff(Rock* r, int step, int cap);
inline constexpr int WHOLE_BATTLE_ROUNDS = 99;
