/*
 * Sets up small battles at blocks relative to ORIGIN, feeds the random source from a list, and
 * turns the resulting projectiles into a short text for tests to compare. attack() and land() go
 * through with_draws(), which runs the action and then has launched() collect the projectiles
 * newer than last_ufoid_. Landing works on last_launched, so it has to follow a call that launched
 * something. check() chains these steps for a table of cases, clearing the board before each one.
 */
#include "units/behaviours/arena.h"

#include <algorithm>

#include "battle/rules/attack.h"
#include "battle/rules/grid.h"
#include "battle/rules/ufo.h"
#include "battle/rules/unit_kinds.h"
#include "shell/ui/random.h"
#include "shell/ui/text_format.h"
#include "units/behaviours/auras.h"

namespace {

// Indexed by Ufo::type, so the order has to follow the type numbers. A name too many does not
// compile; one too few would leave a null pointer at the end.
constexpr std::array<const char*, UFO_TYPE_COUNT> KIND_NAMES{
    "FIRE",          "BIGFIRE",       "BIGICE",         "TOWERICE",   "FIRE_S",
    "FIRE_S2",       "ICEBALL_S",     "FAIRYBALL",      "DRAGONFIRE", "DRAGONICE",
    "BLACKBALL",     "BLACKBALL_SUB", "ARROW",          "ARROW2",     "ICEBALL",
    "PLAGUE_S",      "PLAGUE_DEATH",  "PLAGUE_VAMPIRE", "",           "BIGCURELIGHT",
    "EXPLOSION",     "EXPLOSION2",    "EXPLOSION3",     "EXPLOSION4", "HOLYLIGHT",
    "GUINEVERECAST", "FLAMEBALL",     "FLAME",          "",           "PHY",
    "PHY2",          "MAGIC",         "LIGHTNING",      "MAGIC2",     "PRAY",
    "PRAY2"};
constexpr std::array ASSIST_NAMES{"", " fire", " water", " wind", " any", " death"};

std::string describe(const Ufo& ufo) {
    std::string text = format_text("%s %d%s", KIND_NAMES.at(ufo.type), ufo.power, ASSIST_NAMES.at(ufo.ufo_magickind));
    if (ufo.if_just_show) text += " show";
    if (!ufo.play_sound) text += " mute";
    if (ufo.exp_rate != 1) text += format_text(" exp=%g", ufo.exp_rate);
    if (ufo.ufoflag != 0) text += format_text(" flag=%d", ufo.ufoflag);
    if (ufo.ufoflag2 != 0) text += " flag2";
    if (ufo.repeat_time != 0) text += format_text(" repeats=%d", ufo.repeat_time);
    return text;
}

}  // namespace

// A test that ends early can leave a source behind that refers to locals which are gone.
void Arena::TearDown() { set_random_source({}); }

void Arena::clear() {
    del_all_rocks();
    while (uforoot) map_del_ufo(uforoot);
    // The projectiles behind these pointers have just been deleted.
    last_launched.clear();
    set_current_hero_type(R_TYPE_NONE);
    reset_reduce_cure_units_num();
}

Rock* Arena::place(int owner, int type, Cell cell, int sub_type) {
    const Cell block = ORIGIN + cell;
    Rock* r = harness::place(type, owner, block.row, block.col, 1, sub_type);
    r->att = 100;
    r->life = r->str = 1000;
    r->def = r->crit = 0;
    r->speed = 50;
    r->intel = 90;
    return r;
}

void Arena::fill_with_soldiers(int owner) {
    const int radius = owner == OWNER_PLAYER ? 4 : 6;  // the player's roster holds 60
    for (Cell cell : square_around({0, 0}, radius)) {
        const Cell block = ORIGIN + cell;
        // True means that the block can take a unit, so units placed earlier keep their blocks.
        if (check_rock_on_blk(block.row, block.col)) place(owner, R_TYPE_SOLDIER, cell);
    }
}

std::string Arena::launched() {
    last_launched.clear();
    // The list runs from newest to oldest, so the walk stops at the first id already reported, and
    // the reversal restores launch order.
    for (Ufo* ufo = uforoot; ufo && ufo->ufoid > last_ufoid_; ufo = ufo->next) last_launched.push_back(ufo);
    std::ranges::reverse(last_launched);

    std::string text;
    std::string run;
    for (const Ufo* ufo : last_launched) {
        // Like projectiles at 0,1 and 1,1 give "PHY 100: 0,1 1,1"; a different one between them
        // would start a new heading.
        if (describe(*ufo) != run) {
            run = describe(*ufo);
            text += (text.empty() ? "" : " | ") + run + ":";
        }
        text += format_text(" %d,%d", ufo->dst_row - ORIGIN.row, ufo->dst_col - ORIGIN.col);
        last_ufoid_ = ufo->ufoid;
    }
    return text;
}

std::string Arena::with_draws(const std::vector<int>& draws, const std::function<void()>& action) {
    std::size_t used = 0;
    set_random_source([&](int min, int max) {
        // Past the end of the list the draw is max, which keeps the action running; the count
        // check below reports the surplus.
        const int draw = used < draws.size() ? draws[used] : max;
        ++used;
        EXPECT_TRUE(min <= draw && draw <= max) << "draw " << used << " is from " << min << " to " << max;
        return std::clamp(draw, min, max);
    });
    action();
    set_random_source({});
    EXPECT_EQ(used, draws.size()) << "draws used";
    return launched();
}

std::string Arena::attack(Rock* r, Rock* target, const std::vector<int>& draws) {
    return with_draws(draws, [&] { do_attack(r, target); });
}

std::string Arena::land(const std::vector<int>& draws) {
    Ufo* ufo = last_launched.at(0);
    return with_draws(draws, [&] { ufo->do_effect(1); });
}

bool Arena::has_chance(int chance, const std::function<bool()>& roll) {
    bool on_it = false;
    bool above = true;
    // For a chance of 50 the draws are 50 and 51, so each roll has to draw exactly once.
    with_draws({chance, chance + 1}, [&] {
        on_it = roll();
        above = roll();
    });
    return on_it && !above;
}

void Arena::check(std::span<const AttackCase> cases) {
    for (const AttackCase& c : cases) {
        SCOPED_TRACE(format_text("case %td, %s", &c - cases.data(), get_rockname(c.type)));
        clear();
        Rock* attacker = place(c.owner, c.type, {0, 0}, c.sub_type);
        attacker->eq_type = c.eq;
        const int foe = opponent_of(c.owner);
        Rock* target = place(foe, R_TYPE_SOLDIER, c.target);
        for (Cell cell : c.others) place(foe, R_TYPE_SOLDIER, cell);
        if (c.crowd) fill_with_soldiers(foe);

        EXPECT_EQ(attack(attacker, target, c.draws), c.launches);
        // A null `then` skips the landing, while "" demands a landing that launches nothing.
        if (!c.then) continue;
        if (c.lethal) target->life = 1;
        EXPECT_EQ(land(c.landing_draws), c.then);
    }
}
