/*
 * Picks GL or SDL's software renderer by the renderer string that a small hidden window gets from
 * GL. A renderer asked for by name settles it; otherwise the finder is called, and
 * probe_gl_renderer can serve as one. It makes the window here if the video is already started,
 * else in a forked child. The child sends its text through a pipe and its success as an exit
 * status; the parent reads to the end or the deadline, then waits for the child and turns both
 * into an answer or a fault.
 */
#include "engine/renderer_choice.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr unsigned GL_RENDERER = 0x1F01;
// A child that has not answered by then is taken to have found no GL; it answers in about 0.13 s.
constexpr std::chrono::milliseconds GL_ANSWER_LIMIT{10000};
// Both sides keep to this limit. It is below the 512 bytes that POSIX lets a pipe take in one
// piece, so the child's single write is not split.
constexpr std::size_t LONGEST_ANSWER = 255;
constexpr int PROBE_WINDOW_SIZE = 16;

// Mesa's names: llvmpipe and softpipe for its Gallium drivers, and "Software Rasterizer" for swrast.
constexpr std::string_view SOFTWARE_RASTERISERS[]{"llvmpipe", "softpipe", "swrast", "software rasterizer"};

bool contains_ignoring_case(std::string_view text, std::string_view part) {
    // The cast matters: tolower is undefined for a negative char, which a byte above 127 can be.
    const auto lower = [](char c) { return std::tolower(static_cast<unsigned char>(c)); };
    const auto same = [&lower](char a, char b) { return lower(a) == lower(b); };
    return std::search(text.begin(), text.end(), part.begin(), part.end(), same) != text.end();
}

// In whichever process runs it, with the video started by the caller.
GlFound gl_of_a_window() {
    // Asked before any window is made, since a driver that shows nothing tells nothing about a
    // display's GL.
    if (fell_back_to_no_display())
        return {.renderer = std::nullopt, .fault = "there is no display", .no_display = true};
    SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, PROBE_WINDOW_SIZE,
                                          PROBE_WINDOW_SIZE, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window) return {std::nullopt, SDL_GetError()};
    // The fault stays set even when a renderer is found, so callers must look at `renderer` first.
    GlFound found{std::nullopt, "GL names no renderer"};
    if (SDL_GLContext context = SDL_GL_CreateContext(window)) {
        using GetString = const unsigned char* (*)(unsigned);
        // Looked up through SDL once the new context is current, so the program itself need not
        // link GL.
        const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        const unsigned char* text = get_string ? get_string(GL_RENDERER) : nullptr;
        // Copied before the context is deleted, since the string belongs to GL.
        if (text && *text) found.renderer = std::string(reinterpret_cast<const char*>(text)).substr(0, LONGEST_ANSWER);
        SDL_GL_DeleteContext(context);
    } else {
        found.fault = SDL_GetError();
    }
    SDL_DestroyWindow(window);
    return found;
}

// How many threads this process runs, or 0 where that cannot be told.
std::size_t thread_count() {
    // The error code keeps the walk from throwing; a failure midway gives 0, not a partial count.
    std::error_code error;
    std::size_t count = 0;
    for (std::filesystem::directory_iterator task("/proc/self/task", error), end; !error && task != end;
         task.increment(error)) {
        ++count;
    }
    return error ? 0 : count;
}

// Registered in the child after every handler of the parent, so run before them by a GL that calls exit(), as the
// X library does on an error from the server.
void end_the_child_at_once() { _exit(EXIT_FAILURE); }

// The child writes the text and ends at once, with success only where `ask` answered.
[[noreturn]] void answer_and_end(const std::function<bool(std::string&)>& ask, int out) {
    std::atexit(end_the_child_at_once);
    std::string text;
    bool answered = false;
    try {
        answered = ask(text);
    } catch (const std::exception& error) {
        // `answered` is still false here, so the exception's message travels as the fault.
        text = error.what();
    }
    text.resize(std::min(text.size(), LONGEST_ANSWER));
    ssize_t written = 0;
    do written = write(out, text.data(), text.size());
    while (written < 0 && errno == EINTR);
    // _exit skips the exit handlers and leaves unflushed the stdio buffers copied from the parent.
    // A short write counts as failure, so a cut answer is not taken for a whole one.
    _exit(answered && written == static_cast<ssize_t>(text.size()) ? EXIT_SUCCESS : EXIT_FAILURE);
}

enum class Reading { Ended, TimedOut, Failed };

// Reads what the child writes until its end of the pipe is closed, which its ending does.
Reading read_to_the_end(int from, Clock::time_point deadline, std::string& text) {
    std::array<char, LONGEST_ANSWER + 1> buffer{};
    for (;;) {
        // Worked out anew each turn, so interruptions do not stretch the limit. Rounded up: with
        // 0.4 ms left poll waits 1 ms, where rounding down would give up early.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return Reading::TimedOut;
        pollfd answer{.fd = from, .events = POLLIN, .revents = 0};
        const int ready = poll(&answer, 1, static_cast<int>(std::min<decltype(left)>(left, INT_MAX)));
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) return Reading::Failed;
        if (ready == 0) return Reading::TimedOut;
        const ssize_t got = read(from, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return Reading::Failed;
        if (got == 0) return Reading::Ended;
        // Bytes past the limit are dropped, but reading goes on, because only the end of the pipe
        // tells that the child is done.
        text.append(buffer.data(), std::min(static_cast<std::size_t>(got), LONGEST_ANSWER - text.size()));
    }
}

std::string how_it_ended(int status) {
    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        return "the process that asked was ended by signal " + std::to_string(signal) + " (" + strsignal(signal) + ")";
    }
    return "the process that asked ended with status " + std::to_string(WEXITSTATUS(status));
}

// Reads errno, so it has to come before any call that may change it.
std::string with_errno(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

}  // namespace

bool fell_back_to_no_display() {
    const char* current = SDL_GetCurrentVideoDriver();
    const std::string_view driver = current ? current : "";
    // A null driver, with the video not started, gives false.
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

bool is_software_rasteriser(std::string_view gl_renderer) {
    return std::ranges::any_of(SOFTWARE_RASTERISERS, [gl_renderer](std::string_view name) {
        return contains_ignoring_case(gl_renderer, name);
    });
}

RendererChoice choose_renderer(const char* asked, const std::function<GlFound()>& find_gl) {
    if (asked && *asked) {
        // Any name but "software", in whatever case, counts as GL, and `find_gl` is not called.
        return {SDL_strcasecmp(asked, SOFTWARE_RENDERER) == 0 ? RendererKind::Software : RendererKind::Gl, {}};
    }
    const GlFound found = find_gl();
    if (found.no_display) return {RendererKind::Software, {}};
    if (!found.renderer) {
        return {RendererKind::Software,
                "Warning, no usable GL found (" + found.fault + "): drawing in software instead"};
    }
    if (!is_software_rasteriser(*found.renderer)) return {};
    return {RendererKind::Software,
            "GL here is a software rasteriser (" + *found.renderer + "): drawing in software instead"};
}

std::optional<std::string> ask_in_a_child(const std::function<bool(std::string& text)>& ask,
                                          std::chrono::milliseconds limit, std::string& fault) {
    // Taken first, so that counting threads and forking use up the limit too.
    const Clock::time_point deadline = Clock::now() + limit;
    if (const std::size_t threads = thread_count(); threads != 1) {
        fault = threads == 0 ? "the threads of this process cannot be counted, and only one may fork"
                             : "this process runs " + std::to_string(threads) + " threads, and only one may fork";
        return std::nullopt;
    }
    std::array<int, 2> pipe_ends{};
    if (pipe2(pipe_ends.data(), O_CLOEXEC) != 0) {
        fault = with_errno("no pipe to the child");
        return std::nullopt;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(pipe_ends[0]);
        // Does not return, so everything below runs in the parent alone.
        answer_and_end(ask, pipe_ends[1]);
    }
    if (child < 0) fault = with_errno("no child");
    // The parent's own writing end must go before reading, or the pipe would never come to its
    // end.
    close(pipe_ends[1]);
    if (child < 0) {
        close(pipe_ends[0]);
        return std::nullopt;
    }
    std::string text;
    const Reading reading = read_to_the_end(pipe_ends[0], deadline, text);
    if (reading == Reading::Failed) fault = with_errno("the child's answer cannot be read");
    close(pipe_ends[0]);

    // A child still at it is ended here; either way it is waited for, so that none is left behind.
    if (reading != Reading::Ended) kill(child, SIGKILL);
    int status = 0;
    pid_t waited = 0;
    do waited = waitpid(child, &status, 0);
    while (waited < 0 && errno == EINTR);
    if (reading == Reading::TimedOut) fault = "no answer within " + std::to_string(limit.count()) + " ms";
    if (reading != Reading::Ended) return std::nullopt;
    // Happens, for one, where SIGCHLD is ignored: the system reaps the child itself and its status
    // is lost.
    if (waited != child) {
        fault = with_errno("the child's end cannot be told");
        return std::nullopt;
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) return text;
    // Status 1 with text gives the text as the fault; status 1 without text, as after a GL's own
    // exit(), or death by signal 11 is described from the status instead.
    const bool said_why = WIFEXITED(status) && WEXITSTATUS(status) == EXIT_FAILURE && !text.empty();
    fault = said_why ? text : how_it_ended(status);
    return std::nullopt;
}

GlFound probe_gl_renderer() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return gl_of_a_window();
    GlFound found;
    // An empty answer: there is no display, which is no fault of GL's.
    found.renderer = ask_in_a_child(
        [](std::string& text) {
            // Started in the child only, so nothing of it stays in the parent.
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return true;
            const GlFound here = gl_of_a_window();
            if (here.no_display) return true;
            text = here.renderer.value_or(here.fault);
            return here.renderer.has_value();
        },
        GL_ANSWER_LIMIT, found.fault);
    // Cannot be mistaken for a real answer, as gl_of_a_window takes no empty renderer string.
    if (found.renderer && found.renderer->empty()) {
        found = {.renderer = std::nullopt, .fault = "there is no display", .no_display = true};
    }
    return found;
}

}  // namespace engine
