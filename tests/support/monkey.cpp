/*
 * Plays the game with weighted random moves: taps, drags, orders, typing, the back key and trips
 * to the background. Each move of play may be preceded by a gift of money, levels or acts, and is
 * followed by a few frames and a draw into a canvas. Taps go mostly to the controls above the
 * newest modal background, which live_controls works out from the drawing order. find_way_out uses
 * the same moves but prefers a list of known exits, so that it ends at the main menu.
 */
#include "support/monkey.h"

#include <algorithm>
#include <iterator>

#include "battle/rules/battle_state.h"
#include "battle/rules/grid.h"
#include "battle/rules/rock.h"
#include "battle/rules/roster.h"
#include "campaign/regions.h"
#include "engine/canvas.h"
#include "engine/menu.h"
#include "engine/table_view.h"
#include "engine/text_input.h"
#include "services/storage/stored_values.h"
#include "shell/ui/img_button.h"
#include "shell/ui/random.h"
#include "shell/ui/screen.h"
#include "support/road.h"

namespace harness {
namespace {

using engine::director;
using engine::Node;
using engine::Vec2;

constexpr int MOST_MOVES_TO_GET_OUT = 1000;
constexpr int GEMS_TO_SPEND = 4000;
constexpr int GOLD_TO_SPEND = 200000;

constexpr const char* PHRASES[]{
    "110101199003070000",  // the identity number of an adult,
    "110101202003070000",  // and of a child
    "abc123",
    "王小明",
    "%s%n%d",
    " ",
    "\n",
    "cut in mid-character \xE7\x8E",
};

// The main menu lies behind the battle's own menu. The most useful button comes first.
constexpr int BUTTONS_ON_THE_WAY_OUT[]{
    BUTTON_BOX_EXIT,   BUTTON_INPUTBOX_EXIT,  BUTTON_UPGRADEPAD_EXIT, BUTTON_INFOPAD_EXIT,
    BUTTON_MSGBOX_YES, BUTTON_ACTINFOBOX_YES, BUTTON_SCMAP_NEXT,      BUTTON_SCHERO_BACK,
    BUTTON_SCHERO_MAP, BUTTON_SCSHOP_MAP,     BUTTON_SCSHOP_BACK,     BUTTON_SCTASK_BACK,
};

// Gives -1 for null and for nodes that are no image button.
int type_of(const Node* node) {
    const auto* button = dynamic_cast<const IMGButton*>(node);
    return button ? button->button_type : -1;
}

bool quits(const Node* node) {
    return type_of(node) == BUTTON_BOX_QUIT_GAME || type_of(node) == BUTTON_BOX_END_PROGRAM ||
           type_of(node) == BUTTON_BOX_RESTART_GAME;
}

// A menu item wider than the visible area counts as a background too: at a width of 1386, one of
// 1400 does and one of exactly 1386 does not.
bool is_modal_background(const Node* node) {
    return type_of(node) == BLACKBLOCK ||
           (dynamic_cast<const engine::MenuItem*>(node) && node->bounding_box().size.width > g_visible_size.width);
}

bool is_control(const Node* node) {
    if (const auto* button = dynamic_cast<const IMGButton*>(node)) return button->isEnabled();
    if (const auto* item = dynamic_cast<const engine::MenuItem*>(node)) return item->is_enabled();
    return dynamic_cast<const engine::TableCell*>(node) || dynamic_cast<const engine::TextField*>(node);
}

// What is drawn over the newest modal background and takes taps.
std::vector<Node*> live_controls() {
    // Nodes come in drawing order, so each background drops what lies beneath it. For A,
    // background, B, C the result is B and C.
    std::vector<Node*> controls;
    for (Node* node : find_all<Node>()) {
        if (is_modal_background(node)) {
            controls.clear();
        } else if (is_control(node)) {
            controls.push_back(node);
        }
    }
    return controls;
}

// A cell has no size of its own, and the middle of a screen-sized button may lie off the screen.
Vec2 aim_at(const Node* control) {
    const Vec2 at = dynamic_cast<const engine::TableCell*>(control) ? control->to_world({30, 30}) : centre_of(control);
    const engine::Rect screen = visible_rect();
    // The clamp keeps the point on the screen, where a finger could reach it.
    return {std::clamp(at.x, screen.left(), screen.right()), std::clamp(at.y, screen.bottom(), screen.top())};
}

const Node* control_on_the_way_out() {
    const std::vector<Node*> controls = live_controls();
    // The list of types is the outer loop, so its order decides and not the drawing order.
    for (const int type : BUTTONS_ON_THE_WAY_OUT) {
        if (const auto found = std::ranges::find(controls, type, type_of); found != controls.end()) return *found;
    }
    for (const char* frame : {"upmenu_normal.png", "start.png"}) {
        // The sprite must itself be a live control, so one covered by a modal background is passed
        // over. A null from find_sprite matches nothing, as the list holds no nulls.
        if (const auto found = std::ranges::find(controls, find_sprite(frame)); found != controls.end()) return *found;
    }
    return nullptr;
}

bool in_battle() { return sc_manager.cur_sc == SC_BATTLE; }

}  // namespace

// The game draws from a generator of its own, seeded with the inverted seed. However many numbers
// the game takes, the sequence behind the monkey's choices does not shift.
Monkey::Monkey(Game& game, unsigned seed) : game_(game), generator_(seed) {
    set_random_source([dice = std::mt19937(~seed)](int min, int max) mutable {
        return std::uniform_int_distribution(min, max)(dice);
    });
}

void Monkey::play(int moves) {
    engine::Canvas canvas;
    for (int move = 0; move < moves && !director().has_ended(); ++move) {
        meet_good_fortune();
        make_move();
        pause();
        // Goes into a canvas only and needs no display, so the scene's drawing code runs after
        // each move.
        director().draw(canvas);
    }
}

bool Monkey::find_way_out() {
    for (int move = 0; move < MOST_MOVES_TO_GET_OUT; ++move) {
        settle();
        run_for(0.5f);
        if (director().has_ended() || sc_manager.cur_sc == SC_FIRST) return true;
        // Leaves a fifth of the turns to the other moves, so an exit that leads nowhere cannot
        // hold it for good. In battle with an exit in sight, the shares are 80 percent exit, 10
        // back key, 2.5 drag and 7.5 some control.
        if (const Node* control = control_on_the_way_out(); control && chance(80)) {
            tap(aim_at(control));
        } else if (in_battle() && chance(50)) {
            press_back();
        } else if (chance(25)) {
            drag_anywhere();  // the only open act may have been scrolled out of view
        } else {
            tap_control();
        }
    }
    return false;
}

Vec2 Monkey::anywhere() {
    // Steps of a thousandth from 0 to 1, both edges included.
    const auto share = [this] { return static_cast<float>(draw(0, 1000)) / 1000; };
    return g_origin + Vec2{g_visible_size.width * share(), g_visible_size.height * share()};
}

void Monkey::make_move() {
    struct Move {
        int weight;
        void (Monkey::*make)();
    };
    // The weights are relative and a weight of 0 rules a move out. The first six add up to 82; in
    // battle the total is 282 without a text field, so an order is given in about 53 percent of
    // moves. A move that needs a battle or an attached field relies on its weight being 0
    // otherwise.
    const Move moves[]{
        {50, &Monkey::tap_control},
        {15, &Monkey::tap_anywhere},
        {10, &Monkey::drag_anywhere},
        {3, &Monkey::hold_across_a_move},
        {2, &Monkey::press_back_key},
        {2, &Monkey::leave_and_return},
        {in_battle() ? 50 : 0, &Monkey::drag_unit},
        {in_battle() ? 150 : 0, &Monkey::give_order},
        {engine::TextField::attached() ? 150 : 0, &Monkey::type},
    };
    std::vector<int> weights;
    std::ranges::transform(moves, std::back_inserter(weights), &Move::weight);
    (this->*moves[std::discrete_distribution(weights.begin(), weights.end())(generator_)].make)();
}

// It quits only when nothing else is left.
void Monkey::tap_control() {
    std::vector<Node*> controls = live_controls();
    if (!std::ranges::all_of(controls, quits)) std::erase_if(controls, quits);
    tap(controls.empty() ? anywhere() : aim_at(one_of(controls)));
}

void Monkey::tap_anywhere() { tap(anywhere()); }

void Monkey::drag_anywhere() {
    // Drawn in separate statements, because the order in which function arguments are evaluated is
    // unspecified and the same seed has to give the same path.
    const Vec2 from = anywhere();
    const Vec2 to = anywhere();
    drag(from, to, draw(1, 12));
}

// A drag of no length is a tap, which opens the unit's pad.
void Monkey::drag_unit() {
    const std::vector<Rock*> units = find_all<Rock>();
    if (units.empty()) return;
    const Rock* unit = one_of(units);
    // Starts from the unit's block on the grid, not from the middle of its sprite.
    const Vec2 from = block_on_screen(rock_blk_y(unit), rock_blk_x(unit));
    const Vec2 to = chance(20) ? from : anywhere();
    drag(from, to, draw(1, 12));
}

// The finger stays down while time passes or the back key is pressed.
void Monkey::hold_across_a_move() {
    const std::vector<Node*> controls = live_controls();
    const Vec2 at = controls.empty() || chance(50) ? anywhere() : aim_at(one_of(controls));
    director().touch_began(at);
    step(draw(0, 30));
    if (chance(50)) press_back_key();
    pause();
    // Released where it went down, even if the control there has gone in the meantime.
    director().touch_ended(at);
}

void Monkey::give_order() {
    // Null when the button is not shown. The check against the live controls below then fails as
    // well, just as it does for a button under a modal background, and another control is tapped
    // instead.
    const IMGButton* order = find_button(chance(80) ? BUTTON_GO : BUTTON_STAY);
    const std::vector<Node*> controls = live_controls();
    if (std::ranges::find(controls, order) == controls.end()) return tap_control();
    tap(order);
    // Goes on without waiting in a fifth of the cases, so that the next moves fall into the
    // running round.
    if (chance(20)) return;
    settle();
    wait_for_orders();
}

// Everywhere else the key quits.
void Monkey::press_back_key() {
    if (in_battle() || sc_manager.cur_sc == SC_PURCHASE) press_back();
}

void Monkey::leave_and_return() {
    game_.app.on_enter_background();
    // May be 0 frames, so the game can come back without having run in between.
    step(draw(0, 3));
    game_.app.on_enter_foreground();
}

void Monkey::type() {
    // Not null here, because make_move gives this move a weight only while a field is attached.
    engine::TextField* field = engine::TextField::attached();
    if (chance(50)) {
        // Bounded by the count at the start, so it ends even if a deletion removes nothing.
        for (int left = field->character_count(); left > 0; --left) field->delete_backward();
    }
    // With eight phrases, the first is typed in about 56 percent of cases: half directly, and an
    // eighth of the other half.
    field->insert(chance(50) ? PHRASES[0] : one_of(PHRASES));
    if (chance(50)) field->detach_keyboard();
}

// Now and then too short for a click to land or a scene to switch.
void Monkey::pause() { step(chance(25) ? draw(0, 14) : draw(15, 30)); }

void Monkey::meet_good_fortune() {
    // Nothing is given before the loader has finished. After that 3 percent of moves get here, and
    // a fifth of those change the purse.
    if (g_init_finish == 0 || !chance(3)) return;
    if (chance(20)) {
        // Some of the time it is poor, or it would never be refused anything.
        const bool rich = chance(80);
        update_gem_info(rich ? GEMS_TO_SPEND : 0);
        update_gold_info(rich ? GOLD_TO_SPEND : 0);
    }
    if (sc_manager.cur_sc == SC_ACT_SHOW && g_cur_region == ACT_REGION_NORMAL) {
        // Mostly up to 5 acts ahead, one time in ten possibly much further, but not past the last
        // normal act: from act 4 a draw of 3 opens act 7.
        const int act = std::min(g_reachable_act + draw(1, chance(10) ? LAST_NORMAL_ACT : 5), LAST_NORMAL_ACT);
        set_act(act, act);
        for (Rock* unit : g_cardslot) {
            // The number is drawn before the slot is checked, so an empty slot uses up a draw too.
            for (int levels = draw(0, 10); unit && levels > 0; --levels) unit->do_level_up(true);
        }
    }
}

}  // namespace harness
