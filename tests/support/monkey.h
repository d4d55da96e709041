// A player with no plan and a fixed seed: the same seed on the same files makes the same moves.
#pragma once

#include <random>
#include <span>
#include <vector>

#include "support/game.h"

namespace harness {

class Monkey {
public:
    // It takes over the game's random numbers too.
    Monkey(Game& game, unsigned seed);

    // Stops early when the game quits. Now and then it is given money, levels and further acts.
    void play(int moves);
    // Heads for the main menu by touch. False when it neither got there nor quit.
    bool find_way_out();

private:
    int draw(int min, int max) { return std::uniform_int_distribution(min, max)(generator_); }
    bool chance(int percent) { return draw(1, 100) <= percent; }
    template <class Choices>
    auto one_of(const Choices& choices) {
        return choices[draw(0, static_cast<int>(std::size(choices)) - 1)];
    }
    engine::Vec2 anywhere();

    void make_move();
    void tap_control();
    void tap_anywhere();
    void drag_anywhere();
    void drag_unit();
    void hold_across_a_move();
    void give_order();
    void press_back_key();
    void leave_and_return();
    void type();
    void pause();
    void meet_good_fortune();

    Game& game_;
    std::mt19937 generator_;
};

}  // namespace harness
