/*
 * Gives the mages and the genie their attacks, often in two stages. An attack function fires a
 * shot at the chosen target; once a shot has landed, a second function receives the landed Ufo and
 * deals the follow-up from its landing cell. The two stages of the black mage, and those of the
 * death mage, share a BossHitFlag at file scope: the first stage starts it on the target and the
 * second passes it on when it looks for enemies, so the order matters.
 */
#include "units/behaviours/mages.h"

#include "battle/rules/attack.h"
#include "battle/rules/rock.h"
#include "battle/rules/stats.h"
#include "data/unit_ids.h"
#include "shell/ui/random.h"
#include "units/behaviours/blocks/luck.h"
#include "units/behaviours/blocks/strikes.h"
#include "units/behaviours/lightning.h"
#include "units/behaviours/shows.h"

namespace {

BossHitFlag magic_black_boss_hit;
BossHitFlag magic_death_boss_hit;

Shot ice_ball_of(const Rock* r) { return spell_of(r, UFO_ICEBALL, MAGIC_KIND_WATER); }

void jump_attack_if_exist_by_magic_black(const Rock* r, Cell from, Cell to) {
    if (!enemy_to_hit(r, to, magic_black_boss_hit)) return;
    // A quarter of the attack, rounded down: an attack of 50 gives 12.
    launch_from(centre_of(from), r, to,
                {.kind = UFO_BLACKBALL_SUB, .power = count_attack(r) / 4, .assist = MAGIC_KIND_ANY, .exp_rate = 0.25f});
}

}  // namespace

// FireMage

void magic_fire_attack(Rock* r, Rock* target) { shoot(r, target, spell_of(r, UFO_FIRE, MAGIC_KIND_FIRE), __func__); }

void magic_fire_critical_callback(Rock* r) {
    if (is_lucky_without_label(r)) grant_action(r);
}

// IceMage

void magic_ice_attack(Rock* r, Rock* target) { shoot(r, target, ice_ball_of(r), __func__); }

void magic_ice_jump_attack(Rock* r, Ufo* landed) {
    if (!has_input(__func__, r, landed)) return;
    // The range is measured from the landing cell, so the jump can reach units that the mage
    // himself could not.
    const Search search{.from = landing_cell(landed), .range = r->attack_range, .intel = RANDOMX(0, 100)};
    if (const auto to = find_jump(r, search, __func__)) launch_from(centre_of(search.from), r, *to, ice_ball_of(r));
}

// LightMage

void magic_light_attack(Rock* r, Rock* target) {
    if (const auto aim = take_aim(r, target, __func__, "srcblk")) {
        light_attack(r, {.from = aim->from, .to = aim->to, .power = count_attack(r), .jumps = 2});
    }
}

// BlackMage

void magic_black_attack(Rock* r, Rock* target) {
    if (shoot(r, target, spell_of(r, UFO_BLACKBALL, MAGIC_KIND_ANY), __func__)) magic_black_boss_hit.start(target);
}

void magic_black_jump_attack(Rock* r, Ufo* landed) {
    if (!has_input(__func__, r, landed)) return;
    const Cell centre = landing_cell(landed);
    for (Cell cell : lay(NEIGHBOURS, centre)) jump_attack_if_exist_by_magic_black(r, centre, cell);
}

// DeathMage

void magic_death_attack(Rock* r, Rock* target) {
    const auto to = aim_at(r, target, __func__);
    if (!to) return;
    // Started only once there is a cell to aim at, so a failed attack leaves the flag alone.
    magic_death_boss_hit.start(target);
    Shot plague = spell_of(r, UFO_PLAGUE_DEATH, MAGIC_KIND_DEATH);
    if (r->sub_type == SUB_TYPE_MAGIC_DEATH_B && is_wounded(target)) {
        show_lucky_label(r);
        // Nine tenths more against a wounded target: 100 becomes 190.
        plague.power += plague.power * 9 / 10;
    }
    launch(r, *to, plague);
}

void magic_death_explosion_attack(Rock* r, Ufo* landed) {
    if (!has_input(__func__, r, landed)) return;
    // Type A deals the full attack, the others a tenth: 80 gives 8, and an attack below 10 gives
    // 0.
    const int power = r->sub_type == SUB_TYPE_MAGIC_DEATH_A ? count_attack(r) : count_attack(r) / 10;
    hit_area(r, lay(ROW_BELOW, landing_cell(landed)),
             {.kind = UFO_FAKE_MAGIC, .power = power, .assist = MAGIC_KIND_DEATH, .exp_rate = 0.1f},
             magic_death_boss_hit);
}

void magic_death_explode_body(Rock* r, Ufo* landed) {
    if (!has_input(__func__, r, landed)) return;
    // Only type B rolls for luck here; for the others && stops before the roll.
    const bool wide = r->sub_type == SUB_TYPE_MAGIC_DEATH_B && is_lucky_without_label(r);
    explode_body(r, landed, wide ? Blast::WIDE : Blast::NARROW, 0.2f);
}

// Genie

void genie_attack(Rock* r, Rock* target) { plain_strike(r, target); }

bool is_genie_sub_type_A_lucky(Rock* r) { return roll_luck(r, {.bonus = 30, .label = true}); }

void genie_thunder_attack(Rock* r, Ufo* landed) { thunder_strike(r, landing_cell(landed)); }
