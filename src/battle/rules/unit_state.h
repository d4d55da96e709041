#pragma once

// The small enumerations that describe a unit, apart from the class so that tables can name them.

enum Owner : int { OWNER_PLAYER = 0, OWNER_COMPUTER = 1 };

constexpr bool is_valid_owner(int owner) { return owner == OWNER_PLAYER || owner == OWNER_COMPUTER; }
constexpr int opponent_of(int owner) { return owner == OWNER_PLAYER ? OWNER_COMPUTER : OWNER_PLAYER; }

// Grades, shown "D" to "S+". EV_B to EV_SS double as the shop's summon tiers.
enum Grade : int { EV_D = 0, EV_C, EV_B, EV_A, EV_S, EV_SS, EV_COUNT };

enum CardStat : int { CARD_STAT_SLOT = 0, CARD_STAT_INBATTLE = 1, CARD_STAT_WOUD = 2 };

// How a computer unit walks when nobody is in its range.
enum MovPolicy : int { MOV_POLICY_NONE = 0, MOV_POLICY_NEAREST = 1, MOV_POLICY_LEFT = 2 };

enum RockStat : int { ROCK_STAT_IDLE = 0, ROCK_STAT_ATTACK = 1 };

inline constexpr int MAX_PLAYER_LEVEL = 100;
