#pragma once

#include <array>
#include <cstdint>

#include "battle/rules/abilities.h"
#include "battle/rules/buffs.h"
#include "battle/rules/unit_state.h"
#include "data/unit_ids.h"
#include "engine/sprite.h"

struct _save_rock;

// The id of the next new unit.
extern int g_id_count;

// A unit of either side. It lives until del(); the card slot, the grid and the focus only point to it.
// The fields hold base values: the rules read the final ones through battle/rules/stats.h.
class Rock final : public engine::Sprite {
public:
    // A negative type makes a player unit, a positive one a computer unit. A player unit joins the card slot, and
    // a unit with CARD_STAT_INBATTLE takes block (row, col). When that block is taken, a player unit stands next
    // to the army or else stays in camp. Null when there was no room for the unit anywhere.
    static Rock* spawn(int signed_type, int level, int mov_policy, int row, int col, int card_stat);
    // The same for a saved unit; nothing is rolled.
    static Rock* restore(const _save_rock& record);

    // Enters the unit on the grid and the battlefield. It does not move it: see stand_at.
    bool add_to_battle(int row, int col);
    // A player unit stays in the card slot; a computer unit is deleted.
    void remove_from_battle();
    void del();
    // Puts pos_x, pos_y and the picture on the centre of a block. The grid is not told.
    void stand_at(int row, int col);

    bool is_player() const { return owner == OWNER_PLAYER; }
    bool is_computer() const { return owner == OWNER_COMPUTER; }
    bool is_boss_or_key() const { return is_boss || iskey; }
    bool is(int unit_type, int variant) const { return type == unit_type && sub_type == variant; }

    // Rerolls a level-1 unit from the upper part of each range; `floor` is 1, 3 or 4 fifths of the way up.
    void reset_base_attribute(int floor);
    void set_attributes_record();
    void set_eq_success_need_time();
    void set_iskey(bool key);
    void do_level_up(bool no_label);
    // Turns the stored experience into levels.
    void update_level();
    void init_buffs();

    // Switches between ROCK_STAT_IDLE and ROCK_STAT_ATTACK; the latter launches the attack on `target`.
    bool rock_stat_go(int src_stat, int dst_stat, const char* note, Rock* target);
    void update(float dt) override;

    // The touch area, in the unit's own coordinates.
    engine::Rect rect() const;
    bool containsTouchLocation(const engine::Touch& touch) const;

    // Drawing and touch are defined in battle/view.
    void draw(engine::Canvas& canvas) override;
    void onEnter() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void touch_end();
    void touch_end2(float touch_x, float touch_y);

    int id = 0;
    int owner = OWNER_PLAYER;
    int type = R_TYPE_NONE;
    int sub_type = SUB_TYPE_NONE;
    int type_ev = EV_D;
    int army_type = 0;
    int attack_type = 0;
    int mov_policy = MOV_POLICY_NONE;
    int card_stat = CARD_STAT_SLOT;
    bool is_boss = false;
    bool iskey = false;
    bool is_unique = false;
    bool bought_flg = false;  // Recruited from the enemy.

    // The centre of the unit's block, or of a boss's root block. Animations move only the picture.
    float pos_x = 0;
    float pos_y = 0;
    float size = 0;

    int str = 0;  // Maximum life.
    int att = 0;
    int def = 0;
    int attack_range = 0;
    int intel = 0;
    int speed = 0;
    int crit = 0;
    int lucky = 0;
    int recover_div = 0;  // Regains 1 / recover_div of its life each round; nothing at 0.
    int str_ev = EV_D;
    int att_ev = EV_D;
    int def_ev = EV_D;
    int int_ev = EV_D;
    int speed_ev = EV_D;
    int crit_ev = EV_D;
    // Masked copies of the type and the level-1 attributes, by which a tampered save is recognised.
    std::array<std::int32_t, 10> attri_record{};

    int sp_type = SP_NONE;
    int sp_rnd_times = 0;
    int extra_attribute_id = 0;
    int extra_attribute_value = 0;
    int extra_attr_rnd_times = 0;

    int eq_type = 0;
    int eq_lv = 0;
    int eq_fail_times = 0;
    // For each equipment level, the attempt that will succeed. Rolled at birth, so reloading does not help.
    std::array<std::int8_t, 12> eq_success_need_time{};

    int life = 0;
    int level = 0;
    float exp = 0;
    int price = 0;
    int hit_exp_times = 0;  // Hits on this unit that have given experience.

    int turn = 0;  // Actions left in this round.
    bool ai_moved = false;
    bool special_target_flg = false;
    int rock_stat = ROCK_STAT_IDLE;
    float attack_time = 0;
    std::array<BuffSlot, MAX_BUFFS> buffs{};
    int bufs_cur_num = 0;

    bool dragging = false;
    float turn_degree = 0;  // Clockwise, toward the target.

private:
    Rock(int new_id, int signed_type, int start_level, int policy, int start_card_stat);
    explicit Rock(const _save_rock& record);

    void roll_attributes();
    // Files the new unit, or releases it and gives null.
    Rock* create(int row, int col);
    bool take_place(int row, int col);

    void update_rock(float dt);
    bool stat_goto_attack(Rock* target);
    void attack_action_begin();
};
