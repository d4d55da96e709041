// Each target hands arbitrary bytes to one reader of outside input, and aborts when the reader breaks its promise.
// Its seeds, and the inputs that once broke it, lie in the folder of its name under corpus/.
#pragma once

#include <string_view>

#include "support/game.h"

namespace fuzz {

// The game in which the targets run: at the main menu, with a leader chosen and no server.
class Host {
public:
    Host();

    // Error lines are what bad input is meant to cause, so they are dropped.
    void run(void (*target)(std::string_view), std::string_view input);

private:
    harness::Game game_{{.local_services = false}};
};

void save_file(std::string_view input);
void cloud_package(std::string_view input);
void store_file(std::string_view input);
void server_reply(std::string_view input);
void time_reply(std::string_view input);
void language_file(std::string_view input);

}  // namespace fuzz
