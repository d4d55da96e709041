/*
 * Launches cures at allies, heals both sides at the start of a round and shows a heart when a
 * worthwhile recruit is present. The mermaid's cures travel as projectiles powered by her attack
 * value, whereas the round heal first counts the healers of each side and then changes life
 * directly. A boss-hit flag runs through each loop that may meet the same boss on more than one
 * cell.
 */
#include "units/behaviours/healers.h"

#include <algorithm>

#include "battle/rules/abilities.h"
#include "battle/rules/attack.h"
#include "battle/rules/grid.h"
#include "battle/rules/percent.h"
#include "battle/rules/rock.h"
#include "battle/rules/stats.h"
#include "battle/rules/unit_kinds.h"
#include "campaign/regions.h"
#include "data/unit_ids.h"
#include "units/behaviours/blocks/strikes.h"
#include "units/behaviours/shows.h"

namespace {

constexpr int ROUND_HEAL_PERCENT = 22;

bool heals_its_side(const Rock* r) { return r->type == R_TYPE_FAIRY || r->sub_type == SUB_TYPE_PRIEST_B; }

bool is_worth_recruiting(const Rock* r) {
    return r->owner == OWNER_COMPUTER && if_has_sp(r) && r->sub_type == SUB_TYPE_NONE && r->level <= MAX_PLAYER_LEVEL &&
           r->type_ev <= EV_S && is_ordinary_unit(r) && r->type != R_TYPE_GOBLIN;
}

void fakepray_cure_if_exist_by_meraid(const Rock* r, Cell cell, int power, BossHitFlag& boss_hit) {
    const Rock* ally = ally_to_cure(r, cell, boss_hit);
    if (ally && is_wounded(ally)) launch(r, cell, {.kind = UFO_FAKE_PRAY, .power = power});
}

}  // namespace

void priest_attack(Rock* r, Rock* target) {
    if (const auto to = aim_at(r, target, __func__)) launch_in_place(r, *to, spell_of(r, UFO_HOLYLIGHT));
}

void mermaid_attack(Rock* r, Rock* target) {
    const auto aim = take_aim(r, target, __func__, "itself");
    if (!aim) return;
    const int power = count_attack(r);
    // At full life she still shows the light on her own cell, but it heals nothing.
    launch_in_place(r, aim->from,
                    {.kind = UFO_BIGCURELIGHT, .power = power, .sound = true, .show_only = !is_wounded(r)});
    BossHitFlag boss_hit;
    // One flag is shared by all the neighbouring cells, so a boss that covers several of them is
    // not cured once for each.
    for (Cell cell : lay(NEIGHBOURS, aim->from)) fakepray_cure_if_exist_by_meraid(r, cell, power, boss_hit);
}

void fairy_attack(Rock* r, Rock* target) {
    if (r->sub_type == SUB_TYPE_FAIRY_A) {
        shoot(r, target, spell_of(r, UFO_FAIRYBALL), "sub_type_fairy_A_attack");
    } else {
        plain_strike(r, target);
    }
}

void do_newturn_extra_life_recover() {
    const auto units = units_on_grid();
    std::array<int, 2> healers{};
    // The count must be complete before any healing starts, since each unit's share depends on all
    // healers of its side.
    for (const auto& [unit, cell] : units) healers[unit->owner] += heals_its_side(unit);
    if (healers[OWNER_PLAYER] == 0 && healers[OWNER_COMPUTER] == 0) return;

    BossHitFlag boss_healed;
    for (const auto& [unit, cell] : units) {
        if (!boss_healed.admits(unit)) continue;
        const int max_life = count_str(unit);
        // Healers add up: two of them give 44 percent, so a unit with a maximum of 200 is due 88.
        // Five would give 110 percent, and the line below holds life at the maximum.
        rock_recover_life(unit, percent_of(max_life, healers[unit->owner] * ROUND_HEAL_PERCENT), max_life);
        unit->life = std::min(unit->life, max_life);
    }
}

void fairy_detect_enemies_with_skill() {
    if (g_cur_region == ACT_REGION_TOWER) return;
    // One candidate is enough, as the search stops at the first match.
    if (std::ranges::any_of(units_on_grid(), is_worth_recruiting, &Standing::unit)) {
        love_show(getrock_by_type_and_owner(R_TYPE_FAIRY, OWNER_PLAYER));
    }
}
