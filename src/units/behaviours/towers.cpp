/*
 * Runs the buildings: walls and the magic tower roll to block a hit, and the towers shoot. An
 * arrow tower can follow its arrow with another when the first lands. The magic tower either casts
 * ice, whose landing strikes the neighbouring cells, or sends out lightning. The ice shot and its
 * explosion share one BossHitFlag, which the shot must start before the explosion uses it.
 */
#include "units/behaviours/towers.h"

#include "battle/rules/attack.h"
#include "battle/rules/rock.h"
#include "battle/rules/stats.h"
#include "data/unit_ids.h"
#include "engine/log.h"
#include "shell/ui/random.h"
#include "shell/ui/sound.h"
#include "units/behaviours/blocks/strikes.h"
#include "units/behaviours/lightning.h"

namespace {

struct BlockChance {
    int attack = 0;
    int assist = 0;
};

constexpr BlockChance WARD_WALL{.attack = 35, .assist = 50};
constexpr BlockChance BIG_WARD_WALL{.attack = 60, .assist = 90};
constexpr BlockChance CRYSTAL_TOWER{.attack = 75, .assist = 90};

BossHitFlag magic_tower_boss_hit;

bool roll_block(BlockChance chance, const Rock* attacker, const Ufo* ufo) {
    // Hits that is_element_hit recognises use the assist chance, the rest the attack chance: for
    // WARD_WALL that is 50 percent against 35.
    return roll_percent(is_element_hit(ufo, attacker) ? chance.assist : chance.attack);
}

void magic_tower_sub_type_A_attack(const Rock* r, const Rock* target) {
    if (shoot(r, target, spell_of(r, UFO_TOWERICE, MAGIC_KIND_WATER), __func__)) magic_tower_boss_hit.start(target);
}

}  // namespace

// A wall only stands in the way.
void wall_attack(Rock*, Rock*) {}

// Walls of other sub types block nothing and make no roll.
bool is_wall_sub_type_block_attack(Rock* wall, Rock* attacker, Ufo* ufo) {
    if (wall->sub_type == SUB_TYPE_WALL_A) return roll_block(WARD_WALL, attacker, ufo);
    return wall->sub_type == SUB_TYPE_WALL_B && roll_block(BIG_WARD_WALL, attacker, ufo);
}

Rock* arrow_tower_choose_target(Rock* r) {
    if (r->type != R_TYPE_ARROW_TOWER) return nullptr;
    // The intel is drawn at random for every choice, not taken from the tower.
    return choose_target_within(r, count_attack_range(r), RANDOMX(0, 100), r->sub_type == SUB_TYPE_ARROW_TOWER_B);
}

void arrow_tower_attack(Rock* r, Rock* target) {
    const auto aim = take_aim(r, target, __func__, "rblk");
    if (!aim) return;
    turn_to(r, target);
    if (r->sub_type == SUB_TYPE_ARROW_TOWER_B && aim->to.row == aim->from.row) {
        // Along its own row, type B deals twice its attack, so 40 becomes 80. To any other row it
        // sends one ordinary arrow.
        line_shot(r, *aim, 2 * count_attack(r), __func__);
    } else {
        // Only type A's arrow carries the order for a possible second shot.
        launch(r, aim->to, arrow_of(r, r->sub_type == SUB_TYPE_ARROW_TOWER_A ? SHOTS_ONE_IF_LUCKY : SHOTS_NONE));
    }
}

void arrow_tower_sub_type_A_continuous_attack(Rock* r, Ufo* landed) {
    if (const auto next = next_chained_shot(r, landed, SHOTS_ONE_IF_LUCKY, __func__)) {
        // The follow-up arrow is built without next->owed, so the count of owed shots is not
        // handed on as it is in Hanzo's chain.
        turn_and_shoot(r, next->target, arrow_of(r), "arrow_tower_sub_type_A_attack_without_continue");
    }
}

void magic_tower_attack(Rock* r, Rock* target) {
    if (!r || !target) {
        engine::log("Error,magic_tower_attack, input param is null\n");
    } else if (r->sub_type == SUB_TYPE_MAGIC_TOWER_A) {
        magic_tower_sub_type_A_attack(r, target);
    } else if (const auto aim = take_aim(r, target, "thor_attack", "srcblk")) {
        forked_lightning(r, target, silent_lightning(r, *aim), r->attack_range, "thor_attack", light_s_attack);
        // The lightning is built silent and its sound is played here, once for the whole fork.
        play_effect(SOUND_LIGHTNING_S);
    }
}

void magic_tower_sub_type_A_explosion_attack(Rock* r, Ufo* landed) {
    if (!has_input(__func__, r, landed)) return;
    // Full attack on each neighbouring enemy, with the flag that magic_tower_sub_type_A_attack
    // started on the target.
    hit_area(r, lay(NEIGHBOURS, landing_cell(landed)),
             {.kind = UFO_FAKE_MAGIC, .power = count_attack(r), .assist = MAGIC_KIND_WATER}, magic_tower_boss_hit);
}

bool is_magic_tower_sub_type_B_block_attack(Rock* tower, Rock* attacker, Ufo* ufo) {
    return tower->sub_type == SUB_TYPE_MAGIC_TOWER_B && roll_block(CRYSTAL_TOWER, attacker, ufo);
}
