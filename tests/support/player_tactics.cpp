/*
 * Fights an act round by round: prepare_round picks GO or STAY, play_round carries it out, and
 * conclude looks for the end. Before the order is given, prepare_round may buy enemies and then
 * builds a fresh Field, which rearranges the army by dragging. On clear ground the army forms up;
 * with enemies about, weak units pull back, and idle ones are sent in if the army stays. While the
 * tutorial guide is active, all of this is skipped. The code relies on a leader being present,
 * which conclude checks after every round.
 */
#include "support/player_tactics.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include "battle/rules/battle_state.h"
#include "battle/rules/grid.h"
#include "battle/rules/movement.h"
#include "battle/rules/rock.h"
#include "battle/rules/roster.h"
#include "battle/rules/stats.h"
#include "battle/rules/unit_kinds.h"
#include "battle/view/controls.h"
#include "battle/view/guide.h"
#include "campaign/regions.h"
#include "menus/card_actions.h"
#include "shell/ui/img_button.h"
#include "support/player_appraisal.h"
#include "support/road.h"

namespace harness {
namespace {

// Beyond the tower's own limit, so that the game ends those acts itself.
constexpr int ROUNDS_BEFORE_GIVING_UP = 120;
constexpr int ROUNDS_OF_PLAIN_MARCHING = 25;
constexpr double RECRUIT_ADVANTAGE = 1.3;
// Between the two limits a unit holds its place: too hurt to be sent in, not hurt enough to be
// withdrawn. With 60 life at full health, the limits lie at 45 and 24.
constexpr double FIT_TO_MARCH = 0.75;
constexpr double FIT_TO_FIGHT = 0.4;

// The army stands with its back to the edge of its ground, and leaves two columns free for sallies.
constexpr int FRONT_COL = 5;
// Both the line-up and the search for a safe block go through rows in this order, so the middle
// fills first and wins ties.
constexpr int ROWS_FROM_THE_MIDDLE[GRID_ROWS]{2, 3, 1, 4, 0, 5};

struct Block {
    int row;
    int col;
    bool operator==(const Block&) const = default;
};

Block block_of(const Rock* unit) { return {rock_blk_y(unit), rock_blk_x(unit)}; }

std::vector<Rock*> units_of(int owner) {
    std::vector<Rock*> units;
    for (const ScreenBlock& block : screen_block) {
        // A boss spans several blocks. Matching against the unit's own block lists it once.
        if (block.rock && block.rock->owner == owner && getblk(block.rock) == &block) units.push_back(block.rock);
    }
    return units;
}

// Ranges are squares, and a boss is as near as its nearest block.
int distance(Block from, const Rock* unit) {
    // Clamping finds the nearest covered block. If BOSS_SPAN were 2, a boss rooted at row 2,
    // column 7 would cover rows 2 to 3 and columns 7 to 8. From row 4, column 5 it is 1 row and 2
    // columns away, so the distance is 2.
    const Block root = block_of(unit);
    const int extent = unit->is_boss ? BOSS_SPAN - 1 : 0;
    return std::max(std::abs(from.row - std::clamp(from.row, root.row, root.row + extent)),
                    std::abs(from.col - std::clamp(from.col, root.col, root.col + extent)));
}

// The cast keeps the fraction: 45 of 60 is 0.75, where whole numbers would give 0.
double health(const Rock* unit) { return static_cast<double>(unit->life) / count_str(unit); }

// The grid between two rounds. Units are only dragged about, so the lists stay true until the order is given.
class Field {
public:
    void form_up() const;
    int choose_order() const;
    void withdraw_the_endangered() const;
    void send_in_the_idle() const;

    bool is_clear() const { return enemies_.empty(); }

private:
    // Asks what the unit could strike if it stood at `from`, which need not be where it is now.
    bool has_target(const Rock* unit, Block from) const {
        return std::ranges::any_of(
            enemies_, [&](const Rock* enemy) { return distance(from, enemy) <= count_attack_range(unit); });
    }
    // Healers count as busy even with no enemy near, so they are not sent forward, and no one but
    // an endangered leader may take their block.
    bool is_busy(const Rock* unit) const { return role_of(*unit) == Role::Healer || has_target(unit, block_of(unit)); }
    bool is_approaching(const Rock* enemy) const;
    int count_attackers(int columns_ahead) const;
    double danger(const Rock* unit, Block at) const;
    std::optional<Block> safest_block(const Rock* unit, const std::function<bool(Block)>& allowed) const;

    // The lists are taken once, but positions are read from the units at each check, so later
    // decisions take earlier drags into account.
    const std::vector<Rock*> army_ = units_of(OWNER_PLAYER);
    const std::vector<Rock*> enemies_ = units_of(OWNER_COMPUTER);
};

void move(const Rock* unit, Block to) {
    const Block from = block_of(unit);
    if (from != to) drag(block_on_screen(from.row, from.col), block_on_screen(to.row, to.col), 1);
}

// Shields in front, bows behind them, healers where they reach both, and the spare swords as a rear guard.
void Field::form_up() const {
    // Strongest first, so each fill takes the best unit that suits. Placed units leave the list,
    // which also protects their blocks from later fills.
    std::vector<Rock*> waiting = army_;
    std::ranges::stable_sort(waiting, std::greater{}, [](const Rock* unit) { return strength_of(*unit); });
    const auto fill = [&](int col, int places, auto suits) {
        for (const int row : ROWS_FROM_THE_MIDDLE) {
            const Rock* holder = getrock(row, col);
            // A block whose holder has already been placed is skipped; one whose holder still
            // waits may be taken over.
            if (holder && std::ranges::find(waiting, holder) == waiting.end()) continue;
            const auto unit = std::ranges::find_if(waiting, suits);
            // The count drops only when a suitable unit was found. With one place, the first
            // placement lowers it from 1 to 0 and the next row ends the fill.
            if (unit == waiting.end() || places-- == 0) return;
            move(*unit, {row, col});
            waiting.erase(unit);
        }
    };
    const auto in_role = [](Role role) { return [role](const Rock* unit) { return role_of(*unit) == role; }; };
    const auto is_leader = [](const Rock* unit) { return get_is_hero(unit->type); };

    // A leader who fights has to reach the enemy to gain levels.
    const Role leader_role = role_of(*get_hero());
    // The leader goes first, ahead of stronger units, and gets the middle row: column 5 if he is
    // melee, 4 if a shooter, 3 otherwise.
    fill(FRONT_COL - (leader_role == Role::Melee ? 0 : leader_role == Role::Shooter ? 1 : 2), 1, is_leader);
    fill(FRONT_COL, GRID_ROWS, in_role(Role::Melee));
    fill(FRONT_COL - 1, GRID_ROWS, in_role(Role::Shooter));
    fill(FRONT_COL - 2, GRID_ROWS, in_role(Role::Healer));
    // Shooters who found no room in column 4 share column 3 with the healers, who had first
    // choice. The loop below then places whoever is left, from the rear forward.
    fill(FRONT_COL - 2, GRID_ROWS, in_role(Role::Shooter));
    for (int col = FORMATION_FIRST_COL; col <= FRONT_COL; ++col) fill(col, GRID_ROWS, [](const Rock*) { return true; });
}

bool Field::is_approaching(const Rock* enemy) const {
    // An enemy that already has somebody in range has no need to come closer, so it does not count
    // as approaching.
    const bool in_reach = std::ranges::any_of(
        army_, [&](const Rock* unit) { return distance(block_of(unit), enemy) <= count_attack_range(enemy); });
    return enemy->mov_policy != MOV_POLICY_NONE && role_of(*enemy) != Role::Healer && !in_reach;
}

int Field::count_attackers(int columns_ahead) const {
    return static_cast<int>(std::ranges::count_if(army_, [&](const Rock* unit) {
        const Block at = block_of(unit);
        return role_of(*unit) != Role::Healer && has_target(unit, {at.row, at.col + columns_ahead});
    }));
}

// Every step forward may call the next wave, so the army takes one only when it is rested or must close in.
int Field::choose_order() const {
    if (is_clear()) {
        const bool rested = std::ranges::all_of(army_, [](const Rock* unit) { return health(unit) >= FIT_TO_MARCH; });
        return rested ? BUTTON_GO : BUTTON_STAY;
    }
    // Once anybody can strike from where he stands, the army holds its ground and fights.
    if (!queue_can_forward() || count_attackers(0) > 0) return BUTTON_STAY;
    const bool they_come = std::ranges::any_of(enemies_, [&](const Rock* enemy) { return is_approaching(enemy); });
    // While enemies approach, turns 1 to 3 are spent waiting and turn 4 goes forward, so an enemy
    // who cannot get through does not hold up the battle for good.
    return they_come && e_a_data.turn_num % 4 != 0 ? BUTTON_STAY : BUTTON_GO;  // they may be walled in
}

// The share of the unit's life that it loses there if everybody who can reach it strikes it.
double Field::danger(const Rock* unit, Block at) const {
    double damage = 0;
    for (const Rock* enemy : enemies_) {
        // An approaching enemy may come a block closer before it strikes, so its reach counts one
        // more.
        const int reach = count_attack_range(enemy) + (is_approaching(enemy) ? 1 : 0);
        if (role_of(*enemy) != Role::Healer && distance(at, enemy) <= reach) damage += count_attack(enemy);
    }
    // Two enemies of attack 30 against defence 25 and life 50 give 60 * 75 / 100 / 50 = 0.9. From
    // 1 upwards the unit is expected to fall.
    return damage * (100 - count_def_rate(unit)) / 100 / unit->life;
}

std::optional<Block> Field::safest_block(const Rock* unit, const std::function<bool(Block)>& allowed) const {
    std::optional<Block> best;
    double least_danger = 0;
    for (int col = FORMATION_FIRST_COL; col <= FORMATION_LAST_COL; ++col) {
        for (const int row : ROWS_FROM_THE_MIDDLE) {
            if (ckp_enemies(row, col, OWNER_PLAYER) || !allowed({row, col})) continue;
            // Of equally safe blocks, the one in the heart of the army.
            const double risk = danger(unit, {row, col}) + 0.001 * std::abs(2 * col - FORMATION_FIRST_COL - FRONT_COL);
            // The column term is worth thousandths, so it decides only between nearly equal
            // dangers. On a full tie the earlier block stays, which is the one nearer the middle
            // rows.
            if (best && risk >= least_danger) continue;
            best = {row, col};
            least_danger = risk;
        }
    }
    return best;
}

void Field::withdraw_the_endangered() const {
    const auto withdraw = [&](const Rock* unit) {
        const double here = danger(unit, block_of(unit));
        // An occupied block qualifies only if its holder can be spared, which means idle and fit.
        // An endangered leader may displace anybody, and nobody displaces him.
        const auto refuge = safest_block(unit, [&](Block to) {
            const Rock* other = getrock(to.row, to.col);
            if (!other || other == unit) return true;
            if (get_is_hero(other->type)) return false;
            return get_is_hero(unit->type) || (!is_busy(other) && health(other) >= FIT_TO_MARCH);
        });
        // The refuge must be clearly better: from a danger of 1.2 it has to be below 0.84.
        // Otherwise the unit stays and keeps its action.
        if (refuge && danger(unit, *refuge) < here * 0.7) move(unit, *refuge);
    };
    for (const Rock* unit : army_) {
        if (!get_is_hero(unit->type) && health(unit) < FIT_TO_FIGHT && danger(unit, block_of(unit)) >= 1)
            withdraw(unit);
    }
    // The leader is withdrawn whatever his health and at a lower danger than the others, because
    // the act is lost with him.
    if (danger(get_hero(), block_of(get_hero())) >= 0.8) withdraw(get_hero());
}

// A drag costs the round's action, which a unit without a target would not have used.
void Field::send_in_the_idle() const {
    // If every enemy is coming anyway, the army lets them come. This also covers a field without
    // enemies.
    if (std::ranges::all_of(enemies_, [&](const Rock* enemy) { return is_approaching(enemy); })) return;
    // Swords choose first. Once in reach of an enemy they are busy, so the bows cannot take their
    // blocks.
    for (const Role role : {Role::Melee, Role::Shooter}) {
        for (const Rock* unit : army_) {
            if (role_of(*unit) != role || is_busy(unit) || health(unit) < FIT_TO_MARCH) continue;
            const auto post = safest_block(unit, [&](Block to) {
                const Rock* other = getrock(to.row, to.col);
                return has_target(unit, to) && (!other || (!is_busy(other) && !get_is_hero(other->type)));
            });
            // Others take the safest post that has a target, however dangerous. The leader goes
            // only if he would lose less than 0.6 of his life.
            if (post && (!get_is_hero(unit->type) || danger(unit, *post) < 0.6)) move(unit, *post);
        }
    }
}

// Asked afresh for each enemy, since a purchase changes the purse and the room left in the army.
bool is_for_sale(const Rock* enemy) {
    return is_recruitable(*enemy) && enemy->type_ev <= EV_S && can_pay(get_recruit_price(*enemy)) &&
           get_player_battle_rock_num() < MAX_UNITS_IN_BATTLE && !slot_is_full() && get_free_space_near_queue();
}

void recruit(const Tactics& tactics) {
    // The loop runs over a list made beforehand, so units that change sides on the way do not
    // disturb it.
    for (const Rock* enemy : units_of(OWNER_COMPUTER)) {
        const Block at = block_of(enemy);
        // The buttons cover the first column.
        if (at.col == 0 || !is_for_sale(enemy) || !tactics.recruits(*enemy)) continue;
        tap(block_on_screen(at.row, at.col));
        run_for(0.3f);
        if (!find_button(BUTTON_INFOPAD_BUYROCK)) continue;  // a tip lay over the unit
        press(BUTTON_INFOPAD_BUYROCK);
        press(BUTTON_INFOPAD_EXIT);
    }
}

int prepare_round(const Tactics& tactics) {
    follow_tutorial();
    if (g_guide_event_on && if_in_guide()) return button_go->isEnabled() ? BUTTON_GO : BUTTON_STAY;
    recruit(tactics);
    // Without manoeuvres, the tactics below take over from turn 25.
    if (!tactics.manoeuvres && e_a_data.turn_num < ROUNDS_OF_PLAIN_MARCHING) return BUTTON_GO;

    const Field field;
    if (field.is_clear()) field.form_up();
    // The order is settled before anybody withdraws. Pulling back the only unit with a target
    // would otherwise turn STAY into GO and march the army at the enemy.
    const int order = field.choose_order();
    field.withdraw_the_endangered();
    if (order == BUTTON_STAY) field.send_in_the_idle();
    return order;
}

void give_up() {
    press(BUTTON_CALLMENU);
    run_for(0.5f);
    tap(find_sprite("restart_normal.png"));
    run_for(0.5f);
    press(BUTTON_MSGBOX_YES);
}

// Closes the act if it is over.
std::optional<Outcome> conclude(int rounds) {
    if (find_button(BUTTON_PASSRESULT_YES)) {
        press(BUTTON_PASSRESULT_YES);
        return Outcome::Won;
    }
    // Without a leader the offer of a revival is declined, which can bring up the box checked
    // next. If there is still neither leader nor box, the game is stuck.
    if (!get_hero()) press(BUTTON_MSGBOX_NO);
    if (find_button(BUTTON_GAMEOVER_YES)) {
        press(BUTTON_GAMEOVER_YES);
        return Outcome::Lost;
    }
    if (!get_hero()) return Outcome::Stuck;
    if (rounds < ROUNDS_BEFORE_GIVING_UP) return std::nullopt;
    give_up();
    return Outcome::Stalemate;
}

}  // namespace

bool is_worth_recruiting(const Rock& enemy) {
    // Against a strength to beat of 100, an enemy has to be worth more than 130.
    return !get_is_element(enemy.type) &&
           strength_of_type(enemy.type, enemy.level) > RECRUIT_ADVANTAGE * strength_to_beat(role_of(enemy));
}

ActReport fight_act(const Tactics& tactics) {
    ActReport report;
    while (play_round(prepare_round(tactics))) {
        // Both figures are read before conclude, which may leave the battle. The outcome is filled
        // in only once the act map is back; until then the report says Stuck.
        report.rounds = e_a_data.turn_num;
        report.wounded = e_a_data.wounded_count;
        if (const auto outcome = conclude(report.rounds)) {
            if (run_until([] { return sc_manager.cur_sc == SC_ACT_SHOW; })) report.outcome = *outcome;
            settle();
            break;
        }
    }
    return report;
}

}  // namespace harness
