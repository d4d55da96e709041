#pragma once

#include <array>
#include <span>

// The army with which a leader begins a new game.
struct StartingUnit {
    int type;
    int row;
    int col;
};
inline constexpr int STARTING_TEAM_SIZE = 5;

// The leader's companions from the top row down; empty for a type that is no hero.
std::span<const StartingUnit> get_starting_team(int hero_type);

// Puts the current leader and the companions on the battlefield.
void create_init_rocks();
void add_rock_line(int col);
