// Launching projectiles and keeping the list of those in flight.

#include "battle/rules/ufo.h"

#include "battle/rules/grid.h"
#include "battle/rules/rock.h"
#include "battle/view/ufo_look.h"
#include "engine/log.h"
#include "shell/ui/sound.h"

Ufo* uforoot = nullptr;

namespace {

// Passed as the flight time of a repeat, so these replace the shorter 0.1 seconds that
// `flight_seconds_of` gives the two repeating kinds.
constexpr float REPEAT_SECONDS = 0.23f;
constexpr float NINJA_REPEAT_SECONDS = 0.15f;

std::uint64_t next_ufoid = 1;

// The ranges leave out the two gaps in UfoType. A kind added inside one of them must be let in
// here, or `init_ufo` rejects it.
bool is_ufo_type(int type) {
    return (type >= UFO_FIRE && type <= UFO_PLAGUE_VAMPIRE) || (type >= UFO_BIGCURELIGHT && type <= UFO_FLAME) ||
           (type >= UFO_FAKE_PHY && type < UFO_TYPE_COUNT);
}

// A new kind counts as magic unless it is listed. The answer also settles the affected side in
// `init_ufo`.
AttackType attack_type_of(int type) {
    switch (type) {
        case UFO_ARROW:
        case UFO_ARROW2:
        case UFO_FAKE_PHY:
        case UFO_FAKE_PHY2: return ATTACK_TYPE_PHY;
        case UFO_BIGCURELIGHT:
        case UFO_HOLYLIGHT:
        case UFO_GUINEVERECAST:
        case UFO_FAKE_PRAY:
        case UFO_FAKE_PRAY2: return ATTACK_TYPE_PRAY;
        default: return ATTACK_TYPE_MAGIC;
    }
}

float flight_seconds_of(int type) {
    switch (type) {
        case UFO_FAKE_PHY:
        case UFO_FAKE_PHY2:
        case UFO_FAKE_MAGIC: return 0.1f;
        case UFO_FIRE_S2:
        case UFO_ARROW:
        case UFO_ARROW2:
        case UFO_FLAME: return 0.21f;
        case UFO_FAKE_PRAY2: return 0.3f;
        default: return 0.25f;
    }
}

// Launches the next hit of a series with one repeat less. A first hit with `repeat_time` 2 is
// followed by hits carrying 1 and 0, three in all. The series ends early when the target block is
// empty by then.
void launch_repeat(const Ufo& spent) {
    if (spent.repeat_time <= 0 || (spent.type != UFO_FAKE_PHY && spent.type != UFO_FAKE_MAGIC)) return;
    if (!getrock(spent.dst_row, spent.dst_col)) return;
    const bool by_ninja = spent.ufo_owner_type_flg == R_TYPE_NINJA;
    Ufo* repeat =
        Ufo::launch(spent.type, spent.start_x, spent.start_y, spent.ownerid, spent.dst_col, spent.dst_row, spent.power,
                    spent.owner, spent.play_sound, by_ninja ? NINJA_REPEAT_SECONDS : REPEAT_SECONDS);
    repeat->set_repeat_time(spent.repeat_time - 1);
    repeat->set_ufo_magickind(spent.ufo_magickind);
    // Passed on so that the following repeat also uses the ninja's shorter interval.
    if (by_ninja) repeat->set_ufo_owner_type_flg(R_TYPE_NINJA);
}

// A drawn projectile stays after its hit until its particles have died away.
bool is_spent(const Ufo& ufo) { return ufo.look ? ufo.look->has_faded() : ufo.effect_done; }

}  // namespace

// Construction alone links the projectile in at the head of the list. `next` must take the old
// head before `uforoot` is overwritten.
Ufo::Ufo() : next(uforoot), ufoid(next_ufoid++) { uforoot = this; }
// Defined here because deleting `look` needs the full UfoLook type, which the header only
// declares. It does not unlink the projectile; `map_del_ufo` does that first.
Ufo::~Ufo() = default;

Ufo* Ufo::launch(int type, float start_x, float start_y, int ownerid, int dst_col, int dst_row, int power, int owner,
                 bool play_sound, float movtime) {
    Ufo* ufo = new Ufo;
    ufo->type = type;
    ufo->power = power;
    ufo->ownerid = ownerid;
    ufo->owner = owner;
    ufo->dst_col = dst_col;
    ufo->dst_row = dst_row;
    ufo->start_x = start_x;
    ufo->start_y = start_y;
    ufo->movtime = movtime;
    ufo->play_sound = play_sound;
    // Must come after the assignments above, since it reads the type, the side, the flight time
    // and the sound switch.
    ufo->init_ufo();
    return ufo;
}

// The attacker must not be null. Its position, id and side are copied and no pointer is kept, so
// the projectile can outlive it.
Ufo* Ufo::launch(int type, const Rock* attacker, int dst_col, int dst_row, int power, bool play_sound, float movtime) {
    return launch(type, attacker->pos_x, attacker->pos_y, attacker->id, dst_col, dst_row, power, attacker->owner,
                  play_sound, movtime);
}

void Ufo::init_ufo() {
    if (!is_ufo_type(type)) {
        engine::log("Ufo error:unknow type %d\n", type);
        effect_done = true;  // The next update drops it.
        return;
    }
    attack_type = attack_type_of(type);
    // Prayers affect the launcher's own side, the rest the other one: an arrow from OWNER_COMPUTER
    // is meant for OWNER_PLAYER.
    dst_side = attack_type == ATTACK_TYPE_PRAY ? owner : opponent_of(owner);
    if (movtime <= 0) movtime = flight_seconds_of(type);
    // Comes after the side and flight time are settled, because the look is built from the whole
    // projectile.
    if (!is_fakeufo(this)) look = UfoLook::show(*this);
    play(get_effect1_filename(type));
}

void Ufo::play(int sound) const {
    if (play_sound && sound != SOUND_NONE) play_effect(sound);
}

bool is_fakeufo(const Ufo* ufo) { return ufo->type >= UFO_FAKE_PHY && ufo->type < UFO_TYPE_COUNT; }

bool is_element_hit(const Ufo* ufo, const Rock* owner) {
    // `owner` is read only for UFO_FAKE_LIGHTNING, and must not be null then.
    return ufo->type == UFO_FIRE_S || ufo->type == UFO_ICEBALL_S ||
           (ufo->type == UFO_FAKE_LIGHTNING && owner->type == R_TYPE_WIND);
}

void map_ufos_stat_update(float dt) {
    for (Ufo *ufo = uforoot, *next = nullptr; ufo; ufo = next) {
        // Taken before anything else, as `map_del_ufo` may free this node. New projectiles go in
        // at the head, behind this walk, so they wait for the next call.
        next = ufo->next;
        // Checked before the update, so a projectile that finishes in this call is removed in the
        // next one at the earliest.
        if (!is_spent(*ufo)) {
            ufo->do_effect(dt);
            continue;
        }
        // A kind that should be drawn gets here without a look when, for example, `init_ufo` has
        // rejected its type.
        if (!ufo->look && !is_fakeufo(ufo)) engine::log("Warning:try to del an ufo with null particle\n");
        map_del_ufo(ufo);
    }
}

void map_del_ufo(Ufo* ufo) {
    if (!ufo) {
        engine::log("map_del_ufo err: _ufo is null\n");
        return;
    }
    // Walks the links instead of the nodes, so removing the head needs no case of its own.
    Ufo** link = &uforoot;
    while (*link && *link != ufo) link = &(*link)->next;
    // A projectile that is not in the list is neither freed nor repeated.
    if (!*link) {
        engine::log("map_del_ufo err:fail to find _ufo\n");
        return;
    }
    *link = ufo->next;
    // Before the battle state looks again: an empty list would end the attack between two of its hits.
    launch_repeat(*ufo);
    // Has to be last, since `launch_repeat` still reads the spent projectile.
    delete ufo;
}

void dump_ufo_list() {
    engine::log("ufo list:\n");
    for (const Ufo* ufo = uforoot; ufo; ufo = ufo->next) {
        engine::log("ufoid:%lu, type:%d, ownerid:%d\n", static_cast<unsigned long>(ufo->ufoid), ufo->type,
                    ufo->ownerid);
    }
}
