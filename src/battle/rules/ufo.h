#pragma once

#include <cstdint>
#include <memory>

class Rock;
class UfoLook;

// 18 and 28 are not kinds.
enum UfoType : int {
    UFO_FIRE = 0,
    UFO_BIGFIRE,
    UFO_BIGICE,
    UFO_TOWERICE,
    UFO_FIRE_S,
    UFO_FIRE_S2,
    UFO_ICEBALL_S,
    UFO_FAIRYBALL,
    UFO_DRAGONFIRE,
    UFO_DRAGONICE,
    UFO_BLACKBALL,
    UFO_BLACKBALL_SUB,
    UFO_ARROW,
    UFO_ARROW2,
    UFO_ICEBALL,
    UFO_PLAGUE_S,
    UFO_PLAGUE_DEATH,
    UFO_PLAGUE_VAMPIRE,
    UFO_BIGCURELIGHT = 19,
    UFO_EXPLOSION,
    UFO_EXPLOSION2,
    UFO_EXPLOSION3,
    UFO_EXPLOSION4,
    UFO_HOLYLIGHT,
    UFO_GUINEVERECAST,
    UFO_FLAMEBALL,
    UFO_FLAME,
    // The fake kinds are never drawn: their flight is only a timer.
    UFO_FAKE_PHY = 29,
    UFO_FAKE_PHY2,
    UFO_FAKE_MAGIC,
    UFO_FAKE_LIGHTNING,
    UFO_FAKE_MAGIC2,
    UFO_FAKE_PRAY,
    UFO_FAKE_PRAY2,
    UFO_TYPE_COUNT
};

// Which units may assist once the projectile has landed.
enum MagicKind : int {
    MAGIC_KIND_NONE = 0,
    MAGIC_KIND_FIRE,
    MAGIC_KIND_WATER,
    MAGIC_KIND_WIND,
    MAGIC_KIND_ANY,
    MAGIC_KIND_DEATH
};

// A projectile: one hit or heal on its way to a block. Whoever stands there on arrival takes it.
class Ufo {
public:
    // Never null, and owned by the list `uforoot`. Note the order, column first. A `movtime` of 0 keeps the kind's
    // own flight time. Only a show-only projectile may usefully aim off the grid.
    static Ufo* launch(int type, float start_x, float start_y, int ownerid, int dst_col, int dst_row, int power,
                       int owner, bool play_sound, float movtime = 0);
    // The same, from where the attacker stands.
    static Ufo* launch(int type, const Rock* attacker, int dst_col, int dst_row, int power, bool play_sound,
                       float movtime = 0);

    Ufo(const Ufo&) = delete;
    Ufo& operator=(const Ufo&) = delete;
    ~Ufo();

    // Flies on, and resolves the hit once the flight time is over.
    void do_effect(float dt);

    void set_exp_rate(float rate) { exp_rate = rate; }
    void set_movtime(float seconds) { movtime = seconds; }
    void set_if_just_show(bool just_show) { if_just_show = just_show; }
    void set_repeat_time(int times) { repeat_time = times; }
    void set_ufoflag(int flag) { ufoflag = flag; }
    void set_ufoflag2(int flag) { ufoflag2 = flag; }
    void set_ufo_owner_type_flg(int unit_type) { ufo_owner_type_flg = unit_type; }
    void set_ufo_magickind(int kind) { ufo_magickind = kind; }
    int get_repeat_time() const { return repeat_time; }
    int get_ufoflag() const { return ufoflag; }
    int get_ufoflag2() const { return ufoflag2; }
    int get_ufo_owner_type_flg() const { return ufo_owner_type_flg; }

    Ufo* next = nullptr;
    std::uint64_t ufoid = 0;
    int type = UFO_FAKE_PHY;
    int attack_type = 0;
    int power = 0;
    int ownerid = 0;   // The launching unit, which may be gone by the time of arrival.
    int owner = 0;     // Its side.
    int dst_side = 0;  // The side that the projectile affects.
    int dst_col = 0;
    int dst_row = 0;
    float start_x = 0;
    float start_y = 0;
    float movtime = 0;
    float fly_time = 0;
    float exp_rate = 1;
    bool play_sound = false;
    bool if_just_show = false;  // No hit and no follow-ups.
    int repeat_time = 0;        // Further hits on the same block; UFO_FAKE_PHY and UFO_FAKE_MAGIC only.
    int ufoflag = 0;            // What the two flags mean is up to the launching type.
    int ufoflag2 = 0;
    int ufo_owner_type_flg = 0;
    int ufo_magickind = MAGIC_KIND_NONE;

    // What happened on arrival, for the follow-ups.
    bool effect_done = false;
    bool miss_flag = false;
    bool critical_flag = false;
    bool killed_flag = false;
    int dst_max_life = 0;

    std::unique_ptr<UfoLook> look;  // Null when nothing is drawn.

private:
    Ufo();
    // Fills in what follows from the kind, and sets off.
    void init_ufo();
    void play(int sound) const;

    void hit(Rock* attacker, Rock* target);
    void settle_damage(Rock* attacker, Rock* target, int amount);
    void kill(Rock* attacker, Rock* target);

    void reborn_callback(Rock* target, int max_life);
    void dead_callback(Rock* attacker);
    void harm_callback(Rock* attacker, Rock* target);
    void dst_buffs_callback(int kind, Rock* attacker, Rock* target);
    void dst_pray_buffs_and_effect_callback(int kind, Rock* attacker, Rock* target);
    void done_effect_callback();
    void assist_attack();
};

// The live projectiles, newest first; null exactly when nothing is in flight.
extern Ufo* uforoot;

bool is_fakeufo(const Ufo* ufo);
// The cast with which an element assists a mage.
bool is_element_hit(const Ufo* ufo, const Rock* owner);
// Hits of equal flight time land in reverse order of launch. What is launched meanwhile starts with the next frame.
void map_ufos_stat_update(float dt);
void map_del_ufo(Ufo* ufo);
void dump_ufo_list();
