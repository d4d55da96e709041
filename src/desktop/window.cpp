#include "desktop/window.h"

#include <SDL.h>
#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>

#include "desktop/wheel.h"
#include "engine/canvas.h"
#include "engine/director.h"
#include "engine/display.h"
#include "engine/log.h"
#include "engine/text_input.h"

namespace desktop {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;
using engine::director;
using engine::TextField;

bool g_browser_opened = false;

// Gives SIGTERM and SIGINT their default action for its lifetime.
class StopSignalsAsUsual {
public:
    StopSignalsAsUsual() {
        struct sigaction usual {};
        usual.sa_handler = SIG_DFL;
        for (std::size_t i = 0; i < SIGNALS.size(); ++i) sigaction(SIGNALS[i], &usual, &kept_[i]);
    }
    StopSignalsAsUsual(const StopSignalsAsUsual&) = delete;
    StopSignalsAsUsual& operator=(const StopSignalsAsUsual&) = delete;
    ~StopSignalsAsUsual() {
        for (std::size_t i = 0; i < SIGNALS.size(); ++i) sigaction(SIGNALS[i], &kept_[i], nullptr);
    }

private:
    static constexpr std::array SIGNALS{SIGTERM, SIGINT};
    std::array<struct sigaction, SIGNALS.size()> kept_{};
};

// Set while a box is shown: the process and the thread that show it.
std::atomic<pid_t> g_box_owner = 0;
pthread_t g_box_thread;

// SDL forks a process of its own to show the box, and waits for it. Forked, it holds a copy of every descriptor of the
// game: the lock of the data directory, the store and the connection that the game's window belongs to. For as long
// as the object lives, such a process is ended by the kernel when the game ends, however the game ends.
class BoxEndsWithTheGame {
public:
    BoxEndsWithTheGame() {
        static const int registered = pthread_atfork(nullptr, nullptr, end_with_the_owner);
        if (registered != 0) engine::log("Warning, a box may outlive the game: %s", std::strerror(registered));
        g_box_thread = pthread_self();
        g_box_owner = getpid();
    }
    BoxEndsWithTheGame(const BoxEndsWithTheGame&) = delete;
    BoxEndsWithTheGame& operator=(const BoxEndsWithTheGame&) = delete;
    ~BoxEndsWithTheGame() { g_box_owner = 0; }

private:
    // Runs in the child of every fork. The kernel ends the child when the thread that forked it ends, which for the
    // thread that waits on the box is when the game ends. Forks of other threads, and those made while no box is
    // shown, are left alone.
    static void end_with_the_owner() {
        const pid_t owner = g_box_owner;
        if (owner == 0 || !pthread_equal(pthread_self(), g_box_thread)) return;
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The owner may have ended before the line above; the box then has no one to show it for.
        if (getppid() != owner) _exit(EXIT_FAILURE);
    }
};

// A box of SDL's own, over the window when there is one. False when none could be shown, as without a display.
bool show_box(SDL_MessageBoxFlags kind, const std::string& text, SDL_Window* over) {
    // While the box is up, the game only waits for the box's process, and would not see the quit that SDL makes of
    // SIGTERM and SIGINT before the box is closed. So they end the game as they end any program: nothing is being
    // written, and the store survives a kill.
    const StopSignalsAsUsual signals;
    const BoxEndsWithTheGame box;
    return SDL_ShowSimpleMessageBox(kind, "Kelvarion", text.c_str(), over) == 0;
}

class MainLoop {
public:
    MainLoop(engine::Application& app, engine::Display& display) : app_(app), display_(display) {}

    void run() {
        show();
        engine::log("The first picture is up");
        while (!director().has_ended()) {
            SDL_Event event;
            while (SDL_PollEvent(&event)) handle(event);
            if (in_background_ && !director().has_ended()) {
                SDL_WaitEvent(nullptr);
                // The window may need repainting while it stands behind the browser.
                display_.invalidate();
                show();
            } else {
                frame();
            }
        }
    }

private:
    void frame() {
        const Clock::time_point start = Clock::now();
        director().step(Seconds(start - std::exchange(last_frame_, start)).count());
        follow_text_field();
        show();
        // Counted from the last deadline, not from now, so that waking late does not slow the frame rate.
        const auto interval = std::chrono::duration_cast<Clock::duration>(Seconds(director().frame_interval()));
        deadline_ = std::max(deadline_ + interval, start);
        std::this_thread::sleep_until(deadline_);
    }

    // A picture that is the same as the last is neither drawn nor presented again; the frame still ticks.
    void show() {
        director().draw(canvas_);
        if (display_.draw(canvas_)) display_.present();
    }

    // The input method is on only while a field wants text.
    static void follow_text_field() {
        const bool wanted = TextField::attached() != nullptr;
        if (wanted && !SDL_IsTextInputActive()) SDL_StartTextInput();
        if (!wanted && SDL_IsTextInputActive()) SDL_StopTextInput();
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: director().end(); break;
            case SDL_WINDOWEVENT: handle_window(event.window); break;
            // The driver lost what was drawn.
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET: display_.invalidate(); break;
            case SDL_KEYDOWN: handle_key(event.key); break;
            case SDL_TEXTINPUT:
                if (TextField* field = TextField::attached()) field->insert(event.text.text);
                break;
            case SDL_MOUSEMOTION:
                pointer_ = director().pixel_to_world({event.motion.x, event.motion.y});
                if (touching_) director().touch_moved(pointer_);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: handle_button(event.button); break;
            case SDL_MOUSEWHEEL: turn_wheel(event.wheel); break;
            default: break;
        }
    }

    void handle_button(const SDL_MouseButtonEvent& button) {
        if (button.button != SDL_BUTTON_LEFT) return;
        pointer_ = director().pixel_to_world({button.x, button.y});
        if (button.state == SDL_RELEASED) return lift_finger();
        set_background(false);
        touching_ = engine::Rect{director().visible_origin(), director().visible_size()}.contains(pointer_);
        if (touching_) director().touch_began(pointer_);
    }

    void lift_finger() {
        if (std::exchange(touching_, false)) director().touch_ended(pointer_);
    }

    static void handle_key(const SDL_KeyboardEvent& key) {
        const SDL_Keycode code = key.keysym.sym;
        TextField* field = TextField::attached();
        if (!field) {
            if (code == SDLK_ESCAPE && !key.repeat) director().back_key();
        } else if (code == SDLK_ESCAPE) {
            field->detach_keyboard();
        } else if (code == SDLK_RETURN || code == SDLK_KP_ENTER) {
            field->insert("\n");
        } else if (code == SDLK_BACKSPACE) {
            field->delete_backward();
        } else if (code == SDLK_v && (key.keysym.mod & KMOD_CTRL)) {
            const std::unique_ptr<char, decltype(&SDL_free)> pasted(SDL_GetClipboardText(), SDL_free);
            if (pasted) field->insert(pasted.get());
        }
    }

    void handle_window(const SDL_WindowEvent& window) {
        switch (window.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: set_background(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                lift_finger();
                if (std::exchange(g_browser_opened, false)) set_background(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SHOWN:
                display_.invalidate();
                set_background(false);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED: set_background(false); break;
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SIZE_CHANGED: display_.invalidate(); break;
            default: break;
        }
    }

    void set_background(bool in_background) {
        if (std::exchange(in_background_, in_background) == in_background) return;
        if (in_background) {
            lift_finger();
            app_.on_enter_background();
        } else {
            last_frame_ = Clock::now();
            app_.on_enter_foreground();
        }
    }

    engine::Application& app_;
    engine::Display& display_;
    engine::Canvas canvas_;
    Clock::time_point last_frame_ = Clock::now();
    Clock::time_point deadline_;
    engine::Vec2 pointer_;
    bool touching_ = false;
    bool in_background_ = false;
};

}  // namespace

void run_main_loop(engine::Application& app, engine::Display& display) { MainLoop(app, display).run(); }

void open_in_browser(const std::string& address) {
    g_browser_opened = SDL_OpenURL(address.c_str()) == 0;
    if (!g_browser_opened) engine::log("Warning, no browser could open %s: %s", address.c_str(), SDL_GetError());
}

void show_notice(const std::string& text) {
    engine::log("A notice is shown in a box of its own");
    if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT) > 0) return;
    if (!show_box(SDL_MESSAGEBOX_INFORMATION, text, SDL_GetKeyboardFocus())) engine::log("Warning, %s", text.c_str());
}

void show_refusal(std::string text) {
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    show_box(SDL_MESSAGEBOX_ERROR, text, nullptr);
}

}  // namespace desktop
