// A unit's life cycle: birth, taking its place, and leaving.

#include "battle/rules/rock.h"

#include <algorithm>
#include <cstdlib>

#include "battle/rules/focus.h"
#include "battle/rules/grid.h"
#include "battle/rules/roster.h"
#include "battle/rules/stats.h"
#include "battle/rules/turns.h"
#include "battle/rules/unit_kinds.h"
#include "battle/rules/unit_prices.h"
#include "battle/view/battle_cues.h"
#include "battle/view/unit_motion.h"
#include "engine/log.h"
#include "services/storage/save_records.h"
#include "units/unit_types.h"

// The id for the next spawned unit. set_new_game_stat sets it again when a game is loaded or
// started.
int g_id_count = 1;

namespace {

// Computer units come in here, outside the view, and so need no fade.
constexpr int ENTRY_COL = GRID_COLS - 1;

// Must pass before a constructor runs, because r_info is indexed by the type. The range test comes
// first for the same reason.
bool check_unit_type(int type) {
    if (!is_valid_rock_type(type)) {
        engine::log("Rock type out of range!");
        return false;
    }
    if (r_info[type].size == 0) {
        engine::log("Error! rock type %d size is zero!,maybe forget to call INIT_ROLE()\n", type);
        return false;
    }
    return true;
}

}  // namespace

// The sign of the type chooses the side: positive is the computer's, zero or negative the
// player's. Returns null for a bad type or when create cannot file the unit. The id is taken
// before the test, so a refused spawn still uses one up.
Rock* Rock::spawn(int signed_type, int level, int mov_policy, int row, int col, int card_stat) {
    const int id = g_id_count++;
    if (!check_unit_type(std::abs(signed_type))) return nullptr;
    return (new Rock(id, signed_type, level, mov_policy, card_stat))->create(row, col);
}

// The unit keeps its saved id and g_id_count is left alone. In the record blky is the row and blkx
// the column.
Rock* Rock::restore(const _save_rock& record) {
    if (!check_unit_type(record.type)) return nullptr;
    return (new Rock(record))->create(record.blky, record.blkx);
}

Rock::Rock(int new_id, int signed_type, int start_level, int policy, int start_card_stat)
    : id(new_id),
      owner(signed_type > 0 ? OWNER_COMPUTER : OWNER_PLAYER),
      type(std::abs(signed_type)),
      mov_policy(get_is_building(type) ? MOV_POLICY_NONE : policy),
      card_stat(start_card_stat),
      is_boss(get_is_boss(type)),
      level(1) {
    // Copies the fixed traits of the type first, since the random draws and the level-ups further
    // down build on a filled unit.
    const ROLE_INFO& role = r_info[type];
    type_ev = role.type_ev;
    size = static_cast<float>(role.size);
    attack_range = role.attack_range;
    army_type = role.army_type;
    attack_type = role.attack_type;
    lucky = role.lucky;
    recover_div = role.recover_div;

    // These four draw random numbers, so a seeded battle depends on their order.
    set_eq_success_need_time();
    reset_turn(this);
    roll_attributes();
    sp_type = get_sp_type(type);

    // Life and price are first set for level 1, after the attributes are rolled. The loop then
    // climbs from there: a start level of 5 means four level-ups, and 1 or less means none.
    set_attributes_record();
    life = count_str(this);
    price = count_price(this);
    for (int next_level = 2; next_level <= start_level; ++next_level) do_level_up(true);
}

// Copies the saved values and draws no random numbers, so a loaded unit does not change. Only
// is_boss is worked out again from the type.
Rock::Rock(const _save_rock& record)
    : id(record.id),
      owner(record.owner),
      type(record.type),
      sub_type(record.sub_type),
      type_ev(record.type_ev),
      army_type(record.army_type),
      attack_type(record.attack_type),
      mov_policy(record.mov_policy),
      card_stat(record.card_stat),
      is_boss(get_is_boss(record.type)),
      iskey(record.iskey != 0),
      is_unique(record.is_unique != 0),
      size(static_cast<float>(record.size)),
      str(record.str),
      att(record.att),
      def(record.def),
      attack_range(record.attack_range),
      intel(record.intel),
      speed(record.speed),
      crit(record.crit),
      lucky(record.lucky),
      recover_div(record.recover_div),
      str_ev(record.str_ev),
      att_ev(record.att_ev),
      def_ev(record.def_ev),
      int_ev(record.int_ev),
      speed_ev(record.speed_ev),
      crit_ev(record.crit_ev),
      attri_record(record.attri_record),
      sp_type(record.sp_type),
      sp_rnd_times(record.sp_rnd_times),
      extra_attribute_id(record.extra_attribute_id),
      extra_attribute_value(record.extra_attribute_value),
      extra_attr_rnd_times(record.extra_attr_rnd_times),
      eq_type(record.eq_type),
      eq_lv(record.eq_lv),
      eq_fail_times(record.eq_fail_times),
      eq_success_need_time(record.eq_success_need_time),
      life(record.life),
      level(record.level),
      exp(static_cast<float>(record.exp)),
      price(record.price),
      hit_exp_times(record.hit_exp_times),
      turn(record.turn) {}

// A unit must be filed somewhere to live. A computer unit needs a place in battle, while a player
// unit needs a card slot and may wait there. Otherwise the unit is released and null returned, so
// callers must use the result and not the old pointer.
Rock* Rock::create(int row, int col) {
    set_anchor(0, 0);
    stand_at(row, col);

    bool filed = false;
    // Tested before the grid is touched, so a second boss never takes blocks.
    if (is_boss && check_boss()) {
        engine::log("Error,fail to new a boss. one boss has exist on the screen\n");
    } else if (is_computer()) {
        filed = card_stat == CARD_STAT_INBATTLE && take_place(row, col);
    } else if (add_card_to_slot(this)) {
        filed = true;
        if (card_stat == CARD_STAT_INBATTLE && !take_place(row, col)) {
            // When the wanted block is refused, a free one near the queue is tried. If that fails
            // too, the card falls back to the slot and the call still succeeds.
            const ScreenBlock* spare = get_free_space_near_queue();
            if (!spare || !take_place(spare->row, spare->col)) card_stat = CARD_STAT_SLOT;
        }
    }
    if (filed) return this;
    release();
    return nullptr;
}

// The position changes only after the grid accepts the unit, so a refused unit stays where it was.
bool Rock::take_place(int row, int col) {
    if (!add_to_battle(row, col)) return false;
    stand_at(row, col);
    if (col < ENTRY_COL) fade_unit_in(*this);
    return true;
}

// The grid decides first, so a unit that it refuses is never shown.
bool Rock::add_to_battle(int row, int col) {
    if (!blks.add_rock(row, col, this)) {
        engine::log("Error Rock::add_to_battle fail to add rock\n");
        return false;
    }
    show_unit_on_stage(*this);
    return true;
}

void Rock::stand_at(int row, int col) {
    pos_x = block2pos_x(col);
    pos_y = block2pos_y(row);
    set_position(pos_x, pos_y);
}

// For a computer unit this is the end, and its pointer must not be used afterwards. A player unit
// leaves the grid and loses its buffs but keeps its card slot. It may also stay the focus, with
// the marker hidden.
void Rock::remove_from_battle() {
    if (is_computer()) {
        del();
        return;
    }
    blk_rm_rock(this);
    rock_rm_all_buffs(this);
    take_unit_off_stage(*this);
    if (this == focus_rock) {
        set_focus_marker_visible(false);
        engine::log("just remove from battle ,but do not change focus_rock to null\n");
    }
}

// Takes the unit out of the grid, the slots, the stage and the focus before the release, which
// must come last because the object may be gone after it.
void Rock::del() {
    rock_rm_all_buffs(this);
    blk_rm_rock(this);
    if (is_player()) rm_card_from_slot(this);
    take_unit_off_stage(*this);
    if (this == focus_rock) set_focus(nullptr);
    release();
}

// A negative time step counts as zero, so time cannot run backwards for a unit.
void Rock::update(float dt) { update_rock(std::max(dt, 0.0f)); }

// Starts half a block before the anchor on both axes and extends by the full size, so a large
// unit's touch area grows from its root block instead of being centred on it.
engine::Rect Rock::rect() const { return {{-BLOCK_SIZE / 2, -BLOCK_SIZE / 2}, {size, size}}; }

bool Rock::containsTouchLocation(const engine::Touch& touch) const {
    return rect().contains(to_local_from_anchor(touch.location));
}
