#pragma once

// The main menu shows both, and the game server is told both.
inline constexpr const char* GAME_VERSION = "v1.7.6";
inline constexpr const char* DISTRIBUTION_TAG = "z";
