// The further projectiles that a landed one sets off, whether or not it found anybody to hit.

#include "battle/rules/attack.h"
#include "battle/rules/damage.h"
#include "battle/rules/grid.h"
#include "battle/rules/rock.h"
#include "battle/rules/ufo.h"
#include "battle/rules/unit_kinds.h"
#include "engine/log.h"
#include "shell/ui/sound.h"
#include "units/behaviours/archers.h"
#include "units/behaviours/bosses.h"
#include "units/behaviours/elements.h"
#include "units/behaviours/heroes.h"
#include "units/behaviours/lightning.h"
#include "units/behaviours/mages.h"
#include "units/behaviours/top_grade.h"
#include "units/behaviours/towers.h"
#include "units/behaviours/undead.h"
#include "units/equipment.h"

namespace {

// Passed to the lightning jump functions to tell them how to pick the next target.
constexpr int JUMP_BY_WISDOM = 0;
constexpr int JUMP_AT_RANDOM = 1;

// Healers never call the thunder. Element units call it only with these two projectile types,
// other units with any type.
bool may_call_thunder(const Rock* owner, int kind) {
    if (owner->attack_type == ATTACK_TYPE_PRAY) return false;
    return !get_is_element(owner->type) || kind == UFO_FAKE_PHY || kind == UFO_FAKE_MAGIC;
}

void agni_burn(Rock* agni, Ufo* ufo) {
    if (is_agni_lucky(agni)) agni_flame_attack(agni, ufo);
    // Needs a kill by this very projectile, and doesn't depend on the luck test above.
    if (agni->sub_type == SUB_TYPE_AGNI_A && ufo->killed_flag) agni_subtype_A_explode(agni, ufo);
}

void follow_flame(Rock* owner, Ufo* ufo) {
    if (owner->type == R_TYPE_AGNI) {
        agni_burn(owner, ufo);
        // A flameball burns twice, with a separate luck test each time, while a plain flame burns
        // once. After a kill, the A variant also explodes twice.
        if (ufo->type == UFO_FLAMEBALL) agni_burn(owner, ufo);
    } else if (owner->type == R_TYPE_PHOENIX && is_lucky(owner)) {
        agni_flame_attack(owner, ufo);
    }
}

// The bowmaster relies on luck alone and Hero 4 needs both the flag and the bow. The remaining
// variants continue only while ufoflag is above 0.
void follow_arrow(Rock* owner, Ufo* ufo) {
    if (owner->type == R_TYPE_BOWMASTER) {
        if (is_bowmaster_lucky(owner)) bowmaster_continuous_attack(owner, ufo);
    } else if (owner->type == R_TYPE_HERO4) {
        if (ufo->ufoflag == 1 && owner->eq_type == EQ_HERO4_BOW) hero4_continuous_attack(owner, ufo);
    } else if (ufo->ufoflag > 0) {
        switch (owner->sub_type) {
            case SUB_TYPE_ARCHER_A:
            case SUB_TYPE_ARCHER_B: archer_continuous_attack(owner, ufo); break;
            case SUB_TYPE_SKARCHER_B: skarcher_sub_type_B_continuous_attack(owner, ufo); break;
            case SUB_TYPE_ARROW_TOWER_A: arrow_tower_sub_type_A_continuous_attack(owner, ufo); break;
            default: break;
        }
    }
}

// The three types exclude one another, so one branch at most runs. For the goblin it is just a
// sound.
void follow_throw(Rock* owner, Ufo* ufo) {
    if (owner->type == R_TYPE_GIANT) giant_aoe_attack(owner, ufo);
    if (owner->type == R_TYPE_GOBLIN) play_effect(SOUND_THROWGEM);
    if (owner->type == R_TYPE_NINJA && ufo->ufoflag > 0) ninja_continuous_attack(owner, ufo);
}

// The explosion is certain for a Boreas; the thunder needs the A variant and luck on top.
void follow_ice_storm(Rock* owner, Ufo* ufo) {
    if (owner->type != R_TYPE_BOREAS) return;
    boreas_bigice_explosion_attack(owner, ufo);
    if (owner->sub_type == SUB_TYPE_BOREAS_A && is_lucky(owner)) boreas_sub_type_A_thunder_attack(owner, ufo);
}

void follow_death_plague(Rock* owner, Ufo* ufo) {
    if (owner->type == R_TYPE_MAGIC_DEATH) {
        magic_death_explosion_attack(owner, ufo);
        // Ufo::kill set the flag during this same landing, before the follow-ups began. The
        // explosion above happens with or without a kill.
        if (ufo->killed_flag) magic_death_explode_body(owner, ufo);
    } else if (owner->type == R_TYPE_BOSS7) {
        boss7_explosion_attack(owner, ufo);
        if (ufo->killed_flag) boss7_explode_body(owner, ufo);
    }
}

// An unlucky genie does nothing further, since the second branch is for units of other types.
void follow_blow(Rock* owner, Ufo* ufo) {
    if (owner->type == R_TYPE_GENIE) {
        const bool lucky = owner->sub_type == SUB_TYPE_GENIE_A ? is_genie_sub_type_A_lucky(owner) : is_lucky(owner);
        if (lucky) genie_thunder_attack(owner, ufo);
    } else if (owner->sub_type == SUB_TYPE_DEATH_B && ufo->killed_flag) {
        death_subtype_B_explode_body(owner, ufo);
    }
}

void follow_magic_blow(Rock* owner, Ufo* ufo) {
    // Uses this variant's own luck test, unlike the ice storm, which uses the general one.
    if (owner->sub_type == SUB_TYPE_BOREAS_A && is_boreas_sub_type_A_lucky(owner)) {
        boreas_sub_type_A_thunder_attack(owner, ufo);
    } else if (owner->sub_type == SUB_TYPE_BOWMASTER_B && is_bowmaster_lucky(owner)) {
        bowmaster_continuous_attack(owner, ufo);
    }
}

// The hero and genie variants are tested first and depend on luck, not on ufoflag. For the others,
// a ufoflag of 0 ends the chain.
void follow_lightning(Rock* owner, Ufo* ufo) {
    const int variant = owner->sub_type;
    const bool has_jumps = ufo->ufoflag > 0;
    if (variant == SUB_TYPE_HERO2_A || variant == SUB_TYPE_HERO2_B) {
        if (is_hero2_light_attack_lucky(owner)) hero2_subtype_A_and_B_thunder_jump_attack(owner, ufo);
    } else if (variant == SUB_TYPE_GENIE_B) {
        if (is_lucky(owner)) genie_subtype_B_thunder_jump_attack(owner, ufo);
    } else if (has_jumps && (owner->type == R_TYPE_BOSS6 || owner->type == R_TYPE_THOR)) {
        magic_light_jump_attack(owner, ufo, JUMP_BY_WISDOM);
    } else if (has_jumps && owner->type == R_TYPE_MAGIC_LIGHT) {
        magic_light_jump_attack(owner, ufo, JUMP_AT_RANDOM);
    } else if (has_jumps && variant == SUB_TYPE_UNICORN_B) {
        magic_light_jump_attack_with_range(owner, ufo, JUMP_AT_RANDOM, 2);
    }
}

// Several kinds of unit share a projectile type, so the owner is checked before a skill runs.
// Types not listed set off nothing.
void follow_up(Rock* owner, Ufo* ufo) {
    const auto when = [&](bool condition, void (*skill)(Rock*, Ufo*)) {
        if (condition) skill(owner, ufo);
    };
    switch (ufo->type) {
        case UFO_BIGFIRE: return when(owner->type == R_TYPE_HERO2, hero2_bigfire_explosion_attack);
        case UFO_BIGICE: return follow_ice_storm(owner, ufo);
        case UFO_TOWERICE:
            return when(owner->sub_type == SUB_TYPE_MAGIC_TOWER_A, magic_tower_sub_type_A_explosion_attack);
        case UFO_BLACKBALL: return when(owner->type == R_TYPE_MAGIC_BLACK, magic_black_jump_attack);
        case UFO_ARROW: return follow_arrow(owner, ufo);
        case UFO_ARROW2: return follow_throw(owner, ufo);
        // The type is tested first, so luck is consulted for ice mages alone.
        case UFO_ICEBALL: return when(owner->type == R_TYPE_MAGIC_ICE && is_lucky(owner), magic_ice_jump_attack);
        case UFO_PLAGUE_S: return when(owner->type == R_TYPE_HERO5, hero5_eq_explosion_attack);
        case UFO_PLAGUE_DEATH: return follow_death_plague(owner, ufo);
        case UFO_PLAGUE_VAMPIRE: return when(owner->type == R_TYPE_VAMPIRE, vampire_explosion_attack);
        case UFO_FLAMEBALL:
        case UFO_FLAME: return follow_flame(owner, ufo);
        case UFO_FAKE_PHY: return follow_blow(owner, ufo);
        case UFO_FAKE_PHY2: return when(owner->type == R_TYPE_HERO1, knockback_attack);
        case UFO_FAKE_MAGIC: return follow_magic_blow(owner, ufo);
        case UFO_FAKE_LIGHTNING: return follow_lightning(owner, ufo);
        default: return;
    }
}

}  // namespace

// Uses the projectile's power and not the damage dealt, so a dodge or a strong defence doesn't
// weaken the thunder. It strikes around the aimed cell even if nobody stood there.
void do_eq_effect_thunder(Ufo* ufo, Rock* owner) {
    if (!roll_if_possible(get_hero_eq_thunder_rate(owner))) return;
    light_eq_attack(owner, ufo->dst_col, GRID_ROWS, ufo->dst_col, ufo->dst_row, ufo->power, false);
    play_effect(SOUND_THUNDER);
}

void Ufo::done_effect_callback() {
    // Looked up by id again, because only the id is kept in the projectile; an attacker that can't
    // be found sets off nothing.
    Rock* attacker = getrock_byid(ownerid);
    // The thunder ring's own lightning sets off nothing, or it would never end.
    if (!attacker || type == UFO_FAKE_MAGIC2) return;
    // The equipment's thunder comes before the unit's own follow-up.
    if (may_call_thunder(attacker, type)) do_eq_effect_thunder(this, attacker);
    follow_up(attacker, this);
}

// Chosen by the projectile's magic kind and not by its attacker, so it still runs when the
// attacker is gone.
void Ufo::assist_attack() {
    switch (ufo_magickind) {
        case MAGIC_KIND_NONE: return;
        case MAGIC_KIND_FIRE: return assist_fire(this);
        case MAGIC_KIND_WATER: return assist_water(this);
        case MAGIC_KIND_WIND: return assist_wind(this);
        case MAGIC_KIND_ANY: return assist_any(this);
        case MAGIC_KIND_DEATH: return assist_death(this);
        default: engine::log("Error, assist_attack, magic_kind out of range\n");
    }
}
