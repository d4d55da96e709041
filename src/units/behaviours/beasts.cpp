#include "units/behaviours/beasts.h"

#include <algorithm>

#include "battle/rules/abilities.h"
#include "battle/rules/attack.h"
#include "battle/rules/buffs.h"
#include "battle/rules/rock.h"
#include "battle/rules/stats.h"
#include "battle/rules/turns.h"
#include "data/unit_ids.h"
#include "engine/log.h"
#include "units/behaviours/blocks/luck.h"
#include "units/behaviours/blocks/strikes.h"
#include "units/behaviours/lightning.h"
#include "units/behaviours/shows.h"
#include "units/equipment.h"
#include "units/extra_attributes.h"

namespace {

constexpr auto BESIDE = std::to_array<Cell>({{0, -1}, {0, 1}});
constexpr auto FRIGHTENED = std::to_array<Cell>({{0, -1}, {0, 1}, {1, 0}, {-1, 0}, {1, -1}, {1, 1}, {-1, -1}, {-1, 1}});

bool is_unicorn_sub_type_B_lightning_attack_lucky(const Rock* r) {
    return roll_luck(r, r->lucky + get_sp_lucky(r) + get_extra_lucky(r), {.bonus = -12, .cap = 80, .label = true});
}

void unicorn_sub_type_B_light_attack(const Rock* r, const Rock* target) {
    if (const auto aim = take_aim(r, target, __func__, "srcblk")) {
        light_attack(r, {.from = aim->from, .to = aim->to, .power = count_attack(r), .jumps = 2});
    }
}

void dazzle(const Rock* unicorn, Rock* target, Cell cell) {
    blind_target(target);
    if (unicorn->sub_type != SUB_TYPE_UNICORN_A) return;
    for (const Standing& enemy : enemies_in(unicorn, lay(BESIDE, cell))) {
        if (is_ordinary_unit(enemy.unit)) blind_target(enemy.unit);
    }
}

void frighten_around(const Rock* r, Cell corpse) {
    for (const auto& [enemy, cell] : enemies_in(r, lay(FRIGHTENED, corpse))) {
        if (!can_be_stunned(enemy)) continue;
        clear_turn(enemy);
        show_effect(MLABEL_TYPE_FEAR, enemy->pos_x, enemy->pos_y);
    }
}

int armed_rock_eq_level(const Rock* r, const char* routine) {
    if (!has_input(routine, r)) return 0;
    const bool armed = r->sub_type == SUB_TYPE_ROCKMAN_A && r->eq_type != EQ_NO;
    return armed && r->eq_lv <= EQ_MAX_LEVEL ? r->eq_lv : 0;
}

}  // namespace

void pegasus_attack(Rock* r, Rock* target) {
    const auto to = aim_at(r, target, "dullaron_attack");
    if (!to) return;
    normal_attack_turn_degree(r, target);
    lunge_at(r, *to);
    const bool ranged = target->attack_range > 1;
    if (ranged) show_lucky_label(r);
    launch(r, *to, {.kind = UFO_FAKE_PHY, .power = count_attack(r) * (ranged ? 2 : 1), .sound = true});
}

void unicorn_attack(Rock* r, Rock* target) {
    if (!r || !target) {
        engine::log("Error, unicorn_attack input param is null\n");
        return;
    }
    const auto to = aim_at(r, target, __func__);
    if (!to) return;
    if (r->sub_type == SUB_TYPE_UNICORN_B && is_unicorn_sub_type_B_lightning_attack_lucky(r)) {
        unicorn_sub_type_B_light_attack(r, target);
        return;
    }
    if (is_ordinary_unit(target) && is_lucky(r)) dazzle(r, target, *to);
    plain_strike(r, target);
}

void anubis_sub_type_B_kill_target(Rock* r) {
    if (has_killer(__func__, r) && r->sub_type == SUB_TYPE_ANUBIS_B) stack_attack_buff(r, 30, 900);
}

void dinosaur_sub_type_A_OR_B_kill_target(Rock* r, int col, int row) {
    if (!has_killer(__func__, r)) return;
    if (r->sub_type != SUB_TYPE_DINOSAUR_A && r->sub_type != SUB_TYPE_DINOSAUR_B) return;
    vampire_get_life_after_attack(r, count_str(r) / (r->iskey ? 5 : 2), 0);
    inc_turn(r);
    if (r->sub_type == SUB_TYPE_DINOSAUR_B) frighten_around(r, {row, col});
}

void wolf_sub_type_A_kill_target(Rock* r, int col, int row) {
    if (has_killer(__func__, r) && r->sub_type == SUB_TYPE_WOLF_A && is_lucky(r)) frighten_around(r, {row, col});
}

int get_rockman_sub_type_A_def_from_eq(const Rock* r) { return 2 * armed_rock_eq_level(r, __func__); }

int get_rockman_sub_type_A_crit_rate_from_eq(const Rock* r) { return 9 * armed_rock_eq_level(r, __func__); }
