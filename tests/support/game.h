// The real game without a window. One process can start it once.
//
//     harness::Game game;
//     ASSERT_TRUE(game.boot());  // the main menu is up
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/local_services.h"
#include "shell/app/game_app.h"
#include "shell/ui/lang.h"
#include "support/driver.h"
#include "support/sandbox.h"

class IMGButton;

namespace harness {

struct GameOptions {
    int lang = LANG_EN;
    engine::Size screen{1386, 640};
    std::string data_dir;  // the sandbox's when empty
    bool local_services = true;
};

struct PlatformCall {
    int operation;
    int argument;
    std::string text;
};

class Game {
public:
    // Launches it: the title scene is up, and no frame has run.
    explicit Game(const GameOptions& options = {});
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    // Agrees to the policy, runs the loader, and waits for the main menu to settle.
    bool boot();

    GameApp app;
    // Every call of the bridge so far.
    std::vector<PlatformCall> platform_calls;
    // Answers in place of the desktop when it returns a value.
    std::function<std::optional<int>(const PlatformCall&)> platform_answer;

private:
    std::unique_ptr<desktop::LocalServices> services_;
};

// The topmost visible button of that type, or null.
IMGButton* find_button(int type);
// Taps it and waits for its action and for any scene switch. Not finding it is an error.
void press(int type);
// Runs until no click is pending and no scene is being switched.
void settle();

// The next draws of RANDOMX, each clamped to its range; after them `then` for ever, or draws of a seeded generator.
void script_random(std::vector<int> draws, std::optional<int> then = std::nullopt);

}  // namespace harness
