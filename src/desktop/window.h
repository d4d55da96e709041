#pragma once

#include <string>

namespace engine {
class Application;
class Display;
}  // namespace engine

namespace desktop {

// Feeds the launched game its input and frames until it ends or the window is closed.
void run_main_loop(engine::Application& app, engine::Display& display);

// Hands the address to the user's browser as one argument, never through a shell. The game goes to the background
// when the browser takes the focus, and returns with it.
void open_in_browser(const std::string& address);

// Tells the user something outside the game's own screens.
void show_notice(const std::string& text);

// Tells the user, in a box as well, why the game does not start, for a start from a desktop icon shows no terminal.
// Returns once the box is closed, or at once where none can be shown, as without a display.
void show_refusal(std::string text);

}  // namespace desktop
