/*
 * Gives three elemental units their own attacks and lets them add a bonus cast when a spell lands.
 * Each assist entry point hands its magic kind to one shared routine, which walks the possible
 * assistants of the landed projectile and matches them against a table of type, kind and cast. A
 * match still has to win a luck roll before its cast goes out at the unit on the landing cell.
 */
#include "units/behaviours/elements.h"

#include "battle/rules/buffs.h"
#include "battle/rules/rock.h"
#include "battle/rules/stats.h"
#include "data/unit_ids.h"
#include "shell/ui/sound.h"
#include "units/behaviours/blocks/luck.h"
#include "units/behaviours/blocks/strikes.h"
#include "units/behaviours/lightning.h"

namespace {

// No cast calls for an assist itself, so one assist never sets off another.

void flareon_cast_magic(const Rock* r, const Rock* struck) {
    Shot bolt = spell_of(r, UFO_FIRE_S);
    if (r->sub_type == SUB_TYPE_FLAREON_A) bolt.power += bolt.power / 4;
    shoot(r, struck, bolt, __func__);
}

void vaporeon_cast_magic(const Rock* r, const Rock* struck) {
    Shot ice = spell_of(r, UFO_ICEBALL_S);
    if (r->sub_type == SUB_TYPE_VAPOREON_A) ice.power += ice.power / 5;
    shoot(r, struck, ice, __func__);
}

void wind_cast_magic(const Rock* r, const Rock* struck) {
    const auto aim = take_aim(r, struck, __func__, "srcblk");
    if (!aim) return;
    // The bolt itself is silent, so its sound is played separately. Both come after the aim check,
    // so a failed aim makes no noise.
    light_s_attack(r, silent_lightning(r, *aim));
    play_effect(SOUND_LIGHTNING_S);
}

struct Element {
    RockType type;
    MagicKind assists;
    void (*cast)(const Rock* r, const Rock* struck);
};

constexpr std::array ELEMENTS{
    Element{R_TYPE_FLAREON, MAGIC_KIND_FIRE, flareon_cast_magic},
    Element{R_TYPE_VAPOREON, MAGIC_KIND_WATER, vaporeon_cast_magic},
    Element{R_TYPE_WIND, MAGIC_KIND_WIND, wind_cast_magic},
};

bool is_element_lucky(const Rock* r) {
    // The buff takes a share off the rate, not points: a rate of 40 with a buff of 25 loses 40 *
    // 25 / 100 = 10 and rolls at 30.
    const int rate = count_lucky_rate(r);
    return roll_luck(r, rate - rate * get_buffs_element_declucky_rate(r) / 100, {.label = true});
}

void assist(const Ufo* landed, MagicKind kind) {
    const Rock* struck = unit_at(landing_cell(landed));
    for (const Rock* ally : possible_assistants(landed)) {
        for (const Element& element : ELEMENTS) {
            // With MAGIC_KIND_ANY the unit's type alone decides, and it still answers with its own
            // cast.
            const bool answers = ally->type == element.type && (kind == element.assists || kind == MAGIC_KIND_ANY);
            if (answers && is_element_lucky(ally)) element.cast(ally, struck);
        }
    }
}

void vaporeon_normal_attack(Rock* r, Rock* target) {
    Shot blow = spell_of(r, UFO_FAKE_MAGIC);
    // The bonus comes on top of the base, so 100 becomes 370, not 270.
    if (r->sub_type == SUB_TYPE_VAPOREON_B) blow.power += blow.power * 270 / 100;
    strike_with(r, target, blow, __func__);
}

}  // namespace

void flareon_attack(Rock* r, Rock* target) { plain_strike(r, target); }
void wind_attack(Rock* r, Rock* target) { plain_strike(r, target); }
void vaporeon_attack(Rock* r, Rock* target) { vaporeon_normal_attack(r, target); }

void assist_fire(Ufo* landed) { assist(landed, MAGIC_KIND_FIRE); }

void assist_water(Ufo* landed) { assist(landed, MAGIC_KIND_WATER); }

void assist_wind(Ufo* landed) { assist(landed, MAGIC_KIND_WIND); }

void assist_any(Ufo* landed) { assist(landed, MAGIC_KIND_ANY); }
